#pragma once
// An amount field, with an optional unit after it (such as "%"), shown as "1 234 567,89". Until Ustaw:
// 10 digits, 2 decimals, no negative amounts.
#include <optional>
#include <string>

#include "suite/velmor/PoleNumeryczne.h"

namespace velmor {

class PoleZlotowki : public PoleNumeryczne {
public:
    PoleZlotowki(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                 std::optional<std::string> jednostka = std::nullopt);
};

}  // namespace velmor
