/*
 * Sets up the tables for the depreciation plan tests, opens the view and reads its results back.
 * Tests fill the tables through srodek and odpis before they call otworzPlan. The two readers work
 * in the view's own area and put back what they moved, so a test can still check where the view
 * left its record pointer.
 */
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"

#include <cmath>
#include <limits>

#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace testy {

void PlanAmortyzacjiSrodowisko::SetUp() {
    SrodowiskoWydruku::SetUp();
    utworz("SRODKI");
    utworz("AMORTYZ");
    utworz("DOKUMENT");
}

void PlanAmortyzacjiSrodowisko::TearDown() {
    plan.reset();
    // okna returns a list of its own, so closing windows does not disturb the loop.
    for (velmor::Okno* o : okna<velmor::Okno>()) o->destroy();
    przetworzZdarzenia();
    // The refusal is a static switch and would otherwise carry over into the next test.
    velmor::Plan::odmawiajOkien(false);
    SrodowiskoWydruku::TearDown();
}

void PlanAmortyzacjiSrodowisko::srodek(const std::string& cNr, const PolaRekordu& pola) {
    // At 100.00 a month, 1200.00 lasts exactly twelve months, so depreciation already taken shows
    // as zeros at the end of the year.
    PolaRekordu p = {{"NR_INWEN", cNr},
                     {"NAZWA", "Środek " + cNr},
                     {"WART_POCZ", 1200.0},
                     {"WART_INWEN", 1200.0},
                     {"MIES_OA", 100.0},
                     {"ST_AMORT", 10.0},
                     {"WSKAZNIK", 1.0},
                     {"MIES_NAMOR", std::to_string(RokBiezacy) + "01"},
                     {"DATA_PRZ", runtime::Data::z(15, 12, RokBiezacy - 1)}};
    for (const auto& [nazwa, wartosc] : pola) {
        bool zmieniony = false;
        for (auto& [n, w] : p)
            if (n == nazwa) w = wartosc, zmieniony = true;
        // A field without a default, such as GR_RODZ, is added; the others are overwritten in
        // place, so no name occurs twice.
        if (!zmieniony) p.emplace_back(nazwa, wartosc);
    }
    dopiszDo("SRODKI", p);
}

void PlanAmortyzacjiSrodowisko::odpis(const std::string& cNr, int nMiesiac, double nWartosc) {
    dopiszDo("AMORTYZ", {{"NR_INWEN", cNr}, {"MSC_AMO", nMiesiac}, {"WARTOSC", nWartosc}});
}

PlanPlanAmortyzacji& PlanAmortyzacjiSrodowisko::otworzPlan() {
    // The fixture keeps a share of the view, so the returned reference stays valid even when a
    // failed build has closed the window. A second call replaces that share.
    plan = std::dynamic_pointer_cast<PlanPlanAmortyzacji>(runtime::rejestr().utworz("PlanPlanAmortyzacji"));
    przetworzZdarzenia();
    return *plan;
}

std::vector<std::string> PlanAmortyzacjiSrodowisko::kolumnaPlanu(std::string_view pole) const {
    // This guards the choice of area alone. The record and the order belong to the area itself and
    // are saved by hand below.
    trisko::ZachowajObszar zachowany;
    trisko::Select(plan->WorkSpace);
    const int rekord = trisko::RecNo();
    const int porzadek = trisko::IndexOrd();
    trisko::OrdSetFocus(1);
    auto wynik = kolumna(pole);
    trisko::OrdSetFocus(porzadek);
    trisko::dbGoto(rekord);
    return wynik;
}

std::array<double, 12> PlanAmortyzacjiSrodowisko::miesiacePlanu(const std::string& cNr) const {
    std::array<double, 12> m;
    // NaN fails any EXPECT_NEAR, so an asset without a record cannot pass for one with twelve
    // zeros.
    m.fill(std::numeric_limits<double>::quiet_NaN());
    trisko::ZachowajObszar zachowany;
    trisko::Select(plan->WorkSpace);
    const int rekord = trisko::RecNo();
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) != cNr || trisko::FieldGet("RAZEM").logiczny()) continue;
        for (int i = 0; i < 12; ++i)
            m[static_cast<size_t>(i)] = trisko::FieldGet("MSC_" + runtime::StrZero(i + 1, 2)).liczba();
        break;
    }
    trisko::dbGoto(rekord);
    return m;
}

}  // namespace testy
