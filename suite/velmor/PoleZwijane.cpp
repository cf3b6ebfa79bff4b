/*
 * Wraps a QComboBox as a value control and translates between Qt's 0-based index, with -1 for
 * none, and the control's 1-based value, with 0 for none. A choice by the user goes to
 * zmianaUzytkownika and then to itemSelected; changes from code only record the new value through
 * zapamietajWartosc.
 */
#include "suite/velmor/PoleZwijane.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

QComboBox* lista(const RdzenKontrolki& r) { return static_cast<QComboBox*>(r.widzet.data()); }

}  // namespace

PoleZwijane::PoleZwijane(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : KontrolkaWartosci(rodzic, pozycja, rozmiar) {
    auto* w = new QComboBox(rdzen().widzetRodzica());
    // As many rows open as the rectangle below the box holds.
    const int wiersz = std::max(1, w->fontMetrics().height() + 4);
    // The rectangle's height less the closed box is left for the rows. With 200 pixels, a box of
    // 24 and rows of 20, 176 / 20 gives 8 whole rows; a rectangle too low for any still gets one.
    const double podBoksem = DpiScale::naEkranie(currentSize().wysokosc) - w->sizeHint().height();
    w->setMaxVisibleItems(std::max(1, static_cast<int>(podBoksem / wiersz)));
    // activated comes from the user's choice, not from setCurrentIndex, so UstawDana does not run
    // itemSelected.
    QObject::connect(w, &QComboBox::activated, &rdzen(), [this] {
        if (rdzen().umiera) return;
        zmianaUzytkownika();
        if (itemSelected) GranicaWywolan::wywolaj(itemSelected);
    });
    rdzen().przyjmij(w, w);
    zapamietajWartosc();
}

PoleZwijane& PoleZwijane::create(std::optional<Pomoc> pomoc) {
    KontrolkaWartosci::create(std::move(pomoc));
    return *this;
}

PoleZwijane& PoleZwijane::addItem(const std::string& caption) {
    if (QComboBox* w = lista(rdzen())) {
        const int wybrana = w->currentIndex();
        w->addItem(QString::fromStdString(caption));
        // The first item added is not chosen by itself: only UstawDana or the user choose.
        w->setCurrentIndex(wybrana);
    }
    return *this;
}

PoleZwijane& PoleZwijane::clear() {
    if (QComboBox* w = lista(rdzen())) w->clear();
    // Emptying the list drops the choice, so the value is recorded anew.
    zapamietajWartosc();
    return *this;
}

int PoleZwijane::numItems() const {
    const QComboBox* w = lista(rdzen());
    return w ? w->count() : 0;
}

PoleZwijane& PoleZwijane::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    if (QComboBox* w = lista(rdzen())) {
        const double n = wartosc.isNil() ? 0 : wartosc.liczba();
        // With 3 items, 2 becomes index 1, while 0, 4 and NIL become -1, Qt's mark for no choice.
        w->setCurrentIndex(n >= 1 && n <= w->count() ? static_cast<int>(n) - 1 : -1);
    }
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleZwijane::PobierzDana() const {
    const QComboBox* w = lista(rdzen());
    // An index of -1 gives 0, so no choice needs no case of its own.
    return w ? w->currentIndex() + 1 : 0;
}

std::string PoleZwijane::pobierzZawartosc() const {
    const QComboBox* w = lista(rdzen());
    return w && w->currentIndex() >= 0 ? w->currentText().toStdString() : std::string();
}

double PoleZwijane::wysokoscNaEkranie() const {
    const QComboBox* w = lista(rdzen());
    // The hint is in pixels and currentSize is not, so it is converted before the two are
    // compared.
    const double pudelko = w ? DpiScale::zEkranu(w->sizeHint().height()) : 20;
    return std::min(currentSize().wysokosc, pudelko);
}

}  // namespace velmor
