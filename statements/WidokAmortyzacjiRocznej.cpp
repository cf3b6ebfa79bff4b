/*
 * Builds and runs the window shared by the yearly depreciation views, leaving columns, buttons and
 * the table's contents to the derived class. init takes the section, opens the window and calls
 * zbuduj, which creates the list over the view's own table and has przebuduj fill it. A confirmed
 * filter dialog comes back through AktualizujFiltr, which stores the expression and runs the same
 * rebuild. WorkSpace ties these steps together: code that reads the table selects it first,
 * because another area may be current by then.
 */
#include "statements/WidokAmortyzacjiRocznej.h"

#include "statements/BudowaTabeliAmortyzacji.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const kSekcja = "Środki trwałe";

}  // namespace

WidokAmortyzacjiRocznej::WidokAmortyzacjiRocznej()
    : Filtr(FiltrAmortyzacjiRocznej::wartosciPoczatkowe()),
      ZaznaczonyFiltr(FiltrAmortyzacjiRocznej::zaznaczeniaPoczatkowe()),
      FiltrLogiczny(FiltrAmortyzacjiRocznej::BezFiltra) {}

WidokAmortyzacjiRocznej::~WidokAmortyzacjiRocznej() = default;

// The section is entered before the window exists, so each early return has only the section to
// give back. The result of zbuduj is not checked, since a failed rebuild has already closed the
// view.
void WidokAmortyzacjiRocznej::init(velmor::Okno* oRodzic, const std::string& cTytul, int nNumer) {
    sekcja_.emplace(kSekcja, true, cTytul);
    if (!*sekcja_) {
        sekcja_.reset();
        return;
    }
    if (!Init(oRodzic, Rozmiar(795, 500), cTytul, std::nullopt, nNumer)) {
        sekcja_.reset();
        return;
    }
    FiltrLogiczny = FiltrAmortyzacjiRocznej::BezFiltra;
    Filtr = Value(FiltrAmortyzacjiRocznej::wartosciPoczatkowe());
    ZaznaczonyFiltr = Value(FiltrAmortyzacjiRocznej::zaznaczeniaPoczatkowe());
    // An exception can arrive with the window open and the table created, so destroy releases both
    // and the section before the caller sees it.
    try {
        zbuduj();
    } catch (...) {
        destroy();
        throw;
    }
}

bool WidokAmortyzacjiRocznej::zbuduj() {
    tabela_.emplace("TABELA");
    Przegladarka =
        new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, tabela_->nazwa(), false);
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    WorkSpace = trisko::Select();
    UstawNumeracje();

    velmor::ProstaPrzegladarka& oLista = *Przegladarka;
    oLista.addColumn(
        [this]() -> Value {
            // Numeracja is indexed by record number. A stored 0 shows as blank, and a record
            // beyond its end, such as one added since the last numbering, shows "...".
            trisko::Select(WorkSpace);
            if (trisko::Eof()) return Value("");
            const auto nRekord = static_cast<size_t>(trisko::RecNo());
            if (nRekord < Numeracja.size()) {
                const int n = Numeracja[nRekord];
                return Value(n == 0 ? std::string() : runtime::Str(n, 8));
            }
            return Value("...");
        },
        8, "Lp", "N");
    dodajKolumny(oLista);
    oLista.setLeftFrozen({1});

    if (!runtime::pub().Opcje.tabelaBezKoloru) {
        // The first match wins: a row whose DATA_LIK passes the test stays red even when it is
        // also the last one in the current order.
        oLista.ColorBlock = []() -> Value {
            if (BudowaTabeliAmortyzacji::ustawionaNaLiscie(trisko::FieldGet("DATA_LIK").data()))
                return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79}))});
            if (trisko::OrdKeyNo() == trisko::LastRec())
                return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({91, 192, 222}))});
            return Value();
        };
    }

    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    dodajPrzyciski(*Ramka);
    // F6.
    Ramka->dodaj("Filtry", 16, 580, [this](const Value&, const Value&, velmor::Przycisk&) { UstawFiltr(); })
        .skrotKlawiszowy(65653);
    Ramka->rozmiesc();

    // After false the view is already closed, so neither the list nor the window may be touched
    // from here on.
    if (!przebuduj()) return false;

    oLista.bOnReIndex = [this] { UstawNumeracje(); };
    // The rows of this build get their running numbers.
    trisko::Select(WorkSpace);
    UstawNumeracje();
    show();
    oLista.skoczNaKoniec();
    return true;
}

void WidokAmortyzacjiRocznej::dodajKolumnyOpisu(velmor::ProstaPrzegladarka& oLista) {
    oLista.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C",
                     runtime::pub().oFirma.NumerycznyNISt ? 3 : 1);
    oLista.addColumn(trisko::BlokPola("NAZWA", "C"), 50,
                     "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej", "C", 2);
    oLista.addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol klasyfikacji\rśrodka\rtrwałego", "C");
    oLista.addColumn(trisko::BlokPola("OPIS", "C"), 50, "Charakterystyka", "C");
    oLista.addColumn(trisko::BlokPola("NAZWA_SKR", "C"), 25, "Dostawca", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE", "C"), 50, "Miejsce\rużytkowania", "C");
    oLista.addColumn(trisko::BlokPola("TYP", "C"), 30, "Typ", "C");
    oLista.addColumn(trisko::BlokPola("NR_FABR", "C"), 30, "Numer\rfabryczny", "C");
}

// Resetting an empty optional does nothing, so this also works on a view that never got its
// section or table.
void WidokAmortyzacjiRocznej::destroy() {
    sekcja_.reset();
    Plan::destroy();
    // The list's areas are closed: the table can go.
    tabela_.reset();
}

WidokAmortyzacjiRocznej& WidokAmortyzacjiRocznej::UstawFiltr() {
    filtr_.pokaz(
        Filtr, ZaznaczonyFiltr, [this](const Value& aZ, const Value& aW) { AktualizujFiltr(aZ, aW); },
        [this] {
            // The view may have been closed while the dialog was open, so focus returns only to a
            // list that still exists.
            if (otwarte() && Przegladarka) velmor::SetAppFocus(*Przegladarka);
        });
    return *this;
}

WidokAmortyzacjiRocznej& WidokAmortyzacjiRocznej::AktualizujFiltr(const Value& aZaznaczone, const Value& aWartosci) {
    // The expression has to be stored before przebuduj runs, because the rebuild selects assets by
    // FiltrLogiczny.
    FiltrLogiczny = FiltrAmortyzacjiRocznej::zapamietaj(Filtr, ZaznaczonyFiltr, aZaznaczone, aWartosci);
    trisko::Select(WorkSpace);
    if (!przebuduj()) return *this;
    FiltrAmortyzacjiRocznej::pokazKoniec(*this, *this);
    return *this;
}

void WidokAmortyzacjiRocznej::initClass() {
    velmor::Plan::initClass();
    velmor::PlanNumeracja::initClass();
}

std::string WidokAmortyzacjiRocznej::tytulWydruku() const { return title; }

std::vector<pandel::KolumnaWydruku> WidokAmortyzacjiRocznej::kolumnyWydruku() const {
    std::vector<pandel::KolumnaWydruku> aKolumny;
    if (!Przegladarka) return aKolumny;
    for (const auto& k : Przegladarka->kolumny()) aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, nullptr});
    // The totals row carries no running number of its own.
    if (!aKolumny.empty())
        aKolumny.front().komorka = [this, bLp = aKolumny.front().komorka]() -> Value {
            return wierszSumyWydruku() ? Value("") : bLp();
        };
    // These texts repeat headings set in zbuduj and dodajKolumnyOpisu, the third only its
    // beginning, so a heading changed there needs the same change here.
    pandel::OznaczIdentyfikujace(aKolumny, {"Lp", "Numer\rinwentarzowy", "Nazwa środka"});
    return aKolumny;
}

// Leaves WorkSpace as the current area. At end of file there is no record to read, so the answer
// is false.
bool WidokAmortyzacjiRocznej::wierszSumyWydruku() const {
    trisko::Select(WorkSpace);
    return !trisko::Eof() && trisko::FieldGet("RAZEM").logiczny();
}

int WidokAmortyzacjiRocznej::obszarWydruku() const { return WorkSpace; }

std::string WidokAmortyzacjiRocznej::filtrWydruku() const { return FiltrAmortyzacjiRocznej::opis(Filtr, ZaznaczonyFiltr); }

const char* WidokAmortyzacjiRocznej::nazwaMiesiaca(int nMiesiac) {
    static const char* const kNazwy[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",         "Czerwiec",
                                           "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // The index is not checked, so callers must pass 1 to 12: 1 reads kNazwy[0], "Styczeń", and 12
    // reads kNazwy[11], "Grudzień".
    return kNazwy[nMiesiac - 1];
}
