/*
 * Compares texts in Polish alphabetical order in two ways, directly and through binary sort keys,
 * and requires both to agree. Keys may be built from UTF-8 text or straight from CP852 bytes, with
 * the same result. Sample pairs, the whole alphabet and a full cross of characters fix the order,
 * and the last test fixes how keys of partial texts relate to the whole.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "suite/runtime/Cp852.h"
#include "suite/runtime/Kolacja.h"
#include "suite/runtime/Tekst.h"

namespace {

int znak(int x) { return (x > 0) - (x < 0); }

// Compares keys as raw unsigned bytes, and on an equal common part puts the shorter one first. The
// result is reduced to -1, 0 or 1 because memcmp promises only a sign.
int porownajKlucze(const std::string& a, const std::string& b) {
    auto ka = runtime::kluczSortowania(a);
    auto kb = runtime::kluczSortowania(b);
    int r = std::memcmp(ka.data(), kb.data(), std::min(ka.size(), kb.size()));
    if (r == 0) r = (ka.size() > kb.size()) - (ka.size() < kb.size());
    return znak(r);
}

using Para = std::pair<std::string, std::string>;

class Kolejnosc : public ::testing::TestWithParam<Para> {};

TEST_P(Kolejnosc, MniejszyPrzedWiekszym) {
    auto [a, b] = GetParam();
    EXPECT_LT(runtime::porownajTeksty(a, b), 0) << a << " < " << b;
    EXPECT_GT(runtime::porownajTeksty(b, a), 0) << b << " > " << a;
    EXPECT_EQ(porownajKlucze(a, b), -1) << a << " < " << b;
}

// Each capital comes just before its own small letter, and an accented letter is a letter of its
// own: "Zakład" precedes "Żak" because Z and Ż already differ. A text precedes any longer text it
// begins.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Kolejnosc,
    ::testing::Values(Para{" ", "0"}, Para{"9", "A"}, Para{"-", "0"}, Para{"A", "a"},
                      Para{"a", "Ą"}, Para{"Ą", "ą"}, Para{"ą", "B"}, Para{"c", "Ć"},
                      Para{"l", "Ł"}, Para{"ł", "M"}, Para{"o", "Ó"}, Para{"ó", "P"},
                      Para{"s", "Ś"}, Para{"ś", "T"}, Para{"z", "Ź"}, Para{"ź", "Ż"},
                      Para{"ą", "Á"}, Para{"Z", "z"}, Para{"ż", "€"}, Para{"", " "},
                      Para{"AB", "AB "}, Para{"AB", "AB1"}, Para{"AB1", "ab1"},
                      Para{"  .  .    ", "00.00.0000"}, Para{"Łomża", "Łódź"}, Para{"Zakład", "Żak"},
                      Para{"\x01", " "}));

TEST(Kolacja, AlfabetPolski) {
    const std::string alfabet =
        "AaĄąBbCcĆćDdEeĘęFfGgHhIiJjKkLlŁłMmNnŃńOoÓóPpQqRrSsŚśTtUuVvWwXxYyZzŹźŻż";
    // Splitting into code points keeps the two-byte Polish letters whole; a byte index would cut
    // them.
    auto znaki = runtime::doU32(alfabet);
    for (size_t i = 1; i < znaki.size(); ++i) {
        auto a = runtime::zU32(znaki.substr(i - 1, 1));
        auto b = runtime::zU32(znaki.substr(i, 1));
        EXPECT_LT(runtime::porownajTeksty(a, b), 0) << a << " " << b;
    }
}

// Every pair of distinct characters has its own order, and keys order exactly as the comparison does.
TEST(Kolacja, PorzadekScislyIZgodnyZKluczami) {
    std::vector<std::string> znaki;
    for (int b = 0; b < 256; ++b) znaki.push_back(runtime::zCp852(std::string(1, static_cast<char>(b))));
    // Characters outside the page and a malformed byte must also have places of their own, making
    // 260 entries, each equal only to itself.
    for (const char* inny : {"€", "中", "😀", "\xff"}) znaki.push_back(inny);
    for (size_t i = 0; i < znaki.size(); ++i) {
        for (size_t j = 0; j < znaki.size(); ++j) {
            int r = znak(runtime::porownajTeksty(znaki[i], znaki[j]));
            ASSERT_EQ(r == 0, i == j) << i << " " << j;
            ASSERT_EQ(porownajKlucze(znaki[i], znaki[j]), r) << i << " " << j;
        }
    }
}

// A text with a prefix, appended rather than inserted (GCC 12 at -O3 warns of an overlap in the insert).
std::string przed(const char* przedrostek, const std::string& reszta) {
    std::string s = przedrostek;
    s += reszta;
    return s;
}

// The key of a stored text, byte by byte, is the key of its decoded text.
TEST(Kolacja, KluczZeStronyKodowejJakZTekstu) {
    std::string wszystkie;
    for (int b = 0; b < 256; ++b) wszystkie += static_cast<char>(b);
    for (const std::string& cp852 : {wszystkie, std::string("ST/1  \xa5\x86 "), std::string()}) {
        // The starting "X" must survive, which shows that the key is appended.
        std::string k = "X";
        runtime::dopiszKluczSortowaniaCp852(k, cp852);
        EXPECT_EQ(k, przed("X", runtime::kluczSortowania(runtime::zCp852(cp852))));
    }
}

TEST(Kolacja, PoczatekTekstuDajePoczatekKlucza) {
    const std::string tekst = "Źdźbło 12-€ x";
    auto klucz = runtime::kluczSortowania(tekst);
    for (long n = 0; n <= static_cast<long>(runtime::Len(tekst)); ++n) {
        auto k = runtime::kluczSortowania(runtime::Left(tekst, n));
        // The key of a text's beginning is the beginning of the whole key, so a search by prefix
        // can work on keys alone. A terminator added to each key would break this.
        EXPECT_EQ(klucz.compare(0, k.size(), k), 0) << n;
    }
    std::string doklejony = "AB";
    runtime::dopiszKluczSortowania(doklejony, "ą");
    EXPECT_EQ(doklejony, przed("AB", runtime::kluczSortowania("ą")));
}

}  // namespace
