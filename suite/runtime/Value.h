#pragma once
// The dynamic value of the xBase runtime: NIL, logical, number, text (UTF-8), date, array.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "suite/runtime/Data.h"

namespace runtime {

class Value;
using Tablica = std::vector<Value>;

enum class Typ { Nil, Logiczny, Liczba, Tekst, Data, Tablica };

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

    Typ typ() const { return static_cast<Typ>(v_.index()); }
    // xBase type letter: "U", "L", "N", "C", "D", "A".
    char litera() const;
    bool isNil() const { return typ() == Typ::Nil; }
    bool isLogiczny() const { return typ() == Typ::Logiczny; }
    bool isLiczba() const { return typ() == Typ::Liczba; }
    bool isTekst() const { return typ() == Typ::Tekst; }
    bool isData() const { return typ() == Typ::Data; }
    bool isTablica() const { return typ() == Typ::Tablica; }

    // Typed access; a value of another type raises BladWykonania.
    bool logiczny() const;
    double liczba() const;
    const std::string& tekst() const;
    runtime::Data data() const;
    Tablica& tablica();
    const Tablica& tablica() const;

    // 1-based array access; an index out of range raises BladWykonania.
    Value& operator[](size_t i);
    const Value& operator[](size_t i) const;
    size_t dlugosc() const;  // elements of an array, characters of a text, else 0

    // Exact equality (xBase "=="): same type and same value; texts of the same length and content.
    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, double, std::string, runtime::Data, std::shared_ptr<Tablica>> v_;
};

// The runtime's empty test: NIL, .F., 0, the empty date, a text of blanks only, an empty array.
bool Empty(const Value& v);
// The runtime's not-equal used when a control's value is compared with a stored field:
// texts compare ignoring trailing blanks; other types as ==; different types are not equal.
bool RozneOdPola(const Value& kontrolka, const Value& pole);
// The expression "=": texts by the xBase non-exact rule (the right operand compared as a prefix of the
// left; an empty right operand is equal); other types exactly.
bool RowneXBase(const Value& lewy, const Value& prawy);

}  // namespace runtime
