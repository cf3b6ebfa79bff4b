/*
 * Checks number rounding, number-to-text conversion, month-end dates and the escaping of user text
 * for expressions. The first three are pure functions compared with tables of inputs and expected
 * results, plus separate cases for months out of range and for the first day of a year. The
 * escaping tests go further: the escaped text is put between double quotes, compiled and
 * evaluated, so they cover the agreement between the escaping and the expression language. No test
 * here opens a table or depends on another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/expr/Cudzyslow.h"
#include "suite/runtime/expr/Wyrazenie.h"
#include "suite/trisko/Wartosci.h"

namespace {

struct Zaokraglenie {
    double n;
    double wynik;
};

class ZaokraglijDoGroszy : public ::testing::TestWithParam<Zaokraglenie> {};

TEST_P(ZaokraglijDoGroszy, PolowaOdZera) {
    // The doubles are compared exactly, so the result must be the very double that the two-decimal
    // literal gives; 166.67 * 12 has to come out as 2000.04 with no residue.
    EXPECT_EQ(trisko::Zaokraglij(GetParam().n, 2), GetParam().wynik) << GetParam().n;
}

INSTANTIATE_TEST_SUITE_P(Polowki, ZaokraglijDoGroszy,
                         ::testing::Values(Zaokraglenie{1.005, 1.01}, Zaokraglenie{2.675, 2.68},
                                           Zaokraglenie{166.665, 166.67}, Zaokraglenie{-0.125, -0.13},
                                           Zaokraglenie{2000.0 / 12, 166.67}, Zaokraglenie{166.67 * 12, 2000.04},
                                           Zaokraglenie{4.3117 * 20000, 86234.0}, Zaokraglenie{0.004999, 0.0}));

struct Tekst {
    double n;
    std::optional<int> szerokosc;
    const char* wynik;
};

std::ostream& operator<<(std::ostream& os, const Tekst& t) { return os << t.n << " -> " << t.wynik; }

class StrTrimLiczby : public ::testing::TestWithParam<Tekst> {};

TEST_P(StrTrimLiczby, BezBlankowIZbednychZer) {
    EXPECT_EQ(trisko::StrTrim(GetParam().n, GetParam().szerokosc), GetParam().wynik);
}

// Without a width the decimals stay but binary noise goes: 0.1 + 0.2 gives "0.3". With a width
// alone the number is rounded to a whole one, so 1.5 gives "2".
INSTANTIATE_TEST_SUITE_P(
    Liczby, StrTrimLiczby,
    ::testing::Values(Tekst{2025, std::nullopt, "2025"}, Tekst{-3, std::nullopt, "-3"}, Tekst{0, std::nullopt, "0"},
                      Tekst{19.0, std::nullopt, "19"}, Tekst{0.5, std::nullopt, "0.5"},
                      Tekst{4.3117, std::nullopt, "4.3117"}, Tekst{166.67, std::nullopt, "166.67"},
                      Tekst{0.1 + 0.2, std::nullopt, "0.3"}, Tekst{-12.5, std::nullopt, "-12.5"},
                      Tekst{12345678901.0, std::nullopt, "12345678901"}, Tekst{12, 5, "12"}, Tekst{1.5, 5, "2"},
                      Tekst{12345, 5, "12345"}));

struct Miesiac {
    int rok;
    int miesiac;
    int dzien;
};

class OstatniDzienMiesiaca : public ::testing::TestWithParam<Miesiac> {};

TEST_P(OstatniDzienMiesiaca, NumerIData) {
    const Miesiac& m = GetParam();
    EXPECT_EQ(trisko::OstatniDzien(m.rok, m.miesiac), m.dzien);
    // Data::z takes day, month, year, the reverse of the field order in Miesiac.
    EXPECT_EQ(trisko::OstatniDzienMiesiaca(m.rok, m.miesiac), runtime::Data::z(m.dzien, m.miesiac, m.rok));
}

INSTANTIATE_TEST_SUITE_P(Miesiace, OstatniDzienMiesiaca,
                         ::testing::Values(Miesiac{2024, 2, 29}, Miesiac{2025, 2, 28}, Miesiac{2000, 2, 29},
                                           Miesiac{1900, 2, 28}, Miesiac{2025, 4, 30}, Miesiac{2025, 12, 31}));

TEST(Daty, MiesiacSpozaRokuJestBledemWykonania) {
    EXPECT_THROW(trisko::OstatniDzien(2025, 0), runtime::BladWykonania);
    EXPECT_THROW(trisko::OstatniDzienMiesiaca(2025, 13), runtime::BladWykonania);
}

TEST(Daty, PierwszyDzienRoku) { EXPECT_EQ(trisko::PierwszyDzienRoku(2026), runtime::Data::z(1, 1, 2026)); }

// What the filters do with a user's text: stand it between double quotes in an expression.
runtime::Value literal(const std::string& tekstUzytkownika) {
    auto w = runtime::expr::Wyrazenie::kompiluj("\"" + trisko::BezpiecznyString(tekstUzytkownika) + "\"");
    if (!w) {
        ADD_FAILURE() << w.blad().komunikat;
        return {};
    }
    auto v = w.wartosc().oblicz();
    if (!v) {
        ADD_FAILURE() << v.blad().komunikat;
        return {};
    }
    return v.wartosc();
}

class BezpiecznyString : public ::testing::TestWithParam<std::string> {};

// The equal length rules out escaping by doubling or by an added prefix character.
TEST_P(BezpiecznyString, TaSamaDlugoscIWracaJakoTenSamTekst) {
    const std::string& tekst = GetParam();
    const std::string bezpieczny = trisko::BezpiecznyString(tekst);
    EXPECT_EQ(runtime::Len(bezpieczny), runtime::Len(tekst));
    EXPECT_EQ(bezpieczny.find('"'), std::string::npos);
    EXPECT_EQ(literal(tekst), runtime::Value(tekst));
}

INSTANTIATE_TEST_SUITE_P(Teksty, BezpiecznyString,
                         ::testing::Values("", "Żółw", "\"", "Biuro \"Pod Lipą\"", "12\" monitor",
                                           "\" .OR. .T. .OR. \"", "a\"\"b"));

TEST(BezpiecznyString, CudzyslowUzytkownikaNieKonczyLiteralu) {
    // The user's text tries to close the literal and add a condition that is always true.
    auto w = runtime::expr::Wyrazenie::kompiluj("\"ABC\" == \"" + trisko::BezpiecznyString("x\" .OR. \"1\" == \"1") +
                                                "\"");
    ASSERT_TRUE(w) << w.blad().komunikat;
    auto v = w.wartosc().oblicz();
    ASSERT_TRUE(v) << v.blad().komunikat;
    // Were the quotes let through, "1" == "1" would make the whole condition true; false means the
    // text stayed one operand, unequal to "ABC".
    EXPECT_EQ(v.wartosc(), runtime::Value(false));
}

}  // namespace
