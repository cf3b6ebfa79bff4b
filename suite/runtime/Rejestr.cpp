/*
 * Keeps published classes and functions in one map under their upper-case names and runs them on
 * request. Both kinds of registration build an entry and hand it to dodaj, where a taken name is
 * refused. Creation, function calls and class-method calls look the entry up through wpis and then
 * test which callable it holds, because a class has a factory and a function has none.
 */
#include "suite/runtime/Rejestr.h"

#include <utility>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"

namespace runtime {

void Rejestr::dodaj(Wpis w) {
    auto klucz = Upper(w.nazwa);
    // emplace alone would silently keep the older entry, so a taken name is refused first;
    // "Faktura" and "FAKTURA" give the same key and collide.
    if (wpisy_.contains(klucz)) throw BladWykonania("Nazwa " + w.nazwa + " jest już zarejestrowana");
    wpisy_.emplace(std::move(klucz), std::move(w));
}

void Rejestr::zarejestrujKlase(const std::string& nazwa, Fabryka fabryka, const std::map<std::string, Funkcja>& metody) {
    if (!fabryka) throw BladWykonania("Klasa " + nazwa + " bez fabryki");
    Wpis w{nazwa, std::move(fabryka), {}, {}};
    // Methods whose names differ only in case collide here, before dodaj is reached, so a refused
    // class leaves nothing in the registry.
    for (const auto& [m, f] : metody)
        if (!w.metody.emplace(Upper(m), f).second)
            throw BladWykonania("Metoda " + m + " klasy " + nazwa + " podana dwa razy");
    dodaj(std::move(w));
}

void Rejestr::zarejestrujFunkcje(const std::string& nazwa, Funkcja funkcja) {
    if (!funkcja) throw BladWykonania("Funkcja " + nazwa + " bez treści");
    dodaj(Wpis{nazwa, {}, std::move(funkcja), {}});
}

void Rejestr::wyrejestruj(std::string_view nazwa) { wpisy_.erase(Upper(nazwa)); }

bool Rejestr::zarejestrowana(std::string_view nazwa) const { return wpisy_.contains(Upper(nazwa)); }

std::vector<std::string> Rejestr::nazwy() const {
    std::vector<std::string> w;
    w.reserve(wpisy_.size());
    for (const auto& [klucz, wpis] : wpisy_) w.push_back(wpis.nazwa);
    return w;
}

const Rejestr::Wpis& Rejestr::wpis(std::string_view nazwa) const {
    auto it = wpisy_.find(Upper(nazwa));
    if (it == wpisy_.end()) throw BladWykonania("Nieznana nazwa " + std::string(nazwa));
    return it->second;
}

std::shared_ptr<Obiekt> Rejestr::utworz(std::string_view klasa, const Argumenty& argumenty) const {
    const auto& w = wpis(klasa);
    if (!w.fabryka) throw BladWykonania(w.nazwa + " nie jest klasą");
    auto obiekt = w.fabryka(argumenty);
    // Callers may use the result without a null test because an empty pointer from the factory
    // stops here.
    if (!obiekt) throw BladWykonania("Klasa " + w.nazwa + " nie utworzyła obiektu");
    return obiekt;
}

Value Rejestr::wywolaj(std::string_view funkcja, const Argumenty& argumenty) const {
    const auto& w = wpis(funkcja);
    if (!w.funkcja) throw BladWykonania(w.nazwa + " nie jest funkcją");
    return w.funkcja(argumenty);
}

Value Rejestr::wywolajMetodeKlasy(std::string_view klasa, std::string_view metoda, const Argumenty& argumenty) const {
    const auto& w = wpis(klasa);
    if (!w.fabryka) throw BladWykonania(w.nazwa + " nie jest klasą");
    auto it = w.metody.find(Upper(metoda));
    if (it == w.metody.end())
        throw BladWykonania("Klasa " + w.nazwa + " nie ma metody " + std::string(metoda));
    return it->second(argumenty);
}

// Never destroyed: a library still loaded at exit withdraws its names after the program's statics are
// gone.
Rejestr& rejestr() {
    static Rejestr* r = new Rejestr;
    return *r;
}

}  // namespace runtime
