/*
 * Narrows the text field to a set of characters, held as UTF-32 so that each is one unit to look
 * up; an empty set refuses every character.
 */
#include "suite/velmor/PoleWybiorcze.h"

#include "suite/runtime/Tekst.h"

namespace velmor {

PoleWybiorcze::PoleWybiorcze(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                             std::optional<int> dlugosc, std::string dozwolone)
    : PoleTekstowe(rodzic, pozycja, rozmiar, dlugosc), dozwolone_(runtime::doU32(dozwolone)) {}

bool PoleWybiorcze::dozwolonyZnak(char32_t znak) const { return dozwolone_.find(znak) != std::u32string::npos; }

}  // namespace velmor
