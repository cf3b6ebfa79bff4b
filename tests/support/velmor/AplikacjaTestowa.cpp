#include "tests/support/velmor/AplikacjaTestowa.h"

#include <QWidget>

namespace testy {

QApplication& aplikacjaTestowa() {
    static int argc = 1;
    static char nazwa[] = "testy";
    static char* argv[] = {nazwa, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never deleted: at exit Qt's own statics are gone before a static application could go.
    static QApplication* aplikacja = new QApplication(argc, argv);
    return *aplikacja;
}

void przetworzZdarzenia() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGui::SetUp() { aplikacjaTestowa(); }

void TestGui::TearDown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
        w->deleteLater();
    }
    przetworzZdarzenia();
}

}  // namespace testy
