/*
 * Moves the input focus to a control or window, or postpones the move while a modal window other
 * than the target's own is active. A postponed target waits in one shared slot until
 * zastosujOdlozonyFokus takes it out and sends it through SetAppFocus again.
 */
#include "suite/velmor/Fokus.h"

#include <QApplication>
#include <QPointer>

#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

namespace {

// The target held back by a modal window: a control's or a window's widget.
QPointer<QWidget>& odlozony() {
    // A QPointer turns null when its widget is destroyed, so a target that dies while waiting is
    // simply forgotten.
    static QPointer<QWidget> w;
    return w;
}

bool zablokowany(const QWidget* w) {
    const QWidget* modalne = QApplication::activeModalWidget();
    if (!modalne || w->window() == modalne) return false;
    // There is one slot, so a later blocked call replaces the earlier target.
    odlozony() = const_cast<QWidget*>(w);
    return true;
}

void aktywuj(QWidget* okno) {
    if (!okno->isActiveWindow()) {
        okno->raise();
        okno->activateWindow();
    }
}

}  // namespace

void SetAppFocus(Kontrolka& kontrolka) {
    const RdzenKontrolki& r = RdzenKontrolki::z(kontrolka);
    if (!r.widzet || zablokowany(r.widzet)) return;
    if (r.fokus) {
        aktywuj(r.fokus->window());
        r.fokus->setFocus(Qt::OtherFocusReason);
    } else {
        kontrolka.setInputFocus();
    }
}

void SetAppFocus(Okno& okno) {
    QWidget* w = RdzenOkna::z(okno).widzet;
    if (!w || !okno.otwarte() || zablokowany(w)) return;
    if (w->isActiveWindow())
        okno.setInputFocus();
    else
        aktywuj(w);
}

void zastosujOdlozonyFokus() {
    QPointer<QWidget> w = odlozony();
    if (!w) return;
    const QWidget* modalne = QApplication::activeModalWidget();
    // Another modal window still blocks the target, which therefore stays in the slot for a later
    // call.
    if (modalne && modalne != w->window()) return;
    // Emptied before the retry, because SetAppFocus may store a target again.
    odlozony() = nullptr;
    if (Okno* okno = RdzenOkna::oknoWidzetu(w)) {
        SetAppFocus(*okno);
    } else if (Kontrolka* k = RdzenKontrolki::kontrolkaWidzetu(w)) {
        SetAppFocus(*k);
    }
}

}  // namespace velmor
