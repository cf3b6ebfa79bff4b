#pragma once
// The asset card shown read-only: the purchase document and dates, the asset data, the values and
// depreciation, the day-of-acceptance options, the passenger-car limit, the deductible share and the
// liquidation or sale date. Every control is disabled and shows the record as stored; nothing is
// recomputed and the window never writes: it shows no "Zapisz" nor "Przywróć", and Escape closes it.
#include <string>

#include "suite/velmor/OknoEdycji.h"

class PodgladSrodkaTrwalego : public velmor::OknoEdycji {
public:
    PodgladSrodkaTrwalego() = default;

    // The controls in the order of their slots (4, 5, 6, 7, 10, 30, 37, 42, 19), each disabled.
    velmor::OknoEdycji& TworzPola() override;
    // Always false: the view has nothing to save.
    bool SaZmiany() override;
    // Does nothing.
    velmor::OknoEdycji& ZapiszZmiany() override;
    // Always true.
    bool PolaWypelnione() override;
    // Shows the current record of the current work area; writes nothing, locks nothing.
    velmor::OknoEdycji& WypelnijPola() override;
    // The value panel's monthly write-off, no more than the passenger car's largest one while its box is
    // ticked.
    double miesiecznyOdpis() const;

    // The title, the work area of SRODKI, the asset's record number and the register's browse.
    PodgladSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                velmor::ProstaPrzegladarka* oZrodlo);
};
