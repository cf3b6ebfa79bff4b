/*
 * Scales a size by the primary screen's logical density: 10 at 120 dpi is 12.5, rounded to 13.
 * Without a screen it assumes 96, so the size is only rounded.
 */
#include "suite/velmor/DpiScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace velmor {

int DpiScale::Scale(double rozmiar) {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const double dpi = ekran ? ekran->logicalDotsPerInch() : 96.0;
    return static_cast<int>(std::lround(rozmiar * dpi / 96.0));
}

}  // namespace velmor
