/*
 * Builds the base button without a caption, with its picture alone.
 */
#include "suite/velmor/PrzyciskPola.h"

namespace velmor {

PrzyciskPola::PrzyciskPola(Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, int obrazek)
    : Przycisk(rodzic, pozycja, rozmiar, "", obrazek) {}

}  // namespace velmor
