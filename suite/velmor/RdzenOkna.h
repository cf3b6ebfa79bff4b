#pragma once
// The inside of an Okno: its widget, a window of its own or one inside the host's main window. For
// Velmor's own sources, the host and the tests.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "suite/velmor/ObszarRysowania.h"
#include "suite/velmor/Okno.h"

class QMdiArea;
class QMdiSubWindow;

namespace velmor {

class RdzenOkna {
public:
    RdzenOkna(Okno& wlasciciel, Rozmiar rozmiar);
    ~RdzenOkna();

    // The window of a window's widget, null when it is not a Velmor window.
    static Okno* oknoWidzetu(const QWidget* widzet);
    // The window a widget lies in (its own or a control's), null for none.
    static Okno* oknoZawierajace(const QWidget* widzet);
    static RdzenOkna& z(const Okno& okno) { return *okno.rdzen_; }
    // The host installs its main window by the area that holds its windows: the views opened without a
    // parent window open there. Null: none (the views are windows of their own). Process-wide.
    static void ustawOknoGlowne(QMdiArea* obszar);
    static QMdiArea* obszarOknaGlownego();
    // The host's main window, the default parent of dialogs; null when there is none.
    static QWidget* oknoGlowne();
    // The title as the window shows it: the lines of the text joined by blanks.
    static QString tytulNaEkranie(const std::string& tytul);

    // Application-modal, over the host's main window, its size kept; before it is shown.
    void modalnePrzyOknieGlownym(Qt::WindowFlags flagi = Qt::Dialog);
    // Shown and painted now, for a caller whose work does not give the event loop a turn.
    void pokazTeraz();
    // Into the main window's area, before it is shown; nothing when no main window is installed.
    void wOknieGlownym();
    // Off the screen (with its frame in the main window), the widget let go once the event loop is back.
    void zdejmij();

    Okno& wlasciciel;
    QPointer<QWidget> widzet;
    // The frame that holds the window inside the main window; null for a window of its own.
    QPointer<QMdiSubWindow> ramka;
    std::unique_ptr<ObszarRysowania> obszar;
    bool utworzone = false;
    bool zniszczone = false;
    // Inside the main window: activated, and told so once the event loop is back.
    bool aktywacjaCzeka = false;
};

// A SetAppFocus that a modal window held back is applied once no modal window blocks it.
void zastosujOdlozonyFokus();

}  // namespace velmor
