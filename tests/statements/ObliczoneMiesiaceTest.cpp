// Months the monthly run has computed count with what it booked, in the plan and in the annual table;
// only the months after the last computed one are projected, and a season holds the others back.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "statements/PlanPlanAmortyzacji.h"
#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using Kwoty = std::array<double, 12>;
using testy::PolaRekordu;

constexpr int Rok = testy::PlanAmortyzacjiSrodowisko::Rok;

struct ObliczonyRok {
    const char* nazwa;
    PolaRekordu pola;
    std::vector<std::pair<int, double>> odpisy;  // month, booked amount
    int ostatniObliczony;                        // the month marker of the last computed month, 0: none
    double odpisRoczny;                          // the annual table's ODPIS_ROCZ
    Kwoty planu;                                 // the plan's months
};

void PrintTo(const ObliczonyRok& p, std::ostream* os) { *os << p.nazwa; }

class RokObliczony : public testy::PlanAmortyzacjiSrodowisko {
protected:
    void TearDown() override {
        tabela.reset();
        PlanAmortyzacjiSrodowisko::TearDown();
    }

    double odpisRocznyTabeli() const {
        trisko::ZachowajObszar zachowany;
        trisko::Select(tabela->WorkSpace);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == "ST/1") return trisko::FieldGet("ODPIS_ROCZ").liczba();
        return -1;
    }

    // The booked write-offs of the asset in the year's AMORTYZ.
    static double zaksiegowaneWRoku() {
        trisko::ZachowajObszar zachowany;
        trisko::Select(trisko::OtworzZbior("AMORTYZ"));
        double n = 0;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == "ST/1") n += trisko::FieldGet("WARTOSC").liczba();
        trisko::ZamknijZbior(true);
        return n;
    }

    std::shared_ptr<PlanTabelaAmortyzacyjna> tabela;
};

class ObliczoneMiesiace : public RokObliczony, public ::testing::WithParamInterface<ObliczonyRok> {};

TEST_P(ObliczoneMiesiace, PlanITabelaRoczna) {
    const auto& p = GetParam();
    srodek("ST/1", p.pola);
    for (const auto& [m, k] : p.odpisy) odpis("ST/1", m, k);
    if (p.ostatniObliczony) dopiszDo("AMORTYZ", {{"MSC_AMO", p.ostatniObliczony}});

    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.otwarte());
    const Kwoty m = miesiacePlanu("ST/1");
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(m[i], p.planu[i], 0.001) << "miesiąc " << i + 1;

    tabela = std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(tabela && tabela->otwarte());
    EXPECT_NEAR(odpisRocznyTabeli(), p.odpisRoczny, 0.001);
    // After December the year's write-off is what the year booked.
    if (p.ostatniObliczony == 12) {
        EXPECT_NEAR(odpisRocznyTabeli(), zaksiegowaneWRoku(), 0.001);
    }
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

const PolaRekordu kSezonowy = {{"SEZON", "     TTTT   "}, {"SEZON_M", true}, {"WART_POCZ", 12000.0},
                               {"WART_INWEN", 12000.0}, {"MIES_OA", 300.0}};

PolaRekordu z(PolaRekordu p, const PolaRekordu& dalej) {
    p.insert(p.end(), dalej.begin(), dalej.end());
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Srodki, ObliczoneMiesiace,
    ::testing::Values(
        // Four season months of 300.00, the year computed to December.
        ObliczonyRok{"SezonowyPoGrudniu",
                     z(kSezonowy, {{"UMORZENIE", 1200.0}}),
                     {{6, 300}, {7, 300}, {8, 300}, {9, 300}},
                     12,
                     1200,
                     {0, 0, 0, 0, 0, 300, 300, 300, 300, 0, 0, 0}},
        // Computed to July: August and September projected, the months after the season not.
        ObliczonyRok{"SezonowyWTrakcieSezonu",
                     z(kSezonowy, {{"UMORZENIE", 600.0}}),
                     {{6, 300}, {7, 300}},
                     7,
                     1200,
                     {0, 0, 0, 0, 0, 300, 300, 300, 300, 0, 0, 0}},
        // The off-season months booked at 0 by the run.
        ObliczonyRok{"SezonowyZZerowymiOdpisami",
                     z(kSezonowy, {{"UMORZENIE", 300.0}}),
                     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 300}},
                     0,
                     1200,
                     {0, 0, 0, 0, 0, 300, 300, 300, 300, 0, 0, 0}},
        // April computed at 0: it stays 0, May on is projected.
        ObliczonyRok{"MiesiacZerowyWRoku",
                     {{"UMORZENIE", 300.0}},
                     {{1, 100}, {2, 100}, {3, 100}, {4, 0}},
                     0,
                     1100,
                     {100, 100, 100, 0, 100, 100, 100, 100, 100, 100, 100, 100}},
        // Computed to December, the last half at 0.
        ObliczonyRok{"PoGrudniuZerowePolrocze",
                     {{"UMORZENIE", 600.0}},
                     {{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}},
                     12,
                     600,
                     {100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0}},
        // Months computed before the asset's first booking count as computed too.
        ObliczonyRok{"ObliczonePrzedPierwszymOdpisem", {}, {}, 3, 900, {0, 0, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100}}),
    [](const ::testing::TestParamInfo<ObliczonyRok>& i) { return std::string(i.param.nazwa); });

// The annual table's printout shows the year's write-off as booked.
TEST_F(RokObliczony, TabelaDrukujeZaksiegowanyRok) {
    srodek("ST/1", z(kSezonowy, {{"UMORZENIE", 1200.0}}));
    for (int m = 6; m <= 9; ++m) odpis("ST/1", m, 300);
    dopiszDo("AMORTYZ", {{"MSC_AMO", 12}});
    tabela = std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(tabela && tabela->otwarte());
    velmor::SetAppFocus(*tabela->Przegladarka);
    testy::przetworzZdarzenia();
    QTest::keyClick(testy::fokus(*tabela->Przegladarka), Qt::Key_F5);
    testy::przetworzZdarzenia();
    ASSERT_EQ(wydruki(), std::vector{katalogWydrukow() / "TabelaA2-0001.pdf"});
    const std::string t = testy::tekstPdf(wydruki()[0]);
    EXPECT_NE(t.find("1 200,00"), std::string::npos) << t;
    EXPECT_EQ(t.find("3 600,00"), std::string::npos) << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
