/*
 * Puts a QLabel behind a static text control. The constructor makes the label in the parent's
 * widget and hands it to the control's core; create fills in the text and, with AutoSize, the size
 * before the base class's create runs. Colour and font go straight to the label.
 */
#include "suite/velmor/XbpStaticScalable.h"

#include <QLabel>

#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

namespace {

// The cast holds because the constructor hands over a QLabel. The result is null once the widget
// has been deleted, so callers test it.
QLabel* etykieta(const RdzenKontrolki& r) { return static_cast<QLabel*>(r.widzet.data()); }

}  // namespace

XbpStaticScalable::XbpStaticScalable(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : Kontrolka(rodzic, pozycja, rozmiar) {
    auto* w = new QLabel(rdzen().widzetRodzica());
    w->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    rdzen().przyjmij(w, nullptr);
}

XbpStaticScalable& XbpStaticScalable::create(std::optional<Pomoc> pomoc) {
    QLabel* w = etykieta(rdzen());
    if (w && type == TypTekst) {
        w->setText(QString::fromStdString(caption));
        if (AutoSize) {
            // sizeHint depends on the text, so it is read after setText; its screen pixels are
            // converted by zEkranu before they are stored.
            const QSize s = w->sizeHint();
            rdzen().rozmiar = Rozmiar(DpiScale::zEkranu(s.width()), DpiScale::zEkranu(s.height()));
        }
    }
    Kontrolka::create(std::move(pomoc));
    return *this;
}

XbpStaticScalable& XbpStaticScalable::setColorFG(Kolor kolor) {
    if (QLabel* w = etykieta(rdzen())) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, kolorQt(kolor));
        w->setPalette(p);
    }
    return *this;
}

XbpStaticScalable& XbpStaticScalable::setFont(const Czcionka& czcionka) {
    if (QLabel* w = etykieta(rdzen())) w->setFont(czcionkaQt(czcionka));
    return *this;
}

}  // namespace velmor
