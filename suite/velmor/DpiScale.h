#pragma once
// Sizes given for a screen of 96 dots per inch, scaled to the screen in use.
namespace velmor {

class DpiScale {
public:
    static int Scale(double rozmiar);
    // The pixels of one unit of the positions and sizes the module gives its windows and controls: 1 at
    // the default font of 9 points, more at a larger desktop font, so that the text keeps its room.
    static double Uklad();
    // A position or size of the module on the screen, and back.
    static int naEkranie(double jednostki);
    static double zEkranu(int piksele);
};

}  // namespace velmor
