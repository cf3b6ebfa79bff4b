/*
 * An application-wide event filter watches Show events; the first accepted window sets
 * zaplanowane_, and a zero timer then runs the action from the event loop, not from inside the
 * show call.
 */
#include "tests/support/velmor/GdyPokazane.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace testy {

GdyPokazane::GdyPokazane(Warunek warunek, Akcja akcja) : warunek_(std::move(warunek)), akcja_(std::move(akcja)) {
    qApp->installEventFilter(this);
}

GdyPokazane::~GdyPokazane() { qApp->removeEventFilter(this); }

GdyPokazane::Warunek GdyPokazane::tytul(std::string tytul) {
    return [t = QString::fromStdString(tytul)](QWidget& w) { return w.windowTitle() == t; };
}

GdyPokazane::Warunek GdyPokazane::klasa(const char* klasaQt) {
    return [klasaQt](QWidget& w) { return w.inherits(klasaQt); };
}

bool GdyPokazane::eventFilter(QObject* obiekt, QEvent* e) {
    if (e->type() != QEvent::Show || zaplanowane_ || !obiekt->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(obiekt);
    if (!w->isWindow() || !warunek_(*w)) return false;
    zaplanowane_ = true;
    // The window may be destroyed before the timer fires; the action is then skipped, though
    // wykonane_ still becomes true.
    QPointer<QWidget> okno(w);
    QTimer::singleShot(0, this, [this, okno] {
        wykonane_ = true;
        if (okno) akcja_(*okno);
    });
    return false;
}

}  // namespace testy
