#pragma once
// A drop-down list. Its rectangle takes in the opened list: the closed box stands at the top of it,
// with the box's own height. The value is the 1-based position of the chosen item, 0 when none is.
#include <functional>
#include <optional>
#include <string>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleZwijane : public KontrolkaWartosci {
public:
    PoleZwijane(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar);

    PoleZwijane& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    PoleZwijane& addItem(const std::string& caption);
    PoleZwijane& clear();
    int numItems() const;
    // A position outside the items chooses none.
    PoleZwijane& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;
    std::string pobierzZawartosc() const;  // the chosen item's text, "" when none is chosen

    // The user picked an item (also the one already chosen).
    std::function<void()> itemSelected;

protected:
    double wysokoscNaEkranie() const override;
};

}  // namespace velmor
