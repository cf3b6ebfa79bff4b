#pragma once
// A date field: its day, month and year are parts of their own (Pole(1) to Pole(3)), which disable
// and enable switch one by one, so that a window can disable the field and enable a part again. A new
// field shows today.
#include <array>
#include <optional>

#include "suite/velmor/CzescDaty.h"
#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleDaty : public KontrolkaWartosci {
public:
    PoleDaty(Kontrolka* rodzic, Punkt pozycja);

    PoleDaty& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // A date; NIL or the empty date empties the parts.
    PoleDaty& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    // The date of the parts; the empty date when they do not make one.
    runtime::Value PobierzDana() const override;
    // The parts typed make no date: one of them empty, a year of fewer than four digits, or a day the
    // month does not have. Empty parts all through are no error.
    std::optional<std::string> bladWartosci() const override;
    bool edytowalna() const override;  // one of the parts is enabled
    PoleDaty& enable() override;
    PoleDaty& disable() override;

    CzescDaty& Pole(int n);  // 1 day, 2 month, 3 year

private:
    friend class CzescDaty;
    std::array<CzescDaty*, 3> czesci_;
};

}  // namespace velmor
