#pragma once
// A frame: a container with a border, parent of labels, fields and buttons; complete after new.
#include <optional>

#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Ramka : public Kontrolka {
public:
    Ramka(Kontrolka* rodzic, std::optional<Punkt> pozycja, Rozmiar rozmiar);
};

}  // namespace velmor
