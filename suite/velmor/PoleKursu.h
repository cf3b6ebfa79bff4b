#pragma once
// A currency rate for the day of a linked date control, with the identifier and the date of the rate
// table it comes from. Rates are read from the table of exchange rates KURSY in the data root (date,
// currency, rate, table identifier). When it holds no rate for the day, the field says so and the user
// types the rate, which the field offers to keep in that table when the field loses the focus.
#include <memory>
#include <optional>
#include <string>

#include "suite/runtime/Data.h"
#include "suite/velmor/PoleNumeryczne.h"

namespace velmor {

class PoleKursu : public PoleNumeryczne {
public:
    static constexpr const char* TabelaKursow = "KURSY";

    // The date control answers PobierzDana with a date. Until Ustaw: 5 digits and 4 decimals, what the
    // tables' rate fields hold.
    PoleKursu(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar, std::string waluta,
              KontrolkaWartosci* data);
    ~PoleKursu() override;

    // The rate valid on the linked control's date: the latest of the currency dated on or before it,
    // with its table's identifier and date. True when one was found; otherwise the field keeps what it
    // holds and says so.
    bool pobierzZDanegoDnia();
    PoleKursu& UstawTabele(std::string tabela);
    std::string pobierzTabele() const;
    PoleKursu& UstawDateTabeli(runtime::Data data);
    runtime::Data pobierzDateTabeli() const;

    // The base's slot, then, for a rate the user typed where the table had none, the offer to keep it.
    void killInputFocus() override;

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
};

}  // namespace velmor
