#pragma once
// The list "Dokumenty środków trwałych": every DOKUMENT record of the accounting year, one row per
// document ("BO", "OT", "MT", "LT", "PK", "PT"). Its buttons print the selected document's form, print
// the list, open the filter dialog, post an "OT" or "LT" and delete an unsettled "MT", "LT", "PK" or
// "PT" (putting back on the asset what a liquidation or a change of place wrote there).
//
// The view holds the multi-user section "Środki trwałe" while its window is open. A view whose init gave
// up (section refused, no window) has no browse, no work area and no bar.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"

namespace velmor {
class Kontrolka;
}  // namespace velmor

class PlanDokumentowSrodkowTrwalych : public velmor::Plan, public pandel::ZrodloWydruku {
public:
    static constexpr const char* Tytul = "Dokumenty środków trwałych";
    static constexpr const char* TekstNieUsuwalny = "Nie można usunąć zaznaczonego dokumentu";
    static constexpr const char* PytanieUsuniecia = "Czy naprawdę chcesz usunąć zaznaczony dokument?";
    // Followed by the later document's number and a full stop.
    static constexpr const char* TekstPozniejszaZmianaMiejsca =
        "Nie można usunąć zaznaczonego dokumentu: miejsce użytkowania zmienia po nim dokument ";
    static constexpr const char* TekstTylkoOTLT = "Obecnie można zaksięgować jedynie dokument OT, LT";

    // new: the object with init run on it, also when init gave up. No parent: a window of its own.
    static std::shared_ptr<PlanDokumentowSrodkowTrwalych> New(velmor::Okno* oRodzic = nullptr);
    PlanDokumentowSrodkowTrwalych();
    ~PlanDokumentowSrodkowTrwalych() override;

    static void initClass();

    // Leaves the section, then closes the view as Plan does.
    void destroy() override;

    // The dialog "Wybierz filtr"; returns at once.
    PlanDokumentowSrodkowTrwalych& UstawFiltr();
    // The ticks and values of the dialog's three rows (1-based arrays): stored, and the list filtered by
    // the ticked rows, ending near the bottom of the window.
    PlanDokumentowSrodkowTrwalych& AktualizujFiltr(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);
    // The type code of a position 1 to 6 in TypDokumentu; any other position gives "OT".
    static std::string kodTypu(double nPozycja);
    // The filter dialog while it is up, null otherwise.
    velmor::OknoModalne* oknoFiltru() const {
        return oknoFiltru_ && oknoFiltru_->otwarte() ? oknoFiltru_.get() : nullptr;
    }

    // Deletes the selected document when it is an unsettled "MT", "LT", "PK" or "PT" and the user
    // confirms; deleting an "LT" clears the asset's liquidation, a "PT" restores its previous place.
    PlanDokumentowSrodkowTrwalych& Usun();
    // Prints the selected document's form from its record and its asset's record.
    PlanDokumentowSrodkowTrwalych& DrukujDokument();
    // Posts the selected "OT" (the purchase) or "LT" (the posting menu at oPrzycisk); refuses the rest.
    void Ksieguj(velmor::Kontrolka& oPrzycisk);
    // The 36-element document print array of the selected document. WorkSpace stays selected.
    runtime::Tablica tablicaWydruku();

    // What the printout takes of the view.
    std::string tytulWydruku() const override;
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override;
    int obszarWydruku() const override;
    std::string filtrWydruku() const override;
    std::string porzadekWydruku() const override;

    // The filter dialog's values: type position 1 to 6, inventory number's and symbol's beginnings.
    runtime::Value Filtr;
    // Which of the dialog's rows are ticked.
    runtime::Value ZaznaczonyFiltr;
    // The accounting year the list belongs to.
    int WybranyRok = 0;

private:
    // Builds the view; one that gives up builds nothing and does not hold the section.
    void init(velmor::Okno* oRodzic);
    void zbuduj();

    std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja_;
    std::unique_ptr<velmor::OknoModalne> oknoFiltru_;
};
