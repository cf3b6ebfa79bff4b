#pragma once
// A button of a RamkaPrzyciskow, with a shortcut key that works anywhere in its view's window (and only
// there: several open views with the same keys each have their own).
#include <string>

#include "suite/velmor/PrzyciskZIkona.h"

namespace velmor {

class RamkaPrzyciskow;

class PrzyciskRamki : public PrzyciskZIkona {
public:
    PrzyciskRamki(RamkaPrzyciskow& ramka, const std::string& caption, int ikona);

    // A key code of Klawisze.h: F1 to F12 (65648 to 65659). The key presses the button while it is
    // enabled and shown.
    PrzyciskRamki& skrotKlawiszowy(int nKlawisz);
};

}  // namespace velmor
