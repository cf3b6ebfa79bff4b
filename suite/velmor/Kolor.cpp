/*
 * Packs three components into one number, clamping each to 0..255 so that none spills into the
 * next: {300, 0, 1} gives 255 + 65536 = 65791.
 */
#include "suite/velmor/Kolor.h"

#include <algorithm>

namespace velmor {

namespace {

long skladowa(int wartosc) { return std::clamp(wartosc, 0, 255); }

}  // namespace

Kolor GraMakeRGBColor(const std::array<int, 3>& rgb) {
    return skladowa(rgb[0]) + skladowa(rgb[1]) * 256 + skladowa(rgb[2]) * 65536;
}

}  // namespace velmor
