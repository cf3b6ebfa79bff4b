#pragma once
// The depreciation plan of the accounting year "Plan amortyzacji na rok ...": a list view over its own
// copy of the work table TABELA, which the view builds itself (TabelaP) from SRODKI and AMORTYZ: one row
// per asset of the year with its booked write-offs and, for the months not computed yet, the projected
// ones, and the totals row "R A Z E M" at the end. Its buttons print the plan and open the filter of the
// year's statements (FiltrAmortyzacjiRocznej), which narrows the assets the build takes. What it shares
// with the annual table (section, work table, filter, printout source) is WidokAmortyzacjiRocznej.
#include <memory>
#include <string>

#include "statements/WidokAmortyzacjiRocznej.h"

class PlanPlanAmortyzacji : public WidokAmortyzacjiRocznej {
public:
    // new: the object with init run on it, also when init gave up. No parent: inside the main window.
    static std::shared_ptr<PlanPlanAmortyzacji> New(velmor::Okno* oRodzic = nullptr);
    PlanPlanAmortyzacji();
    ~PlanPlanAmortyzacji() override;

    // Rebuilds the view's work table from the assets that FiltrLogiczny lets through, under a progress
    // window. False after a failure, which has been reported and has closed the view.
    bool TabelaP();

    static void initClass();

    std::string porzadekWydruku() const override;

protected:
    void dodajKolumny(velmor::ProstaPrzegladarka& oLista) override;
    void dodajPrzyciski(velmor::RamkaPrzyciskow& oRamka) override;
    bool przebuduj() override { return TabelaP(); }
};
