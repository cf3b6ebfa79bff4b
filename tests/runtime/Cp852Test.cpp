/*
 * Converts between UTF-8 text and the single-byte code page CP852 and checks both directions
 * against each other. The byte loops prove that decoding is one-to-one and can be undone. Tables
 * of letters and refused inputs then fix single codes and the failure result, and a Python codec
 * serves as a second opinion where it can be run. The last test mixes Polish letters with ASCII at
 * shifting positions, so that a conversion working on runs of bytes must agree with one working
 * byte by byte.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "suite/runtime/Cp852.h"
#include "suite/runtime/Tekst.h"

namespace {

std::string bajt(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Cp852, KazdyBajtWTeIZPowrotem) {
    // Reaching 256 distinct characters at the end means no two bytes decode alike, without which
    // encoding could not restore every byte.
    std::set<char32_t> znaki;
    for (int b = 0; b < 256; ++b) {
        std::string utf8 = runtime::zCp852(bajt(b));
        auto u32 = runtime::doU32(utf8);
        ASSERT_EQ(u32.size(), 1u) << b;
        EXPECT_EQ(runtime::znakCp852(static_cast<unsigned char>(b)), u32[0]);
        if (b < 0x80) {
            EXPECT_EQ(u32[0], static_cast<char32_t>(b));
        }
        znaki.insert(u32[0]);
        auto z = runtime::doCp852(utf8);
        ASSERT_TRUE(z.ok()) << b;
        EXPECT_EQ(z.wartosc(), bajt(b));
    }
    EXPECT_EQ(znaki.size(), 256u);
}

TEST(Cp852, TylkoZnakiTablicy) {
    int ile = 0;
    // The range takes in every code point up to 0x10FFFF, surrogates included, and the exact count
    // catches a character wrongly accepted as well as one left out.
    for (char32_t c = 0; c < 0x110000; ++c) ile += runtime::mozliwyWCp852(c);
    EXPECT_EQ(ile, 256);
}

struct PolskaLitera {
    const char* litera;
    int bajt;
};

void PrintTo(const PolskaLitera& p, std::ostream* os) { *os << p.litera; }

class PolskieLitery : public ::testing::TestWithParam<PolskaLitera> {};

TEST_P(PolskieLitery, Kod) {
    auto z = runtime::doCp852(GetParam().litera);
    ASSERT_TRUE(z.ok());
    EXPECT_EQ(z.wartosc(), bajt(GetParam().bajt)) << GetParam().litera;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PolskieLitery,
    ::testing::Values(PolskaLitera{"Ą", 0xA4}, PolskaLitera{"ą", 0xA5}, PolskaLitera{"Ć", 0x8F}, PolskaLitera{"ć", 0x86},
                      PolskaLitera{"Ę", 0xA8}, PolskaLitera{"ę", 0xA9}, PolskaLitera{"Ł", 0x9D}, PolskaLitera{"ł", 0x88},
                      PolskaLitera{"Ń", 0xE3}, PolskaLitera{"ń", 0xE4}, PolskaLitera{"Ó", 0xE0}, PolskaLitera{"ó", 0xA2},
                      PolskaLitera{"Ś", 0x97}, PolskaLitera{"ś", 0x98}, PolskaLitera{"Ź", 0x8D}, PolskaLitera{"ź", 0xAB},
                      PolskaLitera{"Ż", 0xBD}, PolskaLitera{"ż", 0xBE}));

class NiedozwoloneZnaki : public ::testing::TestWithParam<const char*> {};

TEST_P(NiedozwoloneZnaki, BladZamiastZmienionegoTekstu) {
    auto z = runtime::doCp852(GetParam());
    ASSERT_FALSE(z.ok()) << GetParam();
    EXPECT_FALSE(z.blad().komunikat.empty());
}

// Some inputs are valid UTF-8 with a character the page lacks. Others are malformed: a sequence
// cut short, a lead byte without its continuation, and overlong forms begun by 0xC0 or 0xC1.
INSTANTIATE_TEST_SUITE_P(Przypadki, NiedozwoloneZnaki,
                         ::testing::Values("€", "Cena 5€", "中", "😀", "ñ", "\xff", "ab\xc4", "\xc4\x41",
                                           "\xc1\x81", "\xc0\x80", "Zażółć gęślą jaźń ñ"));

TEST(Cp852, KomunikatNazywaZnak) {
    auto z = runtime::doCp852("Łódź €");
    ASSERT_FALSE(z.ok());
    EXPECT_NE(z.blad().komunikat.find("€"), std::string::npos);
}

// The whole table against Python's codec, an independent source.
TEST(Cp852, ZgodnaZKodekiemPythona) {
    FILE* p = popen("/usr/bin/python3 -c \"import sys; sys.stdout.write(bytes(range(128, 256)).decode('cp852'))\" "
                    "2>/dev/null",
                    "r");
    if (!p) GTEST_SKIP() << "no /usr/bin/python3";
    std::string wyjscie;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) wyjscie.append(buf, n);
    // When the interpreter is missing, popen still succeeds because the shell starts; only the
    // exit status from pclose tells, so the skip is decided here too.
    if (pclose(p) != 0) GTEST_SKIP() << "no /usr/bin/python3";
    std::string nasze;
    for (int b = 128; b < 256; ++b) nasze += runtime::zCp852(bajt(b));
    EXPECT_EQ(nasze, wyjscie);
}

}  // namespace

namespace {

// Texts of every length up to 40 with Polish letters at every place among ASCII runs: decoded as
// byte after byte by the table, encoded back to the same bytes.
TEST(Cp852, TekstyMieszaneKazdejDlugosci) {
    const std::string polskie = runtime::doCp852("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ░█").wartosc();
    // Kept across the rounds on purpose: the two-argument zCp852 must replace what the previous
    // text left here, not append to it.
    std::string utf8;
    for (size_t dlugosc = 0; dlugosc <= 40; ++dlugosc)
        for (size_t gdzie = 0; gdzie <= dlugosc; ++gdzie) {
            std::string cp852;
            // With dlugosc 12 and gdzie 3, letters from polskie land at 3, and at 9 because 9 * 7
            // + 3 = 66 divides by 11. When gdzie equals dlugosc, only the second condition places
            // letters.
            for (size_t i = 0; i < dlugosc; ++i)
                cp852 += i == gdzie || (i * 7 + gdzie) % 11 == 0 ? polskie[(i + gdzie) % polskie.size()]
                                                                  : static_cast<char>('a' + i % 26);
            std::string wzor;
            for (char c : cp852) runtime::dopiszUtf8(wzor, runtime::znakCp852(static_cast<unsigned char>(c)));
            runtime::zCp852(cp852, utf8);
            ASSERT_EQ(utf8, wzor) << dlugosc << " " << gdzie;
            auto z = runtime::doCp852(utf8);
            ASSERT_TRUE(z.ok());
            ASSERT_EQ(z.wartosc(), cp852);
        }
}

}  // namespace
