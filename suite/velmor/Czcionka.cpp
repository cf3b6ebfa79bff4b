/*
 * Builds a font, storing a missing face name as an empty string.
 */
#include "suite/velmor/Czcionka.h"

namespace velmor {

Czcionka Czcionka::stworz(std::optional<std::string> kroj, double rozmiar) {
    return Czcionka(kroj.value_or(""), rozmiar);
}

}  // namespace velmor
