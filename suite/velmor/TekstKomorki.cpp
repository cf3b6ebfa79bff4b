/*
 * Hands the value to TekstWartosci unchanged, adding no cell-specific formatting.
 */
#include "suite/velmor/TekstKomorki.h"

#include "suite/velmor/TekstWartosci.h"

namespace velmor {

std::string tekstKomorki(const runtime::Value& wartosc) { return TekstWartosci(wartosc); }

}  // namespace velmor
