#pragma once
// Errors as values inside the engine and the evaluator, and the one platform error type.
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace runtime {

struct Blad {
    std::string komunikat;
    int pozycja = -1;  // position in an expression text (0-based), or -1
};

// A result or an error: the engine's return type where the caller decides what a failure means.
template <class T>
class Wynik {
public:
    Wynik(T v) : v_(std::move(v)) {}
    Wynik(Blad b) : v_(std::move(b)) {}
    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& wartosc() { return std::get<0>(v_); }
    const T& wartosc() const { return std::get<0>(v_); }
    const Blad& blad() const { return std::get<1>(v_); }

private:
    std::variant<T, Blad> v_;
};

struct Brak {};  // the value of a Wynik that only reports success
using Status = Wynik<Brak>;
inline Status Sukces() { return Brak{}; }

// What the system's own code treats as a runtime error (a table that cannot be opened or is damaged,
// an unknown field, a value of the wrong type).
class BladWykonania : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace runtime
