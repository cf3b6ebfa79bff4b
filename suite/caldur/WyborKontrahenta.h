#pragma once
// The picker over the counterparty cards: a list of the cards by short name, narrowed as the user types
// (short name or name), "Wybierz" (also Enter or a double click on a card), "Dodaj" for a new card,
// which the list then shows chosen, and "Anuluj".
#include <functional>
#include <memory>
#include <string>

#include "suite/velmor/OknoModalne.h"

namespace velmor {
class Przegladarka;
class PrzyciskZIkona;
}  // namespace velmor

namespace caldur {

class NowyKontrahent;

class WyborKontrahenta : public velmor::OknoModalne {
public:
    // The card of that short name is chosen in the list, if there is one. wybrano receives the short
    // name the user picks, after the picker has closed.
    WyborKontrahenta(const std::string& cNazwaSkr, std::function<void(const std::string&)> wybrano);
    ~WyborKontrahenta() override;

    // The short name of the card chosen in the list; empty when none is.
    std::string zaznaczony() const;
    // The dialog of a new card while it is open, else null.
    NowyKontrahent* nowyKontrahent() const;

    velmor::Przegladarka* oLista;
    velmor::PrzyciskZIkona* oWybierz;
    velmor::PrzyciskZIkona* oDodaj;
    velmor::PrzyciskZIkona* oAnuluj;

private:
    void wczytaj(const std::string& nazwaSkr);
    void wybierz();
    void dodaj();

    std::function<void(const std::string&)> wybrano_;
    std::unique_ptr<NowyKontrahent> nowy_;
};

}  // namespace caldur
