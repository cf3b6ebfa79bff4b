#pragma once
// A window's drawing area: the client area, parent of the window's controls, as large as the window.
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Okno;

class ObszarRysowania : public Kontrolka {
public:
    ObszarRysowania(Okno& okno, Rozmiar rozmiar);
};

}  // namespace velmor
