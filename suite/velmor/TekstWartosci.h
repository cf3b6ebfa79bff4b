#pragma once
// A value as a person reads it: a text as it is, a number without surrounding blanks with a decimal
// comma and the decimals it has ("2,5"; an amount or a rate says so through its column, trisko's
// BlokKwoty and BlokLiczby), a date with the host's separator and the empty date blank, a logical as
// "T" or "N"; NIL and arrays give "".
#include <string>

#include "suite/runtime/Value.h"

namespace velmor {

std::string TekstWartosci(const runtime::Value& wartosc);

}  // namespace velmor
