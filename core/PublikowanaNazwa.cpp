/*
 * Publishes a name in the runtime's registry for as long as the object lives, and turns the
 * argument list of a call by name into the typed values that factories and functions take. Each
 * converter reads its argument through argument(), so an argument left out and an explicit NIL
 * look the same to it. The converters then differ in what they make of NIL: no value, zeros, a
 * null pointer or an error.
 */
#include "core/PublikowanaNazwa.h"

#include <utility>

#include "suite/runtime/Blad.h"
#include "suite/velmor/Kontrolka.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/ProstaPrzegladarka.h"

PublikowanaNazwa::PublikowanaNazwa(std::string nazwa, runtime::Fabryka fabryka,
                                   const std::map<std::string, runtime::Funkcja>& metody)
    : nazwa_(std::move(nazwa)) {
    // The parameter has been moved from by now, so the name is read from the member, which the
    // destructor needs again to withdraw the same entry.
    runtime::rejestr().zarejestrujKlase(nazwa_, std::move(fabryka), metody);
}

PublikowanaNazwa::PublikowanaNazwa(std::string nazwa, runtime::Funkcja funkcja) : nazwa_(std::move(nazwa)) {
    runtime::rejestr().zarejestrujFunkcje(nazwa_, std::move(funkcja));
}

PublikowanaNazwa::~PublikowanaNazwa() { runtime::rejestr().wyrejestruj(nazwa_); }

const runtime::Value& PublikowanaNazwa::argument(const runtime::Argumenty& argumenty, size_t n) {
    // Static because a reference to it is returned. With two arguments, n = 2 gives argumenty[1],
    // while n = 0 and n = 3 both give this NIL.
    static const runtime::Value nil;
    return n >= 1 && n <= argumenty.size() ? argumenty[n - 1] : nil;
}

int PublikowanaNazwa::calkowita(const runtime::Argumenty& argumenty, size_t n) {
    // The cast drops a fraction: 3.9 becomes 3.
    return static_cast<int>(argument(argumenty, n).liczba());
}

std::optional<int> PublikowanaNazwa::calkowitaLubNic(const runtime::Argumenty& argumenty, size_t n) {
    if (argument(argumenty, n).isNil()) return std::nullopt;
    return calkowita(argumenty, n);
}

std::optional<double> PublikowanaNazwa::liczbaLubNic(const runtime::Argumenty& argumenty, size_t n) {
    const runtime::Value& v = argument(argumenty, n);
    if (v.isNil()) return std::nullopt;
    return v.liczba();
}

std::optional<std::string> PublikowanaNazwa::tekstLubNic(const runtime::Argumenty& argumenty, size_t n) {
    const runtime::Value& v = argument(argumenty, n);
    if (v.isNil()) return std::nullopt;
    return v.tekst();
}

namespace {

// The two numbers of {a, b}; NIL: {0, 0}.
std::pair<double, double> para(const runtime::Value& v) {
    if (v.isNil()) return {0, 0};
    // The length is checked before indexing. Elements count from 1 here, so {20, -170} gives 20
    // from v[1] and -170 from v[2].
    if (v.dlugosc() != 2) throw runtime::BladWykonania("Oczekiwano tablicy dwóch liczb");
    return {v[1].liczba(), v[2].liczba()};
}

}  // namespace

velmor::Punkt PublikowanaNazwa::punkt(const runtime::Argumenty& argumenty, size_t n) {
    const auto [x, y] = para(argument(argumenty, n));
    return velmor::Punkt(x, y);
}

velmor::Rozmiar PublikowanaNazwa::rozmiar(const runtime::Argumenty& argumenty, size_t n) {
    const auto [w, h] = para(argument(argumenty, n));
    return velmor::Rozmiar(w, h);
}

velmor::Kontrolka& PublikowanaNazwa::kontrolka(const runtime::Argumenty& argumenty, size_t n) {
    auto* k = runtime::wskaznik<velmor::Kontrolka>(argument(argumenty, n));
    // A reference is returned, so NIL has to end here, unlike in okno and przegladarka, which pass
    // the null on.
    if (!k) throw runtime::BladWykonania("Pole wymaga kontrolki nadrzędnej");
    return *k;
}

velmor::Okno* PublikowanaNazwa::okno(const runtime::Argumenty& argumenty, size_t n) {
    return runtime::wskaznik<velmor::Okno>(argument(argumenty, n));
}

velmor::ProstaPrzegladarka* PublikowanaNazwa::przegladarka(const runtime::Argumenty& argumenty, size_t n) {
    return runtime::wskaznik<velmor::ProstaPrzegladarka, velmor::Kontrolka>(argument(argumenty, n));
}

std::shared_ptr<runtime::Obiekt> PublikowanaNazwa::odwolanie(velmor::Kontrolka& kontrolka) {
    // Typed on the base class: a browse handed out here is an Odwolanie<Kontrolka> too.
    return std::make_shared<runtime::Odwolanie<velmor::Kontrolka>>(kontrolka);
}
