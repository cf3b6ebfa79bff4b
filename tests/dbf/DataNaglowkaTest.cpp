// The header's date is the day of the last change, however many changes came on the day before:
// an append or a rewrite on a new day writes the new day, as a reader opening the file then finds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "suite/dbf/Rekord.h"
#include "suite/runtime/Data.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

using dbf::Rekord;
using dbf::Tabela;
using runtime::Data;

struct Zmiana {
    const char* nazwa;
    std::function<void(Tabela&)> wykonaj;
};

class DataNaglowka : public ::testing::TestWithParam<Zmiana> {
protected:
    void TearDown() override { Data::ustawZegar({}); }
    static void dzien(int d) {
        Data::ustawZegar([d] { return Data::z(d, 3, 2025); });
    }
    // The date a reader opening the bytes now finds.
    Data wPliku() const {
        auto t = pliki.otworz();
        return t.ok() ? t.wartosc()->dataAktualizacji() : Data();
    }
    testy::PlikiWPamieci pliki;
};

TEST_P(DataNaglowka, ZmianaNowegoDniaZapisujeTenDzien) {
    dzien(10);
    auto t = pliki.utworz("NR C(10); N N(8,2)");
    for (int i = 0; i < 3; ++i) GetParam().wykonaj(*t);
    EXPECT_EQ(wPliku(), Data::z(10, 3, 2025));
    dzien(11);
    GetParam().wykonaj(*t);
    EXPECT_EQ(wPliku(), Data::z(11, 3, 2025));
    GetParam().wykonaj(*t);
    dzien(10);  // a clock put back: the day it shows
    GetParam().wykonaj(*t);
    EXPECT_EQ(wPliku(), Data::z(10, 3, 2025));
}

INSTANTIATE_TEST_SUITE_P(Zmiany, DataNaglowka,
                         ::testing::Values(Zmiana{"Dopisanie",
                                                  [](Tabela& t) {
                                                      Rekord r(t);
                                                      ASSERT_TRUE(r.ustawTekst(0, "ST/1"));
                                                      ASSERT_TRUE(t.dopisz(r));
                                                  }},
                                           Zmiana{"Przepisanie",
                                                  [](Tabela& t) {
                                                      Rekord r(t);
                                                      if (t.liczbaRekordow() == 0) {
                                                          ASSERT_TRUE(t.dopisz(r));
                                                      }
                                                      ASSERT_TRUE(t.czytaj(1, r));
                                                      ASSERT_TRUE(r.ustawLiczbe(1, r.liczba(1) + 1));
                                                      ASSERT_TRUE(t.zapisz(r));
                                                  }}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
