#pragma once
// The register of the fixed assets of the accounting year with the annual depreciation table
// "Ewidencja środków trwałych oraz roczna tabela amortyzacyjna": a list view over the work table TABELA,
// which the view builds itself (Tabela) from SRODKI, AMORTYZ and DOKUMENT: one row per asset of the year
// with its purchase and acceptance data, values, the year's write-off (booked plus projected), its booked
// months and the year's improvements, and the totals row "R A Z E M" at the end. Its buttons print the
// list as the register and as the annual table and open the filter of the year's statements
// (FiltrAmortyzacjiRocznej), which narrows the assets the build takes.
//
// The view holds the multi-user section "Środki trwałe" while its window is open. A view whose init gave
// up (section refused, no window, failed build) holds neither the section nor a window.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "statements/FiltrAmortyzacjiRocznej.h"
#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"

class PlanTabelaAmortyzacyjna : public velmor::Plan,
                                public velmor::PlanNumeracja,
                                public pandel::ZrodloWydruku {
public:
    // new: the object with init run on it, also when init gave up. No parent: inside the main window.
    static std::shared_ptr<PlanTabelaAmortyzacyjna> New(velmor::Okno* oRodzic = nullptr);
    PlanTabelaAmortyzacyjna();
    ~PlanTabelaAmortyzacyjna() override;

    // Leaves the section, then closes the view as Plan does.
    void destroy() override;
    // Rebuilds TABELA from the assets that FiltrLogiczny lets through, under a progress window; leaves
    // WorkSpace selected on the first record of its order. False after a failure, which has been
    // reported and has closed the view.
    bool Tabela();
    // The dialog "Wybierz filtr"; returns at once.
    PlanTabelaAmortyzacyjna& UstawFiltr();
    // The ticks and values of the dialog's seven rows (1-based arrays): stored, the expression built and
    // the table rebuilt, its end in view.
    PlanTabelaAmortyzacyjna& AktualizujFiltr(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);

    static void initClass();

    // What the printouts take of the view.
    std::string tytulWydruku() const override;
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override;
    int obszarWydruku() const override;
    std::string filtrWydruku() const override;
    std::string porzadekWydruku() const override;

    // The filter dialog's values as confirmed, by row (row 2 a logical, the others texts as typed).
    runtime::Value Filtr;
    // Which of the dialog's rows are ticked.
    runtime::Value ZaznaczonyFiltr;
    // The expression over SRODKI that the build applies.
    std::string FiltrLogiczny;
    // Not used by the view.
    runtime::Value Pasek;

    // The filter dialog (open or not).
    FiltrAmortyzacjiRocznej& dialogFiltru() { return filtr_; }

private:
    void init(velmor::Okno* oRodzic);
    // Steps of init after the window; false when the build failed (the view is closed then).
    bool zbuduj();

    std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja_;
    FiltrAmortyzacjiRocznej filtr_;
};
