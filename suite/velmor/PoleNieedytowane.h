#pragma once
// A framed field that cannot be typed into: it shows its value, is the parent of whatever a class
// puts inside it, and looks focused between setInputFocus and killInputFocus. It has no keyboard focus
// of its own and is no tab stop.
#include <optional>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleNieedytowane : public KontrolkaWartosci {
public:
    PoleNieedytowane(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar);

    PoleNieedytowane& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // Any value; it shows as text.
    PoleNieedytowane& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;
    void setInputFocus() override;
    void killInputFocus() override;

private:
    runtime::Value wartosc_;
};

}  // namespace velmor
