/*
 * Checks the text and number helpers. Number formatting and parsing are covered by tables of
 * cases, with widths, rounding, overflow and unparsable input. The text functions count characters
 * and not bytes, so the cases use Polish letters and also stray bytes that are not valid UTF-8.
 * The last test switches the numeric locale of the process and must put it back before it checks
 * anything.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "suite/runtime/Tekst.h"
#include "suite/runtime/Zaokraglenie.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

constexpr int kDomyslna = -1;  // the argument is omitted

struct StrPrzypadek {
    double n;
    int szerokosc, dziesietne;
    const char* oczekiwane;
};

void PrintTo(const StrPrzypadek& p, std::ostream* os) {
    *os << p.n << "," << p.szerokosc << "," << p.dziesietne;
}

class StrTest : public ::testing::TestWithParam<StrPrzypadek> {};

TEST_P(StrTest, SzerokoscIZaokraglenie) {
    const auto& p = GetParam();
    // An omitted width also means omitted decimals, so one of three calls is chosen and the
    // defaults of Str itself are exercised.
    std::string w = p.szerokosc == kDomyslna    ? runtime::Str(p.n)
                    : p.dziesietne == kDomyslna ? runtime::Str(p.n, p.szerokosc)
                                                : runtime::Str(p.n, p.szerokosc, p.dziesietne);
    EXPECT_EQ(w, p.oczekiwane) << p.n << " " << p.szerokosc << " " << p.dziesietne;
}

// Without a width the whole part takes ten places and any fraction is added after it, so 1.5 gives
// twelve characters. Halves round away from zero, and 1.005 gives 1.01 although its binary value
// lies slightly below. Rounding comes before the width check: 99.995 becomes 100.00, which needs
// six places and so fills a width of five with stars. A result that rounds to zero loses its minus
// sign.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, StrTest,
    ::testing::Values(StrPrzypadek{1, kDomyslna, kDomyslna, "         1"},
                      StrPrzypadek{-1, kDomyslna, kDomyslna, "        -1"},
                      StrPrzypadek{0, kDomyslna, kDomyslna, "         0"},
                      StrPrzypadek{1234567890, kDomyslna, kDomyslna, "1234567890"},
                      StrPrzypadek{12345678901.0, kDomyslna, kDomyslna, "**********"},
                      StrPrzypadek{1.5, kDomyslna, kDomyslna, "         1.5"},
                      StrPrzypadek{-0.25, kDomyslna, kDomyslna, "        -0.25"},
                      StrPrzypadek{5, 2, kDomyslna, " 5"}, StrPrzypadek{12, 2, kDomyslna, "12"},
                      StrPrzypadek{123, 2, kDomyslna, "**"}, StrPrzypadek{1, 1, kDomyslna, "1"},
                      StrPrzypadek{-1, 1, kDomyslna, "*"}, StrPrzypadek{2.5, 1, kDomyslna, "3"},
                      StrPrzypadek{-2.5, 3, kDomyslna, " -3"}, StrPrzypadek{-1.5, 6, 2, " -1.50"},
                      StrPrzypadek{1.005, 6, 2, "  1.01"}, StrPrzypadek{2.675, 4, 2, "2.68"},
                      StrPrzypadek{-0.001, 5, 2, " 0.00"}, StrPrzypadek{99.995, 5, 2, "*****"},
                      StrPrzypadek{99.995, 6, 2, "100.00"}, StrPrzypadek{1234.5, 12, 2, "     1234.50"}));

TEST(StrZero, ZeraZPrzodu) {
    EXPECT_EQ(runtime::StrZero(5, 2), "05");
    EXPECT_EQ(runtime::StrZero(12, 2), "12");
    EXPECT_EQ(runtime::StrZero(2024, 4), "2024");
    // The width includes the sign, which stays in front of the zeros. A number that does not fit
    // gives stars, as in Str, and the default width is ten.
    EXPECT_EQ(runtime::StrZero(-5, 4), "-005");
    EXPECT_EQ(runtime::StrZero(123, 2), "**");
    EXPECT_EQ(runtime::StrZero(3), "0000000003");
}

struct ValPrzypadek {
    const char* tekst;
    double oczekiwane;
};

void PrintTo(const ValPrzypadek& p, std::ostream* os) { *os << '"' << p.tekst << '"'; }

class ValTest : public ::testing::TestWithParam<ValPrzypadek> {};

TEST_P(ValTest, CzytaDoPierwszegoInnegoZnaku) { EXPECT_DOUBLE_EQ(runtime::Val(GetParam().tekst), GetParam().oczekiwane); }

// Leading blanks are skipped, then a sign, digits and a single decimal point are read. Exponents
// and decimal commas end the number, so "1e5" and "1,5" both give 1. A sign must touch its digits:
// "- 5" gives 0, like any text with no number at the start.
INSTANTIATE_TEST_SUITE_P(Przypadki, ValTest,
                         ::testing::Values(ValPrzypadek{"202403", 202403}, ValPrzypadek{"2024", 2024},
                                           ValPrzypadek{"   -12.5x", -12.5}, ValPrzypadek{" +7", 7},
                                           ValPrzypadek{".5", 0.5}, ValPrzypadek{"5.", 5}, ValPrzypadek{"1.2.3", 1.2},
                                           ValPrzypadek{"12 34", 12}, ValPrzypadek{"1e5", 1},
                                           ValPrzypadek{"1,5", 1}, ValPrzypadek{"abc", 0}, ValPrzypadek{"", 0},
                                           ValPrzypadek{"   ", 0}, ValPrzypadek{"-", 0}, ValPrzypadek{"- 5", 0},
                                           ValPrzypadek{".", 0}, ValPrzypadek{"007", 7}));

TEST(Tekst, PolskieLiteryToJedenZnak) {
    EXPECT_EQ(runtime::Len("Źdźbło"), 6u);
    EXPECT_EQ(runtime::Len(""), 0u);
    // Positions start at 1 and count characters. A negative start counts from the end, 0 acts like
    // 1, a start past the end gives an empty text, and too large a length is cut to what is there.
    EXPECT_EQ(runtime::SubStr("Źdźbło", 2, 3), "dźb");
    EXPECT_EQ(runtime::SubStr("Źdźbło", 1, 1), "Ź");
    EXPECT_EQ(runtime::SubStr("Źdźbło", 5), "ło");
    EXPECT_EQ(runtime::SubStr("Źdźbło", -2), "ło");
    EXPECT_EQ(runtime::SubStr("Źdźbło", 0, 2), "Źd");
    EXPECT_EQ(runtime::SubStr("Źdźbło", 1, 0), "");
    EXPECT_EQ(runtime::SubStr("Źdźbło", 7), "");
    EXPECT_EQ(runtime::SubStr("Źdźbło", 4, 100), "bło");
    EXPECT_EQ(runtime::Left("Łódź", 2), "Łó");
    EXPECT_EQ(runtime::Left("Łódź", 0), "");
    EXPECT_EQ(runtime::Right("Łódź", 2), "dź");
    EXPECT_EQ(runtime::Right("Łódź", 9), "Łódź");
    EXPECT_EQ(runtime::PadR("Łódź", 6), "Łódź  ");
    EXPECT_EQ(runtime::PadR("Łódź", 2), "Łó");
    EXPECT_EQ(runtime::PadL("ą", 3, U'*'), "**ą");
    EXPECT_EQ(runtime::PadL("ą", 2, U'ż'), "żą");
    // Text that is too long loses its end even when padding on the left, so the first three
    // letters remain.
    EXPECT_EQ(runtime::PadL("Łódź", 3), "Łód");
    EXPECT_EQ(runtime::At("ź", "Łódź"), 4u);
    EXPECT_EQ(runtime::At("x", "Łódź"), 0u);
    // 0 means not found, and searching for an empty text counts as not found.
    EXPECT_EQ(runtime::At("", "Łódź"), 0u);
    EXPECT_EQ(runtime::At("dź", "dźdź"), 1u);
    EXPECT_EQ(runtime::Replicate("ś", 3), "śśś");
    EXPECT_EQ(runtime::Replicate("ś", 0), "");
    EXPECT_EQ(runtime::Space(3), "   ");
    EXPECT_EQ(runtime::Space(-1), "");
}

TEST(Tekst, StrTranZastepujeKazdeWystapienie) {
    EXPECT_EQ(runtime::StrTran("a-b-c", "-"), "abc");
    EXPECT_EQ(runtime::StrTran("ąąą", "ą", "a"), "aaa");
    // The search goes from left to right and continues after each match: the first two letters
    // become "b" and the last one has no partner left. An empty search text changes nothing.
    EXPECT_EQ(runtime::StrTran("aaa", "aa", "b"), "ba");
    EXPECT_EQ(runtime::StrTran("abc", "", "x"), "abc");
    // A stray byte is a character of its own; the same byte inside "ą" (0xC4 0x85) is not.
    EXPECT_EQ(runtime::StrTran("ą\x85", "\x85", "x"), "ąx");
    // The bytes are C4 C4 85. The first C4 has no continuation byte after it and is a character of
    // its own, while the second one begins "ą".
    EXPECT_EQ(runtime::StrTran("\xc4ą", "\xc4", "x"), "xą");
    EXPECT_EQ(runtime::At("\x85", "ąą\x85"), 3u);
}

TEST(Tekst, ObcinanieBlankow) {
    EXPECT_EQ(runtime::AllTrim("  a b  "), "a b");
    EXPECT_EQ(runtime::LTrim("  a b  "), "a b  ");
    EXPECT_EQ(runtime::RTrim("  a b  "), "  a b");
    EXPECT_EQ(runtime::AllTrim("    "), "");
    EXPECT_EQ(runtime::AllTrim(" Śląsk "), "Śląsk");
}

TEST(Tekst, WielkieIMaleLitery) {
    EXPECT_EQ(runtime::Upper("zażółć gęślą jaźń 1x"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1X");
    EXPECT_EQ(runtime::Lower("ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1X"), "zażółć gęślą jaźń 1x");
    EXPECT_EQ(runtime::Lower("Październik"), "październik");
    EXPECT_EQ(runtime::Upper("äöüéčřšžőű"), "ÄÖÜÉČŘŠŽŐŰ");
    // × (0xD7) and ÷ (0xF7) lie 0x20 apart, just like the Latin-1 letter pairs around them, so a
    // plain offset would turn one into the other. They and ß must stay as they are.
    EXPECT_EQ(runtime::Upper("ß×÷"), "ß×÷");
    EXPECT_EQ(runtime::Lower("ß×÷"), "ß×÷");
}

TEST(Utf8, BajtySpozaUtf8PrzechodzaBezZmian) {
    // Five characters: "a", a lone FF, a C4 followed by no continuation byte, "z", and a C4 at the
    // end of the text. Each stray byte must survive decoding and encoding and be skipped by Upper.
    const std::string zly = "a\xff\xc4z\xc4";
    EXPECT_EQ(runtime::zU32(runtime::doU32(zly)), zly);
    EXPECT_EQ(runtime::Len(zly), 5u);
    EXPECT_EQ(runtime::Upper(zly), "A\xff\xc4Z\xc4");
    EXPECT_EQ(runtime::doU32("ł€中😀"), U"ł€中😀");
    EXPECT_EQ(runtime::zU32(U"ł€中😀"), "ł€中😀");
}

// The GUI switches the process to the user's locale, where a Polish one writes a decimal comma; number
// texts must not follow it.
TEST(Tekst, LiczbyNiezalezneOdLocale) {
    testy::TymczasowyKatalog katalog;
    if (!std::filesystem::exists("/usr/share/i18n/locales/pl_PL"))
        GTEST_SKIP() << "no locale sources to build pl_PL";
    std::string polecenie =
        "localedef -i pl_PL -f UTF-8 " + (katalog / "pl_PL.UTF-8").string() + " >/dev/null 2>&1";
    if (std::system(polecenie.c_str()) != 0) GTEST_SKIP() << "localedef failed";
    const char* stary = std::getenv("LOCPATH");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::string staraSciezka = stary ? stary : "";
    // LOCPATH makes glibc look for locales in the temporary directory, so nothing has to be
    // installed on the system. It must be set before setlocale.
    setenv("LOCPATH", katalog.sciezka().c_str(), 1);
    bool jest = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") != nullptr;
    // Results are only collected while the locale is switched. The checks follow once it is
    // restored, so neither a failure nor a skip can leave the decimal comma active for later
    // tests.
    double zaokraglona = runtime::Zaokraglij(1.005, 2);
    std::string tekst = runtime::Str(-1.5, 6, 2);
    std::string ulamek = runtime::Str(1.25);
    double wartosc = runtime::Val("12.5");
    std::setlocale(LC_NUMERIC, "C");
    // An unset variable and an empty one are different, so the variable is removed if it did not
    // exist before.
    if (stary)
        setenv("LOCPATH", staraSciezka.c_str(), 1);
    else
        unsetenv("LOCPATH");
    if (!jest) GTEST_SKIP() << "pl_PL locale not loadable";
    EXPECT_DOUBLE_EQ(zaokraglona, 1.01);
    EXPECT_EQ(tekst, " -1.50");
    EXPECT_EQ(ulamek, "         1.25");
    EXPECT_DOUBLE_EQ(wartosc, 12.5);
}

}  // namespace
