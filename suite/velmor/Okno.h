#pragma once
// The base of Velmor's windows: a top-level window whose client area is its drawing area, the parent
// of its controls. The object stays after the window has gone (destroy, or the close box), so a
// window may be destroyed from inside its own callbacks.
#include <functional>
#include <memory>
#include <string>

#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/Geometria.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Przycisk;
class RdzenOkna;

class Okno : public trisko::OknoEkranu {
public:
    ~Okno() override;
    Okno(const Okno&) = delete;
    Okno& operator=(const Okno&) = delete;

    // Makes the window (not yet shown) with the title of that moment.
    virtual Okno& create();
    virtual Okno& show();
    // Closes the window: runs destroyBlok, then takes the window and its controls off the screen.
    // Once only.
    virtual void destroy();
    // The user's close (the close box, the host's close of a window or of all of them): as destroy, but a
    // window that keeps what the user typed asks first. False when the window stays open.
    virtual bool zamknijZPytaniem();
    bool otwarte() const override;  // created and not yet destroyed
    int status() const;

    Kontrolka& drawingArea() const;
    // Exact from construction on; follows the window when the user resizes it.
    Rozmiar drawingAreaCurrentSize() const;

    // The keys a control leaves to its window. Enter on a push button presses it. In a dialog Enter
    // in a field moves the focus to the next field, and after the last one presses przyciskDomyslny
    // (when it is shown and enabled); Escape does what the close box does.
    virtual bool dialog() const { return false; }
    virtual Przycisk* przyciskDomyslny() const { return nullptr; }

    // The window received the focus: the base runs setInputFocusBlok.
    virtual void setInputFocus();
    std::function<void()> setInputFocusBlok;
    std::function<void()> destroyBlok;
    // Read by create and show. A line break (character 13, CR LF) shows as a blank.
    std::string title;

protected:
    // The size is the size of the drawing area.
    Okno(Rozmiar rozmiar, std::string tytul);
    RdzenOkna& rdzen() const { return *rdzen_; }

private:
    friend class RdzenOkna;
    std::unique_ptr<RdzenOkna> rdzen_;
};

}  // namespace velmor
