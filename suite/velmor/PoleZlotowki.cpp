/*
 * Adds nothing to PoleNumeryczne but its starting settings; a missing unit is passed on as an
 * empty text.
 */
#include "suite/velmor/PoleZlotowki.h"

namespace velmor {

PoleZlotowki::PoleZlotowki(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                           std::optional<std::string> jednostka)
    : PoleNumeryczne(rodzic, pozycja, rozmiar, jednostka.value_or(""), 10, 2, true) {}

}  // namespace velmor
