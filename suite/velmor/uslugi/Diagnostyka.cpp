/*
 * Passes an exception's text to BladKrytyczny, or a general message when that text is empty.
 */
#include "suite/velmor/uslugi/Diagnostyka.h"

#include <string_view>

#include "suite/trisko/Komunikaty.h"

namespace velmor {

void Diagnostyka::raportujBlad(const std::exception& blad) {
    std::string_view tekst = blad.what();
    trisko::BladKrytyczny(tekst.empty() ? std::string_view("Wystąpił błąd wykonania.") : tekst);
}

}  // namespace velmor
