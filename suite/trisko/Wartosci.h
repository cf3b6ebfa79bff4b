#pragma once
// Trisko's value helpers: rounding, numbers as text, month and year boundaries, safe filter literals.
#include <optional>
#include <string>
#include <string_view>

#include "suite/runtime/Data.h"

namespace trisko {

// Half away from zero on the decimal value (1.005 gives 1.01, -0.125 gives -0.13).
double Zaokraglij(double n, int dziesietne);

// A number as text without surrounding blanks. Without a width: integers without a point, other numbers
// with the decimals they have (of fifteen significant digits) and no trailing zeros. With a width: the
// number in that many columns without decimals, as Str gives it, blanks removed.
std::string StrTrim(double n, std::optional<int> szerokosc = std::nullopt);

// The last day of the month: its number, and its date. A month outside 1 to 12 raises
// runtime::BladWykonania.
int OstatniDzien(int rok, int miesiac);
runtime::Data OstatniDzienMiesiaca(int rok, int miesiac);
runtime::Data PierwszyDzienRoku(int rok);

// A user's text made safe between double quotes inside an expression: each double quote becomes the
// reserved character that the expression reads back as a double quote, so the literal cannot end early,
// reads back as the same text and keeps its length.
std::string BezpiecznyString(std::string_view tekst);

}  // namespace trisko
