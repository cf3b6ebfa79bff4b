/*
 * Makes a plain child widget filling the window's widget, which WidzetOkna resizes along with the
 * window.
 */
#include "suite/velmor/ObszarRysowania.h"

#include <cmath>

#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

// No parent control: the widget hangs directly on the window's.
ObszarRysowania::ObszarRysowania(Okno& okno, Rozmiar rozmiar) : Kontrolka(nullptr, Punkt(), rozmiar) {
    QWidget* w = new QWidget(RdzenOkna::z(okno).widzet);
    w->resize(DpiScale::naEkranie(rozmiar.szerokosc), DpiScale::naEkranie(rozmiar.wysokosc));
    rdzen().przyjmij(w, nullptr);
    rdzen().rozmiarZWidzetu = true;
}

}  // namespace velmor
