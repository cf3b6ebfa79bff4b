// The hold on the data root: exclusive for a single-user installation, shared among the stations of a
// multi-user one. Two holders in one process behave as two processes do (each opens the file itself).
#include "app/BlokadaKorzenia.h"

#include <gtest/gtest.h>

#include "tests/support/TymczasowyKatalog.h"

namespace {

struct Para {
    bool pierwszyWylacznie;
    bool drugiWylacznie;
    bool drugiWpuszczony;
};

class BlokadaKorzeniaTest : public ::testing::TestWithParam<Para> {};

TEST_P(BlokadaKorzeniaTest, DrugiProgramWedlugRodzajuObu) {
    testy::TymczasowyKatalog katalog;
    BlokadaKorzenia pierwszy, drugi;
    ASSERT_TRUE(pierwszy.zajmij(katalog.sciezka(), GetParam().pierwszyWylacznie));
    auto s = drugi.zajmij(katalog.sciezka(), GetParam().drugiWylacznie);
    EXPECT_EQ(s.ok(), GetParam().drugiWpuszczony) << (s ? "" : s.blad().komunikat);
    if (!s) {
        EXPECT_NE(s.blad().komunikat.find(katalog.sciezka().string()), std::string::npos);
    }
    // The first one gone, the second gets in whatever its kind.
    pierwszy.zwolnij();
    EXPECT_TRUE(drugi.zajmij(katalog.sciezka(), GetParam().drugiWylacznie));
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, BlokadaKorzeniaTest,
                         ::testing::Values(Para{true, true, false}, Para{true, false, false}, Para{false, true, false},
                                           Para{false, false, true}));

TEST(BlokadaKorzenia, BrakKataloguToKomunikat) {
    testy::TymczasowyKatalog katalog;
    BlokadaKorzenia b;
    auto s = b.zajmij(katalog.sciezka() / "brak", true);
    ASSERT_FALSE(s);
    EXPECT_NE(s.blad().komunikat.find("ST.LCK"), std::string::npos);
}

}  // namespace
