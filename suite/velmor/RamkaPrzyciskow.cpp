/*
 * Collects buttons in the order they are added and places them in a grid measured from the bottom
 * of the bar. dodaj only creates and wires a button; rozmiesc has to follow, since it sets the
 * positions and the bar's own size.
 */
#include "suite/velmor/RamkaPrzyciskow.h"

#include <QWidget>
#include <algorithm>

#include "suite/trisko/Obszary.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

RamkaPrzyciskow::RamkaPrzyciskow(Kontrolka* drawingArea) : Kontrolka(drawingArea, Punkt(), std::nullopt) {
    rdzen().przyjmij(new QWidget(rdzen().widzetRodzica()), nullptr);
    Kontrolka::create();
}

PrzyciskRamki& RamkaPrzyciskow::dodaj(const std::string& cCaption, int nIkona, std::optional<int> nPomoc, Akcja bAkcja) {
    auto* przycisk = new PrzyciskRamki(*this, cCaption, nIkona);
    if (nPomoc) przycisk->helplink = Pomoc(*nPomoc);
    przycisk->activate = [this, bAkcja = std::move(bAkcja)](const runtime::Value& a, const runtime::Value& b,
                                                            Przycisk& p) {
        // The view is looked up at each press, and its work area is selected first so that the
        // action works on that view's data. A bar outside a Plan skips the selection.
        if (Plan* w = widok(); w && w->WorkSpace) trisko::Select(w->WorkSpace);
        if (bAkcja) bAkcja(a, b, p);
    };
    przyciski_.push_back(przycisk);
    return *przycisk;
}

RamkaPrzyciskow& RamkaPrzyciskow::rozmiesc(std::optional<int> nWRzedzie) {
    if (nWRzedzie) wRzedzie_ = std::max(1, *nWRzedzie);
    const int ile = static_cast<int>(przyciski_.size());
    // At least 1, so an empty bar does not divide by zero below; it gets no rows and a height of
    // 5.
    const int wRzedzie = std::max(1, wRzedzie_.value_or(ile));
    const int rzedy = (ile + wRzedzie - 1) / wRzedzie;
    for (int i = 0; i < ile; ++i) {
        const int rzad = i / wRzedzie;
        const int kolumna = i % wRzedzie;
        // Five buttons, three to a row, make two rows. With the default length, the fifth (i = 4)
        // is in row 1, column 1: x = 5 + 125 = 130, y = 5. The first row lies above it at y = 40,
        // and the bar is 75 high.
        przyciski_[static_cast<size_t>(i)]->setPosAndSize(
            Punkt(Odstep + kolumna * (dlugoscPrzycisku + Odstep), Odstep + (rzedy - 1 - rzad) * (WysokoscPrzycisku + Odstep)),
            Rozmiar(dlugoscPrzycisku, WysokoscPrzycisku));
    }
    const double szerokosc = setParent() ? setParent()->currentSize().szerokosc : currentSize().szerokosc;
    setPosAndSize(Punkt(0, 0), Rozmiar(szerokosc, Odstep + rzedy * (WysokoscPrzycisku + Odstep)));
    return *this;
}

Plan* RamkaPrzyciskow::widok() const {
    return dynamic_cast<Plan*>(RdzenOkna::oknoZawierajace(rdzen().widzet));
}

}  // namespace velmor
