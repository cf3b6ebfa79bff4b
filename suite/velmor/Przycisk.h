#pragma once
// The base of the push buttons: complete after new; activate runs when the user presses the button,
// with two empty values and the button.
#include <functional>
#include <optional>
#include <string>

#include "suite/runtime/Value.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Przycisk : public Kontrolka {
public:
    std::function<void(const runtime::Value&, const runtime::Value&, Przycisk& przycisk)> activate;

    // The key that presses the button, as the user reads it ("F3", "Ctrl+S"), shown in its tool tip
    // beside the caption.
    Przycisk& pokazKlawisz(const std::string& cKlawisz);
    // The caption as it was given.
    const std::string& caption() const { return caption_; }

protected:
    // A caption, an icon or picture of the suite's numbers, or both.
    Przycisk(Kontrolka* rodzic, std::optional<Punkt> pozycja, Rozmiar rozmiar, const std::string& caption,
             std::optional<int> ikona);

private:
    std::string caption_;
};

}  // namespace velmor
