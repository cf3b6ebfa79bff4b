#pragma once
// Typing into a field as the user does: what the field shows is selected and typed over (ASCII text:
// the test library types no other characters).
#include <QString>
#include <QTest>
#include <QWidget>

#include "tests/support/velmor/Widzety.h"

namespace testy {

inline void wpisz(const velmor::Kontrolka& k, const QString& tekst) {
    QWidget* w = fokus(k);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, tekst);
}

}  // namespace testy
