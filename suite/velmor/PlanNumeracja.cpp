/*
 * Walks the records that dbEval visits and stores each one's turn under its record number:
 * visiting 7, then 2 puts 1 in element 7 and 2 in element 2.
 */
#include "suite/velmor/PlanNumeracja.h"

#include "suite/trisko/Obszary.h"

namespace velmor {

void PlanNumeracja::initClass() {}

void PlanNumeracja::UstawNumeracje() {
    std::vector<int> numery(static_cast<size_t>(trisko::LastRec()) + 1, 0);
    const int rekord = trisko::RecNo();
    int lp = 0;
    trisko::dbEval([&] { numery[static_cast<size_t>(trisko::RecNo())] = ++lp; });
    trisko::dbGoto(rekord);
    Numeracja = std::move(numery);
}

}  // namespace velmor
