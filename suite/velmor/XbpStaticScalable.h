#pragma once
// A static: a container for the composite fields, and a text static (the required marker).
#include <optional>
#include <string>

#include "suite/velmor/Czcionka.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class XbpStaticScalable : public Kontrolka {
public:
    static constexpr int TypTekst = 1;

    explicit XbpStaticScalable(Kontrolka* rodzic, std::optional<Punkt> pozycja = std::nullopt,
                               std::optional<Rozmiar> rozmiar = std::nullopt);

    // Shows the caption; with AutoSize the static takes the size of its text.
    XbpStaticScalable& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    XbpStaticScalable& setColorFG(Kolor kolor);
    XbpStaticScalable& setFont(const Czcionka& czcionka);

    bool AutoSize = false;
    int type = TypTekst;
    std::string caption;
};

}  // namespace velmor
