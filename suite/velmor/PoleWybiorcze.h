#pragma once
// A text field that takes only the given characters.
#include <optional>
#include <string>

#include "suite/velmor/PoleTekstowe.h"

namespace velmor {

class PoleWybiorcze : public PoleTekstowe {
public:
    PoleWybiorcze(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                  std::optional<int> dlugosc, std::string dozwolone);

protected:
    bool dozwolonyZnak(char32_t znak) const override;

private:
    std::u32string dozwolone_;
};

}  // namespace velmor
