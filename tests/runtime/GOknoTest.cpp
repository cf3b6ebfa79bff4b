/*
 * Checks that GOkno() throws when no window manager is present and otherwise reaches the fake.
 */
#include <gtest/gtest.h>

#include "suite/runtime/Blad.h"
#include "suite/runtime/GOkno.h"
#include "tests/support/FakeGOkno.h"

namespace {

TEST(GOkno, BezMenedzeraToBladProgramisty) { EXPECT_THROW(runtime::GOkno(), runtime::BladWykonania); }

TEST(GOkno, AtrapaLiczyOknaIZamkniecia) {
    {
        testy::FakeGOkno okna(3);
        EXPECT_EQ(runtime::GOkno().IloscOkien(), 3);
        runtime::GOkno().ZamknijOkna();
        EXPECT_EQ(runtime::GOkno().IloscOkien(), 0);
        EXPECT_EQ(okna.zamkniecia, 1);
    }
    // Leaving the block destroyed the fake, so the call throws again.
    EXPECT_THROW(runtime::GOkno(), runtime::BladWykonania);
}

}  // namespace
