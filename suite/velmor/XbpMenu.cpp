/*
 * Collects menu items and builds a fresh QMenu from them at each popUp, so items added later
 * appear the next time it is shown.
 */
#include "suite/velmor/XbpMenu.h"

#include <QAction>
#include <QMenu>

#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/Kontrolka.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

XbpMenu::XbpMenu(Kontrolka* rodzic) : rodzic_(rodzic) {}

XbpMenu& XbpMenu::create() { return *this; }

XbpMenu& XbpMenu::addItem(std::optional<std::string> caption, std::function<void()> akcja, int styl, int atrybut) {
    pozycje_.push_back({caption.value_or(""), std::move(akcja), styl, atrybut});
    return *this;
}

bool XbpMenu::popUp(Kontrolka& kontrolka, Punkt pozycja) {
    QWidget* w = RdzenKontrolki::z(kontrolka).widzet;
    QWidget* wlasciciel = rodzic_ ? RdzenKontrolki::z(*rodzic_).widzet.data() : w;
    if (!w) return false;
    QMenu menu(wlasciciel);
    std::vector<std::pair<QAction*, const Pozycja*>> akcje;
    for (const Pozycja& p : pozycje_) {
        if (p.styl == StylSeparator) {
            // A separator gets no entry in akcje, so it can never count as the chosen item.
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(tekstZAkceleratorem(p.caption));
        a->setEnabled(!(p.atrybut & AtrybutWylaczony));
        akcje.emplace_back(a, &p);
    }
    // Qt measures y from the top, so it is flipped: in a control 30 high, y = 10 becomes 20.
    const QPoint punkt = w->mapToGlobal(QPoint(static_cast<int>(pozycja.x), w->height() - static_cast<int>(pozycja.y)));
    // exec waits until the menu closes and gives null when nothing was chosen; null matches no
    // entry, so popUp then returns false.
    QAction* wybrana = menu.exec(punkt);
    for (const auto& [a, p] : akcje) {
        if (a == wybrana) {
            if (p->akcja) GranicaWywolan::wywolaj(p->akcja);
            return true;
        }
    }
    return false;
}

}  // namespace velmor
