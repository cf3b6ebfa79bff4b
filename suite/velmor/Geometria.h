#pragma once
// Positions and sizes as the module gives them: {x, y} from the parent's bottom-left corner with y
// growing upwards, {width, height}. Fractional values are kept and rounded only on the screen.
#include <type_traits>

namespace velmor {

struct Punkt {
    double x = 0;
    double y = 0;
    Punkt() = default;
    // Any two numbers, so that {W - 20, 0} with integer W needs no cast.
    template <class X, class Y>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    Punkt(X px, Y py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}
    bool operator==(const Punkt&) const = default;
};

struct Rozmiar {
    double szerokosc = 0;
    double wysokosc = 0;
    Rozmiar() = default;
    template <class W, class H>
        requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    Rozmiar(W w, H h) : szerokosc(static_cast<double>(w)), wysokosc(static_cast<double>(h)) {}
    bool operator==(const Rozmiar&) const = default;
};

}  // namespace velmor
