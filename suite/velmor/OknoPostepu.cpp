/*
 * Builds the label and bar in the constructor; from then on the caller's loop drives everything
 * through Zrob, which turns the step count into a percentage and moves the bar.
 */
#include "suite/velmor/OknoPostepu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

namespace {

QProgressBar* pasek(const Okno& okno) {
    return RdzenKontrolki::z(okno.drawingArea()).widzet->findChild<QProgressBar*>();
}

}  // namespace

OknoPostepu::OknoPostepu(int kroki, const std::string& tekst)
    : Okno(Rozmiar(400, tekst.empty() ? 60 : 90), "Proszę czekać"), kroki_(std::max(kroki, 0)) {
    RdzenOkna& r = rdzen();
    r.modalnePrzyOknieGlownym(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QWidget* obszar = RdzenKontrolki::z(drawingArea()).widzet;
    int y = 18;
    if (!tekst.empty()) {
        auto* napis = new QLabel(QString::fromStdString(tekst), obszar);
        napis->setGeometry(20, 14, 360, 24);
        y += 30;
    }
    auto* p = new QProgressBar(obszar);
    p->setRange(0, 100);
    p->setValue(0);
    p->setGeometry(20, y, 360, 24);
    // Comes last because Qt keeps a child hidden when it is added to a parent already visible.
    r.pokazTeraz();
}

OknoPostepu::~OknoPostepu() { Okno::destroy(); }

void OknoPostepu::Zrob() {
    if (!otwarte()) return;
    // Multiplying in 64 bits keeps large counts from overflowing. With 3 steps the calls give 33,
    // 66 and 100; further calls stay at 100.
    ++zrobione_;
    // No steps at all counts as done.
    const int teraz = kroki_ == 0 ? 100 : std::min(100, static_cast<int>(int64_t{zrobione_} * 100 / kroki_));
    const auto chwila = std::chrono::steady_clock::now();
    if (teraz == procent_ && chwila - zdarzenia_ < std::chrono::milliseconds(100)) return;
    zdarzenia_ = chwila;
    if (teraz != procent_) {
        procent_ = teraz;
        if (QProgressBar* p = pasek(*this)) p->setValue(teraz);
    }
    // Timers run here may close the window, so nothing after this touches it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace velmor
