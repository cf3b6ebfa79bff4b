// The plan and the annual table printed from their views' keys on a register of thirteen assets with
// real names, read back from the PDF word by word: legible type on every page, every asset on paper,
// the firm and the year at every page's head, and a totals row without a running number.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/SlowaPdf.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using testy::SlowoPdf;

// Loops below index this array with i - 1 for i from 1 to 13, so it needs at least thirteen
// entries. The first must keep "Koparka gąsienicowa", which is searched for in the PDF.
const char* const kNazwy[] = {"Koparka gąsienicowa z osprzętem", "Samochód ciężarowy Żubr 12 t", "Wiertarka udarowa",
                              "Zestaw komputerowy z monitorem", "Regał magazynowy wysokiego składowania",
                              "Wózek widłowy elektryczny", "Budynek biurowy przy ulicy Łąkowej", "Sprężarka śrubowa",
                              "Tokarka numeryczna CNC", "Kserokopiarka kolorowa A3", "Serwer plików", "Piec hartowniczy",
                              "Linia pakująca z podajnikiem"};

struct Wydruk {
    const char* nazwa;
    bool plan;  // else the annual table
    Qt::Key klawisz;
    const char* plik;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the report's name in
// messages; without it the parameter would be dumped as raw bytes.
void PrintTo(const Wydruk& w, std::ostream* o) { *o << w.nazwa; }

class CzytelnyWydruk : public testy::PlanAmortyzacjiSrodowisko, public ::testing::WithParamInterface<Wydruk> {
protected:
    void TearDown() override {
        // Released before the base takes its environment down; as a member, the table would
        // otherwise live on until the fixture is destroyed. For the plan case the pointer is null
        // and the reset does nothing.
        tabela.reset();
        PlanAmortyzacjiSrodowisko::TearDown();
    }
    std::shared_ptr<PlanTabelaAmortyzacyjna> tabela;
};

TEST_P(CzytelnyWydruk, TrzynascieSrodkowCzytelnieZSumaBezNumeru) {
    runtime::pub().FIRMA = runtime::Value(runtime::Tablica{"Żuraw", "Przedsiębiorstwo Handlowo-Usługowe Żuraw"});
    // The amounts grow with the number, so each asset prints a different value: the 13th has
    // 123456.78 * 13 = 1604938.14, looked for below as "1 604 938,14".
    for (int i = 1; i <= 13; ++i)
        srodek("ST/" + std::to_string(i), {{"NAZWA", kNazwy[i - 1]}, {"OPIS", "stan dobry, przegląd roczny wykonany"},
                                           {"MIEJSCE", "Hala produkcyjna nr 2"}, {"WART_POCZ", 123456.78 * i}, {"WART_INWEN", 123456.78 * i}});
    velmor::ProstaPrzegladarka* lista = nullptr;
    if (GetParam().plan) {
        lista = otworzPlan().Przegladarka;
    } else {
        tabela = std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
        testy::przetworzZdarzenia();
        lista = tabela->Przegladarka;
    }
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(testy::fokus(*lista), GetParam().klawisz);
    testy::przetworzZdarzenia();
    // Exactly one file with the view's own name must exist; the assertion stops the test before
    // wydruki()[0] is read from an empty list.
    ASSERT_EQ(wydruki(), std::vector{katalogWydrukow() / GetParam().plik});
    const auto s = testy::slowaPdf(wydruki()[0], PDFTOTEXT);
    const int stron = testy::stronSlow(s);
    ASSERT_GE(stron, 1);

    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // words that are too small.
    EXPECT_EQ(testy::mniejszeNiz(s, 7.9), std::vector<std::string>{});
    for (int p = 1; p <= stron; ++p) {
        const std::string t = testy::tekstStrony(s, p);
        EXPECT_NE(t.find("Przedsiębiorstwo Handlowo-Usługowe Żuraw"), std::string::npos) << p << ": " << t;
        EXPECT_NE(t.find("Rok obrachunkowy " + std::to_string(Rok)), std::string::npos) << p;
        EXPECT_NE(t.find("Data wydruku:"), std::string::npos) << p;
        EXPECT_NE(t.find("Strona " + std::to_string(p) + " z " + std::to_string(stron)), std::string::npos) << p;
        EXPECT_NE(t.find("inwentarzowy"), std::string::npos) << "the identifying columns on page " << p;
    }
    std::string wszystko;
    for (int p = 1; p <= stron; ++p) wszystko += testy::tekstStrony(s, p) + " ";
    // The space after the number keeps "ST/1" from being found inside "ST/10"; the space added
    // after each page's text serves a number that ends a page.
    for (int i = 1; i <= 13; ++i) EXPECT_NE(wszystko.find("ST/" + std::to_string(i) + " "), std::string::npos) << i;
    EXPECT_NE(wszystko.find("Koparka gąsienicowa"), std::string::npos);
    EXPECT_NE(wszystko.find("1 604 938,14"), std::string::npos) << "the 13th asset's value";

    // The running numbers are the assets': 1 to 13 in the first column, and the totals row has none.
    double lewyBrzeg = 1e9;
    // The left edge is measured from the words themselves, so the search for running numbers does
    // not depend on the page margin.
    for (const auto& w : s) lewyBrzeg = std::min(lewyBrzeg, w.x0);
    std::vector<int> numery;
    for (const auto& w : s)
        if (w.x0 < lewyBrzeg + 40 && !w.tekst.empty() && w.tekst.find_first_not_of("0123456789") == std::string::npos)
            numery.push_back(std::stoi(w.tekst));
    ASSERT_FALSE(numery.empty());
    // A table split into parts repeats its numbers, so the sequence may restart after 13: index 12
    // expects 13 and index 13 expects 1 again. A numbered totals row would put 14 where 1 is due,
    // or leave a count that 13 does not divide.
    for (size_t i = 0; i < numery.size(); ++i) EXPECT_EQ(numery[i], static_cast<int>(i % 13) + 1) << i;
    EXPECT_EQ(numery.size() % 13, 0u) << "as many numbers as assets in every part of the table";
}

// The annual table appears twice because F4 and F5 print different files from the same view.
INSTANTIATE_TEST_SUITE_P(Widoki, CzytelnyWydruk,
                         ::testing::Values(Wydruk{"Plan", true, Qt::Key_F4, "Plan-0001.pdf"},
                                           Wydruk{"Ewidencja", false, Qt::Key_F4, "TabelaA1-0001.pdf"},
                                           Wydruk{"Tabela", false, Qt::Key_F5, "TabelaA2-0001.pdf"}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
