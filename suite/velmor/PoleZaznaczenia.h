#pragma once
// A tick box with a caption, sized to it. selected runs when the user clicks the box, with the new
// state; bZmiana runs too, as for every control.
#include <functional>
#include <string>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleZaznaczenia : public KontrolkaWartosci {
public:
    PoleZaznaczenia(Kontrolka* rodzic, Punkt pozycja, std::string caption);

    PoleZaznaczenia& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // A logical; NIL clears the box.
    PoleZaznaczenia& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;

    std::function<void(bool zaznaczone)> selected;
};

}  // namespace velmor
