/*
 * Checks and reads the variant inside a Value. Both the type and its letter come from the
 * variant's index, so the alternatives, the Typ enum and the letter table must keep the same
 * order. Typed accessors test the type first and raise an error naming the expected and the actual
 * letter; comparisons and Empty pick their branch by type before calling them. Arrays sit behind a
 * shared pointer, so copies of a value share one array and a change through one shows in the
 * others.
 */
#include "suite/runtime/Value.h"

#include <string>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"

namespace runtime {

namespace {

[[noreturn]] void zlyTyp(const Value& v, char oczekiwany) {
    throw BladWykonania(std::string("Niezgodny typ wartości: oczekiwano ") + oczekiwany + ", jest " + v.litera());
}

std::string_view bezKoncowychBlankow(std::string_view s) {
    size_t k = s.size();
    while (k > 0 && s[k - 1] == ' ') --k;
    return s.substr(0, k);
}

}  // namespace

char Value::litera() const {
    static constexpr char litery[] = {'U', 'L', 'N', 'C', 'D', 'A', 'O'};
    return litery[v_.index()];
}

bool Value::logiczny() const {
    if (!isLogiczny()) zlyTyp(*this, 'L');
    return std::get<bool>(v_);
}

double Value::liczba() const {
    if (!isLiczba()) zlyTyp(*this, 'N');
    return std::get<double>(v_);
}

const std::string& Value::tekst() const {
    if (!isTekst()) zlyTyp(*this, 'C');
    return std::get<std::string>(v_);
}

runtime::Data Value::data() const {
    if (!isData()) zlyTyp(*this, 'D');
    return std::get<runtime::Data>(v_);
}

Tablica& Value::tablica() {
    if (!isTablica()) zlyTyp(*this, 'A');
    return *std::get<std::shared_ptr<Tablica>>(v_);
}

const Tablica& Value::tablica() const {
    if (!isTablica()) zlyTyp(*this, 'A');
    return *std::get<std::shared_ptr<Tablica>>(v_);
}

const std::shared_ptr<Obiekt>& Value::obiekt() const {
    if (!isObiekt()) zlyTyp(*this, 'O');
    return std::get<std::shared_ptr<Obiekt>>(v_);
}

Value& Value::operator[](size_t i) {
    auto& t = tablica();
    // Index 0 must be refused here, because i - 1 would wrap around.
    if (i < 1 || i > t.size())
        throw BladWykonania("Indeks " + std::to_string(i) + " poza zakresem tablicy o " + std::to_string(t.size()) +
                            " elementach");
    return t[i - 1];
}

// The cast only reuses the range check; nothing is modified, and the element goes out as const.
const Value& Value::operator[](size_t i) const { return const_cast<Value&>(*this)[i]; }

size_t Value::dlugosc() const {
    if (isTablica()) return tablica().size();
    if (isTekst()) return Len(tekst());
    return 0;
}

bool Value::operator==(const Value& o) const {
    if (typ() != o.typ()) return false;
    switch (typ()) {
        case Typ::Nil: return true;
        case Typ::Logiczny: return logiczny() == o.logiczny();
        case Typ::Liczba: return liczba() == o.liczba();
        case Typ::Tekst: return tekst() == o.tekst();
        case Typ::Data: return data() == o.data();
        // Compares contents, nested arrays included, so two separate arrays with equal elements
        // are equal, whereas objects compare by address.
        case Typ::Tablica: return tablica() == o.tablica();
        case Typ::Obiekt: return obiekt() == o.obiekt();
    }
    return false;
}

bool Empty(const Value& v) {
    switch (v.typ()) {
        case Typ::Nil: return true;
        case Typ::Logiczny: return !v.logiczny();
        case Typ::Liczba: return v.liczba() == 0.0;
        // Tabs and line ends count as blank here, although AllTrim leaves them in place.
        case Typ::Tekst: return v.tekst().find_first_not_of(" \t\r\n") == std::string::npos;
        case Typ::Data: return v.data().pusta();
        case Typ::Tablica: return v.tablica().empty();
        case Typ::Obiekt: return false;
    }
    return true;
}

bool RozneOdPola(const Value& kontrolka, const Value& pole) {
    // "Jan" and "Jan   " do not differ, but " Jan" does, since leading blanks count.
    if (kontrolka.isTekst() && pole.isTekst())
        return bezKoncowychBlankow(kontrolka.tekst()) != bezKoncowychBlankow(pole.tekst());
    return !(kontrolka == pole);
}

bool RowneXBase(const Value& lewy, const Value& prawy) {
    // The order of operands matters: "Kowalski" = "Kow" is true, "Kow" = "Kowalski" is false.
    if (lewy.isTekst() && prawy.isTekst()) return lewy.tekst().starts_with(prawy.tekst());
    return lewy == prawy;
}

// wskaznik ends here when no cast fits; as this never returns, the template needs no result after
// the call.
void obiektInnejKlasy(const Value& v) {
    if (!v.isObiekt()) zlyTyp(v, 'O');
    throw BladWykonania("Obiekt innej klasy niż oczekiwana");
}

}  // namespace runtime
