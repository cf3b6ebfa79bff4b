/*
 * Passes an empty caption to the base, so only the picture shows.
 */
#include "suite/velmor/PrzyciskGraficzny.h"

namespace velmor {

PrzyciskGraficzny::PrzyciskGraficzny(Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, int obrazek)
    : Przycisk(rodzic, pozycja, rozmiar, "", obrazek) {}

}  // namespace velmor
