#pragma once
// VAT rates by code and date.
#include "suite/runtime/Data.h"

namespace bexlin {

class StawkiVat {
public:
    // The rate of the VAT code valid on that date, as a fraction (0.23 for 23 %). The empty date takes
    // the earliest rate. A code without a rate raises runtime::BladWykonania.
    static double wartoscVAT(int kod, const runtime::Data& data);
};

}  // namespace bexlin
