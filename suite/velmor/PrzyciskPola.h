#pragma once
// A small picture button inside a field (40: the numbering menu).

#include "suite/velmor/Przycisk.h"

namespace velmor {

class PrzyciskPola : public Przycisk {
public:
    PrzyciskPola(Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, int obrazek);
};

}  // namespace velmor
