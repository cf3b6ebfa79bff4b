#pragma once
// The base of the list views: a modeless window whose drawing area holds the view's list (WorkSpace,
// Przegladarka) below a room kept free at the top, and its button bar (Ramka) at the bottom. A view
// without a parent window opens inside the host's main window (several at once), or is a window of its
// own where the host installed none.
//
// Init makes the window; show puts it on the screen. drawingAreaResize comes once the event loop is back
// after the first show (so after the view's init has returned) and then on every change of the drawing
// area's size; SetInputFocus each time the window is activated once it has been shown. Both are virtual,
// and a view's override calls the base's. The base's drawingAreaResize keeps the list between the bar
// and the room; the base's SetInputFocus selects WorkSpace and gives the list the focus.
//
// destroy first closes the edit windows opened from the view without a question, closes WorkSpace (and
// its list's area) and takes the window off the screen; the object itself stays usable until the event
// loop is back, so destroy may be called from inside the view's init, a dialog's callback, or twice. The
// user's close (the close box, the host's) first closes each edit window as its own close box does: one
// with unsaved changes asks, and "no" keeps it and the view open; then destroy.
#include <memory>
#include <optional>
#include <string>

#include "suite/velmor/OknoBazowe.h"

namespace velmor {

class OknoZalezne;
class ProstaPrzegladarka;
class RamkaPrzyciskow;

class Plan : public OknoBazowe {
public:
    // A room of none: the list reaches 10 below the top of the drawing area.
    static constexpr double MiejsceDomyslne = 10;

    Plan();
    ~Plan() override;

    static void initClass();
    // Tests: while true, Init makes no window and answers false.
    static void odmawiajOkien(bool l);

    // The window: the parent window (none: inside the main window), the drawing area's size, the title, the
    // room kept above the list and the view's number. False when no window could be made (the parent is
    // closed, the view was closed or made already); the view then gives up.
    bool Init(Okno* oRodzic, Rozmiar aRozmiar, const std::string& cTytul, std::optional<double> nMiejsce, int nNumer);
    Plan& show() override;
    void destroy() override;
    bool zamknijZPytaniem() override;
    // Created and neither closed nor closing.
    bool otwarte() const override;

    // A line break in the title shows as a blank.
    void SetTitle(const std::string& cTytul);
    virtual void drawingAreaResize(Rozmiar aStary, Rozmiar aNowy);
    virtual void SetInputFocus();

    // The view's number as Init got it: its identity among the views.
    int numer() const;
    // The size a list placed at that position takes: the width less the margin on both sides, the height
    // from the position up to the room.
    Rozmiar rozmiarListy(Punkt pozycja) const;

    int WorkSpace = 0;
    ProstaPrzegladarka* Przegladarka = nullptr;
    RamkaPrzyciskow* Ramka = nullptr;
    // The title the printouts give a view's list when it is printed as the asset register.
    std::string cOpcje;

protected:
    void setInputFocus() override;

private:
    friend class OknoZalezne;
    struct Stan;
    void rozmiesc();
    void zmianaRozmiaru(Rozmiar aStary, Rozmiar aNowy);
    void dolacz(OknoZalezne& okno);
    void odlacz(OknoZalezne& okno);
    void zamknijObszar();
    std::unique_ptr<Stan> stan_;
};

}  // namespace velmor
