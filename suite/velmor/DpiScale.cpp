/*
 * Converts sizes by two separate factors, screen dots per inch and default font size, rounding
 * only towards pixels.
 */
#include "suite/velmor/DpiScale.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

// The font the module's coordinates were laid out for.
constexpr double PunktyWzorcowe = 9.0;

}  // namespace

int DpiScale::Scale(double rozmiar) {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const double dpi = ekran ? ekran->logicalDotsPerInch() : 96.0;
    // Halves round away from zero: 10 at 120 dpi is 12.5, so 13.
    return static_cast<int>(std::lround(rozmiar * dpi / 96.0));
}

double DpiScale::Uklad() {
    if (!QGuiApplication::instance()) return 1.0;
    const double punkty = QFontInfo(QGuiApplication::font()).pointSizeF();
    // An 8-point font still gives 1, not 0.89.
    return punkty > PunktyWzorcowe ? punkty / PunktyWzorcowe : 1.0;
}

int DpiScale::naEkranie(double jednostki) { return static_cast<int>(std::lround(jednostki * Uklad())); }

// Not rounded: with a 12-point font, 10 units become 13 pixels and come back as 9.75.
double DpiScale::zEkranu(int piksele) { return piksele / Uklad(); }

}  // namespace velmor
