// A whole year through the period operations: twelve monthly runs over a small register, the opening
// balance, and the first run of the next year on what the balance carried.
#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"
#include "core/FunkcjeAmortyzacji.h"
#include "core/NaliczanieAmortyzacji.h"
#include "tests/core/gui/OkresRejestru.h"

namespace {

using runtime::Value;

constexpr int R = testy::RejestrSrodkow::Rok;

class RokAmortyzacji : public testy::OkresRejestru {
protected:
    bool nalicz(int nMiesiac) {
        komunikaty.odpowiedz(true).odpowiedz(false);
        NaliczanieAmortyzacji naliczanie;
        return naliczanie.WykonajAmortyzacje(nMiesiac);
    }
};

TEST_F(RokAmortyzacji, DwanascieMiesiecyBilansIStyczenNastepnegoRoku) {
    // 1 200.00 a month on straight line; a declining-balance asset of 500.00 a month; one liquidated in
    // June; one accepted in April and depreciated from May, with a modernisation in August.
    const int liniowy = srodek("ST/1", {{"WART_INWEN", 72000.0}, {"MIES_OA", 1200.0}});
    const int degresywny = srodek("ST/2", {{"AMORTYZ", 2},
                                           {"WART_INWEN", 20000.0},
                                           {"UMORZENIE", 8000.0},
                                           {"ST_AMORT", 20.0},
                                           {"WSKAZNIK", 2.0},
                                           {"MIES_OA", 500.0}});
    srodek("ST/3", {{"DATA_LIK", dzien(20, 6)}});
    dokument("ST/3", "LT", dzien(20, 6));
    const int nowy = srodek(
        "ST/4", {{"WART_INWEN", 6000.0}, {"MIES_OA", 100.0}, {"MIES_NAMOR", "202505"}, {"DATA_PRZ", dzien(15, 4)}});
    dokument("ST/4", "OT", dzien(15, 4));
    dokument("ST/4", "MT", dzien(10, 8), {{"WARTOSC", 1200.0}});

    for (int m = 1; m <= 12; ++m) ASSERT_TRUE(nalicz(m)) << m;
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 12);

    EXPECT_EQ(zapisaneOdpisy(R, "ST/1").size(), 12u);
    EXPECT_EQ(pole("SRODKI", liniowy, "UMORZENIE"), Value(14400.0));
    EXPECT_EQ(pole("SRODKI", degresywny, "UMORZENIE"), Value(14000.0));
    EXPECT_EQ(zapisaneOdpisy(R, "ST/3"), (std::vector<std::string>{"1:200", "2:200", "3:200", "4:200", "5:200", "6:200"}));
    // From September the modernised base: 7 200.00 at 20 % is 120.00 a month.
    EXPECT_EQ(zapisaneOdpisy(R, "ST/4"),
              (std::vector<std::string>{"5:100", "6:100", "7:100", "8:100", "9:120", "10:120", "11:120", "12:120"}));
    EXPECT_EQ(pole("SRODKI", nowy, "UMORZENIE"), Value(880.0));

    katalogRoku(R + 1);
    komunikaty.odpowiedz(true);
    ASSERT_TRUE(BILANSOTWARCIASRODKOWTRWALYCH(false));
    EXPECT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN", R + 1), (std::vector<std::string>{"ST/1", "ST/2", "ST/4"}));
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "DOKUMENT", R + 1), (std::vector<std::string>{"BO", "BO", "BO"}));

    trisko::PulaZbiorow::zamknijWszystkie();
    runtime::pub().RokKsiegowy = R + 1;
    runtime::pub().KatalogDanych = katalogRoku(R + 1) / "";
    komunikaty.wyczysc();
    ASSERT_TRUE(nalicz(1));
    EXPECT_EQ(zapisaneOdpisy(R + 1, "ST/1"), std::vector<std::string>{"1:1200"});
    // 20 000.00 less 14 000.00 at 40 % gives 200.00 a month, less than 4 000.00 a year on straight line:
    // the asset went over to straight line, 333.33 a month.
    EXPECT_EQ(zapisaneOdpisy(R + 1, "ST/2"), std::vector<std::string>{"1:333.33"});
    EXPECT_EQ(zapisaneOdpisy(R + 1, "ST/4"), std::vector<std::string>{"1:120"});
    EXPECT_TRUE(std::filesystem::exists(katalogRoku(R + 1) / "ST-01"));
}

}  // namespace
