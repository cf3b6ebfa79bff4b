/*
 * Builds a bar's button and binds a function key to it. The key goes through the button's own
 * click, so it runs the same action as the mouse.
 */
#include "suite/velmor/PrzyciskRamki.h"

#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <stdexcept>
#include <string>

#include "suite/velmor/Klawisze.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

PrzyciskRamki::PrzyciskRamki(RamkaPrzyciskow& ramka, const std::string& caption, int ikona)
    : PrzyciskZIkona(&ramka, Punkt(), Rozmiar(ramka.dlugoscPrzycisku, RamkaPrzyciskow::WysokoscPrzycisku), caption,
                     ikona) {}

// Codes outside F1 to F12 throw before anything is created.
PrzyciskRamki& PrzyciskRamki::skrotKlawiszowy(int nKlawisz) {
    if (nKlawisz < klawisz::F(1) || nKlawisz > klawisz::F(12))
        throw std::invalid_argument("Klawisz skrótu poza F1 do F12: " + std::to_string(nKlawisz));
    // The view's drawing area holds the shortcut, so it works wherever the focus is in that view.
    Kontrolka* obszar = setParent() ? setParent()->setParent() : nullptr;
    // The parent chain is button, bar, drawing area; without the last, the shortcut covers only
    // the button itself.
    QWidget* wlasciciel = obszar ? RdzenKontrolki::z(*obszar).widzet.data() : RdzenKontrolki::z(*this).widzet.data();
    // F3 is two above F1, giving Qt::Key_F1 + 2.
    auto* skrot = new QShortcut(QKeySequence(Qt::Key_F1 + (nKlawisz - klawisz::F(1))), wlasciciel);
    skrot->setContext(Qt::WidgetWithChildrenShortcut);
    QPointer<QPushButton> przycisk = static_cast<QPushButton*>(RdzenKontrolki::z(*this).widzet.data());
    QObject::connect(skrot, &QShortcut::activated, przycisk, [przycisk] {
        if (przycisk && przycisk->isVisible() && przycisk->isEnabled()) przycisk->click();
    });
    // The shortcut belongs to the drawing area, so it would otherwise outlive its button.
    QObject::connect(przycisk, &QObject::destroyed, skrot, &QObject::deleteLater);
    std::string cKlawisz = "F";
    cKlawisz += std::to_string(nKlawisz - klawisz::F(1) + 1);
    pokazKlawisz(cKlawisz);
    return *this;
}

}  // namespace velmor
