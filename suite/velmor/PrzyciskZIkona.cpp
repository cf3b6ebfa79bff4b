/*
 * Requires an icon number where the base takes it as optional, then forwards everything.
 */
#include "suite/velmor/PrzyciskZIkona.h"

namespace velmor {

PrzyciskZIkona::PrzyciskZIkona(Kontrolka* rodzic, std::optional<Punkt> pozycja, Rozmiar rozmiar, const std::string& caption, int ikona)
    : Przycisk(rodzic, pozycja, rozmiar, caption, ikona) {}

}  // namespace velmor
