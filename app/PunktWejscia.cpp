/*
 * Supplies the fixed table of entry points from which the main window builds its menu and buttons.
 */
#include "app/PunktWejscia.h"

const std::vector<PunktWejscia>& PunktWejscia::wszystkie() {
    using R = Rodzaj;
    // Built once, on the first call. The first field must match the registered name, or OknoGlowne
    // leaves the entry disabled; views stand before the other kinds because the menu puts its
    // separator at the first non-view.
    static const std::vector<PunktWejscia> punkty = {
        {"PlanEwidencjiSrodkowTrwalych", "Kartoteka środków trwałych", R::Widok, {}},
        {"PlanDokumentowSrodkowTrwalych", "Dokumenty środków trwałych", R::Widok, {}},
        {"PlanHistoriiSrodkaTrwalego", "Historia środka trwałego", R::Widok, {}},
        {"PlanPlanAmortyzacji", "Plan amortyzacji", R::Widok, {}},
        {"PlanTabelaAmortyzacyjna", "Ewidencja środków trwałych oraz roczna tabela amortyzacyjna", R::Widok, {}},
        {"PlanWydrukuAmortyzacji", "Zestawienie amortyzacji miesięcznej", R::Widok, {}},
        {"NaliczanieAmortyzacji", "Naliczanie amortyzacji", R::Dialog, {}},
        {"WycofywanieAmortyzacji", "Wycofywanie amortyzacji", R::Dialog, {}},
        // .T.: the closing notice is shown.
        {"BILANSOTWARCIASRODKOWTRWALYCH", "Bilans otwarcia na następny rok podatkowy", R::Funkcja, {runtime::Value(true)}},
    };
    return punkty;
}
