/*
 * Changes several public variables, resets them and checks the defaults and month names.
 */
#include <gtest/gtest.h>

#include "suite/runtime/Publiczne.h"

namespace {

TEST(Publiczne, ResetPrzywracaDomyslneINazwyMiesiecy) {
    // The reference is used again after the reset, which therefore has to restore this same object
    // in place.
    auto& p = runtime::pub();
    p.RokKsiegowy = 2024;
    p.Opcje.separatorDaty = '/';
    p.MiesiacE[1] = "x";
    p.TypDokumentu = runtime::Tablica{"BO"};
    runtime::resetujPubliczne();
    EXPECT_EQ(p.RokKsiegowy, 0);
    EXPECT_EQ(p.MiesiacKsiegowy, 1);
    EXPECT_EQ(p.Opcje.separatorDaty, '.');
    EXPECT_TRUE(p.TypDokumentu.empty());
    ASSERT_EQ(p.MiesiacE.size(), 12u);
    ASSERT_EQ(p.Miesiace.size(), 12u);
    EXPECT_EQ(p.MiesiacE[0], runtime::Value("Styczeń"));
    EXPECT_EQ(p.MiesiacE[9], runtime::Value("Październik"));
    EXPECT_EQ(p.Miesiace[11], runtime::Value("Grudzień"));
}

}  // namespace
