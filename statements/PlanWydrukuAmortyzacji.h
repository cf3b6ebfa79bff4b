#pragma once
// The monthly depreciation statement "Zestawienie amortyzacji miesięcznej": a list view over AMORTYZ of
// the accounting year showing the write-offs of one month, chosen on a bar of twelve month buttons and
// narrowed by the user's own filter. Its buttons post the month's deductible write-offs to the ledger,
// print the statement and open the filter dialog.
//
// The view holds the multi-user section "Środki trwałe" while its window is open. A view whose init gave
// up (section refused, no window) has no browse, no work area and no bars.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"

namespace velmor {
class OknoModalne;
class Przycisk;
class Ramka;
}  // namespace velmor

class PlanWydrukuAmortyzacji : public velmor::Plan, public velmor::PlanNumeracja, public pandel::ZrodloWydruku {
public:
    // new: the object with init run on it, also when init gave up. No parent: a window of its own.
    static std::shared_ptr<PlanWydrukuAmortyzacji> New(velmor::Okno* oRodzic = nullptr);
    PlanWydrukuAmortyzacji();
    ~PlanWydrukuAmortyzacji() override;

    // Leaves the section, then closes the view as Plan does.
    void destroy() override;
    // Keeps the month bar centred at the top of the drawing area.
    void drawingAreaResize(velmor::Rozmiar aStary, velmor::Rozmiar aNowy) override;
    // Shows month nMiesiac (none: WybranyMiesiac) through UstawionyFiltr, near the end of the list.
    PlanWydrukuAmortyzacji& Filtruj(std::optional<int> nMiesiac = std::nullopt);
    // The dialog "Wybierz filtr"; returns at once.
    PlanWydrukuAmortyzacji& UstawFiltr();
    // The ticks and values of the dialog's three rows (1-based arrays): stored, and the filter rebuilt
    // and applied to the month shown.
    PlanWydrukuAmortyzacji& AktualizujFiltr(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);
    // Prepares the ledger entry of the deductible write-offs the view shows, a cost proposed in column
    // 13: nWybor 1 without, 2 with an internal voucher. Refused with a message for the lump-sum taxpayer
    // and for a sum that rounds to 0.00; a month the year's ledger already holds is posted again only
    // when the user confirms it.
    PlanWydrukuAmortyzacji& Ksieguj(int nWybor);
    // The posting menu at the pressed button.
    void KsiegujMenu(velmor::Przycisk& oPrzycisk);
    // The part of write-off nOdpis of asset cNrInwen that counts as a deductible cost: capped for a car
    // by its monthly limit, reduced to the asset's deductible share. An asset missing from SRODKI counts
    // whole. Opens and closes SRODKI on each call; the current work area stays current.
    static double KUP(std::string_view cNrInwen, double nOdpis);
    // The caption of the current row's depreciation method, "Nieznany" for a code outside the list.
    std::string rodzajAmortyzacji();
    // Switches to month nMiesiac (none: MiesiacKsiegowy).
    PlanWydrukuAmortyzacji& ustawMiesiac(std::optional<int> nMiesiac = std::nullopt);

    // The statement of month nMiesiac on screen: the open statement window switched to it (keeping its
    // user filter), or a new one. The monthly run calls it by name.
    static void otworz(int nMiesiac);
    static void initClass();

    // What the printout takes of the view.
    std::string tytulWydruku() const override;
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override;
    int obszarWydruku() const override;
    std::string filtrWydruku() const override;
    std::string porzadekWydruku() const override;

    // The filter dialog's values: symbol prefix as typed, method code, write-off above zero.
    runtime::Value Filtr;
    // Which of the dialog's rows are ticked.
    runtime::Value ZaznaczonyFiltr;
    // The user's filter expression, joined to the month condition.
    std::string UstawionyFiltr;
    int WybranyMiesiac = 0;
    // The bar of the month buttons.
    velmor::Ramka* Pasek = nullptr;

private:
    // Builds the view; one that gives up builds nothing and does not hold the section.
    void init(velmor::Okno* oRodzic);
    // Steps of init after the window: the browse, its columns, the bars.
    void zbuduj();

    std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja_;
    std::unique_ptr<velmor::OknoModalne> oknoFiltru_;
};
