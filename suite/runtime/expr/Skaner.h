#pragma once
// Splits an expression text into tokens, one at a time.
#include <string>
#include <string_view>

namespace runtime::expr {

enum class TypLeksemu {
    Koniec,
    Liczba,
    Tekst,
    Prawda,
    Falsz,
    Nazwa,
    Strzalka,
    LewyNawias,
    PrawyNawias,
    Przecinek,
    Plus,
    Minus,
    Razy,
    Dzielone,
    Zawiera,
    Rowne,
    Identyczne,
    Rozne,
    Mniejsze,
    MniejszeRowne,
    Wieksze,
    WiekszeRowne,
    I,
    Lub,
    Nie,
};

struct Leksem {
    TypLeksemu typ = TypLeksemu::Koniec;
    int bajt = 0;         // offset in the text
    int dlugosc = 0;      // bytes of the token in the text
    std::string tekst;    // a name in upper case, or the value of a text literal
    double liczba = 0;
};

class Skaner {
public:
    explicit Skaner(std::string_view tekst) : tekst_(tekst) {}
    // Raises BladWTekscie on a character no token begins with and on an unterminated literal.
    Leksem nastepny();

private:
    Leksem liczba(size_t poczatek);
    Leksem literal(size_t poczatek);
    Leksem kropka(size_t poczatek);

    std::string_view tekst_;
    size_t pos_ = 0;
};

}  // namespace runtime::expr
