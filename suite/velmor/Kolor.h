#pragma once
// Colours as the toolkit numbers them: red + green * 256 + blue * 65536.
#include <array>

namespace velmor {

using Kolor = long;

Kolor GraMakeRGBColor(const std::array<int, 3>& rgb);

}  // namespace velmor
