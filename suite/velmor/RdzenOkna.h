#pragma once
// The inside of an Okno: its top-level widget. For Velmor's own sources and the tests.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "suite/velmor/ObszarRysowania.h"
#include "suite/velmor/Okno.h"

namespace velmor {

class RdzenOkna {
public:
    RdzenOkna(Okno& wlasciciel, Rozmiar rozmiar);
    ~RdzenOkna();

    // The window of a top-level widget, null when it is not a Velmor window.
    static Okno* oknoWidzetu(const QWidget* widzet);
    static RdzenOkna& z(const Okno& okno) { return *okno.rdzen_; }
    // The host's main window, the default parent of dialogs; null when there is none.
    static QWidget* oknoGlowne();
    // The title as the window shows it: the lines of the text joined by blanks.
    static QString tytulNaEkranie(const std::string& tytul);

    // Application-modal, over the host's main window, its size kept; before it is shown.
    void modalnePrzyOknieGlownym(Qt::WindowFlags flagi = Qt::Dialog);
    // Shown and painted now, for a caller whose work does not give the event loop a turn.
    void pokazTeraz();

    Okno& wlasciciel;
    QPointer<QWidget> widzet;
    std::unique_ptr<ObszarRysowania> obszar;
    bool utworzone = false;
    bool zniszczone = false;
};

// A SetAppFocus that a modal window held back is applied once no modal window blocks it.
void zastosujOdlozonyFokus();

}  // namespace velmor
