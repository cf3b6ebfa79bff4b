#pragma once
// The view "Historia środka trwałego": the history of one asset across every accounting year kept under
// the data root. "Wybierz" picks an asset of the accounting year's register; the view's own copy of the
// work table HistorST (no other view sees it; removed when the view closes) is then rebuilt from that asset's documents and monthly write-offs of each year's directory and listed in
// date order, below the detail panel filled from the accounting year's SRODKI. "Drukuj" prints the list.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Tabele.h"
#include "views/PlanEwidencjiST.h"

namespace velmor {
class OknoModalne;
class OknoSzukania;
}  // namespace velmor

class PlanHistoriiSrodkaTrwalego : public PlanEwidencjiST, public pandel::ZrodloWydruku {
public:
    // The text of the waiting window and the message of a year whose rows cannot be read.
    static constexpr const char* TekstOdtwarzania = "Trwa odtwarzanie historii środka trwałego ";
    static constexpr const char* TekstPrzeindeksowania = "Proszę przeindeksować dane roku ";

    // new: the view built and shown; the object also when init gave up (section refused, no window
    // made), then without a window.
    static std::shared_ptr<PlanHistoriiSrodkaTrwalego> New(velmor::Okno* oRodzic = nullptr);
    PlanHistoriiSrodkaTrwalego();
    ~PlanHistoriiSrodkaTrwalego() override;

    static void initClass();

    // Closes the view as PlanEwidencjiST does and removes its work table.
    void destroy() override;

    // Rebuilds HistorST with the history of asset cNrInwen (as NR_INWEN of SRODKI holds it), goes to its
    // first row and refreshes the list and the panel. A year whose record cannot be copied is reported
    // once and the rebuild goes on.
    void przygotuj(const std::string& cNrInwen);
    // The action of "Wybierz": the picker; the chosen asset is rebuilt and the list ends near its bottom.
    PlanHistoriiSrodkaTrwalego& wybierzST();
    // With an inventory number: the panel from that asset's record of the accounting year's SRODKI.
    // Without a text (a change of focus) nothing changes. The current work area stays current.
    PlanHistoriiSrodkaTrwalego& UaktualnijZbiornik(const runtime::Value& xNrInwen = runtime::Value()) override;
    // The action of "Drukuj".
    PlanHistoriiSrodkaTrwalego& drukuj();
    // The modal picker "Wybierz środek trwały" over the accounting year's SRODKI; returns at once. The
    // confirmed asset's inventory number goes to bWybrany once the picker has closed.
    void wybierzSrodekTrwaly(std::function<void(const std::string&)> bWybrany);

    // The picker while it is up (null otherwise), its list's work area and its search window.
    velmor::OknoModalne* oknoWyboru() const;
    int obszarWyboru() const { return obszarWyboru_; }
    velmor::OknoSzukania* oknoSzukania() const { return oknoSzukania_.get(); }

    // What the printout takes of the view.
    std::string tytulWydruku() const override;
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override;
    int obszarWydruku() const override;
    std::string filtrWydruku() const override;
    std::string porzadekWydruku() const override;

private:
    // Builds the view; one that gives up builds nothing and does not hold the section.
    bool init(velmor::Okno* oRodzic);
    void zbuduj();
    // One year's documents and write-offs of the asset.
    void przegladajRok(int nRok, const std::string& cNrInwen, bool& lZapisano);

    std::optional<trisko::WlasnaTabelaRobocza> tabela_;
    std::unique_ptr<velmor::OknoModalne> oknoWyboru_;
    std::unique_ptr<velmor::OknoSzukania> oknoSzukania_;
    int obszarWyboru_ = 0;
};
