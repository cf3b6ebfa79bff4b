#pragma once
// The depreciation plan of the accounting year "Plan amortyzacji na rok ...": a list view over the work
// table TABELA, which the view builds itself (TabelaP) from SRODKI and AMORTYZ: one row per asset of the
// year with its booked write-offs and, for the months not computed yet, the projected ones, and the
// totals row "R A Z E M" at the end. Its buttons print the plan and open the filter of the year's
// statements (FiltrAmortyzacjiRocznej), which narrows the assets the build takes.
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

class PlanPlanAmortyzacji : public velmor::Plan, public velmor::PlanNumeracja, public pandel::ZrodloWydruku {
public:
    // new: the object with init run on it, also when init gave up. No parent: inside the main window.
    static std::shared_ptr<PlanPlanAmortyzacji> New(velmor::Okno* oRodzic = nullptr);
    PlanPlanAmortyzacji();
    ~PlanPlanAmortyzacji() override;

    // Leaves the section, then closes the view as Plan does.
    void destroy() override;
    // Rebuilds TABELA from the assets that FiltrLogiczny lets through, under a progress window. False
    // after a failure, which has been reported and has closed the view.
    bool TabelaP();
    // The dialog "Wybierz filtr"; returns at once.
    PlanPlanAmortyzacji& UstawFiltr();
    // The ticks and values of the dialog's seven rows (1-based arrays): stored, the expression built and
    // the table rebuilt, its end in view.
    PlanPlanAmortyzacji& AktualizujFiltr(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);

    static void initClass();

    // What the printout takes of the view.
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
    // Not used by the plan.
    runtime::Value Pasek;

    // The filter dialog (open or not).
    FiltrAmortyzacjiRocznej& dialogFiltru() { return filtr_; }

private:
    void init(velmor::Okno* oRodzic);
    // Steps of init after the window; false when the build failed (the view is closed then).
    bool zbuduj();
    // Every month's write-off of the current SRODKI record: booked from AMORTYZ, the rest projected.
    std::vector<double> miesiace(int nAmortyz);

    std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja_;
    FiltrAmortyzacjiRocznej filtr_;
};
