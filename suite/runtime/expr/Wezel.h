#pragma once
// A node of a compiled expression. Nodes live in one array of their tree and refer to their
// arguments by index; functions are resolved to their own kind at compile time.
#include <cstdint>

#include "suite/runtime/Value.h"

namespace runtime::expr {

enum class Rodzaj : std::uint8_t {
    Stala,
    Pole,
    Minus,
    Nie,
    Razy,
    Dzielone,
    Plus,
    Odejmij,
    Rowne,
    Identyczne,
    Rozne,
    Mniejsze,
    MniejszeRowne,
    Wieksze,
    WiekszeRowne,
    Zawiera,
    I,
    Lub,
    // Functions from here on.
    SubStr,
    AllTrim,
    LTrim,
    RTrim,
    Upper,
    Lower,
    Left,
    Right,
    Len,
    Str,
    StrZero,
    Val,
    DToC,
    CToD,
    DToS,
    Year,
    Month,
    Day,
    Empty,
    If,
};

struct Wezel {
    Rodzaj rodzaj = Rodzaj::Stala;
    int bajt = 0;     // offset of the operator, name or literal in the text, for messages
    int dlugosc = 0;  // its length in bytes
    int ile = 0;      // number of arguments
    int arg[3] = {-1, -1, -1};
    int pole = -1;    // slot of a field in the tree's list of names
    Value stala;
};

}  // namespace runtime::expr
