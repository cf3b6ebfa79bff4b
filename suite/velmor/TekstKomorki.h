#pragma once
// The text a list cell shows for its value (and a list printout prints for it): the value as a person
// reads it (TekstWartosci).
#include <string>

#include "suite/runtime/Value.h"

namespace velmor {

std::string tekstKomorki(const runtime::Value& wartosc);

}  // namespace velmor
