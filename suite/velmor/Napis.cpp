#include "suite/velmor/Napis.h"

#include <QLabel>

#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

Napis::Napis(Kontrolka* rodzic, Punkt pozycja, const std::string& caption)
    : Kontrolka(rodzic, pozycja, std::nullopt), caption_(caption) {
    auto* w = new QLabel(tekstWieluLinii(caption), rdzen().widzetRodzica());
    const QSize s = w->sizeHint();
    rdzen().rozmiar = Rozmiar(s.width(), s.height());
    rdzen().przyjmij(w, nullptr);
    Kontrolka::create();
}

}  // namespace velmor
