#pragma once
// A waiting note, shown and painted as soon as it is made: the long work that follows may run without
// returning to the event loop. While it is up no user input reaches any window.
#include <memory>
#include <string>

#include "suite/velmor/Okno.h"

namespace velmor {

class OknoOczekiwania : public Okno {
public:
    explicit OknoOczekiwania(std::string tekst);
    ~OknoOczekiwania() override;

    void destroy() override;

private:
    struct Blokada;
    std::unique_ptr<Blokada> blokada_;
};

}  // namespace velmor
