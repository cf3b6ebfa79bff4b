#pragma once
// A button that shows a picture of the suite's numbers only (117: the list of a field).

#include "suite/velmor/Przycisk.h"

namespace velmor {

class PrzyciskGraficzny : public Przycisk {
public:
    PrzyciskGraficzny(Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, int obrazek);
};

}  // namespace velmor
