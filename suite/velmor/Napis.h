#pragma once
// A label: sized to its text as soon as it is made, complete after new.
#include <string>

#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Napis : public Kontrolka {
public:
    Napis(Kontrolka* rodzic, Punkt pozycja, const std::string& caption);

    // The size a label of the caption takes in the window's font, before one is made.
    static Rozmiar rozmiarTekstu(const std::string& caption);
    // The gap a control keeps from a label before it on its row; closer, the label wraps.
    static constexpr double Odstep = 3;

    const std::string& caption() const { return caption_; }
    // A control placed on the label's row before its end: the label wraps its text to end short of
    // x, its middle where it was (its bottom no lower than the parent's). Its position and size stay.
    void zawinPrzed(double x);

private:
    std::string caption_;
};

}  // namespace velmor
