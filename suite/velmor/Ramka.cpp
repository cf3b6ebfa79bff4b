/*
 * Makes a sunken panel in the parent's widget. It names no focus widget, so the frame itself
 * handles no keys.
 */
#include "suite/velmor/Ramka.h"

#include <QFrame>

#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

Ramka::Ramka(Kontrolka* rodzic, std::optional<Punkt> pozycja, Rozmiar rozmiar) : Kontrolka(rodzic, pozycja, rozmiar) {
    auto* w = new QFrame(rdzen().widzetRodzica());
    w->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    rdzen().przyjmij(w, nullptr);
    Kontrolka::create();
}

}  // namespace velmor
