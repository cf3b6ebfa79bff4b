#pragma once
// A value as a person reads it: a text as it is, a number without surrounding blanks, a date with the
// host's separator, a logical as "T" or "N"; NIL and arrays give "".
#include <string>

#include "suite/runtime/Value.h"

namespace velmor {

std::string TekstWartosci(const runtime::Value& wartosc);

}  // namespace velmor
