#pragma once
// A name the module publishes to the host: registered with the runtime's registry when the library is
// loaded and withdrawn when it is unloaded. Each published class or function has one object of this
// type at namespace scope in its own source file, and loading does nothing else.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "suite/runtime/Rejestr.h"

class PublikowanaNazwa {
public:
    // A class: its factory (which builds the class on first use and hands the arguments to init) and
    // its class methods.
    PublikowanaNazwa(std::string nazwa, runtime::Fabryka fabryka,
                     const std::map<std::string, runtime::Funkcja>& metody = {});
    // A function.
    PublikowanaNazwa(std::string nazwa, runtime::Funkcja funkcja);
    ~PublikowanaNazwa();
    PublikowanaNazwa(const PublikowanaNazwa&) = delete;
    PublikowanaNazwa& operator=(const PublikowanaNazwa&) = delete;

    // The factory of a class whose init takes no argument (the arguments of the call are left unused):
    // the class is built on its first use, then each object is made and initialised.
    template <class Klasa>
    static runtime::Fabryka bezArgumentow() {
        return [](const runtime::Argumenty&) -> std::shared_ptr<runtime::Obiekt> {
            static const bool zbudowana = (Klasa::initClass(), true);
            (void)zbudowana;
            auto obiekt = std::make_shared<Klasa>();
            obiekt->init();
            return obiekt;
        };
    }

    // Argument n (1-based) of a call by name; NIL when the caller gave fewer.
    static const runtime::Value& argument(const runtime::Argumenty& argumenty, size_t n);
    // A whole number (month, year, serial) given as argument n; another type raises BladWykonania.
    static int calkowita(const runtime::Argumenty& argumenty, size_t n);
    // The same where the argument may be left out: nothing for NIL.
    static std::optional<int> calkowitaLubNic(const runtime::Argumenty& argumenty, size_t n);

private:
    std::string nazwa_;
};
