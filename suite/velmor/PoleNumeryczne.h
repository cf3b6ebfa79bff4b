#pragma once
// The base of the number and amount fields: a number with a given count of digits before the point
// and of decimals, negative or not. Typing beyond them is refused; a comma and a point are both taken
// for the decimal sign. The field shows its number with a decimal comma ("1234,50"; an amount field
// "1 234,50"), again so once the user leaves it. The value is rounded to the decimals with the
// runtime's rounding routine. The field is never narrower than the widest number its digits and decimals
// allow (with its unit, without a sign) needs in its font: it grows to the right when created or set up
// again.
#include <memory>
#include <optional>
#include <string>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleNumeryczne : public KontrolkaWartosci {
public:
    ~PoleNumeryczne() override;

    // Ustaw(3, 2) holds up to 999.99.
    PoleNumeryczne& Ustaw(int cyfry, int dziesietne, bool ujemne = false);
    PoleNumeryczne& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // A size given is the least width, grown as create does.
    Kontrolka& setPosAndSize(Punkt pozycja, std::optional<Rozmiar> rozmiar, bool odswiez = true) override;
    // A number; NIL shows 0.
    PoleNumeryczne& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;  // 0 for an empty field

protected:
    // An empty unit shows none; with tysiace the thousands show separated by blanks.
    PoleNumeryczne(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                   const std::string& jednostka, int cyfry, int dziesietne, bool tysiace = false);

private:
    void dopasujSzerokosc();

    struct Stan;
    std::unique_ptr<Stan> stan_;
};

}  // namespace velmor
