/*
 * Checks a drop-down of depreciation methods that bridges list positions and method codes:
 * positions start at 1, codes at 0. Tests set a code or press keys, then read the code and the
 * caption back, through the field's own methods and through its base class. Setting a value in
 * code stays silent, while a user's choice runs the callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/PoleTypuAmortyzacji.h"
#include "tests/fields/OknoPol.h"

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

class ListaTypowAmortyzacji : public testy::OknoPol {
protected:
    // As the value panel makes it.
    PoleTypuAmortyzacji& lista() {
        return (new PoleTypuAmortyzacji(obszar(), Punkt(130, 60), Rozmiar(115, 20)))->create(533);
    }
};

TEST_F(ListaTypowAmortyzacji, SiegaPonizejPudelkaOWysokoscOtwartejListy) {
    auto* pole = new PoleTypuAmortyzacji(obszar(), Punkt(130, 60), Rozmiar(115, 20));
    // The position is that of the open list's lower edge: 60 - 160 = -100, with a height of 20 +
    // 160 = 180, so the closed box stays at y 60.
    EXPECT_EQ(pole->currentPos(), Punkt(130, -100));
    EXPECT_EQ(pole->currentSize(), Rozmiar(115, 180));
}

TEST_F(ListaTypowAmortyzacji, CzteryPierwszeTypyIZaczynaNaLiniowej) {
    PoleTypuAmortyzacji& pole = lista();
    std::vector<std::string> pozycje;
    for (int i = 1; i <= pole.numItems(); ++i) {
        // The qualified call skips the override and takes a list position, so position 2 here is
        // Liniowa, whose code is 1.
        pole.PoleZwijane::UstawDana(i);
        pozycje.push_back(pole.pobierzZawartosc());
    }
    EXPECT_EQ(pozycje, (std::vector<std::string>{"Brak", "Liniowa", "Degresywna", "Jednorazowa"}));
    EXPECT_EQ(lista().pobierzDana(), Value(1));
    EXPECT_EQ(lista().pobierzZawartosc(), "Liniowa");
    EXPECT_EQ(lista().helplink->temat(), 533);
}

TEST_F(ListaTypowAmortyzacji, KodWchodziIWychodziPodObiemaPisowniami) {
    PoleTypuAmortyzacji& pole = lista();
    const std::vector<std::pair<int, const char*>> kody = {{0, "Brak"}, {3, "Jednorazowa"}, {2, "Degresywna"}, {1, "Liniowa"}};
    for (const auto& [kod, podpis] : kody) {
        pole.ustawDana(kod);
        EXPECT_EQ(pole.pobierzDana(), Value(kod));
        EXPECT_EQ(pole.pobierzZawartosc(), podpis);
        pole.ustawDana(0);
        // Through the base, as generic code sends it.
        static_cast<velmor::KontrolkaWartosci&>(pole).UstawDana(kod);
        EXPECT_EQ(static_cast<velmor::KontrolkaWartosci&>(pole).PobierzDana(), Value(kod)) << kod;
    }
}

TEST_F(ListaTypowAmortyzacji, KodProporcjonalnejNieDoWybrania) {
    PoleTypuAmortyzacji& pole = lista();
    // Code 4 matches no item: the list then shows nothing and does not report 4.
    pole.ustawDana(4);
    EXPECT_NE(pole.pobierzDana(), Value(4));
    EXPECT_EQ(pole.pobierzZawartosc(), "");
}

TEST_F(ListaTypowAmortyzacji, WyborUzytkownikaDajeKodIUruchamiaItemSelected) {
    PoleTypuAmortyzacji& pole = lista();
    std::vector<Value> wybrane;
    pole.itemSelected = [&] { wybrane.push_back(pole.pobierzDana()); };
    std::vector<std::pair<Value, Value>> zmiany;
    pole.bZmiana = [&](const Value& poprzednia, const Value& biezaca) { zmiany.push_back({poprzednia, biezaca}); };
    // Starting from code 0, the two Down keys reach 1 and 2, and the callback already reads the
    // new code.
    pole.ustawDana(0);
    EXPECT_TRUE(wybrane.empty());
    QTest::keyClick(testy::fokus(pole), Qt::Key_Down);
    QTest::keyClick(testy::fokus(pole), Qt::Key_Down);
    EXPECT_EQ(wybrane, (std::vector<Value>{1, 2}));
    EXPECT_EQ(zmiany, (std::vector<std::pair<Value, Value>>{{0, 1}, {1, 2}}));
}

}  // namespace
