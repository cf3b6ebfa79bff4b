// The plan and the annual table are built with their progress window up, the rest of the program
// handling its events meanwhile and the user's input held.
#include <gtest/gtest.h>

#include <string>

#include "suite/runtime/Rejestr.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/OknoPostepu.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/PostepWTrakcie.h"

namespace {

class PostepBudowy : public testy::PlanAmortyzacjiSrodowisko, public ::testing::WithParamInterface<const char*> {};

TEST_P(PostepBudowy, ZdarzeniaObsluzoneGdyPostepWidoczny) {
    for (int i = 1; i <= 20; ++i) srodek("ST/" + std::to_string(i));
    testy::PostepWTrakcie wTrakcie;
    auto widok = std::dynamic_pointer_cast<velmor::Okno>(runtime::rejestr().utworz(GetParam()));
    ASSERT_TRUE(widok);
    EXPECT_TRUE(wTrakcie.obsluzonePodczasPostepu);
    EXPECT_TRUE(wTrakcie.modalny);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(widok->otwarte());
    EXPECT_TRUE(okna<velmor::OknoPostepu>().empty());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    widok->destroy();
}

INSTANTIATE_TEST_SUITE_P(Zestawienia, PostepBudowy, ::testing::Values("PlanPlanAmortyzacji", "PlanTabelaAmortyzacyjna"));

}  // namespace
