/*
 * Checks that KontrolaUzytkownikow::dostep() refuses an option only when it is listed in
 * zabronioneOpcje.
 */
#include <gtest/gtest.h>

#include "suite/runtime/Publiczne.h"
#include "suite/velmor/uslugi/KontrolaUzytkownikow.h"

namespace {

using velmor::KontrolaUzytkownikow;

const char* const kNaliczanie = "Otworzenie okna \"Naliczanie amortyzacji\"";
const char* const kBilans = "Otworzenie okna \"Bilans otwarcia na następny rok podatkowy\"";

class Uprawnienia : public ::testing::Test {
protected:
    // The list lives in process-wide state, so it is reset before and after each test.
    void SetUp() override { runtime::resetujPubliczne(); }
    void TearDown() override { runtime::resetujPubliczne(); }
};

TEST_F(Uprawnienia, BezUstawionychPrawWszystkoDozwolone) {
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(kNaliczanie));
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(kBilans));
}

TEST_F(Uprawnienia, ZabronioneOpcjeBezWzgleduNaWielkoscLiterIBlanki) {
    runtime::pub().host.zabronioneOpcje = {" OTWORZENIE OKNA \"BILANS OTWARCIA NA NASTĘPNY ROK PODATKOWY\" "};
    EXPECT_FALSE(KontrolaUzytkownikow::dostep(kBilans));
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(kNaliczanie));
    // The whole text has to match: the beginning of a forbidden option stays allowed, while letter
    // case and outer blanks do not matter.
    EXPECT_TRUE(KontrolaUzytkownikow::dostep("Otworzenie okna \"Bilans otwarcia\""));
}

}  // namespace
