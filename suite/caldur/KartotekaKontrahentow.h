#pragma once
// The suite's card file of counterparties: the table KONTRAH of the data root, one card per short name.
#include <string>
#include <vector>

#include "suite/runtime/Blad.h"

namespace caldur {

struct Kontrahent {
    std::string nazwaSkr;  // the key, as the module stores it in NAZWA_SKR
    std::string nazwa;
    std::string adres;
    std::string nip;
};

class KartotekaKontrahentow {
public:
    static constexpr const char* Tabela = "KONTRAH";

    // Every card in the order of short names, texts without trailing blanks; none while the file does
    // not exist yet.
    static std::vector<Kontrahent> wszystkie();
    // Adds a card, making the file on the first one. Refused with a message for the user: an empty
    // short name, or one that another card already has.
    static runtime::Status dodaj(const Kontrahent& kontrahent);
};

}  // namespace caldur
