/*
 * Takes an asset out of use: it collects the document, the liquidation date, the ground and a sale
 * flag, saves them as an "LT" document and can post the remaining value to the ledger. The
 * write-off due at liquidation links the two operations, as it is taken off the net value and
 * added to the accumulated depreciation in both. Saving works from the open window, whereas
 * Ksieguj also accepts a null window and then works from the current document record. WypelnijPola
 * must run before validation, because it stores the acceptance date that the checks use.
 */
#include "documents/LikwidacjaSrodkaTrwalego.h"

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/XbpMenu.h"

namespace {

using S = SlotyOknaEdycji;
using runtime::Data;
using velmor::Punkt;

}  // namespace

void LikwidacjaSrodkaTrwalego::initClass() { NowyDokumentSrodkowTrwalych::initClass(); }

LikwidacjaSrodkaTrwalego& LikwidacjaSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                                         velmor::ProstaPrzegladarka* oZrodlo) {
    NowyDokumentSrodkowTrwalych::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

velmor::OknoEdycji& LikwidacjaSrodkaTrwalego::TworzPola() {
    // Comes before the controls, since the symbol field, the number field and the value panel are
    // all given this text.
    cSymbol = "LT";
    Poruszanie = false;
    KluczPowtarzalny = true;
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    Rozmiar = {740, 410};
    velmor::Kontrolka* obszar = &drawingArea();

    new velmor::Napis(obszar, Punkt(10, 350), "Dokument");
    auto* symbol = new velmor::PoleTekstowe(obszar, Punkt(140, 350), velmor::Rozmiar(25, 20), 2);
    symbol->create();
    symbol->disable();
    symbol->UstawDana(cSymbol);
    symbol->wymagane();
    Pole[S::Symbol] = symbol;
    Pole[S::Numer] = &(new PoleNumeruDokumentuSrodkaTrwalego(obszar, Punkt(175, 350), cSymbol))->create(velmor::Pomoc(520));

    new velmor::Napis(obszar, Punkt(10, 320), "Data dokumentu");
    Pole[S::Data] = &(new velmor::PoleDaty(obszar, Punkt(140, 320)))->create(velmor::Pomoc(521));
    // The slot keeps only a base class pointer; the cast back is exact because the control was
    // created as a PoleDaty in the statement above.
    static_cast<velmor::PoleDaty*>(Pole[S::Data])->wymagane();

    auto* daneSrodka = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 200), velmor::Rozmiar(720, 120));
    daneSrodka->create();
    daneSrodka->bRekord = [this] { return Rekord; };
    daneSrodka->disable();
    Pole[S::DaneSrodka] = daneSrodka;

    auto* panel = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 80), velmor::Rozmiar(720, 120));
    panel->bDataDokumentu = [this] { return data(S::Data).PobierzDana().data(); };
    // Reads the member when called; WypelnijPola gives it the asset's date just before the panel
    // is filled.
    panel->bDataPrzekazaniaDoUzytkowania = [this] { return dDataPrzekazaniaDoUzytkowania; };
    panel->Tryb = 0;
    panel->Typ = cSymbol;
    panel->create();
    panel->disable();
    Pole[S::Wartosci] = panel;

    new velmor::Napis(obszar, Punkt(10, 50), "Data likwidacji lub zbycia");
    auto* likwidacja = new velmor::PoleDaty(obszar, Punkt(140, 50));
    likwidacja->create(velmor::Pomoc(540));
    // Left empty at this stage; the proposed date depends on the document and the asset and is set
    // by WypelnijPola.
    likwidacja->UstawDana(Data());
    likwidacja->wymagane();
    Pole[S::DataLikwidacji] = likwidacja;

    new velmor::Napis(obszar, Punkt(280, 50), "Podstawa");
    auto* podstawa = new velmor::PoleTekstowe(obszar, Punkt(370, 50), velmor::Rozmiar(230, 20), 25);
    podstawa->create(velmor::Pomoc(541));
    podstawa->wymagane();
    Pole[S::PodstawaLikwidacji] = podstawa;

    Pole[S::Sprzedaz] = &(new velmor::PoleZaznaczenia(obszar, Punkt(610, 50), "Czy sprzedawany"))
                             ->create(velmor::Pomoc("Zaznacz jeśli likwidowany środek jest sprzedawany"));

    dodajPrzyciskDrukowania();
    // Takes its height from the cancel button, which therefore has to be in Przycisk already.
    auto* ksieguj = new velmor::PrzyciskZIkona(obszar, Punkt(260, Przycisk[PrzyciskAnuluj]->currentPos().y),
                                               velmor::Rozmiar(100, 25), TekstKsieguj, IkonaKsieguj);
    // Passing the window on makes the posting use what is on the screen, even when the document
    // has not been saved yet.
    ksieguj->activate = [this](const runtime::Value&, const runtime::Value&, velmor::Przycisk& przycisk) {
        KsiegujMenu(przycisk, this);
    };
    ksieguj->helplink = velmor::Pomoc(PomocKsieguj);
    Przycisk.push_back(ksieguj);
    return *this;
}

velmor::OknoEdycji& LikwidacjaSrodkaTrwalego::WypelnijPola() {
    ustawDateDokumentu();
    // Has to be stored before wartosci().wypelnij(), as the panel can ask for it through its
    // callback. PolaWypelnione uses it later as the earliest liquidation date.
    dDataPrzekazaniaDoUzytkowania = trisko::FieldGet("DATA_PRZ").data();
    dane().wypelnij();
    wartosci().wypelnij();
    // The liquidation is dated as its document is, and not before the asset was accepted for use.
    const Data dDokumentu = data(S::Data).PobierzDana().data();
    // The later of the two dates: a document of 5 May for an asset accepted on 12 May proposes 12
    // May, and a document of 20 May proposes 20 May.
    data(S::DataLikwidacji)
        .UstawDana(dDokumentu < dDataPrzekazaniaDoUzytkowania ? dDataPrzekazaniaDoUzytkowania : dDokumentu);
    return *this;
}

bool LikwidacjaSrodkaTrwalego::SaZmiany() { return true; }

bool LikwidacjaSrodkaTrwalego::PolaWypelnione() {
    const int nRok = runtime::pub().RokKsiegowy;
    // A year and month key such as "202403". The zero padding keeps the length fixed, so comparing
    // the texts orders them by time. With no month written off the key is "202400", below every
    // month of that year.
    const std::string cOstatni =
        runtime::StrZero(nRok, 4) + runtime::StrZero(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);

    if (!numer().waliduj()) return false;
    if (!dataWpisana(*this, S::Data)) return false;
    // The document must belong to the accounting year. The liquidation date is not compared with
    // that year directly, only with the acceptance date and the last month written off.
    if (data(S::Data).PobierzDana().data().rok() != nRok) {
        NieprawidlowePole(zPolem(*this, S::Data, TekstInnegoRoku + trisko::StrTrim(nRok)), S::Data);
        return false;
    }
    if (!dataWpisana(*this, S::DataLikwidacji)) return false;
    velmor::PoleDaty& likwidacja = data(S::DataLikwidacji);
    // Liquidation on the very day of acceptance passes.
    if (dDataPrzekazaniaDoUzytkowania > likwidacja.PobierzDana().data()) {
        NieprawidlowePole(TekstPrzedPrzyjeciem, S::DataLikwidacji);
        return false;
    }
    // Part 3 of the date control is the year and part 2 the month, which gives the same form as
    // cOstatni.
    const std::string cLikwidacja = runtime::StrZero(likwidacja.Pole(3).PobierzDana().liczba(), 4) +
                                    runtime::StrZero(likwidacja.Pole(2).PobierzDana().liczba(), 2);
    // The month has to come after the last one written off: with "202403", 31 March is refused and
    // 1 April passes. A date from an earlier year fails here as well, since "202312" is below
    // "202400".
    if (cLikwidacja <= cOstatni) {
        NieprawidlowePole(zPolem(*this, S::DataLikwidacji,
                                 TekstOstatniejAmortyzacji + FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(cOstatni) +
                                     TekstNastepnegoMiesiaca),
                          S::DataLikwidacji);
        return false;
    }
    // Trimmed first, so a ground made of spaces alone counts as missing.
    if (runtime::AllTrim(wartosc(S::PodstawaLikwidacji).PobierzDana().tekst()).empty()) {
        NieprawidlowePole(TekstBrakuPodstawy, S::PodstawaLikwidacji);
        return false;
    }
    return true;
}

velmor::OknoEdycji& LikwidacjaSrodkaTrwalego::ZapiszZmiany() {
    // The entries are read into locals before the document is added, so the callback does not go
    // back to the controls.
    const double nNetto = wartosci().oWartoscInwentarzowa->PobierzDana().liczba();
    const runtime::Value dLikwidacja = wartosc(S::DataLikwidacji).PobierzDana();
    const runtime::Value cPodstawa = wartosc(S::PodstawaLikwidacji).PobierzDana();
    const runtime::Value lSprzedaz = wartosc(S::Sprzedaz).PobierzDana();
    // Both taken before the asset is marked liquidated.
    const double nOdpis = wartoscAmortyzacjiLikwidacji();
    // The callback fills the new document, while the list after it carries the marks of
    // liquidation for the asset's own record.
    dopiszDokument(
        [&] {
            // The net value left is kept to the cent, as it is shown and printed.
            const double nPozostalo = trisko::Zaokraglij(nNetto - nOdpis, 2);
            trisko::FieldPut("SPRZEDAZ", lSprzedaz);
            trisko::FieldPut("DATA_LIK", dLikwidacja);
            trisko::FieldPut("PODSTAWA", cPodstawa);
            // Both fields get the same rounded amount; Ksieguj later reads WART_INWEN when it
            // posts from a saved document.
            trisko::FieldPut("WARTOSC", nPozostalo);
            trisko::FieldPut("WART_INWEN", nPozostalo);
            // What leaves the net value is added here. With a net value of 1000, UMORZENIE of 4000
            // and a write-off of 83.33, the record ends with 916.67 and 4083.33, which still add
            // up to 5000.
            trisko::FieldPut("UMORZENIE", trisko::Zaokraglij(trisko::FieldGet("UMORZENIE").liczba() + nOdpis, 2));
        },
        {{"DATA_LIK", dLikwidacja}, {"PODSTAWA", cPodstawa}, {"SPRZEDAZ", lSprzedaz}});
    return *this;
}

// The menu object lives only for this call, and its items carry nothing but the window pointer. A
// null pointer is passed through, and Ksieguj then works from the current record.
void LikwidacjaSrodkaTrwalego::KsiegujMenu(velmor::Kontrolka& oPrzycisk, LikwidacjaSrodkaTrwalego* oOkno) {
    velmor::XbpMenu menu(&oPrzycisk);
    menu.create();
    menu.addItem(PozycjaBezDowodu, [oOkno] { Ksieguj(false, oOkno); });
    menu.addItem(PozycjaZDowodem, [oOkno] { Ksieguj(true, oOkno); });
    menu.popUp(oPrzycisk, Punkt(0, 0));
}

// Reads the car's fields from the selected area, so the caller must have the asset's record
// current there. In the cases the car rule does not cover, the value comes back unchanged.
double LikwidacjaSrodkaTrwalego::regulaSamochodu(double nWartosc, double nUmorzenie, bool lSprzedaz) {
    const double nSuma = nWartosc + nUmorzenie;
    // A sold car keeps its full remaining value. The test for a zero sum also protects the
    // division at the end.
    if (!trisko::FieldGet("SAMOCHOD").logiczny() || nSuma == 0 || lSprzedaz) return nWartosc;
    // The rule applies only if the limit really lowers the monthly write-off; equal amounts leave
    // the value as it is.
    if (!(trisko::FieldGet("MIES_OAS").liczba() < trisko::FieldGet("MIES_OA").liczba())) return nWartosc;
    const double nLimit = trisko::FieldGet("WARTOSC").liczba();
    // Leaves the same fraction of the limit as remains of the full value. With 60000 left, 40000
    // written off and a limit of 50000, the result is 50000 - 50000 * 40000 / 100000 = 30000.
    return nLimit - (nLimit * nUmorzenie) / nSuma;
}

// False is returned only under p.Ryczalt. A zero amount, a wrong year and a declined posting all
// return true, so true does not mean that an entry was made.
bool LikwidacjaSrodkaTrwalego::Ksieguj(bool lDowod, LikwidacjaSrodkaTrwalego* oOkno) {
    // Both branches below move to other areas; the guard restores the caller's on each return.
    trisko::ZachowajObszar wybrany;
    const runtime::Publiczne& p = runtime::pub();
    if (p.Ryczalt) {
        trisko::Niepowodzenie(TekstRyczaltu);
        return false;
    }

    double nWartosc = 0;
    Data dData;
    std::string cNumer;
    if (oOkno) {
        // UMORZENIE and the fields used by regulaSamochodu are read from the asset, so the
        // window's area has to be selected first.
        trisko::Select(oOkno->WorkSpace);
        const double nOdpis = oOkno->wartoscAmortyzacjiLikwidacji();
        // The panel shows the value before the liquidation write-off, so the write-off is taken
        // off here and added to UMORZENIE below, in step with ZapiszZmiany.
        nWartosc = oOkno->wartosci().oWartoscInwentarzowa->PobierzDana().liczba() - nOdpis;
        const double nUmorzenie = trisko::FieldGet("UMORZENIE").liczba() + nOdpis;
        dData = oOkno->data(S::Data).PobierzDana().data();
        cNumer = runtime::AllTrim(oOkno->numer().pobierzDana());
        nWartosc = regulaSamochodu(nWartosc, nUmorzenie, oOkno->wartosc(S::Sprzedaz).PobierzDana().logiczny());
    } else {
        // A saved document already includes the liquidation write-off in both amounts, so it must
        // not be taken off a second time.
        nWartosc = trisko::FieldGet("WART_INWEN").liczba();
        const double nUmorzenie = trisko::FieldGet("UMORZENIE").liczba();
        dData = trisko::FieldGet("DATA_DOK").data();
        cNumer = runtime::AllTrim(trisko::FieldGet("NUMER_DOK").tekst());
        // Read while the document is still the current record; after SRODKI is opened FieldGet
        // would look there.
        const runtime::Value cNrInwen = trisko::FieldGet("NR_INWEN");

        trisko::OtworzZbior("SRODKI", 1);
        // The car's fields and the sale flag come from the asset. If its number is not found, the
        // document's net value is posted without the car rule.
        if (trisko::dbSeek(cNrInwen, false))
            nWartosc = regulaSamochodu(nWartosc, nUmorzenie, trisko::FieldGet("SPRZEDAZ").logiczny());
        trisko::ZamknijZbior(true);
    }

    // Below half a grosz there is nothing to post.
    const double nKwota = trisko::Zaokraglij(nWartosc, 2);
    if (nKwota == 0) {
        trisko::Niepowodzenie(TekstZerowejWartosci);
        return true;
    }
    // The year's ledger holds only its own year; a document without a valid date is dated by the user.
    if (!dData.pusta() && dData.rok() != p.RokKsiegowy) {
        trisko::Niepowodzenie("Dokument LT z dnia " + runtime::DToC(dData) + " można zaksięgować jedynie w " +
                              std::to_string(dData.rok()) + " roku");
        return true;
    }
    // The same number goes to the check and to the new entry; if they differed, the check would
    // ask about another document.
    const std::string cNumerWpisu = PrzedrostekNumeru + cNumer;
    if (!orvik::EdycjaWpisu::czyKsiegowac(cNumerWpisu, OpisWpisu)) return true;

    std::shared_ptr<orvik::EdycjaWpisu> edytor = orvik::EdycjaWpisu::New(TytulEdytora);
    edytor->niePodlegaRozliczeniu()
        .ustawKontrahenta(p.FIRMA)
        .ustawOpis(OpisWpisu)
        .ustawKwoty({})
        .ustawRejestr(0)
        .ustawKolumneKosztu(orvik::EdycjaWpisu::KolumnaPozostalychWydatkow)
        .moznaZmienicRodzajRejestru(false)
        .ustawDate(dData);
    // A document without a valid date leaves the day of booking to the user.
    if (!dData.pusta()) edytor->ustawDzienKsiegowania(dData.dzien());
    edytor->wlaczeniePol().ustawNumerDokumentu(cNumerWpisu);
    // The only difference between the two menu items: with lDowod set, the editor is also told to
    // enter an internal voucher by itself.
    if (lDowod) edytor->automatycznieWprowadzDowodWewnetrzny();
    edytor->ustawKwote(nKwota);
    return true;
}

PoleNumeruDokumentuSrodkaTrwalego& LikwidacjaSrodkaTrwalego::numer() const {
    return wymaganyWSlocie<PoleNumeruDokumentuSrodkaTrwalego>(*this, S::Numer);
}

PoleDanychSrodkaTrwalego& LikwidacjaSrodkaTrwalego::dane() const {
    return wymaganyWSlocie<PoleDanychSrodkaTrwalego>(*this, S::DaneSrodka);
}

PoleWartosciSrodkaTrwalego& LikwidacjaSrodkaTrwalego::wartosci() const {
    return wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
}

// Takes the slot as a parameter because the window has two date fields. It gives access to the
// day, month and year parts, which the plain value interface returned by wartosc() is not used
// for.
velmor::PoleDaty& LikwidacjaSrodkaTrwalego::data(int nSlot) const {
    return wymaganyWSlocie<velmor::PoleDaty>(*this, nSlot);
}

velmor::KontrolkaWartosci& LikwidacjaSrodkaTrwalego::wartosc(int nSlot) const {
    return wymaganyWSlocie<velmor::KontrolkaWartosci>(*this, nSlot);
}

namespace {

// Constructed at static initialisation so that its constructor can publish the window type under
// this name.
const PublikowanaNazwa publikacja("LikwidacjaSrodkaTrwalego", PublikowanaNazwa::oknoEdycji<LikwidacjaSrodkaTrwalego>());

}  // namespace
