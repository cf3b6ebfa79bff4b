#pragma once
// The base of the views that show assets one at a time (the asset register, the history of one asset):
// a list view holding the multi-user section "Środki trwałe" from init to destroy, with the detail panel
// Zbiornik of twelve disabled fields centred at the top of the drawing area, above the list.
//
// Never made on its own: a subclass's init calls init here first and builds its list only when it got
// true. The subclass sets WorkSpace afterwards; the panel reads its current record.
#include <array>
#include <optional>
#include <string>

#include "suite/runtime/Value.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"

namespace velmor {
class KontrolkaWartosci;
class Ramka;
}  // namespace velmor

class PlanEwidencjiST : public velmor::Plan {
public:
    // The panel's height, kept above the list besides the room the subclass asks for.
    static constexpr double WysokoscZbiornika = 185;

    PlanEwidencjiST();
    ~PlanEwidencjiST() override;

    static void initClass();

    // Enters the section and makes the window and the panel, with the room above the list (none: 10)
    // and the panel's height kept free. False when the section is refused or no window is made; the
    // section is then not held and nothing is built.
    bool init(velmor::Okno* oRodzic, velmor::Rozmiar aRozmiar, const std::string& cTytul,
              std::optional<double> nMiejsce, int nNumer);
    // Leaves the section, then closes the view as Plan does.
    void destroy() override;
    // Keeps the panel centred at the top of the drawing area, 5 below its top edge.
    void drawingAreaResize(velmor::Rozmiar aStary, velmor::Rozmiar aNowy) override;
    // Refreshes the panel (through the subclass's override, without an argument), then as Plan.
    void SetInputFocus() override;
    // Fills the panel from the current record of WorkSpace, which stays selected. The argument is the
    // subclasses' (the history takes an inventory number); this one ignores it.
    virtual PlanEwidencjiST& UaktualnijZbiornik(const runtime::Value& xArgument = runtime::Value());

    // The field of a panel slot, 1 to 12.
    velmor::KontrolkaWartosci& poleZbiornika(int nSlot) const;

    velmor::Ramka* Zbiornik = nullptr;
    // By slot number less one; empty until init has built the panel.
    std::array<velmor::KontrolkaWartosci*, 12> PoleZbiornika{};

protected:
    // The caption of a depreciation method code from TypAmortyzacji; blank for a code outside the list.
    static std::string rodzajAmortyzacji(double nKod);

private:
    void zbudujZbiornik();

    std::optional<velmor::SekcjaSieciowa::Wejscie> sekcja_;
};
