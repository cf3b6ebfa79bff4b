/*
 * Enters or edits the document that brings an asset into the register, and stores it twice: in the
 * asset's record in WorkSpace and in a record of DOKUMENT. The symbol chosen in init steers the
 * rest: which dates are adjusted, which rules apply and whether posting is offered. Rekord equal
 * to 0 means a new asset; WypelnijPola then only adjusts the dates and the value panel instead of
 * loading fields. TworzPola must run before the other methods, since they reach the controls
 * through the slots of Pole. ZapiszZmiany writes the asset first and the document second, then
 * refreshes the register.
 */
#include "documents/ZakupSrodkaTrwalego.h"

#include "core/FunkcjeAmortyzacji.h"
#include "core/KsiegowanieSrodkowTrwalych.h"
#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKup.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleSezonowosci.h"
#include "fields/PoleWDniuPrzekazania.h"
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
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/ProstaPrzegladarka.h"

namespace {

using S = SlotyOknaEdycji;
using velmor::Punkt;

// Help numbers passed to create(). The first two are the ones the "PT" window gives its number and
// date fields.
constexpr int PomocNumeru = 520;
constexpr int PomocDaty = 521;
constexpr int PomocNumeruZakupu = 522;
constexpr int PomocDatyZakupu = 523;
constexpr int PomocDatyPrzekazania = 524;
// The asset's own document, the first of its records in DOKUMENT's order 2.
constexpr int PorzadekNumeruInwentarzowego = 2;

// Nil becomes an empty string and padding is cut off, so a stored "12   " equals a typed "12".
std::string tekst(const runtime::Value& v) { return v.isNil() ? std::string() : runtime::AllTrim(v.tekst()); }

// Tells the documents that bring an asset in from its later ones. The save uses it to decide
// whether a DOKUMENT record may be overwritten.
bool przyjecie(const std::string& cSymbol) { return cSymbol == "OT" || cSymbol == "BO"; }

}  // namespace

void ZakupSrodkaTrwalego::initClass() { NowyDokumentSrodkowTrwalych::initClass(); }

ZakupSrodkaTrwalego& ZakupSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                               velmor::ProstaPrzegladarka* oZrodlo,
                                               std::optional<std::string> cDokument) {
    // Set before the base init, so the symbol is known to whatever runs from there. Only an absent
    // argument becomes "OT"; a passed one is kept as it is.
    cSymbol = cDokument.value_or("OT");
    NowyDokumentSrodkowTrwalych::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

// --- the fields ---

velmor::PoleTekstowe& ZakupSrodkaTrwalego::poleSymbolu() const {
    // This accessor and those after it, down to poleKup, throw when the slot is empty or holds
    // another type, so they work only once TworzPola has filled it. Callbacks that may run earlier
    // test the slot with dynamic_cast instead.
    return wymaganyWSlocie<velmor::PoleTekstowe>(*this, S::Symbol);
}
PoleNumeruDokumentuSrodkaTrwalego& ZakupSrodkaTrwalego::poleNumeru() const {
    return wymaganyWSlocie<PoleNumeruDokumentuSrodkaTrwalego>(*this, S::Numer);
}
velmor::PoleDaty& ZakupSrodkaTrwalego::poleDaty(int nSlot) const {
    return wymaganyWSlocie<velmor::PoleDaty>(*this, nSlot);
}
velmor::PoleTekstowe& ZakupSrodkaTrwalego::poleNumeruZakupu() const {
    return wymaganyWSlocie<velmor::PoleTekstowe>(*this, S::NumerZakupu);
}
PoleDanychSrodkaTrwalego& ZakupSrodkaTrwalego::poleDanych() const {
    return wymaganyWSlocie<PoleDanychSrodkaTrwalego>(*this, S::DaneSrodka);
}
PoleWartosciSrodkaTrwalego& ZakupSrodkaTrwalego::poleWartosci() const {
    return wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
}
PoleWDniuPrzekazania& ZakupSrodkaTrwalego::poleWDniu() const {
    return wymaganyWSlocie<PoleWDniuPrzekazania>(*this, S::WDniuPrzekazania);
}
PoleSamochoduOsobowego20kEur& ZakupSrodkaTrwalego::poleSamochodu() const {
    return wymaganyWSlocie<PoleSamochoduOsobowego20kEur>(*this, S::Samochod);
}
PoleKup& ZakupSrodkaTrwalego::poleKup() const { return wymaganyWSlocie<PoleKup>(*this, S::Kup); }

runtime::Data ZakupSrodkaTrwalego::data(int nSlot) const {
    return poleDaty(nSlot).PobierzDana().data();
}

// Joins the year and month parts of the date control without making a date of them: 2024 and 7
// give "202407". Zero padding lets the rules compare keys as plain text.
std::string ZakupSrodkaTrwalego::kluczMiesiaca(int nSlot) const {
    velmor::PoleDaty& pole = poleDaty(nSlot);
    return runtime::StrZero(pole.Pole(3).PobierzDana().liczba(), 4) +
           runtime::StrZero(pole.Pole(2).PobierzDana().liczba(), 2);
}

velmor::OknoEdycji& ZakupSrodkaTrwalego::TworzPola() {
    Poruszanie = false;
    KluczPowtarzalny = true;
    PozycjaKlucza = S::Numer;
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    Rozmiar = {740, 500};
    velmor::Kontrolka* obszar = &drawingArea();
    auto napis = [obszar](double x, double y, const char* caption) { new velmor::Napis(obszar, Punkt(x, y), caption); };
    // This local name hides the method poleDaty(int) for the rest of TworzPola, which is why the
    // method is called through this-> further down.
    auto poleDaty = [obszar](double x, double y, int pomoc) {
        return &(new velmor::PoleDaty(obszar, Punkt(x, y)))->create(pomoc);
    };

    napis(10, 440, "Dokument");
    auto& symbol = (new velmor::PoleTekstowe(obszar, Punkt(140, 440), velmor::Rozmiar(25, 20), 2))->create();
    symbol.disable();
    symbol.UstawDana(cSymbol);
    symbol.wymagane();
    Pole[S::Symbol] = &symbol;

    // The number field takes the symbol when it is constructed, so cSymbol must be final by now.
    Pole[S::Numer] = &(new PoleNumeruDokumentuSrodkaTrwalego(obszar, Punkt(175, 440), cSymbol))->create(PomocNumeru);

    napis(10, 410, "Data dokumentu");
    Pole[S::Data] = poleDaty(140, 410, PomocDaty);

    napis(380, 440, "Nr dokumentu nabycia");
    auto& numerZakupu = (new velmor::PoleTekstowe(obszar, Punkt(565, 440), velmor::Rozmiar(150, 20), 30))->create(PomocNumeruZakupu);
    numerZakupu.wymagane();
    Pole[S::NumerZakupu] = &numerZakupu;

    napis(380, 410, "Data nabycia");
    Pole[S::DataZakupu] = poleDaty(565, 410, PomocDatyZakupu);
    napis(380, 380, "Data przyjęcia do użytkowania");
    Pole[S::DataPrzekazania] = poleDaty(565, 380, PomocDatyPrzekazania);
    // Both dates are needed: the write-offs start from the acceptance, the posting takes the purchase's.
    this->poleDaty(S::DataZakupu).wymagane();
    this->poleDaty(S::DataPrzekazania).wymagane();

    auto* dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 260), velmor::Rozmiar(720, 120));
    dane->create();
    dane->bRekord = [this] { return Rekord; };
    dane->wymagane();
    Pole[S::DaneSrodka] = dane;

    // The callbacks run later, from the fields: each looks its field up when it runs.
    auto* wartosci = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 140), velmor::Rozmiar(720, 120));
    // Stored before create(), so that code running while the panel is built already finds it in
    // its slot.
    Pole[S::Wartosci] = wartosci;
    wartosci->bDataDokumentu = [this] { return data(S::Data); };
    wartosci->bDataPrzekazaniaDoUzytkowania = [this] { return data(S::DataPrzekazania); };
    // Slot 30 is filled further down. Until then the cast yields null, where the accessor
    // poleWDniu() would throw.
    wartosci->bWDniuPrzekazania = [this] { return dynamic_cast<PoleWDniuPrzekazania*>(Pole[S::WDniuPrzekazania]); };
    wartosci->Tryb = 0;
    wartosci->Typ = cSymbol;
    wartosci->create();
    wartosci->wymagane();
    // The car field is recalculated before the deductible share, because the share starts from the
    // monthly write-off, which a car's limit can lower. Either field may still be missing when
    // this runs and is then skipped. The callback is attached after create(), so building the
    // panel does not trigger it.
    wartosci->bZmianaMiesiecznegoOdpisu = [this] {
        if (auto* samochod = dynamic_cast<PoleSamochoduOsobowego20kEur*>(Pole[S::Samochod])) samochod->oblicz();
        if (auto* kup = dynamic_cast<PoleKup*>(Pole[S::Kup])) kup->oblicz();
    };
    // The data panel is built first, so the link to the rate field has to wait until the value
    // panel has been created.
    dane->oPoleStawkiAmortyzacji(wartosci->oStawkaAmortyzacji);

    auto* wDniu = new PoleWDniuPrzekazania(obszar, Punkt(10, 110), velmor::Rozmiar(720, 20));
    // Changing the day-of-acceptance options can move the depreciation month, so the value panel
    // updates it.
    wDniu->bZmiana = [wartosci] { wartosci->AktualizujMiesiacAmortyzacji(); };
    wDniu->create();
    Pole[S::WDniuPrzekazania] = wDniu;

    auto* samochod = new PoleSamochoduOsobowego20kEur(obszar, Punkt(10, 80), velmor::Rozmiar(720, 20));
    // The plain cast relies on slot 6 holding the PoleDaty stored above.
    samochod->oData = static_cast<velmor::KontrolkaWartosci*>(Pole[S::DataPrzekazania]);
    samochod->oStawkaAmortyzacji = wartosci->oStawkaAmortyzacji;
    samochod->oWspolczynnik = wartosci->oWspolczynnik;
    samochod->oSezonowosc = wartosci->oSezonowosc;
    samochod->create();
    // A new result in the car field changes the base of the deductible share, so only the share
    // has to follow.
    samochod->bZmianaMiesiecznegoOdpisu = [this] {
        if (auto* kup = dynamic_cast<PoleKup*>(Pole[S::Kup])) kup->oblicz();
    };
    Pole[S::Samochod] = samochod;

    auto* kup = new PoleKup(obszar, Punkt(10, 50), velmor::Rozmiar(720, 20));
    // The share pulls its amounts through callbacks when it needs them, so it never works from
    // figures copied at build time.
    kup->bMiesiecznyOdpis = [this] { return miesiecznyOdpis(); };
    kup->bWartoscPoczatkowa = [wartosci] { return wartosci->wartoscPoczatkowa(); };
    kup->create();
    Pole[S::Kup] = kup;

    PierwszePole = S::Numer;

    // Needs the date field in its slot. WypelnijPola later measures the other two dates of a new
    // asset against this one.
    ustawDateDokumentu();
    dodajPrzyciskDrukowania();
    return *this;
}

velmor::OknoEdycji& ZakupSrodkaTrwalego::WypelnijPola() {
    velmor::PoleDaty& dokument = poleDaty(S::Data);
    velmor::PoleDaty& zakup = poleDaty(S::DataZakupu);
    velmor::PoleDaty& przekazanie = poleDaty(S::DataPrzekazania);
    // For a new "OT" or "BO" these steps leave purchase <= acceptance <= document. With a document
    // of 31 May and both other dates on 10 June, both become 31 May.
    if (Rekord == 0) {
        const runtime::Data dDokumentu = data(S::Data);
        if (cSymbol == "OT" && data(S::DataPrzekazania) > dDokumentu) przekazanie.UstawDana(dDokumentu);
        if (data(S::DataZakupu) > dDokumentu) zakup.UstawDana(dDokumentu);
        if (cSymbol == "BO" && data(S::DataPrzekazania) > dDokumentu) przekazanie.UstawDana(dDokumentu);
        // Has to follow the limits above: the purchase date no longer exceeds the document's, so
        // raising the acceptance to it cannot pass the document date either. A purchase on 20 May
        // with acceptance on 5 May gives 20 May for both.
        if (data(S::DataPrzekazania) < data(S::DataZakupu)) przekazanie.UstawDana(data(S::DataZakupu));
        // Runs once the dates are settled, as the panel reads them through its callbacks. "OT"
        // calculates the values, while "BO" only updates the depreciation month.
        if (cSymbol == "OT")
            poleWartosci().Oblicz();
        else if (cSymbol == "BO")
            poleWartosci().AktualizujMiesiacAmortyzacji();
        return *this;
    }
    // From here the stored record is shown. The dates go in before the panels, which read them,
    // and the fields come from whichever work area is selected, since none is chosen here.
    poleNumeru().ustawDana(trisko::FieldGet("NUMER_DOK").tekst());
    dokument.UstawDana(trisko::FieldGet("DATA_DOK"));
    poleNumeruZakupu().UstawDana(trisko::FieldGet("NUMER_ZAK"));
    zakup.UstawDana(trisko::FieldGet("DATA_ZAK"));
    przekazanie.UstawDana(trisko::FieldGet("DATA_PRZ"));
    poleDanych().wypelnij();
    poleWartosci().wypelnij();
    poleWDniu().wypelnij();
    poleSamochodu().wypelnij();
    poleKup().wypelnij();
    return *this;
}

bool ZakupSrodkaTrwalego::SaZmiany() {
    // WorkSpace stays selected after the call.
    trisko::Select(WorkSpace);
    auto innaData = [this](int nSlot, const char* cPole) { return data(nSlot) != trisko::FieldGet(cPole).data(); };
    // Texts are compared without padding and dates as dates, so a stored value that merely carries
    // trailing spaces is no change. The test ends at the first difference.
    return runtime::AllTrim(poleNumeru().pobierzDana()) != tekst(trisko::FieldGet("NUMER_DOK")) ||
           innaData(S::Data, "DATA_DOK") ||
           tekst(poleNumeruZakupu().PobierzDana()) != tekst(trisko::FieldGet("NUMER_ZAK")) ||
           innaData(S::DataZakupu, "DATA_ZAK") || innaData(S::DataPrzekazania, "DATA_PRZ") ||
           poleDanych().saZmiany() || poleWartosci().saZmiany() || poleWDniu().saZmiany() ||
           poleSamochodu().saZmiany() || poleKup().saZmiany();
}

// --- validation ---

bool ZakupSrodkaTrwalego::PolaWypelnione() {
    trisko::Select(WorkSpace);
    const int nRok = runtime::pub().RokKsiegowy;

    // An existing record goes through the number check only if its number was changed; a stored
    // "12   " against a shown "12" skips it. A new record is checked in every case.
    if (Rekord == 0 || runtime::AllTrim(poleNumeru().pobierzDana()) != tekst(trisko::FieldGet("NUMER_DOK"))) {
        if (!poleNumeru().waliduj()) return false;
    }
    if (!dataWpisana(*this, S::Data)) return false;
    // Follows the empty-date check, so a missing date is reported as missing and not as a wrong
    // year.
    if (data(S::Data).rok() != nRok) {
        NieprawidlowePole(zPolem(*this, S::Data, TekstRokDokumentu + trisko::StrTrim(nRok)), S::Data);
        return false;
    }
    if (poleNumeruZakupu().brakWartosci()) {
        NieprawidlowePole(TekstBrakNumeruZakupu, S::NumerZakupu);
        return false;
    }
    // Both dates must be present before they are compared. The purchase date is tested first, so
    // it is the one named when both are empty.
    if (!dataWpisana(*this, S::DataZakupu) || !dataWpisana(*this, S::DataPrzekazania)) return false;
    // Together with the next test this requires purchase <= acceptance and purchase <= document.
    // Equal days pass: all three dates may be 10 May.
    if (data(S::DataPrzekazania) < data(S::DataZakupu)) {
        NieprawidlowePole(TekstPrzyjeciePrzedNabyciem, S::DataPrzekazania);
        return false;
    }
    if (data(S::DataZakupu) > data(S::Data)) {
        NieprawidlowePole(TekstNabyciePoDokumencie, S::DataZakupu);
        return false;
    }
    // The panels are checked after the dates their calculations depend on. No message is raised
    // here when one of them refuses.
    if (!poleDanych().waliduj()) return false;
    if (!poleWartosci().waliduj()) return false;
    if (!poleKup().waliduj()) return false;
    // Symbols other than "BO" and "OT" have to meet only the common rules above.
    if (cSymbol == "BO") return regulyBO();
    if (cSymbol == "OT") return regulyOT();
    return true;
}

bool ZakupSrodkaTrwalego::regulyBO() {
    // A date refused here would fail the month test below as well; testing it first gives the more
    // exact message.
    if (data(S::DataPrzekazania) > data(S::Data)) {
        NieprawidlowePole(TekstBOPrzyjeciePoDokumencie, S::DataPrzekazania);
        return false;
    }
    const std::string cDokument = kluczMiesiaca(S::Data);
    // The whole month counts, not the day. For a document of 15 January 2024, key "202401", a
    // purchase on 2 January is refused and one on 31 December 2023, key "202312", passes.
    if (!(kluczMiesiaca(S::DataZakupu) < cDokument)) {
        NieprawidlowePole(TekstBOMiesiacNabycia, S::DataZakupu);
        return false;
    }
    // The same strict month limit applies to the acceptance date, so acceptance in the document's
    // own month is refused.
    if (!(kluczMiesiaca(S::DataPrzekazania) < cDokument)) {
        NieprawidlowePole(TekstBOMiesiacPrzyjecia, S::DataPrzekazania);
        return false;
    }
    return true;
}

bool ZakupSrodkaTrwalego::regulyOT() {
    // Accounting year 2024 with May computed last gives "202405", the same form that kluczMiesiaca
    // returns.
    const std::string cOstatni = runtime::StrZero(runtime::pub().RokKsiegowy, 4) +
                                 runtime::StrZero(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);
    if (!poleWDniu().waliduj()) return false;
    const std::string cPrzekazanie = kluczMiesiaca(S::DataPrzekazania);
    // With "202405" as the last run, acceptance on 31 May is refused and on 1 June accepted, so an
    // asset cannot enter a month that has already been computed.
    if (!(cPrzekazanie > cOstatni)) {
        NieprawidlowePole(zPolem(*this, S::DataPrzekazania,
                                 TekstOstatniaAmortyzacja + FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(cOstatni) +
                                     TekstNastepnyMiesiac),
                          S::DataPrzekazania);
        return false;
    }
    // Asked last, when nothing else can refuse the entries, and only for acceptance in a later
    // month: a document of 28 June with acceptance on 2 July asks, with 30 June it does not. A
    // "no" keeps the window open without marking a field.
    if (cPrzekazanie > kluczMiesiaca(S::Data) && !trisko::Pytanie(PytaniePrzyjeciePoMiesiacuDokumentu)) return false;
    return true;
}

// --- the save ---

velmor::OknoEdycji& ZakupSrodkaTrwalego::ZapiszZmiany() {
    // Guards the caller's choice of work area. Its scope is the whole method, so the early returns
    // and the rethrow are covered too.
    trisko::ZachowajObszar wybrany;
    trisko::Select(WorkSpace);
    std::optional<runtime::Value> nrInwenPrzed;
    // Kept before the panels overwrite it. If the user changes "A-10" to "A-11", the DOKUMENT
    // record still carries "A-10" and can be found only by that. An empty optional marks a new
    // asset.
    if (Rekord != 0) nrInwenPrzed = trisko::FieldGet("NR_INWEN");

    trisko::Select(WorkSpace);
    // Without the lock nothing has been written yet, so the method simply returns.
    if (!trisko::RecLock()) return *this;

    trisko::FieldPut("NUMER_DOK", runtime::Value(poleNumeru().pobierzDana()));
    trisko::FieldPut("DATA_DOK", runtime::Value(data(S::Data)));
    trisko::FieldPut("NUMER_ZAK", poleNumeruZakupu().PobierzDana());
    trisko::FieldPut("DATA_ZAK", runtime::Value(data(S::DataZakupu)));
    trisko::FieldPut("DATA_PRZ", runtime::Value(data(S::DataPrzekazania)));
    // The panels write to the record that is current, so WorkSpace must remain selected through
    // all five calls.
    poleDanych().zapiszZmiany();
    poleWartosci().zapiszZmiany();
    poleWDniu().zapiszZmiany();
    poleSamochodu().zapiszZmiany();
    poleKup().zapiszZmiany();
    // Tested after the panels have stored their figures: -0.01 becomes 0, a positive value is left
    // alone.
    if (trisko::FieldGet("WART_INWEN").liczba() < 0) trisko::FieldPut("WART_INWEN", runtime::Value(0.0));
    // Any one of the three options is enough. This follows the panels' writes because it reads the
    // flags they store and its month must be the one that remains.
    if (trisko::FieldGet("TRZY").logiczny() || trisko::FieldGet("PROPORCJA").logiczny() ||
        trisko::FieldGet("PIECDZIES").logiczny())
        trisko::FieldPut("MIES_NAMOR", runtime::Value(FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(
                                           13, data(S::DataPrzekazania).rok())));

    // The area number is kept for the error path, where a throw may have left another area
    // selected.
    const int nDokumenty = trisko::OtworzZbior("DOKUMENT");
    try {
        // A new asset has no document yet, and a symbol other than "OT" or "BO" must not overwrite
        // the one that brought the asset in, so both cases append a record.
        if (!nrInwenPrzed || !przyjecie(cSymbol)) {
            trisko::RecAppend();
        } else {
            // The search follows the active order, so the order has to be set before dbSeek.
            trisko::OrdSetFocus(PorzadekNumeruInwentarzowego);
            trisko::dbSeek(*nrInwenPrzed);
            // Order 2 puts the asset's own document first; another document of the asset is not its own.
            const bool znaleziony = !trisko::Eof() && tekst(trisko::FieldGet("NR_INWEN")) == tekst(*nrInwenPrzed) &&
                                    przyjecie(tekst(trisko::FieldGet("DOKUMENT")));
            // Nothing is appended when the asset's own document is not found. The table is closed
            // and the asset's lock released, and the register refresh and posting offer are
            // skipped.
            if (!znaleziony) {
                trisko::BladKrytyczny(TekstBrakDokumentu);
                trisko::ZamknijZbior(true);
                trisko::Select(WorkSpace);
                trisko::RecUnlock();
                return *this;
            }
            trisko::ForceRecLock();
        }
        // Works on the current DOKUMENT record, either the appended one or the one just found and
        // locked.
        zapiszDokument();
        // Frees only the document record. The asset stays locked until DOKUMENT is closed, so its
        // lock spans both writes.
        trisko::RecUnlock();
    } catch (...) {
        // The document table is not left open behind a failed write.
        trisko::Select(nDokumenty);
        trisko::RecUnlock();
        trisko::ZamknijZbior(true);
        throw;
    }
    trisko::ZamknijZbior(true);
    // RecUnlock acts on the selected area, so the asset's area has to be chosen again first.
    trisko::Select(WorkSpace);
    trisko::RecUnlock();

    // Runs after both locks are gone, so neither the repaint nor an open posting window holds a
    // record.
    odswiezRejestr();
    if (cSymbol == "OT") zaproponujKsiegowanie();
    return *this;
}

// Expects DOKUMENT to be selected with the target record current and locked; it selects and locks
// nothing itself.
void ZakupSrodkaTrwalego::zapiszDokument() {
    trisko::FieldPut("DOKUMENT", poleSymbolu().PobierzDana());
    trisko::FieldPut("NUMER_DOK", runtime::Value(poleNumeru().pobierzDana()));
    // Stores the opposite of czyDowolny(), so false marks a number that the field reports as
    // freely chosen.
    trisko::FieldPut("NUMER_DOKS", runtime::Value(!poleNumeru().czyDowolny()));
    trisko::FieldPut("DATA_DOK", runtime::Value(data(S::Data)));
    trisko::FieldPut("NUMER_ZAK", poleNumeruZakupu().PobierzDana());
    trisko::FieldPut("DATA_ZAK", runtime::Value(data(S::DataZakupu)));
    trisko::FieldPut("DATA_PRZ", runtime::Value(data(S::DataPrzekazania)));
    // Written explicitly, because the record may be an existing one whose earlier value would
    // otherwise remain.
    trisko::FieldPut("SPRZEDAZ", runtime::Value(false));
    poleDanych().zapiszZmianyDoDokumentu();
    poleWartosci().zapiszZmianyDoDokumentu();
    // The same floor of 0 as in the asset's record, so the two tables agree on this value.
    if (trisko::FieldGet("WART_INWEN").liczba() < 0) trisko::FieldPut("WART_INWEN", runtime::Value(0.0));
    // Taken from the control after the panel's own write, so this is the value that stays in the
    // column.
    trisko::FieldPut("WARTOSC", poleWartosci().oWartoscPoczatkowa->PobierzDana());
}

void ZakupSrodkaTrwalego::odswiezRejestr() const {
    // A window opened without a browse, or from a browse without an owner, has nothing to refresh.
    velmor::Plan* widok = Zrodlo ? Zrodlo->setOwner() : nullptr;
    if (!widok) return;
    trisko::Select(widok->WorkSpace);
    // The numbering is set before the repaint, so the redrawn rows already show it. Views of
    // another type are only redrawn.
    if (auto* numeracja = dynamic_cast<velmor::PlanNumeracja*>(widok)) numeracja->UstawNumeracje();
    if (widok->Przegladarka) widok->Przegladarka->refreshAll();
}

void ZakupSrodkaTrwalego::zaproponujKsiegowanie() const {
    if (!trisko::Pytanie(PytanieKsiegowanie)) return;
    // Read from the field after the save, so a changed inventory number is already the stored one.
    const std::string cNrInwen = tekst(poleDanych().oNumerInwentarzowy->PobierzDana());
    // A null result means there is no entry to edit and the loop is skipped. The shared pointer
    // keeps the editor alive until its event loop ends.
    if (std::shared_ptr<orvik::EdycjaWpisu> edycja = KsiegowanieSrodkowTrwalych::ksieguj(cNrInwen))
        trisko::EventLoop(*edycja);
}

namespace {

// The fifth argument is the document symbol, "BO" or "OT" ("OT" when absent).
const PublikowanaNazwa publikacja("ZakupSrodkaTrwalego",
                                  [](const runtime::Argumenty& a) -> std::shared_ptr<runtime::Obiekt> {
                                      using A = PublikowanaNazwa;
                                      A::zbuduj<ZakupSrodkaTrwalego>();
                                      // Arguments are counted from 1: title, work area, record
                                      // number, browse and symbol.
                                      const std::string cTytul = A::argument(a, 1).tekst();
                                      const int nWorkSpace = A::calkowita(a, 2);
                                      const int nRekord = A::calkowita(a, 3);
                                      velmor::ProstaPrzegladarka* oZrodlo = A::przegladarka(a, 4);
                                      // When the fifth argument is absent no symbol is passed on,
                                      // and init falls back to "OT".
                                      return velmor::OknoEdycji::New<ZakupSrodkaTrwalego>(
                                          cTytul, nWorkSpace, nRekord, oZrodlo, A::tekstLubNic(a, 5));
                                  });

}  // namespace
