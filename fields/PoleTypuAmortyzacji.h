#pragma once
// The depreciation-method list of the value panel (its oRodzajAmortyzacji). It offers the first four
// captions of TypAmortyzacji, and everything that goes in or out of it is a method code 0 to 3, never a
// position in the list: code = position - 1.
#include <optional>

#include "suite/runtime/Value.h"
#include "suite/velmor/PoleZwijane.h"

class PoleTypuAmortyzacji : public velmor::PoleZwijane {
public:
    // The place and size of the closed box; the control reaches 160 pixels further down, where its
    // list opens, and keeps the box's top edge.
    PoleTypuAmortyzacji(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    static void initClass();

    // The items "Brak", "Liniowa", "Degresywna", "Jednorazowa", and code 1 chosen.
    PoleTypuAmortyzacji& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // The chosen method's code (the base's position less 1).
    runtime::Value PobierzDana() const override;
    runtime::Value pobierzDana() const { return PobierzDana(); }
    // Chooses the method of that code; passed on to the base unchecked.
    PoleTypuAmortyzacji& UstawDana(const runtime::Value& nKod, std::optional<bool> zDanych = std::nullopt) override;
    PoleTypuAmortyzacji& ustawDana(const runtime::Value& nKod) { return UstawDana(nKod); }
};
