#pragma once
// The registry of published names: a loaded module registers its classes and functions here, and the host
// creates objects, calls functions and calls class methods by name. Names are case-insensitive and classes
// and functions share one namespace. An unknown name, or a name registered twice, raises BladWykonania.
// Arguments are values; a window, a control or a browse travels as an object value (Value.h).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Obiekt.h"
#include "suite/runtime/Value.h"

namespace runtime {

using Argumenty = std::vector<Value>;
using Fabryka = std::function<std::shared_ptr<Obiekt>(const Argumenty&)>;
using Funkcja = std::function<Value(const Argumenty&)>;

class Rejestr {
public:
    void zarejestrujKlase(const std::string& nazwa, Fabryka fabryka, const std::map<std::string, Funkcja>& metody = {});
    void zarejestrujFunkcje(const std::string& nazwa, Funkcja funkcja);
    // Withdraws a class with its methods, or a function; an unknown name is left alone.
    void wyrejestruj(std::string_view nazwa);

    bool zarejestrowana(std::string_view nazwa) const;
    std::vector<std::string> nazwy() const;  // as registered, ordered by their upper-case form

    // The new object, never null: a factory that gives back nothing raises BladWykonania.
    std::shared_ptr<Obiekt> utworz(std::string_view klasa, const Argumenty& argumenty = {}) const;
    Value wywolaj(std::string_view funkcja, const Argumenty& argumenty = {}) const;
    Value wywolajMetodeKlasy(std::string_view klasa, std::string_view metoda, const Argumenty& argumenty = {}) const;

private:
    struct Wpis {
        std::string nazwa;
        Fabryka fabryka;                       // empty for a function
        Funkcja funkcja;                       // empty for a class
        std::map<std::string, Funkcja> metody;  // by the upper-case method name
    };
    const Wpis& wpis(std::string_view nazwa) const;
    void dodaj(Wpis w);

    std::map<std::string, Wpis> wpisy_;  // by the upper-case name
};

// The process-wide registry.
Rejestr& rejestr();

}  // namespace runtime
