/*
 * Wraps a QPushButton as a control that is complete once constructed. A click runs activate
 * through GranicaWywolan, and pokazKlawisz only describes a key in the tool tip without binding
 * it.
 */
#include "suite/velmor/Przycisk.h"

#include <QPushButton>

#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

Przycisk::Przycisk(Kontrolka* rodzic, std::optional<Punkt> pozycja, Rozmiar rozmiar, const std::string& caption,
                   std::optional<int> ikona)
    : Kontrolka(rodzic, pozycja, rozmiar), caption_(caption) {
    auto* w = new QPushButton(tekstZAkceleratorem(caption), rdzen().widzetRodzica());
    if (ikona) w->setIcon(ikonaSuite(*ikona));
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, &rdzen(), [this] {
        // activate is read at each click, so it may be set or replaced after construction; a
        // control being torn down ignores clicks.
        if (rdzen().umiera || !activate) return;
        GranicaWywolan::wywolaj([this] { activate(runtime::Value(), runtime::Value(), *this); });
    });
    rdzen().przyjmij(w, w);
    Kontrolka::create();
}

Przycisk& Przycisk::pokazKlawisz(const std::string& cKlawisz) {
    auto* w = static_cast<QPushButton*>(rdzen().widzet.data());
    if (!w) return *this;
    QString opis = w->text();
    // Drops the accelerator marks, which a tool tip would show literally.
    opis.remove('&');
    const QString klawisz = QString::fromStdString(cKlawisz);
    w->setToolTip(opis.isEmpty() ? klawisz : opis + " (" + klawisz + ")");
    return *this;
}

}  // namespace velmor
