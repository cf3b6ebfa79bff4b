/*
 * Ties a registry entry to an object's lifetime: the constructors register the stored name and the
 * destructor withdraws it, while the static helpers read a call's arguments by position.
 */
#include "core/PublikowanaNazwa.h"

#include <utility>

PublikowanaNazwa::PublikowanaNazwa(std::string nazwa, runtime::Fabryka fabryka,
                                   const std::map<std::string, runtime::Funkcja>& metody)
    : nazwa_(std::move(nazwa)) {
    // The member is used because the parameter nazwa has already been moved from.
    runtime::rejestr().zarejestrujKlase(nazwa_, std::move(fabryka), metody);
}

PublikowanaNazwa::PublikowanaNazwa(std::string nazwa, runtime::Funkcja funkcja) : nazwa_(std::move(nazwa)) {
    runtime::rejestr().zarejestrujFunkcje(nazwa_, std::move(funkcja));
}

PublikowanaNazwa::~PublikowanaNazwa() { runtime::rejestr().wyrejestruj(nazwa_); }

const runtime::Value& PublikowanaNazwa::argument(const runtime::Argumenty& argumenty, size_t n) {
    // One static NIL stands in for a missing argument, so the returned reference stays valid after
    // the call; n = 0 gives it too.
    static const runtime::Value nil;
    return n >= 1 && n <= argumenty.size() ? argumenty[n - 1] : nil;
}

int PublikowanaNazwa::calkowita(const runtime::Argumenty& argumenty, size_t n) {
    return static_cast<int>(argument(argumenty, n).liczba());
}

std::optional<int> PublikowanaNazwa::calkowitaLubNic(const runtime::Argumenty& argumenty, size_t n) {
    if (argument(argumenty, n).isNil()) return std::nullopt;
    return calkowita(argumenty, n);
}
