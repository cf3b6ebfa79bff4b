/*
 * Builds a framed panel with one label and keeps the value beside the widget, so reading the field
 * does not go through the displayed text. UstawDana stores the value first and then writes its
 * text to the label. The focus methods switch the frame's look and then run the hook or the base's
 * handling.
 */
#include "suite/velmor/PoleNieedytowane.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/TekstWartosci.h"

namespace velmor {

namespace {

// The cast holds because the constructor hands the core a QFrame. Callers check the result for
// null.
QFrame* ramka(const RdzenKontrolki& r) { return static_cast<QFrame*>(r.widzet.data()); }

void wygladFokusu(QFrame* f, bool maFokus) {
    if (!f) return;
    f->setFrameStyle(maFokus ? QFrame::Box | QFrame::Plain : QFrame::StyledPanel | QFrame::Sunken);
    f->setForegroundRole(maFokus ? QPalette::Highlight : QPalette::WindowText);
}

}  // namespace

PoleNieedytowane::PoleNieedytowane(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : KontrolkaWartosci(rodzic, pozycja, rozmiar) {
    auto* w = new QFrame(rdzen().widzetRodzica());
    auto* uklad = new QVBoxLayout(w);
    uklad->setContentsMargins(3, 0, 3, 0);
    uklad->addWidget(new QLabel(w));
    wygladFokusu(w, false);
    rdzen().przyjmij(w, nullptr);
    tabStop(false);
    zapamietajWartosc();
}

PoleNieedytowane& PoleNieedytowane::create(std::optional<Pomoc> pomoc) {
    KontrolkaWartosci::create(std::move(pomoc));
    return *this;
}

PoleNieedytowane& PoleNieedytowane::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    wartosc_ = wartosc;
    if (QFrame* f = ramka(rdzen())) {
        // Only direct children are searched, so a label deeper inside a control placed in this
        // field is not overwritten.
        if (auto* napis = f->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            napis->setText(QString::fromStdString(TekstWartosci(wartosc)));
    }
    zapamietajWartosc();
    return *this;
}

// Gives back the value as it was set, with its type, not the text on the label.
runtime::Value PoleNieedytowane::PobierzDana() const { return wartosc_; }

void PoleNieedytowane::setInputFocus() {
    // Only the look: a class that puts a control inside hands the keyboard focus on itself.
    wygladFokusu(ramka(rdzen()), true);
    if (setInputFocusBlok) setInputFocusBlok();
}

void PoleNieedytowane::killInputFocus() {
    wygladFokusu(ramka(rdzen()), false);
    KontrolkaWartosci::killInputFocus();
}

}  // namespace velmor
