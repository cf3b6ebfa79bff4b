#pragma once
// What the depreciation plan and the annual depreciation table share as views: the multi-user section
// "Środki trwałe" held while the window is open, the view's own work table (a copy of TABELA that no other
// view sees, removed when the view closes), the list with its running numbers, row colours and the
// columns both show, the button "Filtry" with the filter of the year's statements (FiltrAmortyzacjiRocznej)
// whose confirmation rebuilds the table, and what the printouts take of the list.
//
// A view whose init gave up (section refused, no window, failed build) holds neither the section, a
// window nor a work table.
#include <optional>
#include <string>
#include <vector>

#include "statements/FiltrAmortyzacjiRocznej.h"
#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"

namespace velmor {
class ProstaPrzegladarka;
class RamkaPrzyciskow;
}  // namespace velmor

class WidokAmortyzacjiRocznej : public velmor::Plan, public velmor::PlanNumeracja, public pandel::ZrodloWydruku {
public:
    ~WidokAmortyzacjiRocznej() override;

    // Leaves the section, closes the view as Plan does and removes its work table.
    void destroy() override;
    // The dialog "Wybierz filtr"; returns at once.
    WidokAmortyzacjiRocznej& UstawFiltr();
    // The ticks and values of the dialog's seven rows (1-based arrays): stored, the expression built and
    // the table rebuilt, its end in view.
    WidokAmortyzacjiRocznej& AktualizujFiltr(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);

    static void initClass();

    // What the printouts take of the view: its title, the list's columns (the table carries its totals
    // row itself: no column sums), its own work area and the filter as the user chose it.
    std::string tytulWydruku() const override;
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override;
    int obszarWydruku() const override;
    std::string filtrWydruku() const override;
    // The record is the table's totals row.
    bool wierszSumyWydruku() const override;

    // The filter dialog's values as confirmed, by row (row 2 a logical, the others texts as typed).
    runtime::Value Filtr;
    // Which of the dialog's rows are ticked.
    runtime::Value ZaznaczonyFiltr;
    // The expression over SRODKI that the build applies.
    std::string FiltrLogiczny;
    // Not used by the views.
    runtime::Value Pasek;

    // The filter dialog (open or not).
    FiltrAmortyzacjiRocznej& dialogFiltru() { return filtr_; }

    // The month's name as the lists head its column, 1 to 12.
    static const char* nazwaMiesiaca(int nMiesiac);

protected:
    WidokAmortyzacjiRocznej();

    // The section, the window (Plan::Init with the title and the view's number) and the list, built and
    // shown. A work table that cannot be made or opened leaves no half-built window holding the section.
    void init(velmor::Okno* oRodzic, const std::string& cTytul, int nNumer);

    // The view's columns after "Lp", in their order.
    virtual void dodajKolumny(velmor::ProstaPrzegladarka& oLista) = 0;
    // The view's buttons before "Filtry".
    virtual void dodajPrzyciski(velmor::RamkaPrzyciskow& oRamka) = 0;
    // Rebuilds the work table from the assets that FiltrLogiczny lets through; false after a failure,
    // which has been reported and has closed the view.
    virtual bool przebuduj() = 0;

    // The columns NR_INWEN, NAZWA, GR_RODZ, OPIS, NAZWA_SKR, MIEJSCE, TYP and NR_FABR as both lists show them.
    void dodajKolumnyOpisu(velmor::ProstaPrzegladarka& oLista);

private:
    // Steps of init after the window; false when the build failed (the view is closed then).
    bool zbuduj();

    std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja_;
    std::optional<trisko::WlasnaTabelaRobocza> tabela_;
    FiltrAmortyzacjiRocznej filtr_;
};
