#pragma once
// The bytes of a data file as another tool writes it: any width and decimals in a descriptor, the
// records given as their raw bytes, the update date's year byte as that tool stores it.
#include <string>
#include <vector>

#include "tests/dbf/OpisStruktury.h"

namespace testy {

struct ObcaTabela {
    std::string opis;                  // as for struktura(): "NR C(3); N N(2,1)"
    std::vector<std::string> rekordy;  // each with its deleted flag, as long as the record
    unsigned char rokNaglowka = 121;
    unsigned char wersja = 0x03;

    std::string bajty() const {
        auto pola = struktura(opis);
        for (auto& p : pola)
            if (p.dlugosc == 0) p.dlugosc = p.typ == 'D' ? 8 : p.typ == 'M' ? 10 : 1;
        size_t dlugoscRekordu = 1;
        for (const auto& p : pola) dlugoscRekordu += static_cast<size_t>(p.dlugosc);
        const size_t dlugoscNaglowka = 32 + 32 * pola.size() + 1;
        std::string b(dlugoscNaglowka, '\0');
        auto u16 = [&](size_t gdzie, size_t v) {
            b[gdzie] = static_cast<char>(v & 0xFF);
            b[gdzie + 1] = static_cast<char>(v >> 8);
        };
        b[0] = static_cast<char>(wersja);
        b[1] = static_cast<char>(rokNaglowka);
        b[2] = 7;
        b[3] = 15;
        b[4] = static_cast<char>(rekordy.size());
        u16(8, dlugoscNaglowka);
        u16(10, dlugoscRekordu);
        b[29] = 0x64;
        for (size_t i = 0; i < pola.size(); ++i) {
            char* d = b.data() + 32 + 32 * i;
            pola[i].nazwa.copy(d, std::min<size_t>(pola[i].nazwa.size(), 11));
            d[11] = pola[i].typ;
            d[16] = static_cast<char>(pola[i].dlugosc);
            d[17] = static_cast<char>(pola[i].dziesietne);
        }
        b[dlugoscNaglowka - 1] = 0x0D;
        for (const auto& r : rekordy) b += r;
        b += '\x1a';
        return b;
    }
};

}  // namespace testy
