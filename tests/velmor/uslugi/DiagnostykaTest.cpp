/*
 * Checks that Diagnostyka::raportujBlad shows an error's text as a critical message and returns to
 * the caller, and that an error with an empty text gets a general sentence instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/velmor/uslugi/Diagnostyka.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"

namespace {

TEST(Diagnostyka, TekstBleduPrzezBladKrytycznyIPowrot) {
    testy::SkryptowaneKomunikaty komunikaty;
    velmor::Diagnostyka::raportujBlad(runtime::BladWykonania("Nie można otworzyć zbioru DOKUMENT"));
    velmor::Diagnostyka::raportujBlad(runtime::BladWykonania(""));
    EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny),
              (std::vector<std::string>{"Nie można otworzyć zbioru DOKUMENT", "Wystąpił błąd wykonania."}));
}

}  // namespace
