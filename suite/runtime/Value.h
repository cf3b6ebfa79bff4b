#pragma once
// The dynamic value of the xBase runtime: NIL, logical, number, text (UTF-8), date, array, object.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Obiekt.h"

namespace runtime {

class Value;
using Tablica = std::vector<Value>;

enum class Typ { Nil, Logiczny, Liczba, Tekst, Data, Tablica, Obiekt };

class Value {
public:
    Value() = default;  // NIL
    Value(bool l) : v_(l) {}
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(long n) : v_(static_cast<double>(n)) {}
    Value(std::string t) : v_(std::move(t)) {}
    Value(std::string_view t) : v_(std::string(t)) {}
    Value(const char* t) : v_(std::string(t)) {}
    Value(runtime::Data d) : v_(d) {}
    Value(Tablica a) : v_(std::make_shared<Tablica>(std::move(a))) {}
    // An object, held by the value as long as the value lives; no object is NIL. Explicit, so that
    // nothing turns into a value by itself.
    template <class T>
        requires std::derived_from<T, runtime::Obiekt>
    explicit Value(std::shared_ptr<T> o) {
        if (o) v_ = std::shared_ptr<runtime::Obiekt>(std::move(o));
    }

    Typ typ() const { return static_cast<Typ>(v_.index()); }
    // xBase type letter: "U", "L", "N", "C", "D", "A", "O".
    char litera() const;
    bool isNil() const { return typ() == Typ::Nil; }
    bool isLogiczny() const { return typ() == Typ::Logiczny; }
    bool isLiczba() const { return typ() == Typ::Liczba; }
    bool isTekst() const { return typ() == Typ::Tekst; }
    bool isData() const { return typ() == Typ::Data; }
    bool isTablica() const { return typ() == Typ::Tablica; }
    bool isObiekt() const { return typ() == Typ::Obiekt; }

    // Typed access; a value of another type raises BladWykonania.
    bool logiczny() const;
    double liczba() const;
    const std::string& tekst() const;
    runtime::Data data() const;
    Tablica& tablica();
    const Tablica& tablica() const;
    const std::shared_ptr<runtime::Obiekt>& obiekt() const;

    // 1-based array access; an index out of range raises BladWykonania.
    Value& operator[](size_t i);
    const Value& operator[](size_t i) const;
    size_t dlugosc() const;  // elements of an array, characters of a text, else 0

    // Exact equality (xBase "=="): same type and same value; texts of the same length and content; the
    // same object.
    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, double, std::string, runtime::Data, std::shared_ptr<Tablica>,
                 std::shared_ptr<runtime::Obiekt>>
        v_;
};

// The runtime's empty test: NIL, .F., 0, the empty date, a text of blanks only, an empty array; an object
// is never empty.
bool Empty(const Value& v);
// The runtime's not-equal used when a control's value is compared with a stored field:
// texts compare ignoring trailing blanks; other types as ==; different types are not equal.
bool RozneOdPola(const Value& kontrolka, const Value& pole);
// The expression "=": texts by the xBase non-exact rule (the right operand compared as a prefix of the
// left; an empty right operand is equal); other types exactly.
bool RowneXBase(const Value& lewy, const Value& prawy);

// What an object value carries as a T: the object itself, or the one it refers to (an Odwolanie of T, or
// of Baza when that object is a T). Null for NIL; another value or object raises BladWykonania.
template <class T, class Baza = T>
T* wskaznik(const Value& v);

[[noreturn]] void obiektInnejKlasy(const Value& v);

template <class T, class Baza>
T* wskaznik(const Value& v) {
    if (v.isNil()) return nullptr;
    Obiekt* o = v.obiekt().get();
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if (auto* r = dynamic_cast<Odwolanie<T>*>(o)) return r->get();
    if constexpr (!std::is_same_v<T, Baza>) {
        if (auto* r = dynamic_cast<Odwolanie<Baza>*>(o))
            if (auto* t = dynamic_cast<T*>(r->get())) return t;
    }
    obiektInnejKlasy(v);
}

}  // namespace runtime
