#pragma once
// A number field. Until Ustaw: 10 digits, no decimals, no negative numbers.
#include <optional>

#include "suite/velmor/PoleNumeryczne.h"

namespace velmor {

class PoleLiczby : public PoleNumeryczne {
public:
    PoleLiczby(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar);
};

}  // namespace velmor
