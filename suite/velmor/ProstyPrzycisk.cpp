/*
 * Passes its arguments on to Przycisk with the last, optional one left empty.
 */
#include "suite/velmor/ProstyPrzycisk.h"

namespace velmor {

ProstyPrzycisk::ProstyPrzycisk(Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, const std::string& caption)
    : Przycisk(rodzic, pozycja, rozmiar, caption, std::nullopt) {}

}  // namespace velmor
