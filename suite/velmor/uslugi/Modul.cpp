/*
 * Keeps a map from names to modules without owning them: init enters a module and its destructor
 * takes it out.
 */
#include "suite/velmor/uslugi/Modul.h"

#include <map>

namespace velmor {

namespace {

std::map<std::string, Modul*, std::less<>>& moduly() {
    static std::map<std::string, Modul*, std::less<>> m;
    return m;
}

// Withdraws the module's name unless another module has taken it since.
void wycofaj(const Modul* modul) {
    auto it = moduly().find(modul->nazwa());
    if (it != moduly().end() && it->second == modul) moduly().erase(it);
}

}  // namespace

Modul::~Modul() { wycofaj(this); }

void Modul::initClass() {}

void Modul::init(std::string_view nazwa) {
    // The old name goes before nazwa_ changes, since wycofaj looks the entry up by it; otherwise a
    // renamed module would stay under both.
    wycofaj(this);
    nazwa_ = nazwa;
    moduly()[nazwa_] = this;
}

Modul* Modul::znajdz(std::string_view nazwa) {
    auto it = moduly().find(nazwa);
    return it == moduly().end() ? nullptr : it->second;
}

}  // namespace velmor
