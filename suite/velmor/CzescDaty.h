#pragma once
// A part of a date field (day, month or year): digits only; PobierzDana gives its number (0 when empty).
#include "suite/velmor/PoleWybiorcze.h"

namespace velmor {

class PoleDaty;

class CzescDaty : public PoleWybiorcze {
public:
    CzescDaty(PoleDaty& pole, Punkt pozycja, Rozmiar rozmiar, int dlugosc);

    CzescDaty& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;

protected:
    void zmianaUzytkownika() override;

private:
    PoleDaty& pole_;
};

}  // namespace velmor
