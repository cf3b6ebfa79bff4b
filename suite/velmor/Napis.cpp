/*
 * Sizes a label by its QLabel's size hint, converted from screen units through DpiScale.
 * rozmiarTekstu measures a throwaway QLabel the same way, so both sizes agree for the same font.
 */
#include "suite/velmor/Napis.h"

#include <QLabel>

#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

namespace {

Rozmiar rozmiarEtykiety(const QLabel& etykieta) {
    const QSize s = etykieta.sizeHint();
    return Rozmiar(DpiScale::zEkranu(s.width()), DpiScale::zEkranu(s.height()));
}

}  // namespace

Rozmiar Napis::rozmiarTekstu(const std::string& caption) { return rozmiarEtykiety(QLabel(tekstWieluLinii(caption))); }

Napis::Napis(Kontrolka* rodzic, Punkt pozycja, const std::string& caption)
    : Kontrolka(rodzic, pozycja, std::nullopt), caption_(caption) {
    auto* w = new QLabel(tekstWieluLinii(caption), rdzen().widzetRodzica());
    rdzen().rozmiar = rozmiarEtykiety(*w);
    rdzen().przyjmij(w, nullptr);
    Kontrolka::create();
}

void Napis::zawinPrzed(double x) {
    auto* w = static_cast<QLabel*>(rdzen().widzet.data());
    const Punkt p = currentPos();
    const Rozmiar r = currentSize();
    const double szerokosc = x - p.x - Odstep;
    // A label at 10, 100 wide, with a control at 80 gets 80 - 10 - 3 = 67 and wraps; from 113 on
    // it fits, and up to 13 no width is left.
    if (!w || szerokosc <= 0 || szerokosc >= r.szerokosc) return;
    // Comes before heightForWidth, which gives no height while wrapping is off.
    w->setWordWrap(true);
    const double wysokosc = DpiScale::zEkranu(w->heightForWidth(DpiScale::naEkranie(szerokosc)));
    // Only the screen changes: the position and size stay the module's.
    rdzen().zawiniety = Rozmiar(szerokosc, wysokosc);
    rdzen().umiescZRodzicem();
}

}  // namespace velmor
