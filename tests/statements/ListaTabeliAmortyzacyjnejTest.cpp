// The annual depreciation table on a register of a dozen assets as the bookkeeper sees it: the assets
// and the totals row last, nothing under it, and whole headings at the default and a larger font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/ListaNaEkranie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using Teksty = std::vector<std::string>;

// The font: the default, or a desktop font of that many points.
class ListaTabeliAmortyzacyjnej : public testy::PlanAmortyzacjiSrodowisko, public ::testing::WithParamInterface<int> {
protected:
    // The font is saved first and replaced before the test body creates the table, so the window
    // is built with it from the start. A parameter of 0 leaves the default alone.
    void SetUp() override {
        PlanAmortyzacjiSrodowisko::SetUp();
        czcionka_ = QApplication::font();
        if (GetParam()) {
            QFont f = czcionka_;
            f.setPointSize(GetParam());
            QApplication::setFont(f);
        }
    }
    // The table is released before the fixture it was opened on is taken down. The font belongs to
    // the whole application, so without putting it back later tests would inherit the larger one.
    void TearDown() override {
        tabela.reset();
        PlanAmortyzacjiSrodowisko::TearDown();
        QApplication::setFont(czcionka_);
    }
    QFont czcionka_;
    std::shared_ptr<PlanTabelaAmortyzacyjna> tabela;
};

TEST_P(ListaTabeliAmortyzacyjnej, SrodkiIRazemBezPustegoWierszaPodNimi) {
    const char* const nazwy[] = {"Koparka gąsienicowa z osprzętem", "Samochód dostawczy", "Zestaw komputerowy",
                                 "Regały magazynowe",            "Wózek widłowy",      "Tokarka uniwersalna",
                                 "Budynek biurowy",              "Kserokopiarka",      "Klimatyzator kanałowy",
                                 "Serwer plików",                "Piec konwekcyjny",   "Sprężarka śrubowa"};
    // Numbers FV 1 to FV 12 mark the asset rows; a blank row would lack the prefix checked below.
    for (int i = 1; i <= 12; ++i)
        srodek("ST/" + std::to_string(100 + i), {{"NAZWA", nazwy[i - 1]}, {"NUMER_ZAK", "FV " + std::to_string(i)}});
    // The cast gives null if the registry returns another type, and the ASSERT_TRUE stops the test
    // before the pointer is used.
    tabela = std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(tabela && tabela->otwarte());
    testy::widzet(*tabela)->repaint();
    const velmor::ProstaPrzegladarka& l = *tabela->Przegladarka;
    // The column is found by its heading, not by a fixed position. If the heading is missing, k
    // ends equal to the number of columns and ASSERT_LT stops the test.
    int k = 0;
    while (k < static_cast<int>(l.kolumny().size()) && l.kolumny()[static_cast<size_t>(k)].cNaglowek != "Numer\rdokumentu\rnabycia") ++k;
    ASSERT_LT(k, static_cast<int>(l.kolumny().size()));
    const Teksty wiersze = testy::wierszeListy(l, k);
    ASSERT_FALSE(wiersze.empty());
    EXPECT_EQ(wiersze.back(), "R A Z E M");
    // The bound i + 1 leaves out the last row, the totals, which was checked just above.
    for (size_t i = 0; i + 1 < wiersze.size(); ++i) EXPECT_EQ(wiersze[i].substr(0, 3), "FV ") << i;
    EXPECT_EQ(testy::obcieteNaglowki(l), Teksty{});
    // The raw parameter goes into the name, so the default font's picture ends in 0pt although its
    // test is called domyslna.
    testy::zapiszZrzut(*tabela, "tabela_amortyzacyjna_" + std::to_string(GetParam()) + "pt");
}

INSTANTIATE_TEST_SUITE_P(Czcionka, ListaTabeliAmortyzacyjnej, ::testing::Values(0, 12),
                         [](const auto& info) { return info.param ? std::to_string(info.param) + "pt" : "domyslna"; });

}  // namespace
