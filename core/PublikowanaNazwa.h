#pragma once
// A name the module publishes to the host: registered with the runtime's registry when the library is
// loaded and withdrawn when it is unloaded. Each published class or function has one object of this
// type at namespace scope in its own source file, and loading does nothing else.
//
// A factory hands the arguments of the call to the class's init and returns the object whatever init
// returns: a view whose init gave up comes back without a window. Windows, controls and browses come as
// object values (the object, or a runtime::Odwolanie to it); a field is owned by its parent control, so
// the host gets an Odwolanie to it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "suite/runtime/Rejestr.h"
#include "suite/velmor/Geometria.h"

namespace velmor {
class Kontrolka;
class Okno;
class ProstaPrzegladarka;
}  // namespace velmor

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
            zbuduj<Klasa>();
            auto obiekt = std::make_shared<Klasa>();
            obiekt->init();
            return obiekt;
        };
    }

    // The factory of a field: new with the parent control, the position {x, y} and the size {width,
    // height}, made on the parent (which owns it) and not yet created.
    template <class Pole>
    static runtime::Fabryka pole() {
        return [](const runtime::Argumenty& a) -> std::shared_ptr<runtime::Obiekt> {
            zbuduj<Pole>();
            return odwolanie(*new Pole(&kontrolka(a, 1), punkt(a, 2), rozmiar(a, 3)));
        };
    }

    // The factory of an edit window: new with the title, the work area of SRODKI, the record number (0
    // for a new asset) and the register's browse (may be absent).
    template <class Okno>
    static runtime::Fabryka oknoEdycji() {
        return [](const runtime::Argumenty& a) -> std::shared_ptr<runtime::Obiekt> {
            zbuduj<Okno>();
            const std::string cTytul = argument(a, 1).tekst();
            const int nWorkSpace = calkowita(a, 2);
            const int nRekord = calkowita(a, 3);
            velmor::ProstaPrzegladarka* oZrodlo = przegladarka(a, 4);
            return Okno::template New<Okno>(cTytul, nWorkSpace, nRekord, oZrodlo);
        };
    }

    // The factory of a list view: new with the parent window (may be absent). Widok::New runs init.
    template <class Widok>
    static runtime::Fabryka widok() {
        return [](const runtime::Argumenty& a) -> std::shared_ptr<runtime::Obiekt> { return Widok::New(okno(a, 1)); };
    }

    // Argument n (1-based) of a call by name; NIL when the caller gave fewer.
    static const runtime::Value& argument(const runtime::Argumenty& argumenty, size_t n);
    // A whole number (month, year, serial) given as argument n; another type raises BladWykonania.
    static int calkowita(const runtime::Argumenty& argumenty, size_t n);
    // The same where the argument may be left out: nothing for NIL.
    static std::optional<int> calkowitaLubNic(const runtime::Argumenty& argumenty, size_t n);
    static std::optional<double> liczbaLubNic(const runtime::Argumenty& argumenty, size_t n);
    static std::optional<std::string> tekstLubNic(const runtime::Argumenty& argumenty, size_t n);
    // A position {x, y} or a size {width, height}: an array of two numbers; NIL gives {0, 0}.
    static velmor::Punkt punkt(const runtime::Argumenty& argumenty, size_t n);
    static velmor::Rozmiar rozmiar(const runtime::Argumenty& argumenty, size_t n);
    // The parent control of a field; a missing one or another object raises BladWykonania.
    static velmor::Kontrolka& kontrolka(const runtime::Argumenty& argumenty, size_t n);
    // A window, or a browse; null for NIL, another object raises BladWykonania.
    static velmor::Okno* okno(const runtime::Argumenty& argumenty, size_t n);
    static velmor::ProstaPrzegladarka* przegladarka(const runtime::Argumenty& argumenty, size_t n);
    // What the host gets for an object its parent owns.
    static std::shared_ptr<runtime::Obiekt> odwolanie(velmor::Kontrolka& kontrolka);

    // The class built on its first use, where it has a class initialiser.
    template <class Klasa>
    static void zbuduj() {
        if constexpr (requires { Klasa::initClass(); }) {
            static const bool zbudowana = (Klasa::initClass(), true);
            (void)zbudowana;
        }
    }

private:
    std::string nazwa_;
};
