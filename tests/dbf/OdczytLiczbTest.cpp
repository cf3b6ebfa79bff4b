// Numbers as the record reads them back: exactly the double that from_chars reads from the field's
// text (after its leading blanks and a plus sign), whatever wrote the text.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

#include "suite/dbf/Rekord.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

double wzorzec(std::string_view t) {
    const char* b = t.data();
    const char* e = b + t.size();
    while (b < e && *b == ' ') ++b;
    if (b < e && *b == '+') ++b;
    double x = 0;
    std::from_chars(b, e, x);
    return x;
}

bool teSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class TekstPolaN : public testing::TestWithParam<const char*> {};

// The field's text put into the file as another program would leave it, the table opened again.
TEST_P(TekstPolaN, CzytanyJakFromChars) {
    const std::string tekst = GetParam();
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz("N N(20,4)");
    std::string pole = tekst + std::string(20 - tekst.size(), ' ');
    pliki.dbf->replace(t->dlugoscNaglowka(), std::string::npos, " " + pole + "\x1a");
    (*pliki.dbf)[4] = 1;
    auto w = pliki.otworz();
    ASSERT_TRUE(w.ok()) << w.blad().komunikat;
    dbf::Rekord r(*w.wartosc());
    ASSERT_TRUE(w.wartosc()->czytaj(1, r));
    EXPECT_TRUE(teSameBity(r.liczba(0), wzorzec(pole))) << '"' << tekst << "\" read " << r.liczba(0);
}

INSTANTIATE_TEST_SUITE_P(
    Rekord, TekstPolaN,
    testing::Values("", "0", "   1234.50", "-0.00", "0.1", ".5", "5.", "+1.50", "  -12", "-.25", "1e3", "1.5E2",
                    "  -  ", "********", "+-5", "-+5", "12.5.3", "1.5 2", "0x1A", "1,5", "999999999999999",
                    "9999999999999.99", "1234567890123456", "0.000000000000001", "12345678901234567890",
                    "  0.3", "2.675", "-1.005", "inf", "nan"),
    [](const auto& i) { return "tekst" + std::to_string(i.index); });

// Every value a field of two and of four decimals takes over a wide range reads back as the decimal
// written.
TEST(Rekord, ZapisaneLiczbyCzytaneDokladnie) {
    testy::PlikiWPamieci pliki;
    auto t = pliki.utworz("A N(14,2); B N(10,4)");
    dbf::Rekord r(*t);
    for (long k = -200003; k <= 20000000; k += 997) {
        const double a = static_cast<double>(k) / 100, b = static_cast<double>(k % 1000000) / 10000;
        ASSERT_TRUE(r.ustawLiczbe(0, a));
        ASSERT_TRUE(r.ustawLiczbe(1, b));
        ASSERT_EQ(r.liczba(0), a) << r.surowe(0);
        ASSERT_EQ(r.liczba(1), b) << r.surowe(1);
        ASSERT_TRUE(teSameBity(r.liczba(0), wzorzec(r.surowe(0)))) << r.surowe(0);
    }
}

}  // namespace
