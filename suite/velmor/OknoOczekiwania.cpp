/*
 * Puts up a waiting note entirely from its constructor: the window is sized from the text, made
 * modal and given a centred label, then the wait cursor and the input filter are set and the
 * window is painted. destroy closes the window and takes back the filter and the cursor. The
 * destructor goes the same way, so neither outlives the object.
 */
#include "suite/velmor/OknoOczekiwania.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

// Holds back every input of the user, to every window, while the note is up.
struct OknoOczekiwania::Blokada : QObject {
    Blokada() { qApp->installEventFilter(this); }
    ~Blokada() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd: return true;
            case QEvent::Close: return e->spontaneous();  // the close box; closing in code goes on
            default: return false;
        }
    }
};

namespace {

Rozmiar rozmiarNotki(const std::string& tekst) {
    const QSize s = QLabel(tekstWieluLinii(tekst)).sizeHint();
    // A text measuring 200 by 16 asks for 260 by 66 and gets the minimum, 300 by 80; one 400 wide
    // gets 460.
    return Rozmiar(std::max(300, s.width() + 60), std::max(80, s.height() + 50));
}

}  // namespace

OknoOczekiwania::OknoOczekiwania(std::string tekst) : Okno(rozmiarNotki(tekst), "Proszę czekać") {
    RdzenOkna& r = rdzen();
    r.modalnePrzyOknieGlownym(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* napis = new QLabel(tekstWieluLinii(tekst), RdzenKontrolki::z(drawingArea()).widzet);
    napis->setAlignment(Qt::AlignCenter);
    napis->setGeometry(QRect(QPoint(0, 0), r.widzet->size()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    blokada_ = std::make_unique<Blokada>();
    r.pokazTeraz();
}

OknoOczekiwania::~OknoOczekiwania() { OknoOczekiwania::destroy(); }

void OknoOczekiwania::destroy() {
    // Qt keeps override cursors on a stack, so restoring twice for the one set here would take off
    // another's.
    if (!otwarte()) return;
    Okno::destroy();
    blokada_.reset();
    QApplication::restoreOverrideCursor();
}

}  // namespace velmor
