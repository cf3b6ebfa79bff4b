#pragma once
// The register of the fixed assets of the accounting year with the annual depreciation table
// "Ewidencja środków trwałych oraz roczna tabela amortyzacyjna": a list view over its own copy of the
// work table TABELA, which the view builds itself (Tabela) from SRODKI, AMORTYZ and DOKUMENT: one row per
// asset of the year with its purchase and acceptance data, values, the year's write-off (booked plus
// projected), its booked months and the year's improvements, and the totals row "R A Z E M" at the end.
// Its buttons print the list as the register and as the annual table and open the filter of the year's
// statements (FiltrAmortyzacjiRocznej), which narrows the assets the build takes. What it shares with
// the plan (section, work table, filter, printout source) is WidokAmortyzacjiRocznej.
#include <memory>
#include <string>

#include "statements/WidokAmortyzacjiRocznej.h"

class PlanTabelaAmortyzacyjna : public WidokAmortyzacjiRocznej {
public:
    // new: the object with init run on it, also when init gave up. No parent: inside the main window.
    static std::shared_ptr<PlanTabelaAmortyzacyjna> New(velmor::Okno* oRodzic = nullptr);
    PlanTabelaAmortyzacyjna();
    ~PlanTabelaAmortyzacyjna() override;

    // Rebuilds the view's work table from the assets that FiltrLogiczny lets through, under a progress
    // window; leaves WorkSpace selected on the first record of its order. False after a failure, which
    // has been reported and has closed the view.
    bool Tabela();

    static void initClass();

    std::string porzadekWydruku() const override;

protected:
    void dodajKolumny(velmor::ProstaPrzegladarka& oLista) override;
    void dodajPrzyciski(velmor::RamkaPrzyciskow& oRamka) override;
    bool przebuduj() override { return Tabela(); }
};
