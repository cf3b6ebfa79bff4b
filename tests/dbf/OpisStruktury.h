#pragma once
// A table structure from a short text: "NR_INWEN C(20); WART N(12,2); DATA D; JEST L; UWAGI M".
#include <sstream>
#include <string>
#include <vector>

#include "suite/dbf/Pole.h"

namespace testy {

inline std::vector<dbf::Pole> struktura(const std::string& opis) {
    std::vector<dbf::Pole> pola;
    std::stringstream s(opis);
    std::string wpis;
    while (std::getline(s, wpis, ';')) {
        std::stringstream w(wpis);
        dbf::Pole p;
        std::string typ;
        w >> p.nazwa >> typ;
        p.typ = typ.at(0);
        if (auto nawias = typ.find('('); nawias != std::string::npos) {
            p.dlugosc = std::stoi(typ.substr(nawias + 1));
            if (auto przecinek = typ.find(','); przecinek != std::string::npos)
                p.dziesietne = std::stoi(typ.substr(przecinek + 1));
        }
        pola.push_back(p);
    }
    return pola;
}

}  // namespace testy
