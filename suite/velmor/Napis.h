#pragma once
// A label: sized to its text as soon as it is made, complete after new.
#include <string>

#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Napis : public Kontrolka {
public:
    Napis(Kontrolka* rodzic, Punkt pozycja, const std::string& caption);

    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

}  // namespace velmor
