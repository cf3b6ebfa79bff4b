#pragma once
// Cell callbacks of list columns: a field name, "FIELD->NAME" or an expression text, evaluated against
// the current work area (the browse's, selected while it paints).
#include <functional>
#include <string>
#include <string_view>

#include "suite/runtime/Value.h"

namespace trisko {

using KomorkaKolumny = std::function<runtime::Value()>;

// Kinds "C", "D", "N" and "L" give the value itself (the browse formats it); "UN" is a money amount
// given as text: two decimals, a decimal comma and thousands separated by blanks ("1 234 567,89"), and
// a blank text for 0 when Opcje:ukryjWartoscZero is set. A malformed expression is reported through
// BladKrytyczny and its cell stays empty; an unknown field raises runtime::BladWykonania when evaluated.
KomorkaKolumny BlokPola(std::string_view poleLubWyrazenie, std::string_view rodzaj);

// The money form of "UN".
std::string FormatKwoty(double kwota);

// A number as a Polish desk reads it: rounded to the decimals and shown with that many, a decimal comma,
// and with tysiace the thousands separated by blanks ("1 234,5" for 1234.5 with 1 decimal).
std::string FormatLiczby(double n, int dziesietne, bool tysiace = false);

// A computed cell that is an amount, shown as "UN" shows a field's (a blank text for 0 when
// Opcje:ukryjWartoscZero is set). A cell that is not a number is given as it is.
KomorkaKolumny BlokKwoty(KomorkaKolumny komorka);

// A computed or field cell that is a rate or a count, shown with the given decimals and a decimal comma,
// without thousands separators. A cell that is not a number is given as it is.
KomorkaKolumny BlokLiczby(KomorkaKolumny komorka, int dziesietne);

}  // namespace trisko
