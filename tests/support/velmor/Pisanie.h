#pragma once
// Acting on controls as the user does: a button pressed with the mouse; typing into a field, what the
// field shows selected and typed over (ASCII text: the test library types no other characters).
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

}  // namespace testy
