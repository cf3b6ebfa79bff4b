#pragma once
// Acting on controls as the user does: a button pressed with the mouse; typing into a field, what the
// field shows selected and typed over (ASCII text: the test library types no other characters); any
// characters typed at the cursor one key each, as a keyboard layout gives them.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

#include "tests/support/velmor/Widzety.h"

namespace testy {

inline void kliknij(const velmor::Kontrolka& k) { QTest::mouseClick(fokus(k), Qt::LeftButton); }

inline void wpisz(const velmor::Kontrolka& k, const QString& tekst) {
    QWidget* w = fokus(k);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, tekst);
}

// One key per character (a character beyond the 16-bit range in one key too).
inline void piszKlawiszami(const velmor::Kontrolka& k, const QString& tekst) {
    QWidget* w = fokus(k);
    for (const char32_t c : tekst.toStdU32String()) {
        QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(w, &wcisniety);
    }
}

}  // namespace testy
