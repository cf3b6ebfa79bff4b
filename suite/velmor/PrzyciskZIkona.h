#pragma once
// A button with a caption and an icon of the suite's numbers (9 OK, 24 Anuluj, ...). No position: {0, 0}, for a window that places it.
#include <optional>
#include <string>

#include "suite/velmor/Przycisk.h"

namespace velmor {

class PrzyciskZIkona : public Przycisk {
public:
    PrzyciskZIkona(Kontrolka* rodzic, std::optional<Punkt> pozycja, Rozmiar rozmiar, const std::string& caption, int ikona);
};

}  // namespace velmor
