#include "fields/PoleTypuAmortyzacji.h"

#include "core/PublikowanaNazwa.h"
#include "suite/runtime/Publiczne.h"

namespace {

// The opened list below the closed box.
constexpr double WysokoscListy = 160;
// "Proporcjonalna" (code 4) is never offered.
constexpr size_t LiczbaPozycji = 4;

}  // namespace

PoleTypuAmortyzacji::PoleTypuAmortyzacji(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar)
    : velmor::PoleZwijane(rodzic, velmor::Punkt(pozycja.x, pozycja.y - WysokoscListy),
                          velmor::Rozmiar(rozmiar.szerokosc, rozmiar.wysokosc + WysokoscListy)) {}

void PoleTypuAmortyzacji::initClass() {}

PoleTypuAmortyzacji& PoleTypuAmortyzacji::create(std::optional<velmor::Pomoc> pomoc) {
    velmor::PoleZwijane::create(std::move(pomoc));
    // 1-based, as the module object declares the list; a missing element raises the runtime's error.
    const runtime::Value typy(runtime::pub().TypAmortyzacji);
    for (size_t i = 1; i <= LiczbaPozycji; ++i) addItem(typy[i].tekst());
    UstawDana(1);
    return *this;
}

runtime::Value PoleTypuAmortyzacji::PobierzDana() const { return velmor::PoleZwijane::PobierzDana().liczba() - 1; }

PoleTypuAmortyzacji& PoleTypuAmortyzacji::UstawDana(const runtime::Value& nKod, std::optional<bool> zDanych) {
    velmor::PoleZwijane::UstawDana(nKod.isLiczba() ? runtime::Value(nKod.liczba() + 1) : nKod, zDanych);
    return *this;
}

namespace {

const PublikowanaNazwa publikacja("PoleTypuAmortyzacji", PublikowanaNazwa::pole<PoleTypuAmortyzacji>());

}  // namespace
