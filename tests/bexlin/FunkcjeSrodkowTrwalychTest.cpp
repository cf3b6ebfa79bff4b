/*
 * Checks document keys by the order and prefix matching of their sort keys, not by their raw text.
 * A key built without a serial has to be the beginning of the keys of its series, and keys have to
 * rise with the serial. The parameterised tests run with the 2025 numbering setting at 0 and at 1,
 * and only at 1 does the month separate series. That setting lives in shared runtime state, so the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "suite/bexlin/FunkcjeSrodkowTrwalych.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Kolacja.h"
#include "suite/runtime/Publiczne.h"

namespace {

using F = bexlin::FunkcjeSrodkowTrwalych;

// The index compares keys by their sort keys, and a seek of a key's beginning matches a prefix of them.
bool zaczynaSie(const std::string& klucz, const std::string& poczatek) {
    const std::string k = runtime::kluczSortowania(klucz);
    const std::string p = runtime::kluczSortowania(poczatek);
    // A key shorter than the beginning gives a nonzero compare, so it counts as no match.
    return k.compare(0, p.size(), p) == 0;
}

bool przed(const std::string& a, const std::string& b) {
    return runtime::kluczSortowania(a) < runtime::kluczSortowania(b);
}

struct Seria {
    int rok;
    const char* symbol;
    int miesiac;
};

class KluczDokumentu : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        runtime::resetujPubliczne();
        // Set after the reset, which would otherwise wipe it.
        runtime::pub().RokKsiegowy = 2025;
        runtime::pub().host.preferowanaNumeracjaRoku[2025] = GetParam();
    }
    void TearDown() override { runtime::resetujPubliczne(); }
    bool miesieczna() const { return GetParam() != 0; }
};

TEST_P(KluczDokumentu, PoczatekSeriiMajaWszystkieJejNumeryIZadenInny) {
    const std::string seria = F::kluczDokumentu(2025, "OT", 3, std::nullopt);
    for (int numer : {0, 1, 9, 10, 99999, 123456789}) {
        EXPECT_TRUE(zaczynaSie(F::kluczDokumentu(2025, "OT", 3, numer), seria)) << numer;
    }
    // "O" and "" are the symbols that could run into "OT" if a short symbol were not kept apart.
    for (Seria inna : {Seria{2024, "OT", 3}, Seria{2025, "BO", 3}, Seria{2025, "O", 3}, Seria{2025, "", 3},
                       Seria{2026, "OT", 3}}) {
        EXPECT_FALSE(zaczynaSie(F::kluczDokumentu(inna.rok, inna.symbol, inna.miesiac, 1), seria))
            << inna.rok << inna.symbol << inna.miesiac;
    }
    // Another month is another series only where the serials restart every month.
    EXPECT_EQ(zaczynaSie(F::kluczDokumentu(2025, "OT", 4, 1), seria), !miesieczna());
    EXPECT_EQ(zaczynaSie(F::kluczDokumentu(2025, "OT", 12, 1), seria), !miesieczna());
}

TEST_P(KluczDokumentu, KluczeSeriiRosnaZNumerem) {
    int poprzedni = 1;
    // The steps 9 to 10 and 9999 to 10000 add a digit; as bare text "10" would sort before "9".
    for (int numer : {2, 9, 10, 11, 100, 9999, 10000, 2147483647}) {
        EXPECT_TRUE(przed(F::kluczDokumentu(2025, "OT", 3, poprzedni), F::kluczDokumentu(2025, "OT", 3, numer)))
            << poprzedni << " < " << numer;
        poprzedni = numer;
    }
}

TEST_P(KluczDokumentu, KluczRekorduToKluczCzesciJegoNumeru) {
    runtime::pub().host.formatNumeracji[2025] = "NNNN/MM/RRRR";
    const std::string oczekiwany = F::kluczDokumentu(2025, "OT", 3, 5);
    EXPECT_EQ(F::kluczRekordu("OT", "0005/03/2025"), oczekiwany);
    EXPECT_EQ(F::kluczRekordu("OT", "0005/03/2025                  "), oczekiwany);  // padded fields
    // Text that does not fit the format still gets a key in its symbol's series for 2025, under
    // month 0.
    EXPECT_TRUE(zaczynaSie(F::kluczRekordu("OT", "Faktura 7"), F::kluczDokumentu(2025, "OT", 0, std::nullopt)));
}

INSTANTIATE_TEST_SUITE_P(Numeracja, KluczDokumentu, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "CoMiesiac" : "PrzezRok"; });

TEST(FunkcjeSrodkowTrwalych, SymbolDluzszyNizDwaZnakiJestBledem) {
    EXPECT_THROW(F::kluczDokumentu(2025, "OTX", 3, 1), runtime::BladWykonania);
    EXPECT_NO_THROW(F::kluczDokumentu(2025, "OT   ", 3, 1));  // a padded field
}

}  // namespace
