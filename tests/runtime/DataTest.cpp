/*
 * Exercises a calendar date that is either a real day in years 1 to 9999 or the single empty date,
 * which stands for every impossible or unreadable input. Dates are built from numbers, from screen
 * text and from the eight-character DBF form, then compared, shifted by days and written back. The
 * current date and the date separator come from process-wide state, so the tests that touch them
 * use a fixture that resets it around each one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"

namespace {

using runtime::Data;

class DataTest : public ::testing::Test {
protected:
    // Resetting beforehand lets a test count on the default separator '.', whatever ran earlier in
    // the process.
    void SetUp() override { runtime::resetujPubliczne(); }
    void TearDown() override {
        // An empty function brings back the system clock; a fixed one left in place would give
        // later tests a frozen date.
        Data::ustawZegar({});
        runtime::resetujPubliczne();
    }
};

// {day, month, year, valid}
class DzienKalendarza : public ::testing::TestWithParam<std::tuple<int, int, int, bool>> {};

TEST_P(DzienKalendarza, ZLiczb) {
    auto [d, m, r, poprawny] = GetParam();
    Data x = Data::z(d, m, r);
    // An impossible day gives the empty date and is not carried over: 31.04.2024 does not become
    // 01.05.2024.
    EXPECT_EQ(!x.pusta(), poprawny);
    if (poprawny) {
        EXPECT_EQ(x.dzien(), d);
        EXPECT_EQ(x.miesiac(), m);
        EXPECT_EQ(x.rok(), r);
    }
}

// 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one. The other rows
// stand on both sides of the limits for day, month and year.
INSTANTIATE_TEST_SUITE_P(Przypadki, DzienKalendarza,
                         ::testing::Values(std::tuple{29, 2, 2024, true}, std::tuple{29, 2, 2023, false},
                                           std::tuple{29, 2, 1900, false}, std::tuple{29, 2, 2000, true},
                                           std::tuple{31, 4, 2024, false}, std::tuple{30, 4, 2024, true},
                                           std::tuple{31, 12, 9999, true}, std::tuple{1, 1, 1, true},
                                           std::tuple{0, 1, 2024, false}, std::tuple{1, 0, 2024, false},
                                           std::tuple{1, 13, 2024, false}, std::tuple{1, 1, 0, false},
                                           std::tuple{1, 1, 10000, false}));

// {month, year, last day}
class OstatniDzienMiesiaca : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(OstatniDzienMiesiaca, LataPrzestepne) {
    auto [m, r, d] = GetParam();
    EXPECT_EQ(runtime::OstatniDzien(m, r), d);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, OstatniDzienMiesiaca,
                         ::testing::Values(std::tuple{1, 2023, 31}, std::tuple{2, 2023, 28}, std::tuple{2, 2024, 29},
                                           std::tuple{2, 1900, 28}, std::tuple{2, 2000, 29}, std::tuple{4, 2024, 30},
                                           std::tuple{12, 2024, 31}));

struct TekstDaty {
    const char* tekst;
    int d, m, r;  // 0, 0, 0: the empty date
};

void PrintTo(const TekstDaty& p, std::ostream* os) { *os << '"' << p.tekst << '"'; }

class ParsowanieDaty : public ::testing::TestWithParam<TekstDaty> {};

TEST_P(ParsowanieDaty, CToD) {
    const auto& p = GetParam();
    Data x = runtime::CToD(p.tekst);
    // A zero day in the row marks text that must give the empty date.
    EXPECT_EQ(x, p.d ? Data::z(p.d, p.m, p.r) : Data()) << p.tekst;
}

// The text must have exactly the shape dd.mm.yyyy, ten characters, with a dot, slash, hyphen or
// space between the parts. "1.3.2024" and the text with a trailing space fail on shape,
// "29.02.2023" on the calendar.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ParsowanieDaty,
    ::testing::Values(TekstDaty{"15.03.2024", 15, 3, 2024}, TekstDaty{"15/03/2024", 15, 3, 2024},
                      TekstDaty{"15-03-2024", 15, 3, 2024}, TekstDaty{"15 03 2024", 15, 3, 2024},
                      TekstDaty{"29.02.2024", 29, 2, 2024}, TekstDaty{"29.02.2023", 0, 0, 0},
                      TekstDaty{"00/00/0000", 0, 0, 0}, TekstDaty{"00.00.0000", 0, 0, 0},
                      TekstDaty{"  .  .    ", 0, 0, 0}, TekstDaty{"  /  /    ", 0, 0, 0}, TekstDaty{"", 0, 0, 0},
                      TekstDaty{"32.01.2024", 0, 0, 0}, TekstDaty{"15.13.2024", 0, 0, 0},
                      TekstDaty{"1.3.2024", 0, 0, 0}, TekstDaty{"15.03.24", 0, 0, 0}, TekstDaty{"1503.2024", 0, 0, 0},
                      TekstDaty{"15.03.2024 ", 0, 0, 0}, TekstDaty{"ab.cd.efgh", 0, 0, 0}));

TEST_F(DataTest, TekstZSeparatorem) {
    Data x = Data::z(5, 1, 2024);
    EXPECT_EQ(x.tekst('.'), "05.01.2024");
    EXPECT_EQ(x.tekst('/'), "05/01/2024");
    // The empty date keeps the full width of ten characters, with blanks for digits, and CToD
    // reads such text back as empty.
    EXPECT_EQ(Data().tekst('.'), "  .  .    ");
    EXPECT_EQ(Data().tekst('-'), "  -  -    ");
}

TEST_F(DataTest, DToCBierzeSeparatorWChwiliWywolania) {
    Data x = Data::z(31, 12, 2023);
    EXPECT_EQ(runtime::DToC(x), "31.12.2023");
    // The same Data value prints differently after this assignment, so the separator is read at
    // each DToC call and is no part of the date.
    runtime::pub().Opcje.separatorDaty = '/';
    EXPECT_EQ(runtime::DToC(x), "31/12/2023");
    EXPECT_EQ(runtime::DToC(Data()), "  /  /    ");
    EXPECT_EQ(runtime::CToD(runtime::DToC(x)), x);
}

TEST_F(DataTest, PustaDataPrzedKazdaData) {
    // The empty date is strictly less than even 01.01.0001, so it sorts ahead of all real dates.
    EXPECT_LT(Data(), Data::z(1, 1, 1));
    EXPECT_LT(Data(), Data::z(1, 1, 2024));
    EXPECT_LT(Data::z(31, 12, 2023), Data::z(1, 1, 2024));
    EXPECT_EQ(runtime::Year(Data()), 0);
    EXPECT_EQ(runtime::Month(Data()), 0);
    EXPECT_EQ(runtime::Day(Data()), 0);
}

TEST_F(DataTest, PostacDbf) {
    Data x = Data::z(7, 3, 2024);
    EXPECT_EQ(x.dbf(), "20240307");
    EXPECT_EQ(runtime::DToS(x), "20240307");
    EXPECT_EQ(Data::zDbf("20240307"), x);
    EXPECT_EQ(Data().dbf(), "        ");
    EXPECT_TRUE(Data::zDbf("        ").pusta());
    // Eight digits are not enough: 30 February is refused, as is the seven-character text below.
    EXPECT_TRUE(Data::zDbf("20240230").pusta());
    EXPECT_TRUE(Data::zDbf("2024030").pusta());
}

TEST_F(DataTest, DodawanieDni) {
    EXPECT_EQ(Data::z(28, 2, 2024).plusDni(1), Data::z(29, 2, 2024));
    EXPECT_EQ(Data::z(28, 2, 2023).plusDni(1), Data::z(1, 3, 2023));
    EXPECT_EQ(Data::z(31, 12, 2023).plusDni(1), Data::z(1, 1, 2024));
    EXPECT_EQ(Data::z(1, 3, 2024).plusDni(-1), Data::z(29, 2, 2024));
    // 2024 is a leap year, so 366 days lead to the same day of the next year.
    EXPECT_EQ(Data::z(1, 1, 2024).plusDni(366), Data::z(1, 1, 2025));
    EXPECT_TRUE(Data().plusDni(1).pusta());
    // Past years 1 to 9999 there is no date, however far.
    EXPECT_EQ(Data::z(30, 12, 9999).plusDni(1), Data::z(31, 12, 9999));
    EXPECT_EQ(Data::z(2, 1, 1).plusDni(-1), Data::z(1, 1, 1));
    // The extreme values guard against overflow: a day number plus the largest int, added in 32
    // bits, could wrap round and land on a valid date.
    for (int n : {1, 1000000000, std::numeric_limits<int>::max()}) EXPECT_TRUE(Data::z(31, 12, 9999).plusDni(n).pusta()) << n;
    for (int n : {-1, -1000000000, std::numeric_limits<int>::min()}) EXPECT_TRUE(Data::z(1, 1, 1).plusDni(n).pusta()) << n;
    EXPECT_TRUE(Data::z(1, 1, 2024).plusDni(1000000000).pusta());
    // Only the difference between neighbouring days is checked, so the tests do not depend on
    // where the numbering starts.
    EXPECT_EQ(Data::z(2, 1, 2024).numerDnia() - Data::z(1, 1, 2024).numerDnia(), 1);
}

TEST_F(DataTest, ZegarUstawianyWTestach) {
    Data::ustawZegar([] { return Data::z(15, 6, 2024); });
    EXPECT_EQ(runtime::Date(), Data::z(15, 6, 2024));
    Data::ustawZegar({});
    // The real date cannot be known here, so it is only bounded from below; a machine set to a
    // year before 2024 fails this test.
    EXPECT_FALSE(runtime::Date().pusta());
    EXPECT_GE(runtime::Date().rok(), 2024);
}

}  // namespace
