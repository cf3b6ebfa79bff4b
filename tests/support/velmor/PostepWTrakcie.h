#pragma once
// What a long operation lets the rest of the program do while its progress window is up: events posted
// once the window shows are handled before the operation ends. Made before the operation; read after.
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "suite/velmor/OknoPostepu.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/Widzety.h"

namespace testy {

class PostepWTrakcie {
public:
    PostepWTrakcie() { dalej(); }

    // An event posted once the progress window was up was handled while it was still up.
    bool obsluzonePodczasPostepu = false;
    // The progress window held the input of every other window then.
    bool modalny = false;

private:
    // Each turn of the event loop posts the next look; the turn that shows the window cannot be the
    // one that handles the event posted from it.
    void dalej() {
        QTimer::singleShot(0, &kontekst_, [this] { spojrz(); });
    }
    void spojrz() {
        QWidget* postep = nullptr;
        for (auto* o : otwarteOkna<velmor::OknoPostepu>())
            if (widzet(*o)->isVisible()) postep = widzet(*o);
        // The same window as at the look before: the event was handled while it stayed up.
        if (postep && postep == widziany_) {
            obsluzonePodczasPostepu = true;
            modalny = QApplication::activeModalWidget() == postep;
            return;
        }
        widziany_ = postep;
        if (++proby_ < 10000) dalej();
    }

    QObject kontekst_;  // pending looks go with the object
    QPointer<QWidget> widziany_;
    int proby_ = 0;
};

}  // namespace testy
