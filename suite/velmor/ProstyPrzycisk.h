#pragma once
// A plain button with a caption.
#include <optional>
#include <string>

#include "suite/velmor/Przycisk.h"

namespace velmor {

class ProstyPrzycisk : public Przycisk {
public:
    ProstyPrzycisk(Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, const std::string& caption);
};

}  // namespace velmor
