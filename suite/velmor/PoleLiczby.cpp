/*
 * Fixes the numeric base to ten digits, no decimals and no unit.
 */
#include "suite/velmor/PoleLiczby.h"

namespace velmor {

PoleLiczby::PoleLiczby(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : PoleNumeryczne(rodzic, pozycja, rozmiar, "", 10, 0) {}

}  // namespace velmor
