#pragma once
// A chooser of months: a button of its own size that opens the twelve months to tick. The value is a
// mask of 12 characters, "T" for a chosen month and "N" for the others. wybranoMiesiace runs after
// the user confirmed a choice. Complete after new.
#include <functional>
#include <string>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PrzyciskMiesiecy : public KontrolkaWartosci {
public:
    PrzyciskMiesiecy(Kontrolka* rodzic, Punkt pozycja);

    // A mask (positions beyond it and other characters than "T" are not chosen), or a logical: every
    // month or none.
    PrzyciskMiesiecy& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;

    std::function<void()> wybranoMiesiace;

private:
    void wybierz();
    std::string maska_ = std::string(12, 'N');
};

}  // namespace velmor
