// Month keys and month names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "suite/runtime/Publiczne.h"

namespace {

// One row: a month, an optional year and the expected key. A row without a year relies on the
// accounting year that SetUp puts in the shared public variables.
struct Klucz {
    int miesiac;
    std::optional<int> rok;
    const char* klucz;
};

class KluczMiesiaca : public ::testing::TestWithParam<Klucz> {
protected:
    // The accounting year must be set before the call, as {3, no year} becomes "202403" only
    // through it. TearDown resets the shared state for the tests that follow.
    void SetUp() override {
        runtime::resetujPubliczne();
        runtime::pub().RokKsiegowy = 2024;
    }
    void TearDown() override { runtime::resetujPubliczne(); }
};

TEST_P(KluczMiesiaca, Klucz) {
    const Klucz& k = GetParam();
    EXPECT_EQ(FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(k.miesiac, k.rok), k.klucz);
}

// Months past 12 run on into later years: month 25 of 2024 is two years and one month on, hence
// "202601". Year 999 is padded to "0999" so that keys keep their width, and a month below 1 gives
// an empty key.
INSTANTIATE_TEST_SUITE_P(Miesiace, KluczMiesiaca,
                         ::testing::Values(Klucz{3, std::nullopt, "202403"}, Klucz{12, 2024, "202412"},
                                           Klucz{13, 2024, "202501"}, Klucz{14, 2024, "202502"},
                                           Klucz{24, 2024, "202512"}, Klucz{25, 2024, "202601"},
                                           Klucz{1, 999, "099901"}, Klucz{0, 2024, ""}, Klucz{-1, 2024, ""}));

// Keys compare as text in calendar order, across the turn of a year too.
TEST(KluczeMiesiecy, PorownanieTekstoweWKolejnosciKalendarza) {
    // Each key is compared with the one before it, so the 36 months from January 2023 to December
    // 2025 cross two turns of the year.
    std::string poprzedni = FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(1, 2023);
    for (int m = 2; m <= 36; ++m) {
        std::string klucz = FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(m, 2023);
        EXPECT_LT(poprzedni, klucz) << m;
        poprzedni = klucz;
    }
    EXPECT_LT(FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(12, 2024),
              FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(1, 2025));
}

TEST(NazwaMiesiaca, NazwaZMiesiacaEIRok) {
    runtime::resetujPubliczne();
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji("202403"), "Marzec 2024");
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji("202412"), "Grudzień 2024");
    // The month is held within 1 to 12.
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji("202400"), "Styczeń 2024");
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji("202413"), "Grudzień 2024");
    // An overlong month part must end at 12 as well, without failing on the large number.
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji("2024999999999999"), "Grudzień 2024");
    // An empty key still gives a name: January, the separating space and no year.
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(""), "Styczeń ");
    // The first four characters are the year, trimmed to "24"; the rest, "07", is July.
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(" 24 07"), "Lipiec 24");
    // The names are the host's.
    runtime::pub().MiesiacE[1] = "luty";
    EXPECT_EQ(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji("202502"), "luty 2025");
    // The changed February name lives in shared state and would otherwise reach later tests.
    runtime::resetujPubliczne();
}

}  // namespace
