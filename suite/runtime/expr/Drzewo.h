#pragma once
// A compiled expression: its source text, its nodes, the field names it reads, and the evaluation.
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/runtime/expr/Wezel.h"
#include "suite/runtime/expr/ZrodloRekordu.h"

namespace runtime::expr {

class Drzewo {
public:
    explicit Drzewo(std::string zrodlo) : zrodlo_(std::move(zrodlo)) {}

    int dodaj(Wezel w);                      // index of the new node
    int numerPola(const std::string& nazwa);  // slot of a field name (upper case), one per name
    void ustawKorzen(int wezel) { korzen_ = wezel; }

    const std::string& zrodlo() const { return zrodlo_; }
    const std::vector<std::string>& pola() const { return pola_; }
    const Wezel& wezel(int i) const { return wezly_[static_cast<size_t>(i)]; }

    // indeksy[slot] is the record's index of each field name, -1 for a field the record lacks.
    // Raises BladWTekscie on a type mismatch, an unknown field or a division by zero.
    Value oblicz(const ZrodloRekordu& rekord, const std::vector<int>& indeksy) const;

private:
    struct Kontekst {
        const ZrodloRekordu& rekord;
        const std::vector<int>& indeksy;
    };

    Value wartosc(int i, const Kontekst& k) const;
    // A literal is handed out in place; anything else is evaluated into bufor.
    const Value& argument(const Wezel& w, int n, const Kontekst& k, Value& bufor) const;
    const std::string& tekstArg(const Wezel& w, int n, const Kontekst& k, Value& bufor) const;
    double liczbaArg(const Wezel& w, int n, const Kontekst& k) const;
    // A width or a count of decimals: refused beyond what a text field holds.
    int dlugoscArg(const Wezel& w, int n, const Kontekst& k) const;
    Data dataArg(const Wezel& w, int n, const Kontekst& k) const;
    bool logicznyArg(const Wezel& w, int n, const Kontekst& k) const;
    Value suma(const Wezel& w, const Value& a, const Value& b) const;
    Value roznica(const Wezel& w, const Value& a, const Value& b) const;
    bool rowne(const Wezel& w, const Value& a, const Value& b, bool dokladnie) const;
    int porownaj(const Wezel& w, const Value& a, const Value& b) const;

    std::string_view symbol(const Wezel& w) const;
    [[noreturn]] void zlyArgument(const Wezel& w, int n, const Value& v) const;
    [[noreturn]] void niezgodne(const Wezel& w, const Value& a, const Value& b) const;

    std::string zrodlo_;
    std::vector<Wezel> wezly_;
    std::vector<std::string> pola_;
    int korzen_ = -1;
};

}  // namespace runtime::expr
