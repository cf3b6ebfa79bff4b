/*
 * Wraps a QCheckBox as a value control. A click by the user first goes to zmianaUzytkownika and
 * then to selected, while UstawDana ticks the box from code and runs neither.
 */
#include "suite/velmor/PoleZaznaczenia.h"

#include <QCheckBox>

#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

QCheckBox* pole(const RdzenKontrolki& r) { return static_cast<QCheckBox*>(r.widzet.data()); }

}  // namespace

PoleZaznaczenia::PoleZaznaczenia(Kontrolka* rodzic, Punkt pozycja, std::string caption)
    : KontrolkaWartosci(rodzic, pozycja, std::nullopt) {
    auto* w = new QCheckBox(QString::fromStdString(caption), rdzen().widzetRodzica());
    // The hint is in screen pixels, so zEkranu converts both sides before they become the
    // control's size.
    const QSize s = w->sizeHint();
    rdzen().rozmiar = Rozmiar(DpiScale::zEkranu(s.width()), DpiScale::zEkranu(s.height()));
    // Qt sends clicked for the user's action but not for setChecked, so setting the value in code
    // cannot set off selected.
    QObject::connect(w, &QCheckBox::clicked, &rdzen(), [this](bool zaznaczone) {
        zmianaUzytkownika();
        if (selected) GranicaWywolan::wywolaj([&] { selected(zaznaczone); });
    });
    rdzen().przyjmij(w, w);
    zapamietajWartosc();
}

PoleZaznaczenia& PoleZaznaczenia::create(std::optional<Pomoc> pomoc) {
    KontrolkaWartosci::create(std::move(pomoc));
    return *this;
}

PoleZaznaczenia& PoleZaznaczenia::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    if (QCheckBox* w = pole(rdzen())) w->setChecked(!wartosc.isNil() && wartosc.logiczny());
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleZaznaczenia::PobierzDana() const {
    const QCheckBox* w = pole(rdzen());
    // Without a widget the answer is false.
    return w && w->isChecked();
}

}  // namespace velmor
