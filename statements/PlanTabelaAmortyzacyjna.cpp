#include "statements/PlanTabelaAmortyzacyjna.h"

#include <array>
#include <memory>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "statements/BudowaTabeliAmortyzacji.h"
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

namespace {

using runtime::Value;
using trisko::FieldGet;
using velmor::Punkt;
using velmor::Rozmiar;
using Srodek = BudowaTabeliAmortyzacji::Srodek;
using Kwoty = std::array<double, 12>;

const char* const kSekcja = "Środki trwałe";
const char* const kNiepowodzenie = "Roczna tabela amortyzacyjna nie mogła zostać utworzona.";
const char* const kRazem = "R A Z E M";

bool numeryczneNumery() { return runtime::pub().oFirma.NumerycznyNISt; }

double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }

const char* miesiac(size_t i) { return BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(i) + 1); }

// The write-off that the months not computed yet add to the year (a month booked at 0 counts as not
// computed). The month columns keep their booked amounts.
double prognoza(const Srodek& s, const Kwoty& aKwoty) {
    if (s.lBrakAmo) return 0;
    const int nRok = runtime::pub().RokKsiegowy;
    const int nMiesiacPrz = s.dDataPrz.miesiac();
    const bool lJednorazowa = (s.lPiecdzies || s.lTrzy || s.lProporcja) &&
                              BudowaTabeliAmortyzacji::wartoscTekstu(runtime::Left(s.cMiesNamor, 4)) - 1 == nRok;
    const double nPierwszy = BudowaTabeliAmortyzacji::wartoscTekstu(s.cMiesNamor);
    const double B = s.nWartInwen;
    const double M = s.nMiesOa;
    double U = s.nUmorzenie;
    double nOdpis = 0;

    for (int m = 1; m <= 12; ++m) {
        if (aKwoty[static_cast<size_t>(m - 1)] != 0) continue;
        if (lJednorazowa && nMiesiacPrz == m) {
            // One-off write-offs add up; the accumulated depreciation stays.
            if (s.lTrzy) nOdpis += trisko::Zaokraglij(B * 0.3, 2);
            if (s.lPiecdzies) nOdpis += s.nWart50;
            if (s.lProporcja) {
                const int n = s.dDataPrz.dzien() == 1 ? 13 - nMiesiacPrz : 12 - nMiesiacPrz;
                nOdpis += trisko::Zaokraglij(B * (s.nStAmort / 100) * 3 * n / 12, 2);
            }
        } else if (nPierwszy > nRok * 100 + m) {
        } else if (B - U <= 0) {
        } else if (B - U - M <= 0) {
            nOdpis += B - U;
            U = B;
        } else {
            nOdpis += M;
            U += M;
        }
    }
    return nOdpis;
}

}  // namespace

std::shared_ptr<PlanTabelaAmortyzacyjna> PlanTabelaAmortyzacyjna::New(velmor::Okno* oRodzic) {
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanTabelaAmortyzacyjna>();
    oWidok->init(oRodzic);
    return oWidok;
}

PlanTabelaAmortyzacyjna::PlanTabelaAmortyzacyjna()
    : Filtr(FiltrAmortyzacjiRocznej::wartosciPoczatkowe()),
      ZaznaczonyFiltr(FiltrAmortyzacjiRocznej::zaznaczeniaPoczatkowe()),
      FiltrLogiczny(FiltrAmortyzacjiRocznej::BezFiltra) {}

PlanTabelaAmortyzacyjna::~PlanTabelaAmortyzacyjna() = default;

void PlanTabelaAmortyzacyjna::init(velmor::Okno* oRodzic) {
    sekcja_.emplace(kSekcja, true);
    if (!*sekcja_) {
        sekcja_.reset();
        return;
    }
    if (!Init(oRodzic, Rozmiar(795, 500), "Ewidencja środków trwałych oraz roczna tabela amortyzacyjna", std::nullopt,
              114)) {
        sekcja_.reset();
        return;
    }
    cOpcje = "Kartoteka środków trwałych";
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

bool PlanTabelaAmortyzacyjna::zbuduj() {
    Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, "TABELA", false);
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
    oLista.addColumn(trisko::BlokPola("DATA_ZAK", "D"), 10, "Data\rnabycia", "D");
    oLista.addColumn(trisko::BlokPola("DATA_PRZ", "D"), 11, "Data\rprzyjęcia\rdo użytkowania", "D", 4);
    oLista.addColumn(trisko::BlokPola("NUMER_ZAK", "C"), 30, "Numer\rdokumentu\rnabycia", "C");
    oLista.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C", numeryczneNumery() ? 3 : 1);
    oLista.addColumn(trisko::BlokPola("NAZWA", "C"), 50,
                     "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej", "C", 2);
    oLista.addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol klasyfikacji\rśrodka\rtrwałego", "C");
    oLista.addColumn(trisko::BlokPola("OPIS", "C"), 50, "Charakterystyka", "C");
    oLista.addColumn(trisko::BlokPola("NAZWA_SKR", "C"), 25, "Dostawca", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE", "C"), 50, "Miejsce\rużytkowania", "C");
    oLista.addColumn(trisko::BlokPola("TYP", "C"), 30, "Typ", "C");
    oLista.addColumn(trisko::BlokPola("NR_FABR", "C"), 30, "Numer\rfabryczny", "C");
    oLista.addColumn(trisko::BlokPola("WART_INWEN", "UN"), 15, "Wartość\rpoczątkowa", "N");
    oLista.addColumn(trisko::BlokPola("BRUTTO", "UN"), 15, "Wartość\rinwentarzowa\r", "N");
    // Blank where 0: the totals row shows neither.
    auto niezerowe = [this](const char* cPole) {
        return [this, cPole]() -> Value {
            trisko::Select(WorkSpace);
            const double n = liczba(cPole);
            return n != 0 ? Value(n) : Value();
        };
    };
    oLista.addColumn(niezerowe("ST_AMORT"), 6, "Stawka\ramorty-\rzacyjna", "N");
    oLista.addColumn(niezerowe("WSKAZNIK"), 10, "Wsp.\rprzeli-\rczeniowy", "N");
    oLista.addColumn(trisko::BlokPola("ODPIS_ROCZ", "UN"), 15, "Odpis\ramortyzacyjny\rw roku", "N");
    oLista.addColumn(trisko::BlokPola("UMORZENIE", "UN"), 15, "Dotychczasowe\rodpisy\ramortyzacyjne", "N");
    oLista.addColumn(trisko::BlokPola("ULEPSZENIE", "UN"), 15, "Wartość\rulepszenia\r w roku", "N");
    oLista.addColumn(trisko::BlokPola("DATA_LIK", "D"), 10, "Data likwidacji\rlub zbycia", "D");
    oLista.addColumn(trisko::BlokPola("PODSTAWA", "C"), 25, "Podstawa likwidacji\rlub zbycia", "C");
    static const char* const kNazwy[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",         "Czerwiec",
                                           "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    for (size_t m = 0; m < 12; ++m)
        oLista.addColumn(trisko::BlokPola(miesiac(m), "UN"), 15, std::string(kNazwy[m]) + "\ramortyzacja", "N");
    oLista.setLeftFrozen({1});

    if (!runtime::pub().Opcje.tabelaBezKoloru) {
        oLista.ColorBlock = []() -> Value {
            if (BudowaTabeliAmortyzacji::ustawionaNaLiscie(FieldGet("DATA_LIK").data()))
                return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79}))});
            if (trisko::OrdKeyNo() == trisko::LastRec())
                return Value(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({91, 192, 222}))});
            return Value();
        };
    }

    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    Ramka->dlugoscPrzycisku = 150;
    // F4, F5 and F6.
    Ramka->dodaj("Drukuj ewidencję", 4, 566,
                 [this](const Value&, const Value&, velmor::Przycisk&) {
                     trisko::Select(WorkSpace);
                     pandel::DrukujTabeleA1(*this);
                 })
        .skrotKlawiszowy(65651);
    Ramka->dodaj("Drukuj tabelę", 4, 567,
                 [this](const Value&, const Value&, velmor::Przycisk&) {
                     trisko::Select(WorkSpace);
                     pandel::DrukujTabeleA2(*this);
                 })
        .skrotKlawiszowy(65652);
    Ramka->dodaj("Filtry", 16, 580, [this](const Value&, const Value&, velmor::Przycisk&) { UstawFiltr(); })
        .skrotKlawiszowy(65653);
    Ramka->rozmiesc();

    if (!Tabela()) return false;

    oLista.bOnReIndex = [this] { UstawNumeracje(); };
    // The rows of this build get their running numbers.
    trisko::Select(WorkSpace);
    UstawNumeracje();
    show();
    oLista.skoczNaKoniec();
    return true;
}

void PlanTabelaAmortyzacyjna::destroy() {
    sekcja_.reset();
    Plan::destroy();
}

bool PlanTabelaAmortyzacyjna::Tabela() {
    const int nRok = runtime::pub().RokKsiegowy;
    BudowaTabeliAmortyzacji oBudowa;

    // The error ends the build; only the failure message below is shown.
    trisko::ErrorBlockEx obsluga([](const runtime::BladWykonania&) {});
    const bool lWynik = trisko::Sekwencja([&] {
        oBudowa.otworz(WorkSpace, FiltrLogiczny);
        double nSumaWartInwen = 0;
        double nSumaOdpisRocz = 0;
        double nSumaUmorzenie = 0;
        double nSumaUlepszenie = 0;
        Kwoty aSumy{};

        trisko::dbGoTop();
        while (!trisko::Eof()) {
            const Srodek s = BudowaTabeliAmortyzacji::czytaj();
            if (BudowaTabeliAmortyzacji::ustawionaWBudowie(s.dDataLik) && s.dDataLik.rok() < nRok) {
                trisko::dbSkip();
                oBudowa.krok();
                continue;
            }
            struct {
                runtime::Data dataZak, dataPrz;
                std::string numerZak, nazwa, grRodz, podstawa, typ, nrFabr, miejsce, opis, nazwaSkr;
                double wskaznik, wartPocz;
            } r{FieldGet("DATA_ZAK").data(), s.dDataPrz,       tekst("NUMER_ZAK"), tekst("NAZWA"),
                tekst("GR_RODZ"),            tekst("PODSTAWA"), tekst("TYP"),       tekst("NR_FABR"),
                tekst("MIEJSCE"),            tekst("OPIS"),     tekst("NAZWA_SKR"), liczba("WSKAZNIK"),
                liczba("WART_POCZ")};
            nSumaUmorzenie += s.nUmorzenie;

            const double v = FunkcjeAmortyzacji::WartoscPoczatkowa(s.cNrInwen, r.wartPocz);
            const double nWartInwen = FunkcjeAmortyzacji::WartoscPoczatkowaPelna(s.cNrInwen, r.wartPocz);
            nSumaWartInwen += nWartInwen;
            const double nBrutto = v - s.nUmorzenie <= 0 ? 0 : v - s.nUmorzenie;

            const Kwoty aKwoty = oBudowa.zaksiegowane(s.cNrInwen);
            double nOdpisRocz = 0;
            for (size_t m = 0; m < 12; ++m) {
                nOdpisRocz += aKwoty[m];
                aSumy[m] += aKwoty[m];
            }

            // The year's modernisations ("MT"); a detachment is negative.
            double nUlepszenie = 0;
            trisko::Select(oBudowa.dokument());
            trisko::OrdSetFocus(2);
            trisko::dbSeek(Value(s.cNrInwen));
            while (!trisko::Eof() && tekst("NR_INWEN") == s.cNrInwen) {
                if (tekst("DOKUMENT") == "MT") nUlepszenie += liczba("WARTOSC");
                trisko::dbSkip();
            }
            nSumaUlepszenie += nUlepszenie;

            if (!BudowaTabeliAmortyzacji::ustawionaWBudowie(s.dDataLik)) nOdpisRocz += prognoza(s, aKwoty);
            nSumaOdpisRocz += nOdpisRocz;

            trisko::Select(WorkSpace);
            trisko::RecAppend();
            trisko::FieldPut("DATA_ZAK", r.dataZak);
            trisko::FieldPut("DATA_PRZ", r.dataPrz);
            trisko::FieldPut("NUMER_ZAK", r.numerZak);
            trisko::FieldPut("NR_INWEN", s.cNrInwen);
            trisko::FieldPut("NAZWA", r.nazwa);
            trisko::FieldPut("GR_RODZ", r.grRodz);
            trisko::FieldPut("WART_INWEN", nWartInwen);
            trisko::FieldPut("ST_AMORT", s.nStAmort);
            trisko::FieldPut("WSKAZNIK", r.wskaznik);
            trisko::FieldPut("ODPIS_ROCZ", nOdpisRocz);
            trisko::FieldPut("UMORZENIE", s.nUmorzenie);
            trisko::FieldPut("ULEPSZENIE", nUlepszenie);
            trisko::FieldPut("DATA_LIK", s.dDataLik);
            trisko::FieldPut("PODSTAWA", r.podstawa);
            for (size_t m = 0; m < 12; ++m) trisko::FieldPut(miesiac(m), aKwoty[m]);
            trisko::FieldPut("TYP", r.typ);
            trisko::FieldPut("NR_FABR", r.nrFabr);
            trisko::FieldPut("MIEJSCE", r.miejsce);
            trisko::FieldPut("OPIS", r.opis);
            trisko::FieldPut("NAZWA_SKR", r.nazwaSkr);
            trisko::FieldPut("BRUTTO", nBrutto);
            trisko::RecUnlock();

            trisko::Select(oBudowa.srodki());
            trisko::dbSkip();
            oBudowa.krok();
        }

        oBudowa.zamknij();

        trisko::Select(WorkSpace);
        double nSumaBrutto = 0;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) nSumaBrutto += liczba("BRUTTO");

        trisko::dbAppend();
        trisko::FieldPut("RAZEM", true);
        trisko::FieldPut("NUMER_ZAK", kRazem);
        trisko::FieldPut("WART_INWEN", nSumaWartInwen);
        trisko::FieldPut("ODPIS_ROCZ", nSumaOdpisRocz);
        trisko::FieldPut("UMORZENIE", nSumaUmorzenie);
        trisko::FieldPut("ULEPSZENIE", nSumaUlepszenie);
        for (size_t m = 0; m < 12; ++m) trisko::FieldPut(miesiac(m), aSumy[m]);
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

PlanTabelaAmortyzacyjna& PlanTabelaAmortyzacyjna::UstawFiltr() {
    filtr_.pokaz(
        Filtr, ZaznaczonyFiltr, [this](const Value& aZ, const Value& aW) { AktualizujFiltr(aZ, aW); },
        [this] {
            if (otwarte() && Przegladarka) velmor::SetAppFocus(*Przegladarka);
        });
    return *this;
}

PlanTabelaAmortyzacyjna& PlanTabelaAmortyzacyjna::AktualizujFiltr(const Value& aZaznaczone, const Value& aWartosci) {
    FiltrLogiczny = FiltrAmortyzacjiRocznej::zapamietaj(Filtr, ZaznaczonyFiltr, aZaznaczone, aWartosci);
    trisko::Select(WorkSpace);
    if (!Tabela()) return *this;
    FiltrAmortyzacjiRocznej::pokazKoniec(*this, *this);
    return *this;
}

void PlanTabelaAmortyzacyjna::initClass() {
    velmor::Plan::initClass();
    velmor::PlanNumeracja::initClass();
}

std::string PlanTabelaAmortyzacyjna::tytulWydruku() const { return title; }

std::vector<pandel::KolumnaWydruku> PlanTabelaAmortyzacyjna::kolumnyWydruku() const {
    // The table carries its totals row itself: no column sums.
    std::vector<pandel::KolumnaWydruku> aKolumny;
    if (!Przegladarka) return aKolumny;
    for (const auto& k : Przegladarka->kolumny()) aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, nullptr});
    return aKolumny;
}

int PlanTabelaAmortyzacyjna::obszarWydruku() const { return WorkSpace; }

std::string PlanTabelaAmortyzacyjna::filtrWydruku() const { return FiltrAmortyzacjiRocznej::opis(Filtr, ZaznaczonyFiltr); }

std::string PlanTabelaAmortyzacyjna::porzadekWydruku() const {
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    switch (trisko::IndexOrd()) {
        case 2: return "Nazwa środka trwałego";
        case 4: return "Data przyjęcia do użytkowania";
        default: return "Numer inwentarzowy";
    }
}

namespace {

const PublikowanaNazwa publikacja("PlanTabelaAmortyzacyjna", PublikowanaNazwa::widok<PlanTabelaAmortyzacyjna>());

}  // namespace
