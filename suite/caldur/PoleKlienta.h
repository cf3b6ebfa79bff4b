#pragma once
// The counterparty field: a text field of the counterparty's short name, as the module stores it in
// NAZWA_SKR (C 40), with a button that opens the picker over the suite's counterparty cards, where the
// user may also add a card. A name typed by hand is taken as it is: the field checks nothing.
#include <memory>
#include <optional>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {
class PoleTekstowe;
class PrzyciskPola;
}  // namespace velmor

namespace caldur {

class WyborKontrahenta;

class PoleKlienta : public velmor::KontrolkaWartosci {
public:
    static constexpr int Dlugosc = 40;

    // The button takes the right end of the rectangle.
    PoleKlienta(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);
    ~PoleKlienta() override;

    PoleKlienta& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // A short name; NIL empties the field.
    PoleKlienta& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    // The short name padded with blanks to Dlugosc.
    runtime::Value PobierzDana() const override;
    PoleKlienta& enable() override;
    PoleKlienta& disable() override;

    // Opens the picker, as the button does; the card the user picks becomes the field's value, an edit
    // by the user.
    void wybierz();
    // The picker while it is open, else null.
    WyborKontrahenta* wyborKontrahenta() const;

    velmor::PoleTekstowe* oNazwaSkr;
    velmor::PrzyciskPola* oWybierz;

private:
    std::unique_ptr<WyborKontrahenta> wybor_;
};

}  // namespace caldur
