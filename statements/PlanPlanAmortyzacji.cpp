/*
 * Fills the view's work table with one row per fixed asset of the accounting year and lists it
 * with twelve month columns. TabelaP walks the source records through a BudowaTabeliAmortyzacji,
 * adds the projected write-offs to the booked ones, appends a row for each asset it keeps and
 * closes with a totals row. Field reads and writes go to whichever work area is selected, so the
 * code switches between the source area and WorkSpace and must be back on the source before it
 * skips to the next asset. New works in two steps: construction, then init.
 */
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
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/uslugi/Diagnostyka.h"

namespace {

using runtime::Value;
using trisko::FieldGet;

const char* const kNiepowodzenie = "Plan amortyzacji nie może zostać utworzony.";
const char* const kRazem = "R A Z E M";

// Reads the current record of the selected work area, so the caller has to select the right area
// first; the same holds for tekst.
double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }

using Srodek = BudowaTabeliAmortyzacji::Srodek;
constexpr auto ustawionaWBudowie = &BudowaTabeliAmortyzacji::ustawionaWBudowie;

}  // namespace

std::shared_ptr<PlanPlanAmortyzacji> PlanPlanAmortyzacji::New(velmor::Okno* oRodzic) {
    // The initialiser of a static local runs once, so initClass is called on the first New and
    // skipped on later ones.
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanPlanAmortyzacji>();
    oWidok->init(oRodzic, "Plan amortyzacji\r na rok " + runtime::StrZero(runtime::pub().RokKsiegowy, 4), 116);
    return oWidok;
}

PlanPlanAmortyzacji::PlanPlanAmortyzacji() = default;

PlanPlanAmortyzacji::~PlanPlanAmortyzacji() = default;

void PlanPlanAmortyzacji::dodajKolumny(velmor::ProstaPrzegladarka& oLista) {
    dodajKolumnyOpisu(oLista);
    oLista.addColumn(trisko::BlokPola("BRUTTO", "UN"), 15, "Wartość\rinwentarzowa.", "N");
    // Empty where 0: the totals row shows neither.
    auto niezerowe = [this](const char* cPole) {
        // The pointer cPole is copied into the cell block, which outlives this method; that works
        // because the names passed below are string literals.
        return [this, cPole]() -> Value {
            // The cell may be asked for while another area is selected, and the field would then
            // be read from the wrong table.
            trisko::Select(WorkSpace);
            const double n = liczba(cPole);
            return n != 0 ? Value(n) : Value("");
        };
    };
    oLista.addColumn(trisko::BlokLiczby(niezerowe("ST_AMORT"), 2), 6, "Stawka\ramorty-\rzacyjna", "N");
    oLista.addColumn(trisko::BlokLiczby(niezerowe("WSKAZNIK"), 1), 7, "Wsp.\rprzel.\r", "N");
    for (int m = 1; m <= 12; ++m)
        oLista.addColumn(trisko::BlokPola(BudowaTabeliAmortyzacji::kolumnaMiesiaca(m), "UN"), 15, nazwaMiesiaca(m), "N");
}

void PlanPlanAmortyzacji::dodajPrzyciski(velmor::RamkaPrzyciskow& oRamka) {
    // F4.
    oRamka
        .dodaj("Drukuj", 4, 999,
               [this](const Value&, const Value&, velmor::Przycisk&) {
                   trisko::Select(WorkSpace);
                   pandel::DrukujPlan(*this);
               })
        .skrotKlawiszowy(65651);
}

bool PlanPlanAmortyzacji::TabelaP() {
    const runtime::Publiczne& p = runtime::pub();
    BudowaTabeliAmortyzacji oBudowa;

    // The handler passes the error to the diagnostics; the message for the user comes at the end,
    // after the clean-up.
    trisko::ErrorBlockEx obsluga([](const runtime::BladWykonania& e) { velmor::Diagnostyka::raportujBlad(e); });
    // The result is true when the steps inside ran to the end. oBudowa is declared outside, so
    // that it still exists for the clean-up after a failure.
    const bool lWynik = trisko::Sekwencja([&] {
        oBudowa.otworz(WorkSpace, FiltrLogiczny);
        double nSumaBrutto = 0;
        std::array<double, 12> aSumy{};

        trisko::dbGoTop();
        while (!trisko::Eof()) {
            // The source area has to be selected here on each pass: czytaj, tekst and liczba read
            // its current record.
            const Srodek s = BudowaTabeliAmortyzacji::czytaj();
            // An asset liquidated before the accounting year gets no row, while one liquidated
            // during the year stays. The date is first checked for being set, because an asset
            // still in use has no year to compare.
            if (ustawionaWBudowie(s.dDataLik) && s.dDataLik.rok() < p.RokKsiegowy) {
                trisko::dbSkip();
                // The progress moves for a skipped asset too, as it does at the end of a full
                // pass.
                oBudowa.krok();
                continue;
            }
            // The source fields are copied out now, because further down WorkSpace is selected and
            // the same field names would then mean the new row.
            struct {
                std::string nazwa, grRodz, opis, nazwaSkr, miejsce, typ, nrFabr, podstawa;
                double wartPocz, wskaznik;
            } r{tekst("NAZWA"), tekst("GR_RODZ"), tekst("OPIS"),     tekst("NAZWA_SKR"), tekst("MIEJSCE"),
                tekst("TYP"),   tekst("NR_FABR"), tekst("PODSTAWA"), liczba("WART_POCZ"), liczba("WSKAZNIK")};

            const double nWartInwen =
                FunkcjeAmortyzacji::WartoscPoczatkowaPelna(s.cNrInwen, s.nWartInwen - s.nUmorzenie);
            const double v = FunkcjeAmortyzacji::WartoscPoczatkowa(s.cNrInwen, r.wartPocz);
            // The remaining value does not go below zero: 1000 with 1200 already written off gives
            // 0, and 1000 with 300 gives 700.
            const double nBrutto = v - s.nUmorzenie <= 0 ? 0 : v - s.nUmorzenie;
            nSumaBrutto += nBrutto;

            BudowaTabeliAmortyzacji::Kwoty aKwoty = oBudowa.zaksiegowane(s.cNrInwen);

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

            // One kept out of depreciation keeps its booked amounts only; a liquidated or sold one is
            // projected up to its liquidation month.
            if (!s.lBrakAmo) {
                // The projection is worked out from the booked amounts alone, so it has to be
                // complete before the loop adds it to them. With 100 booked in January and 100
                // projected for February, the row shows 100 in both months.
                const BudowaTabeliAmortyzacji::Kwoty aPrognoza = oBudowa.prognoza(s, aKwoty, false);
                for (size_t m = 0; m < 12; ++m) aKwoty[m] += aPrognoza[m];
            }
            // Index 0 to 11 stands for column 1 to 12. The column totals take the amounts after
            // the projection was added, so the last row matches the rows above it.
            for (size_t m = 0; m < 12; ++m) {
                trisko::FieldPut(BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(m) + 1), aKwoty[m]);
                aSumy[m] += aKwoty[m];
            }
            trisko::RecUnlock();

            // Back to the source before the skip; in WorkSpace the skip would move off the row
            // just written and the loop would test the wrong table for its end.
            trisko::Select(oBudowa.srodki());
            trisko::dbSkip();
            oBudowa.krok();
        }

        // Comes after the last read of the source; from here on the work is in WorkSpace alone.
        oBudowa.zamknij();

        trisko::Select(WorkSpace);
        trisko::dbGoTop();
        trisko::dbAppend();
        // The flag marks the totals row apart from the asset rows.
        trisko::FieldPut("RAZEM", true);
        trisko::FieldPut("NAZWA", kRazem);
        trisko::FieldPut("WART_INWEN", nSumaBrutto);
        for (size_t m = 0; m < 12; ++m)
            trisko::FieldPut(BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(m) + 1), aSumy[m]);
        trisko::FieldPut("BRUTTO", nSumaBrutto);
        trisko::RecUnlock();
        trisko::dbGoTop();

        // Last step of the sequence, so an error anywhere above skips it and leads to sprzatnij
        // instead.
        oBudowa.zakoncz();
    });
    if (lWynik) return true;

    // The half-done build is cleaned up and the view closed before the message appears, so the
    // user is not left with an incomplete table behind it.
    oBudowa.sprzatnij();
    destroy();
    trisko::Niepowodzenie(kNiepowodzenie);
    return false;
}

void PlanPlanAmortyzacji::initClass() { WidokAmortyzacjiRocznej::initClass(); }

std::string PlanPlanAmortyzacji::porzadekWydruku() const {
    // Taken before the switch to WorkSpace, so that asking for the order does not change the area
    // the caller works in.
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    // Order 2 is the one by name; whatever else is active is reported as the inventory number.
    return trisko::IndexOrd() == 2 ? "Nazwa środka trwałego" : "Numer inwentarzowy";
}

namespace {

// Constructed during static initialisation, which makes the view known under its text name without
// a call from elsewhere in this code.
const PublikowanaNazwa publikacja("PlanPlanAmortyzacji", PublikowanaNazwa::widok<PlanPlanAmortyzacji>());

}  // namespace
