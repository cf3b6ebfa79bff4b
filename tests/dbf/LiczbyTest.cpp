// Numbers in N fields: right-aligned with the field's decimals, rounded half away from zero on the
// decimal value; a number that does not fit is refused, never written as asterisks or cut.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "suite/dbf/Rekord.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

struct Przypadek {
    int dlugosc;
    int dziesietne;
    double liczba;
    const char* zapis;  // nullptr: refused
};

class LiczbaWPolu : public testing::TestWithParam<Przypadek> {};

TEST_P(LiczbaWPolu, ZapisIOdczyt) {
    const auto& p = GetParam();
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz("N N(" + std::to_string(p.dlugosc) + "," + std::to_string(p.dziesietne) + ")");
    dbf::Rekord r(*t);
    // The field first holds 7, which fits every format in the list, so a refused number must leave
    // that value behind rather than blanks.
    ASSERT_TRUE(r.ustawLiczbe(0, 7));
    std::string przed(r.surowe(0));
    auto s = r.ustawLiczbe(0, p.liczba);
    if (!p.zapis) {
        ASSERT_FALSE(s.ok());
        EXPECT_NE(s.blad().komunikat.find("pole N"), std::string::npos) << s.blad().komunikat;
        EXPECT_EQ(r.surowe(0), przed);
        return;
    }
    ASSERT_TRUE(s.ok()) << s.blad().komunikat;
    EXPECT_EQ(r.surowe(0), p.zapis);
    // std::stod skips the leading blanks, so the field must read back as the double nearest to the
    // written digits.
    EXPECT_EQ(r.liczba(0), std::stod(p.zapis));
}

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Nieskonczonosc = std::numeric_limits<double>::infinity();

// 1.005 is stored in binary slightly below its decimal value, and 2.675 likewise, yet they must
// give 1.01 and 2.68, so rounding cannot work on the binary value. The fit is judged after
// rounding: 999.5 becomes 1000, four characters for N(3,0), and 99.995 becomes 100.00, six for
// N(5,2). The minus takes a place too, so -10.00 is refused, and -0.001 loses it on becoming 0.00.
INSTANTIATE_TEST_SUITE_P(
    Rekord, LiczbaWPolu,
    testing::Values(Przypadek{10, 2, 1234.5, "   1234.50"}, Przypadek{10, 2, 1.005, "      1.01"},
                    Przypadek{10, 2, 2.675, "      2.68"}, Przypadek{10, 2, -0.125, "     -0.13"},
                    Przypadek{10, 2, 166.665, "    166.67"}, Przypadek{10, 2, -0.001, "      0.00"},
                    Przypadek{10, 2, 0.1 + 0.2, "      0.30"}, Przypadek{6, 0, 2.5, "     3"},
                    Przypadek{6, 0, -2.5, "    -3"}, Przypadek{3, 0, 999, "999"}, Przypadek{3, 0, 999.5, nullptr},
                    Przypadek{3, 0, 1000, nullptr}, Przypadek{5, 2, 99.99, "99.99"},
                    Przypadek{5, 2, 99.995, nullptr}, Przypadek{5, 2, -9.99, "-9.99"},
                    Przypadek{5, 2, -10, nullptr}, Przypadek{1, 0, 0, "0"}, Przypadek{1, 0, -1, nullptr},
                    Przypadek{6, 4, 0.12345, "0.1235"}, Przypadek{20, 2, 123456789012345678.0, nullptr},
                    Przypadek{20, 2, 1234567890123.45, "    1234567890123.45"},
                    Przypadek{20, 0, 1e19, "10000000000000000000"}, Przypadek{20, 0, -1e300, nullptr},
                    Przypadek{10, 2, Nan, nullptr},
                    Przypadek{10, 2, Nieskonczonosc, nullptr}),
    [](const auto& i) { return "przypadek" + std::to_string(i.index); });

// Numbers written by other tools: blanks, a plus sign, digits without decimals.
TEST(Rekord, LiczbyInnychProgramow) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz("N N(8,2)");
    for (auto [tekst, wartosc] : std::vector<std::pair<std::string, double>>{
             {"        ", 0}, {"   +1.50", 1.5}, {"  12    ", 12}, {"-0.5    ", -0.5}, {"********", 0}}) {
        // One whole record as it lies in the file: the deletion mark, blank for a live record,
        // eight characters of the field and the end-of-file mark. It replaces everything after the
        // header, and the count in header byte 4 is set to 1.
        std::string bajty = " " + tekst + "\x1a";
        (*pliki.dbf).replace(t->dlugoscNaglowka(), std::string::npos, bajty);
        (*pliki.dbf)[4] = 1;
        // Opened afresh, so that the record count is read from the changed header.
        auto w = pliki.otworz();
        ASSERT_TRUE(w.ok()) << w.blad().komunikat;
        dbf::Rekord r(*w.wartosc());
        ASSERT_TRUE(w.wartosc()->czytaj(1, r));
        EXPECT_EQ(r.liczba(0), wartosc) << tekst;
    }
}

}  // namespace
