#pragma once
// A list view's button bar: a row (or rows) of buttons of one length at the bottom of the view's drawing
// area. Before a button's action runs, by a click or by its shortcut key, the work area of the view that
// the bar belongs to (its WorkSpace) is selected.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Plan;
class Przycisk;
class PrzyciskRamki;

class RamkaPrzyciskow : public Kontrolka {
public:
    using Akcja = std::function<void(const runtime::Value&, const runtime::Value&, Przycisk& przycisk)>;

    static constexpr double WysokoscPrzycisku = 30;
    static constexpr double Odstep = 5;

    explicit RamkaPrzyciskow(Kontrolka* drawingArea);

    // A button at the end of the bar; the action receives two empty values and the button.
    PrzyciskRamki& dodaj(const std::string& cCaption, int nIkona, std::optional<int> nPomoc, Akcja bAkcja);
    // Lays the buttons out, left to right and top to bottom, n to a row (all in one row when never
    // given; none: as the last time), and stretches the bar over the width of the drawing area.
    RamkaPrzyciskow& rozmiesc(std::optional<int> nWRzedzie = std::nullopt);

    const std::vector<PrzyciskRamki*>& przyciski() const { return przyciski_; }

    // The length of every button.
    double dlugoscPrzycisku = 120;

private:
    Plan* widok() const;

    std::vector<PrzyciskRamki*> przyciski_;
    std::optional<int> wRzedzie_;
};

}  // namespace velmor
