/*
 * Ties one digits-only part of a date to the field that owns it. A value set by code and an edit
 * by the user both go through the base class first, so the owner is told once the part has been
 * updated.
 */
#include "suite/velmor/CzescDaty.h"

#include "suite/runtime/Tekst.h"
#include "suite/velmor/PoleDaty.h"

namespace velmor {

CzescDaty::CzescDaty(PoleDaty& pole, Punkt pozycja, Rozmiar rozmiar, int dlugosc)
    : PoleWybiorcze(&pole, pozycja, rozmiar, dlugosc, "0123456789"), pole_(pole) {
    align(DoPrawej);
}

CzescDaty& CzescDaty::UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych) {
    // Numbers are padded with zeros to the buffer's length, so 5 in a two-character part becomes
    // "05"; other values pass unchanged.
    PoleWybiorcze::UstawDana(wartosc.isLiczba() ? runtime::Value(runtime::StrZero(wartosc.liczba(), bufferLength())) : wartosc,
                             zDanych);
    pole_.zapamietajWartosc();
    return *this;
}

runtime::Value CzescDaty::PobierzDana() const { return runtime::Val(editBuffer()); }

void CzescDaty::zmianaUzytkownika() {
    PoleWybiorcze::zmianaUzytkownika();
    pole_.zmianaUzytkownika();
}

}  // namespace velmor
