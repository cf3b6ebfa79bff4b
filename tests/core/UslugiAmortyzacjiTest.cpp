// The depreciation services that read the register: initial values over the years, the last computed
// month, the was-depreciated tests and the month divisor.
#include <gtest/gtest.h>

#include "core/FunkcjeAmortyzacji.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "tests/core/RejestrSrodkow.h"

namespace {

using runtime::Data;

// Years 2000 to 2025 of one register: 2002 has no directory, 2003 a directory without tables, the
// years between 2004 and 2025 nothing at all.
class WieleLat : public testy::RejestrSrodkow {
protected:
    // The base SetUp comes first because the tables created here join the register it prepares.
    // For asset A the documents that count add up to 1000 - 200 - 300 + 50 = +550 over the years,
    // with a single liquidation of 5000 in Rok. Asset B has +400 and a liquidation of 1000.
    void SetUp() override {
        RejestrSrodkow::SetUp();
        for (int rok : {2000, 2001, 2004}) utworz("DOKUMENT", rok);
        katalogRoku(2003);
        // An MT document brings its change in WARTOSC, a PK document in ZM_WINWEN, hence the
        // separate last argument that is 0 for the other kinds.
        auto dok = [&](int rok, const char* nr, const char* typ, double wartosc, double zmiana = 0) {
            dopiszDo("DOKUMENT", {{"NR_INWEN", nr}, {"DOKUMENT", typ}, {"WARTOSC", wartosc}, {"ZM_WINWEN", zmiana}},
                     rok);
        };
        // The amounts of OT and PT (9999 here, 777 below) must not enter the sums. They are large
        // enough that counting either one would break the expected totals.
        dok(2000, "A", "OT", 9999);
        dok(2000, "A", "MT", 1000);
        dok(2001, "A", "PK", 0, -200);
        dok(2001, "A", "PT", 777);
        dok(2004, "A", "MT", -300);
        dok(Rok, "A", "LT", 5000);
        dok(Rok, "A", "PK", 0, 50);
        dok(Rok, "B", "MT", 400);
        dok(Rok, "B", "LT", 1000);
        // Neither another asset's nor a later year's documents count.
        dok(Rok, "AB", "MT", 100000);
        utworz("DOKUMENT", Rok + 1);
        dok(Rok + 1, "A", "MT", 100000);
    }
};

TEST_F(WieleLat, WartoscPoczatkowaPelnaZeWszystkichLat) {
    // 3000 + 1000 - 200 - 300 + 50
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowaPelna("A", 3000), 3550);
    // The full value leaves liquidations out: B gives 3000 + 400 = 3400 in spite of its LT of
    // 1000. C has no documents and keeps the 3000 passed in. For A, -4000 + 550 is negative and is
    // cut to 0, and a blank number gives 0 whatever the amount.
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowaPelna("B", 3000), 3400);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowaPelna("C", 3000), 3000);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowaPelna("A", -4000), 0);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowaPelna("   ", 3000), 0);
}

TEST_F(WieleLat, WartoscPoczatkowaBezLikwidacjiNigdyPonizejZera) {
    // Here the liquidation is subtracted: 3000 + 550 - 5000 is below zero and becomes 0, while
    // 8000 + 550 - 5000 = 3550. For B it is 3000 + 400 - 1000 = 2400.
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowa("A", 3000), 0);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowa("A", 8000), 3550);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscPoczatkowa("B", 3000), 2400);
    // The third argument is taken off the value after liquidation: 2400 - 400 = 2000, and 2400 -
    // 2500 stops at 0.
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscInwentarzowa("B", 3000, 400), 2000);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscInwentarzowa("B", 3000, 2500), 0);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::WartoscInwentarzowa("", 3000, 0), 0);
}

// These services open tables of their own while a caller stands on a record. Each must put the
// work area and the record back, or the caller would go on reading or writing another row. B is
// appended after A so that a pointer left on the last record would show.
TEST_F(WieleLat, ObszarWywolujacegoBiezacyNaTymSamymRekordzie) {
    int nSrodek = dopiszDo("SRODKI", {{"NR_INWEN", "A"}});
    dopiszDo("SRODKI", {{"NR_INWEN", "B"}});
    const int nObszar = naSrodku(nSrodek);
    FunkcjeAmortyzacji::WartoscPoczatkowaPelna("A", 1);
    FunkcjeAmortyzacji::WartoscInwentarzowa("A", 1, 0);
    FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji();
    FunkcjeAmortyzacji::BylaAmortyzacja();
    FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka("A");
    EXPECT_EQ(trisko::Select(), nObszar);
    EXPECT_EQ(trisko::RecNo(), nSrodek);
}

// A damaged year's table is a runtime error for the caller's handler; the caller's area is current.
TEST_F(WieleLat, BladTabeliRokuDochodziDoWywolujacego) {
    // A table of 2003 that lacks the amounts.
    ASSERT_TRUE(
        dbf::Tabela::utworz(katalogRoku(2003) / "DOKUMENT.dbf",
                            {{"DOKUMENT", 'C', 2, 0, 0}, {"NUMER_DOK", 'C', 30, 0, 0}, {"NR_INWEN", 'C', 20, 0, 0}}));
    // An MT document is a kind whose WARTOSC counts, so the sum for A needs a column that this
    // table doesn't have.
    dopiszDo("DOKUMENT", {{"NR_INWEN", "A"}, {"DOKUMENT", "MT"}}, 2003);
    const int nObszar = naSrodku(dopiszDo("SRODKI", {{"NR_INWEN", "A"}}));
    EXPECT_THROW(FunkcjeAmortyzacji::WartoscPoczatkowaPelna("A", 3000), runtime::BladWykonania);
    // The area has to be restored on the way out of the exception too, not just on a normal
    // return.
    EXPECT_EQ(trisko::Select(), nObszar);
}

class Amortyzacja : public testy::RejestrSrodkow {};

// The months are appended out of order, 2 before 1 and 1, so the last record written holds 1 while
// the answer is 2. An empty table gives 0, which callers can read as no month computed.
TEST_F(Amortyzacja, OstatniMiesiacZPorzadkuMiesiecy) {
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 0);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "A"}, {"MSC_AMO", 2}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "B"}, {"MSC_AMO", 1}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "C"}, {"MSC_AMO", 1}});
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);
    // The marker of a month without asset records counts as well.
    dopiszDo("AMORTYZ", {{"MSC_AMO", 3}});
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 3);
}

// Records without DATA_OAM don't count, and the one that has it is third, so a test of the first
// record alone would fail here.
TEST_F(Amortyzacja, BylaAmortyzacjaGdyJakikolwiekSrodekMaDateOdpisu) {
    EXPECT_FALSE(FunkcjeAmortyzacji::BylaAmortyzacja());
    dopiszDo("SRODKI", {{"NR_INWEN", "A"}});
    dopiszDo("SRODKI", {{"NR_INWEN", "B"}});
    EXPECT_FALSE(FunkcjeAmortyzacji::BylaAmortyzacja());
    dopiszDo("SRODKI", {{"NR_INWEN", "C"}, {"DATA_OAM", dzien(31, 1)}});
    EXPECT_TRUE(FunkcjeAmortyzacji::BylaAmortyzacja());
}

// A has a write-off in the previous year only, which must not count for the accounting year. "B2"
// begins with the number of an existing record and still has to find nothing, so the number is
// compared as a whole.
TEST_F(Amortyzacja, BylaAmortyzacjaDlaSrodkaTylkoWRokuKsiegowym) {
    utworz("AMORTYZ", Rok - 1);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "A"}, {"MSC_AMO", 12}}, Rok - 1);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "B"}, {"MSC_AMO", 1}});
    EXPECT_FALSE(FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka("A"));
    EXPECT_TRUE(FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka("B"));
    EXPECT_FALSE(FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka("B2"));
}

// One case: the SEZON mask, the SEZON_M flag and the divisor expected for them. A mask has one
// character per month, and T marks a month of the season.
struct Sezon {
    const char* maska;
    bool sezonowy;
    int dzielnik;
};

class LiczbaMiesiecy : public testy::RejestrSrodkow, public ::testing::WithParamInterface<Sezon> {};

// The divisor is read from the current SRODKI record, so naSrodku must come before the call. The
// record position and the SEZON_M flag are checked afterwards because the calculation may not
// change either.
TEST_P(LiczbaMiesiecy, Dzielnik) {
    const Sezon& s = GetParam();
    const int nSrodek = dopiszDo("SRODKI", {{"NR_INWEN", "A"}, {"SEZON", s.maska}, {"SEZON_M", s.sezonowy}});
    naSrodku(nSrodek);
    EXPECT_EQ(FunkcjeAmortyzacji::liczbaMiesiecy(), s.dzielnik);
    EXPECT_EQ(trisko::RecNo(), nSrodek);
    EXPECT_EQ(trisko::FieldGet("SEZON_M").logiczny(), s.sezonowy);
}

// The mask counts only with the flag set: three T give 3 when seasonal and 12 when not. A mask
// shorter than twelve characters is accepted, so "T" gives 1. Without a single T the result is 12
// and not 0, which keeps callers from dividing by zero.
INSTANTIATE_TEST_SUITE_P(Maski, LiczbaMiesiecy,
                         ::testing::Values(Sezon{"     TTT    ", true, 3}, Sezon{"     TTT    ", false, 12},
                                           Sezon{"T", true, 1}, Sezon{"TTTTTTTTTTTT", true, 12}, Sezon{"", false, 12},
                                           // Seasonal without a season month: as if not seasonal.
                                           Sezon{"", true, 12}, Sezon{"NNNNNNNNNNNN", true, 12}));

}  // namespace
