#pragma once
// The printed form of one asset document, from the document print array: 36 elements numbered from 1,
// NIL where the document fills nothing. Each type prints the elements it uses, with their captions; an
// element left NIL prints its caption with an empty value.
#include <string_view>

#include "suite/pandel/Raport.h"
#include "suite/runtime/Value.h"

namespace pandel {

// The symbol is "OT", "BO", "MT", "PT", "LT" or "PK". Another symbol, or an array that does not hold
// 36 elements, raises runtime::BladWykonania.
Raport FormularzDokumentu(std::string_view symbol, const runtime::Tablica& tablica);

}  // namespace pandel
