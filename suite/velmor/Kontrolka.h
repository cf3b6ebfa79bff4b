#pragma once
// The base of every Velmor control and container.
//
// A control is made with its parent, a position {x, y} from the parent's bottom-left corner (y
// upwards) and a size; the parent owns it (controls are made with new) and lists its children in the
// order they were made. The object exists, can be moved, sized and set up before create; create puts
// it on the screen together with its parent. A container's children keep their place against its
// bottom edge when it is resized.
//
// Every method a module class may override is virtual; the toolkit calls the overridden keyboard,
// setInputFocus, killInputFocus and destroy when it dispatches keys, focus and destruction.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/Geometria.h"
#include "suite/velmor/Pomoc.h"

namespace velmor {

class RdzenKontrolki;

class Kontrolka : public trisko::ElementEkranu {
public:
    ~Kontrolka() override;
    Kontrolka(const Kontrolka&) = delete;
    Kontrolka& operator=(const Kontrolka&) = delete;

    // Puts the control on the screen (status 1); under a parent not yet created it appears when the
    // parent does. The help link, when given, becomes the control's helplink.
    virtual Kontrolka& create(std::optional<Pomoc> pomoc = std::nullopt);
    // Takes the control and its children off the screen; safe from inside the control's own callbacks.
    // The object stays (status 0) until its parent goes; it cannot be created again.
    virtual void destroy();
    int status() const;

    virtual Punkt currentPos() const;
    virtual Rozmiar currentSize() const;
    virtual Kontrolka& setPos(Punkt pozycja, bool odswiez = true);
    // No size: the current size.
    virtual Kontrolka& setSize(std::optional<Rozmiar> rozmiar, bool odswiez = true);
    virtual Kontrolka& setPosAndSize(Punkt pozycja, std::optional<Rozmiar> rozmiar, bool odswiez = true);
    Kontrolka* setParent() const;  // the parent (none for a window's drawing area)
    const std::vector<Kontrolka*>& childList() const;  // in the order they were made

    // The control's own state: hide, disable and the parent's state do not mix.
    virtual Kontrolka& show();
    virtual Kontrolka& hide();
    virtual bool isVisible() const;
    virtual Kontrolka& enable();
    virtual Kontrolka& disable();
    virtual bool isEnabled() const;
    void invalidateRect();  // repaints

    // The control receives the input focus: the base runs setInputFocusBlok; a container without a
    // keyboard focus of its own hands the focus to its first child that can take it.
    virtual void setInputFocus();
    // The control loses the keyboard focus: the base runs killInputFocusBlok.
    virtual void killInputFocus();
    std::function<void()> setInputFocusBlok;
    std::function<void()> killInputFocusBlok;
    // Each key typed in the focused control (codes of Klawisze.h). The base gives the key to the
    // control's own handling (typing, editing); an override may take it, or hand it to the base or
    // to the parent's keyboard.
    virtual void keyboard(int nKey);

    // Properties: a value is applied, the value after it returned.
    bool tabStop(std::optional<bool> l = std::nullopt);
    // clipParent false: children that reach outside the control are shown whole.
    bool clipParent(std::optional<bool> l = std::nullopt);
    bool clipChildren(std::optional<bool> l = std::nullopt);

    std::optional<Pomoc> helplink;

protected:
    // The derived class makes the widget (see RdzenKontrolki::przyjmij). No position: {0, 0}; no size:
    // {0, 0} until the class sizes itself.
    Kontrolka(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar);
    RdzenKontrolki& rdzen() const { return *rdzen_; }
    // The height the widget takes on the screen, at the top of the control's rectangle.
    virtual double wysokoscNaEkranie() const;
    // Keeps the control's own enabled state without switching its widget (a control whose parts
    // are switched one by one).
    void zapamietajWlaczenie(bool wlaczona);

private:
    friend class RdzenKontrolki;
    std::unique_ptr<RdzenKontrolki> rdzen_;
};

}  // namespace velmor
