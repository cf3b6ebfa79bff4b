#pragma once
// An xBase expression compiled once from its text and evaluated per record: view filters, list-column
// cells. Copies share the compiled tree. A text with a fault, and a fault met while evaluating (a type
// mismatch, an unknown field, a division by zero), are error values whose position counts characters
// of the text from 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Value.h"
#include "suite/runtime/expr/ZrodloRekordu.h"

namespace runtime::expr {

class Drzewo;

class Wyrazenie {
public:
    static Wynik<Wyrazenie> kompiluj(std::string_view tekst);

    // Field names are looked up again only when the record's layout differs from the previous
    // evaluation's; not to be evaluated from two threads at once.
    Wynik<Value> oblicz(const ZrodloRekordu& rekord) const;
    // Without a record: every field is unknown.
    Wynik<Value> oblicz() const;

    const std::string& tekst() const;  // as given
    std::string tekstDoWydruku() const;  // the reserved quote character shown as "

private:
    explicit Wyrazenie(std::shared_ptr<const Drzewo> drzewo);

    std::shared_ptr<const Drzewo> drzewo_;
    mutable const void* struktura_ = nullptr;
    mutable bool rozwiazane_ = false;
    mutable std::vector<int> indeksy_;
};

}  // namespace runtime::expr
