#pragma once
// Sizes given for a screen of 96 dots per inch, scaled to the screen in use.
namespace velmor {

class DpiScale {
public:
    static int Scale(double rozmiar);
};

}  // namespace velmor
