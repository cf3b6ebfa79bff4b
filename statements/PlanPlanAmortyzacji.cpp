#include "statements/PlanPlanAmortyzacji.h"

#include "statements/BudowaTabeliAmortyzacji.h"

#include <array>
#include <memory>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/uslugi/Diagnostyka.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const kSekcja = "Środki trwałe";
const char* const kNiepowodzenie = "Plan amortyzacji nie może zostać utworzony.";
const char* const kRazem = "R A Z E M";

bool numeryczneNumery() { return runtime::pub().oFirma.NumerycznyNISt; }

double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }

using Srodek = BudowaTabeliAmortyzacji::Srodek;
constexpr auto ustawionaNaLiscie = &BudowaTabeliAmortyzacji::ustawionaNaLiscie;
constexpr auto ustawionaWBudowie = &BudowaTabeliAmortyzacji::ustawionaWBudowie;
constexpr auto wartoscTekstu = &BudowaTabeliAmortyzacji::wartoscTekstu;

// The months after the last booked month that is not 0, projected in place.
void prognozuj(const Srodek& s, std::array<double, 12>& aKwoty) {
    int nOstatni = 0;
    for (int m = 1; m <= 12; ++m)
        if (aKwoty[static_cast<size_t>(m - 1)] != 0) nOstatni = m;

    int nSezon = 0;
    for (size_t i = 0; i < 12 && i < s.cSezon.size(); ++i)
        if (s.cSezon[i] == 'T') ++nSezon;

    const int nRok = runtime::pub().RokKsiegowy;
    const int nMiesiacPrz = s.dDataPrz.miesiac();
    const bool lJednorazowa = (s.lPiecdzies || s.lTrzy || s.lProporcja) &&
                              wartoscTekstu(runtime::Left(s.cMiesNamor, 4)) - 1 == nRok;
    const double nPierwszy = wartoscTekstu(s.cMiesNamor);
    double nUmorzenie = s.nUmorzenie;

    for (int m = nOstatni + 1; m <= 12; ++m) {
        double& k = aKwoty[static_cast<size_t>(m - 1)];
        if (lJednorazowa && nMiesiacPrz == m) {
            double nKwota = 0;
            if (s.lTrzy) nKwota = trisko::Zaokraglij(s.nWartInwen * 0.3, 2);
            if (s.lPiecdzies) nKwota = s.nWart50;
            if (s.lProporcja) {
                const int n = s.dDataPrz.dzien() == 1 ? 13 - nMiesiacPrz : 12 - nMiesiacPrz;
                nKwota = trisko::Zaokraglij(s.nWartInwen * (s.nStAmort / 100) * 3 * n / 12, 2);
            }
            k = nKwota;
        } else if (nPierwszy > nRok * 100 + m) {
            k = 0;
        } else if (s.nWartInwen - nUmorzenie <= 0) {
            k = 0;
        } else if (nSezon != 0 && (static_cast<size_t>(m) > s.cSezon.size() ||
                                   s.cSezon[static_cast<size_t>(m - 1)] != 'T')) {
            k = 0;
        } else if (s.nWartInwen - nUmorzenie - s.nMiesOa <= 0) {
            k = s.nWartInwen - nUmorzenie;
            nUmorzenie += k;
        } else {
            k = s.nMiesOa;
            nUmorzenie += s.nMiesOa;
        }
    }
}

}  // namespace

std::shared_ptr<PlanPlanAmortyzacji> PlanPlanAmortyzacji::New(velmor::Okno* oRodzic) {
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanPlanAmortyzacji>();
    oWidok->init(oRodzic);
    return oWidok;
}

PlanPlanAmortyzacji::PlanPlanAmortyzacji()
    : Filtr(FiltrAmortyzacjiRocznej::wartosciPoczatkowe()),
      ZaznaczonyFiltr(FiltrAmortyzacjiRocznej::zaznaczeniaPoczatkowe()),
      FiltrLogiczny(FiltrAmortyzacjiRocznej::BezFiltra) {}

PlanPlanAmortyzacji::~PlanPlanAmortyzacji() = default;

void PlanPlanAmortyzacji::init(velmor::Okno* oRodzic) {
    sekcja_.emplace(kSekcja, true);
    if (!*sekcja_) {
        sekcja_.reset();
        return;
    }
    const std::string cTytul =
        "Plan amortyzacji\r na rok " + runtime::StrZero(runtime::pub().RokKsiegowy, 4);
    if (!Init(oRodzic, Rozmiar(795, 500), cTytul, std::nullopt, 116)) {
        sekcja_.reset();
        return;
    }
    FiltrLogiczny = FiltrAmortyzacjiRocznej::BezFiltra;
    Filtr = Value(FiltrAmortyzacjiRocznej::wartosciPoczatkowe());
    ZaznaczonyFiltr = Value(FiltrAmortyzacjiRocznej::zaznaczeniaPoczatkowe());
    // A work table that cannot be opened leaves no half-built window holding the section.
    try {
        zbuduj();
    } catch (...) {
        destroy();
        throw;
    }
}

bool PlanPlanAmortyzacji::zbuduj() {
    Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, "Tabela", false);
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    WorkSpace = trisko::Select();
    UstawNumeracje();

    velmor::ProstaPrzegladarka& oLista = *Przegladarka;
    oLista.addColumn(
        [this]() -> Value {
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
    oLista.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C", numeryczneNumery() ? 3 : 1);
    oLista.addColumn(trisko::BlokPola("NAZWA", "C"), 50,
                     "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej", "C", 2);
    oLista.addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol klasyfikacji\rśrodka\rtrwałego", "C");
    oLista.addColumn(trisko::BlokPola("OPIS", "C"), 50, "Charakterystyka", "C");
    oLista.addColumn(trisko::BlokPola("NAZWA_SKR", "C"), 25, "Dostawca", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE", "C"), 50, "Miejsce\rużytkowania", "C");
    oLista.addColumn(trisko::BlokPola("TYP", "C"), 30, "Typ", "C");
    oLista.addColumn(trisko::BlokPola("NR_FABR", "C"), 30, "Numer\rfabryczny", "C");
    oLista.addColumn(trisko::BlokPola("BRUTTO", "UN"), 15, "Wartość\rinwentarzowa.", "N");
    // Empty where 0: the totals row shows neither.
    auto niezerowe = [this](const char* cPole) {
        return [this, cPole]() -> Value {
            trisko::Select(WorkSpace);
            const double n = liczba(cPole);
            return n != 0 ? Value(n) : Value("");
        };
    };
    oLista.addColumn(niezerowe("ST_AMORT"), 6, "Stawka\ramorty-\rzacyjna", "N");
    oLista.addColumn(niezerowe("WSKAZNIK"), 7, "Wsp.\rprzel.\r", "N");
    static const char* const kNazwy[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",         "Czerwiec",
                                           "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    for (size_t m = 0; m < 12; ++m) oLista.addColumn(trisko::BlokPola(BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(m) + 1), "UN"), 15, kNazwy[m], "N");
    oLista.setLeftFrozen({1});

    if (!runtime::pub().Opcje.tabelaBezKoloru) {
        oLista.ColorBlock = []() -> Value {
            if (ustawionaNaLiscie(FieldGet("DATA_LIK").data()))
                return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79}))});
            if (trisko::OrdKeyNo() == trisko::LastRec())
                return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({91, 192, 222}))});
            return Value();
        };
    }

    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    // F4 and F6.
    Ramka->dodaj("Drukuj", 4, 999,
                 [this](const Value&, const Value&, velmor::Przycisk&) {
                     trisko::Select(WorkSpace);
                     pandel::DrukujPlan(*this);
                 })
        .skrotKlawiszowy(65651);
    Ramka->dodaj("Filtry", 16, 580, [this](const Value&, const Value&, velmor::Przycisk&) { UstawFiltr(); })
        .skrotKlawiszowy(65653);
    Ramka->rozmiesc();

    if (!TabelaP()) return false;

    oLista.bOnReIndex = [this] { UstawNumeracje(); };
    // The rows of this build get their running numbers.
    trisko::Select(WorkSpace);
    UstawNumeracje();
    show();
    oLista.skoczNaKoniec();
    return true;
}

void PlanPlanAmortyzacji::destroy() {
    sekcja_.reset();
    Plan::destroy();
}

bool PlanPlanAmortyzacji::TabelaP() {
    const runtime::Publiczne& p = runtime::pub();
    BudowaTabeliAmortyzacji oBudowa;

    trisko::ErrorBlockEx obsluga([](const runtime::BladWykonania& e) { velmor::Diagnostyka::raportujBlad(e); });
    const bool lWynik = trisko::Sekwencja([&] {
        oBudowa.otworz(WorkSpace, FiltrLogiczny);
        double nSumaBrutto = 0;
        std::array<double, 12> aSumy{};

        trisko::dbGoTop();
        while (!trisko::Eof()) {
            const Srodek s = BudowaTabeliAmortyzacji::czytaj();
            if (ustawionaWBudowie(s.dDataLik) && s.dDataLik.rok() < p.RokKsiegowy) {
                trisko::dbSkip();
                oBudowa.krok();
                continue;
            }
            struct {
                std::string nazwa, grRodz, opis, nazwaSkr, miejsce, typ, nrFabr, podstawa;
                double wartPocz, wskaznik;
            } r{tekst("NAZWA"), tekst("GR_RODZ"), tekst("OPIS"),     tekst("NAZWA_SKR"), tekst("MIEJSCE"),
                tekst("TYP"),   tekst("NR_FABR"), tekst("PODSTAWA"), liczba("WART_POCZ"), liczba("WSKAZNIK")};

            const double nWartInwen =
                FunkcjeAmortyzacji::WartoscPoczatkowaPelna(s.cNrInwen, s.nWartInwen - s.nUmorzenie);
            const double v = FunkcjeAmortyzacji::WartoscPoczatkowa(s.cNrInwen, r.wartPocz);
            const double nBrutto = v - s.nUmorzenie <= 0 ? 0 : v - s.nUmorzenie;
            nSumaBrutto += nBrutto;

            std::array<double, 12> aKwoty = oBudowa.zaksiegowane(s.cNrInwen);

            trisko::Select(WorkSpace);
            trisko::RecAppend();
            trisko::FieldPut("NR_INWEN", s.cNrInwen);
            trisko::FieldPut("NAZWA", r.nazwa);
            trisko::FieldPut("GR_RODZ", r.grRodz);
            trisko::FieldPut("OPIS", r.opis);
            trisko::FieldPut("NAZWA_SKR", r.nazwaSkr);
            trisko::FieldPut("MIEJSCE", r.miejsce);
            trisko::FieldPut("TYP", r.typ);
            trisko::FieldPut("NR_FABR", r.nrFabr);
            trisko::FieldPut("WART_INWEN", nWartInwen);
            trisko::FieldPut("ST_AMORT", s.nStAmort);
            trisko::FieldPut("WSKAZNIK", r.wskaznik);
            trisko::FieldPut("DATA_LIK", s.dDataLik);
            trisko::FieldPut("BRUTTO", nBrutto);
            trisko::FieldPut("PODSTAWA", r.podstawa);

            // A liquidated or sold asset and one kept out of depreciation keep their booked amounts only.
            if (!ustawionaWBudowie(s.dDataLik) && !s.lBrakAmo) prognozuj(s, aKwoty);
            for (size_t m = 0; m < 12; ++m) {
                trisko::FieldPut(BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(m) + 1), aKwoty[m]);
                aSumy[m] += aKwoty[m];
            }
            trisko::RecUnlock();

            trisko::Select(oBudowa.srodki());
            trisko::dbSkip();
            oBudowa.krok();
        }

        oBudowa.zamknij();

        trisko::Select(WorkSpace);
        trisko::dbGoTop();
        trisko::dbAppend();
        trisko::FieldPut("RAZEM", true);
        trisko::FieldPut("NAZWA", kRazem);
        trisko::FieldPut("WART_INWEN", nSumaBrutto);
        for (size_t m = 0; m < 12; ++m)
            trisko::FieldPut(BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(m) + 1), aSumy[m]);
        trisko::FieldPut("BRUTTO", nSumaBrutto);
        trisko::RecUnlock();
        trisko::dbGoTop();

        oBudowa.zakoncz();
    });
    if (lWynik) return true;

    oBudowa.sprzatnij();
    destroy();
    trisko::Niepowodzenie(kNiepowodzenie);
    return false;
}

PlanPlanAmortyzacji& PlanPlanAmortyzacji::UstawFiltr() {
    filtr_.pokaz(
        Filtr, ZaznaczonyFiltr, [this](const Value& aZ, const Value& aW) { AktualizujFiltr(aZ, aW); },
        [this] {
            if (otwarte() && Przegladarka) velmor::SetAppFocus(*Przegladarka);
        });
    return *this;
}

PlanPlanAmortyzacji& PlanPlanAmortyzacji::AktualizujFiltr(const Value& aZaznaczone, const Value& aWartosci) {
    FiltrLogiczny = FiltrAmortyzacjiRocznej::zapamietaj(Filtr, ZaznaczonyFiltr, aZaznaczone, aWartosci);
    trisko::Select(WorkSpace);
    if (!TabelaP()) return *this;
    FiltrAmortyzacjiRocznej::pokazKoniec(*this, *this);
    return *this;
}

void PlanPlanAmortyzacji::initClass() {
    velmor::Plan::initClass();
    velmor::PlanNumeracja::initClass();
}

std::string PlanPlanAmortyzacji::tytulWydruku() const { return title; }

std::vector<pandel::KolumnaWydruku> PlanPlanAmortyzacji::kolumnyWydruku() const {
    // The table carries its totals row itself: no column sums.
    std::vector<pandel::KolumnaWydruku> aKolumny;
    if (!Przegladarka) return aKolumny;
    for (const auto& k : Przegladarka->kolumny()) aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, nullptr});
    return aKolumny;
}

int PlanPlanAmortyzacji::obszarWydruku() const { return WorkSpace; }

std::string PlanPlanAmortyzacji::filtrWydruku() const { return FiltrAmortyzacjiRocznej::opis(Filtr, ZaznaczonyFiltr); }

std::string PlanPlanAmortyzacji::porzadekWydruku() const {
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    return trisko::IndexOrd() == 2 ? "Nazwa środka trwałego" : "Numer inwentarzowy";
}

namespace {

const PublikowanaNazwa publikacja("PlanPlanAmortyzacji", PublikowanaNazwa::widok<PlanPlanAmortyzacji>());

}  // namespace
