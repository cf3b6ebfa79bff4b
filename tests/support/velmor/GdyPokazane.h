#pragma once
// Runs an action once, as soon as the event loop turns after a top-level window that the condition
// accepts has been shown: also inside a nested loop (EventLoop, a message box, a menu), so a test can
// drive a window that the code under test waits for. In force for the object's lifetime.
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>

#include "suite/velmor/RdzenOkna.h"

namespace testy {

class GdyPokazane : public QObject {
public:
    using Warunek = std::function<bool(QWidget&)>;
    using Akcja = std::function<void(QWidget&)>;

    GdyPokazane(Warunek warunek, Akcja akcja);
    ~GdyPokazane() override;

    bool wykonane() const { return wykonane_; }

    // The window's title as shown.
    static Warunek tytul(std::string tytul);
    // A Qt class of the window (QMessageBox, QMenu, QDialog).
    static Warunek klasa(const char* klasaQt);
    // A Velmor window of that class.
    template <class T>
    static Warunek okno() {
        return [](QWidget& w) { return dynamic_cast<T*>(velmor::RdzenOkna::oknoWidzetu(&w)) != nullptr; };
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    Warunek warunek_;
    Akcja akcja_;
    bool zaplanowane_ = false;
    bool wykonane_ = false;
};

}  // namespace testy
