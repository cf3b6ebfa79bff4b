/*
 * Carries the work the asset document windows share: presetting the date, working out write-offs,
 * appending the DOKUMENT record and printing. Saving runs through dopiszDokument, which locks the
 * asset, copies its snapshot into a new record and lets the window add its own fields through a
 * callback. Printing runs from the button through drukuj and tablicaWydruku, which gather the
 * field contents into one array for the form chosen by cSymbol. Database calls act on the selected
 * work area, so the order of the Select calls decides which table is read or written.
 */
#include "documents/NowyDokumentSrodkowTrwalych.h"

#include <algorithm>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/caldur/PoleKlienta.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PrzyciskZIkona.h"

namespace {

using S = SlotyOknaEdycji;

// A control that was not created gives an empty Value, so the print array can be filled without
// testing each pointer.
runtime::Value dana(const velmor::KontrolkaWartosci* k) { return k ? k->PobierzDana() : runtime::Value(); }

}  // namespace

void NowyDokumentSrodkowTrwalych::initClass() { velmor::OknoEdycji::initClass(); }

NowyDokumentSrodkowTrwalych& NowyDokumentSrodkowTrwalych::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                                               velmor::ProstaPrzegladarka* oZrodlo) {
    velmor::OknoEdycji::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

NowyDokumentSrodkowTrwalych& NowyDokumentSrodkowTrwalych::dodajPrzyciskDrukowania() {
    auto* p = new velmor::PrzyciskZIkona(&drawingArea(), std::nullopt,
                                         velmor::Rozmiar(SzerokoscPrzycisku, WysokoscPrzycisku), TekstDrukuj,
                                         IkonaDrukuj);
    p->helplink = velmor::Pomoc(PomocDrukuj);
    // The fields are read when the button is pressed, so the printout shows their contents at that
    // moment, saved or not.
    p->activate = [this](const runtime::Value&, const runtime::Value&, velmor::Przycisk&) { drukuj(); };
    Przycisk.push_back(p);
    return *this;
}

void NowyDokumentSrodkowTrwalych::ustawDateDokumentu() {
    auto& data = wymaganyWSlocie<velmor::PoleDaty>(*this, S::Data);
    const runtime::Publiczne& p = runtime::pub();
    // An emptied day part starts the month.
    const int nDzien = std::max(1, static_cast<int>(data.Pole(1).PobierzDana().liczba()));
    const int nOstatni = trisko::OstatniDzien(p.RokKsiegowy, p.MiesiacKsiegowy);
    // The day is capped at the end of the accounting month: day 31 with April becomes "30", and an
    // empty day becomes "01".
    data.Pole(1).setData(runtime::StrZero(std::min(nOstatni, nDzien), 2));
    data.Pole(2).setData(runtime::StrZero(p.MiesiacKsiegowy, 2));
    data.Pole(3).setData(runtime::StrZero(p.RokKsiegowy, 4));
}

// With a monthly write-off of 400 and a car maximum of 300 the result is 300 while the box is
// ticked, otherwise 400.
double NowyDokumentSrodkowTrwalych::miesiecznyOdpis() const {
    auto& wartosci = wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
    auto& samochod = wymaganyWSlocie<PoleSamochoduOsobowego20kEur>(*this, S::Samochod);
    const double nOdpis = wartosci.oMiesiecznyOdpis->PobierzDana().liczba();
    return samochod.czy() ? std::min(samochod.miesiecznyOdpisMax(), nOdpis) : nOdpis;
}

double NowyDokumentSrodkowTrwalych::wartoscAmortyzacjiLikwidacji() {
    trisko::ZachowajObszar wybrany;
    // Checked before the liquidation date is fetched, because that slot is required only for an
    // "LT".
    if (cSymbol != "LT") return 0;
    const runtime::Data dLikwidacja =
        wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataLikwidacji).PobierzDana().data();
    // Without a date there is no month to ask for.
    if (dLikwidacja.miesiac() == 0) return 0;
    trisko::Select(WorkSpace);
    // Dated ahead, in this year or a later one: the runs still write off every month up to the
    // liquidation month, all of it off the net value left.
    return FunkcjeAmortyzacji::odpisyDoMiesiaca(dLikwidacja.rok(), dLikwidacja.miesiac());
}

// The asset stays locked from before the snapshot until its own fields are written, so the copied
// values and the changes belong to the same state of the record.
bool NowyDokumentSrodkowTrwalych::dopiszDokument(const std::function<void()>& wypelnij,
                                                 const ZmianySrodka& zmianySrodka) {
    trisko::ZachowajObszar wybrany;
    trisko::Select(WorkSpace);
    if (!trisko::RecLock()) return false;
    int nDokumenty = 0;
    bool lDopisany = false;
    try {
        // Read before DOKUMENT is opened, while the asset's area is still the selected one.
        const runtime::Tablica aDane = pobierzDaneDoDokumentu();
        nDokumenty = trisko::OtworzZbior("DOKUMENT");
        trisko::RecAppend();
        lDopisany = true;
        auto& numer = wymaganyWSlocie<PoleNumeruDokumentuSrodkaTrwalego>(*this, S::Numer);
        wstawDaneDoDokumentu(aDane);
        trisko::FieldPut("DOKUMENT", wartoscWSlocie(*this, S::Symbol).PobierzDana());
        trisko::FieldPut("NUMER_DOK", numer.pobierzDana());
        trisko::FieldPut("NUMER_DOKS", !numer.czyDowolny());
        trisko::FieldPut("DATA_DOK", wartoscWSlocie(*this, S::Data).PobierzDana());
        // Runs after the snapshot, so the window can replace a copied value such as WART_INWEN;
        // the check for a negative net value therefore has to follow it.
        wypelnij();
        if (trisko::FieldGet("WART_INWEN").liczba() < 0) trisko::FieldPut("WART_INWEN", 0.0);
    } catch (...) {
        // A document that could not be written whole is not left behind.
        if (nDokumenty) {
            // A zero nDokumenty means the failure came before the table was open, and lDopisany
            // tells whether there is a record to delete. Without that flag a failed append would
            // delete a record that is not this document's.
            trisko::Select(nDokumenty);
            if (lDopisany) {
                trisko::UsunRekord();
                trisko::RecUnlock();
            }
            trisko::ZamknijZbior(true);
        }
        trisko::Select(WorkSpace);
        trisko::RecUnlock();
        throw;
    }
    trisko::Select(nDokumenty);
    trisko::RecUnlock();
    trisko::ZamknijZbior(true);

    // From here the document is complete and its table closed; an error in the asset's fields
    // releases the asset's lock and is passed on.
    trisko::Select(WorkSpace);
    try {
        for (const auto& [cPole, wartosc] : zmianySrodka) trisko::FieldPut(cPole, wartosc);
    } catch (...) {
        trisko::RecUnlock();
        throw;
    }
    trisko::RecUnlock();
    return true;
}

// The field is read while WorkSpace is selected; the guard gives the caller's area back on return,
// also when the read throws.
runtime::Value NowyDokumentSrodkowTrwalych::poleSrodka(const std::string& cPole) const {
    trisko::ZachowajObszar wybrany;
    trisko::Select(WorkSpace);
    return trisko::FieldGet(cPole);
}

runtime::Tablica NowyDokumentSrodkowTrwalych::pobierzDaneDoDokumentu() const {
    runtime::Tablica aDane;
    for (const char* pole : PolaMigawki) aDane.push_back(trisko::FieldGet(pole));
    return aDane;
}

NowyDokumentSrodkowTrwalych& NowyDokumentSrodkowTrwalych::wstawDaneDoDokumentu(const runtime::Tablica& aDane) {
    constexpr size_t n = std::size(PolaMigawki);
    // The count is checked before the first write, since values and fields are matched by position
    // alone. The exception makes dopiszDokument remove the record it has just appended.
    if (aDane.size() != n)
        throw runtime::BladWykonania("Dane środka trwałego do dokumentu mają " + std::to_string(aDane.size()) +
                                     " elementów zamiast " + std::to_string(n) + ".");
    for (size_t i = 0; i < n; ++i) trisko::FieldPut(PolaMigawki[i], aDane[i]);
    return *this;
}

runtime::Tablica NowyDokumentSrodkowTrwalych::tablicaWydruku() {
    runtime::Tablica a(DlugoscTablicyWydruku);
    // Elements are numbered from 1 as on the forms: e(36) is a[35].
    auto e = [&a](int i) -> runtime::Value& { return a[static_cast<size_t>(i) - 1]; };
    trisko::Select(WorkSpace);

    // First pass: a simple field goes to the element with its slot's number. The composite panels
    // below hold several values each and put them at fixed elements, so they must come after this
    // loop.
    for (int i = 1; i <= DlugoscTablicyWydruku; ++i) {
        if (auto* k = wSlocie<velmor::KontrolkaWartosci>(Pole, i))
            e(i) = k->PobierzDana();
        else if (auto* numer = wSlocie<PoleNumeruDokumentuSrodkaTrwalego>(Pole, i))
            e(i) = numer->pobierzDana();
    }
    if (auto* w = wSlocie<PoleWartosciSrodkaTrwalego>(Pole, S::Wartosci)) {
        e(10) = dana(w->oWartoscPoczatkowa);
        e(11) = dana(w->oWartoscDotychczasowegoUmozenia);
        e(15) = dana(w->oWartoscInwentarzowa);
        e(12) = dana(w->oRodzajAmortyzacji);
        e(13) = dana(w->oStawkaAmortyzacji);
        e(14) = dana(w->oWspolczynnik);
    }
    if (auto* d = wSlocie<PoleDanychSrodkaTrwalego>(Pole, S::DaneSrodka)) {
        e(7) = dana(d->oNumerInwentarzowy);
        e(8) = dana(d->oKst);
        e(9) = dana(d->oNazwa);
        e(25) = dana(d->oCharakterystyka);
        e(26) = dana(d->oDostawca);
        e(27) = dana(d->oMiejsce);
    }
    // Both elements are filled only if the panel made its first control; otherwise they keep what
    // the loop left.
    if (auto* dzien = wSlocie<PoleWDniuPrzekazania>(Pole, S::WDniuPrzekazania);
        dzien && dzien->oPiecdziesiatTysiecy) {
        e(35) = dana(dzien->oPiecdziesiatTysiecy);
        e(36) = dana(dzien->oPiecdziesiatTysiecyWartosc);
    }
    if (cSymbol == "LT") {
        const double nOdpis = wartoscAmortyzacjiLikwidacji();
        // Uses the values the panel put there above. A net value of 1000.00, accumulated
        // depreciation of 500.00 and a write-off of 120.50 print as 879.50 and 620.50, so their
        // sum is unchanged. An element that is not a number is left alone.
        if (e(15).isLiczba()) e(15) = trisko::Zaokraglij(e(15).liczba() - nOdpis, 2);
        if (e(11).isLiczba()) e(11) = trisko::Zaokraglij(e(11).liczba() + nOdpis, 2);
    }
    return a;
}

NowyDokumentSrodkowTrwalych& NowyDokumentSrodkowTrwalych::drukuj() {
    using Drukowanie = void (*)(const runtime::Tablica&);
    const std::pair<const char*, Drukowanie> formularze[] = {
        {"BO", pandel::DrukujBO}, {"OT", pandel::DrukujOT}, {"MT", pandel::DrukujMT},
        {"PT", pandel::DrukujPT}, {"LT", pandel::DrukujLT}, {"PK", pandel::DrukujPK},
    };
    const auto* formularz = std::find_if(std::begin(formularze), std::end(formularze),
                                         [this](const auto& f) { return cSymbol == f.first; });
    // Built even when no form matches cSymbol, so WorkSpace ends up selected in either case.
    const runtime::Tablica a = tablicaWydruku();
    if (formularz != std::end(formularze)) formularz->second(a);
    return *this;
}

namespace {

// The base declares the five hooks without a body: made by itself, its init finds no TworzPola to call.
const PublikowanaNazwa publikacja("NowyDokumentSrodkowTrwalych",
                                  [](const runtime::Argumenty&) -> std::shared_ptr<runtime::Obiekt> {
                                      throw runtime::BladWykonania(
                                          "Klasa NowyDokumentSrodkowTrwalych nie ma metody TworzPola");
                                  });

}  // namespace
