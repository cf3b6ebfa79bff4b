#pragma once
// A refinement of a classification item: one of the rates the annex gives to part of the item. Its
// rate is its own, 0 included; nothing is inherited from the item.
#include <string>

#include "suite/runtime/Obiekt.h"
#include "suite/velmor/XmlElement.h"

class KstWyszczegolnienie;

class KstDoprecyzowanie : public runtime::Obiekt {
public:
    // The blank refinement: no item, no name, rate 0 (the empty row of the refinement list).
    KstDoprecyzowanie() = default;
    KstDoprecyzowanie(const KstWyszczegolnienie& oWyszczegolnienie, const velmor::XmlElement& element);

    const KstWyszczegolnienie* oWyszczegolnienie = nullptr;
    std::string cNazwa;
    double nStawka = 0;
};
