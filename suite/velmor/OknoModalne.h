#pragma once
// A modal dialog: application-modal while it is up, but show returns at once (the caller waits, if it
// must, with EventLoop). Its size is the size of its drawing area; its parent the host's main window.
#include <string>

#include "suite/velmor/Okno.h"

namespace velmor {

class OknoModalne : public Okno {
public:
    explicit OknoModalne(Rozmiar rozmiar, std::string tytul = "");

    OknoModalne& create() override;
    bool dialog() const override { return true; }
    // domyslny when set; otherwise the dialog's visible "OK" button, as the suite's dialogs have one.
    Przycisk* przyciskDomyslny() const override;

    // Pressed by Enter after the last field; none and no "OK" button: Enter there does nothing.
    Przycisk* domyslny = nullptr;
};

}  // namespace velmor
