#pragma once
// Velmor's values turned into Qt's: colours, fonts, icons, texts of several lines.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <string_view>

#include "suite/velmor/Czcionka.h"
#include "suite/velmor/Kolor.h"

namespace velmor {

QColor kolorQt(Kolor kolor);
QFont czcionkaQt(const Czcionka& czcionka);
// The icon of one of the suite's icon or picture numbers; an unknown number gives no icon.
QIcon ikonaSuite(int numer);
// Lines broken by CR LF, a lone CR or LF, joined by LF.
QString tekstWieluLinii(std::string_view tekst);
// "~" and "&" mark the accelerator letter; both become Qt's "&".
QString tekstZAkceleratorem(std::string_view tekst);

}  // namespace velmor
