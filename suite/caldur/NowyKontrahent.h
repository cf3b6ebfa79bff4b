#pragma once
// The dialog that adds a card to the counterparty file: short name, name, address and NIP. "Zapisz"
// adds the card and closes; a card the file refuses is explained and the dialog keeps what was typed.
#include <functional>
#include <string>

#include "suite/velmor/OknoModalne.h"

namespace velmor {
class PoleTekstowe;
class PrzyciskZIkona;
}  // namespace velmor

namespace caldur {

class NowyKontrahent : public velmor::OknoModalne {
public:
    // dodano receives the short name of the card added.
    explicit NowyKontrahent(std::function<void(const std::string&)> dodano);

    velmor::PoleTekstowe* oNazwaSkr;
    velmor::PoleTekstowe* oNazwa;
    velmor::PoleTekstowe* oAdres;
    velmor::PoleTekstowe* oNip;
    velmor::PrzyciskZIkona* oZapisz;
    velmor::PrzyciskZIkona* oAnuluj;

private:
    void zapisz();

    std::function<void(const std::string&)> dodano_;
};

}  // namespace caldur
