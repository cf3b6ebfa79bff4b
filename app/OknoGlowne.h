#pragma once
// The host's main window: every entry point of the module, each enabled while its published name is
// registered, and the area that holds the views. An entry creates its class by name (a view without a
// parent window: it opens in this window's area, which Velmor knows as the main window's), or calls its
// function by name. An object that is a window is kept until
// it is closed; any other (a period operation, which owns its dialog) for the session.
#include <QMainWindow>
#include <memory>
#include <string_view>
#include <vector>

#include "app/PunktWejscia.h"
#include "suite/runtime/Obiekt.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

class OknoGlowne : public QMainWindow {
public:
    explicit OknoGlowne(std::vector<PunktWejscia> punkty = PunktWejscia::wszystkie());
    ~OknoGlowne() override;

    // Enables exactly the entries whose names are registered now.
    void odswiezDostepnosc();
    // The entry's action (menu item and button), or null.
    QAction* akcja(std::string_view nazwa) const;
    // Where the views open.
    QMdiArea* obszarWidokow() const { return obszar_; }
    // What the entry does when it is chosen; an error is reported, nothing escapes.
    void otworz(const PunktWejscia& punkt);
    // The objects the entries made that are still kept.
    size_t zachowaneObiekty() const { return obiekty_.size(); }
    // Lets go of them all: the module is about to go.
    void zwolnijObiekty() { obiekty_.clear(); }
    // The entries of the Program menu: the working period and the next year's directory.
    QAction* akcjaOkresu() const { return okres_; }
    QAction* akcjaZalozeniaRoku() const { return zalozRok_; }
    // The Okno menu: "Zamknij" (Ctrl+F4, the current window: an edit window of its own when it is the
    // active one, otherwise the active view), then the open windows, each one chosen activates it.
    QMenu* menuOkna() const { return menuOkna_; }
    QAction* akcjaZamknieciaOkna() const { return zamknijOkno_; }
    // Makes the year and month the working period: refused when the year has no directory; with windows
    // open, asks to close them first (they show the period left). Title and status line follow.
    void zmienOkres(int rok, int miesiac);
    // Makes the directory of the year after the working one with empty tables, and says what it made.
    void zalozNastepnyRok();

protected:
    // With windows open, asks first; then closes them all.
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void usunZamkniete();
    void wybierzOkres();
    void pokazOkres();
    void wypelnijMenuOkna();
    void zamknijBiezaceOkno();

    std::vector<PunktWejscia> punkty_;
    std::vector<QAction*> akcje_;
    QMdiArea* obszar_;
    QAction* okres_;
    QAction* zalozRok_;
    QMenu* menuOkna_;
    QAction* zamknijOkno_;
    QLabel* stan_;
    std::vector<std::shared_ptr<runtime::Obiekt>> obiekty_;
};
