/*
 * Joins three number parts into one date value and splits a date over them again. The constructor
 * builds the parts, and everything after it works through czesci_: UstawDana writes the numbers,
 * PobierzDana reads them back, and bladWartosci looks at the typed text first and at the joined
 * date last.
 */
#include "suite/velmor/PoleDaty.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

constexpr double Wysokosc = 20;

}  // namespace

PoleDaty::PoleDaty(Kontrolka* rodzic, Punkt pozycja) : KontrolkaWartosci(rodzic, pozycja, Rozmiar(108, Wysokosc)) {
    // The frame has no editor of its own, so nullptr stands where the single-editor fields pass
    // theirs.
    rdzen().przyjmij(new QWidget(rdzen().widzetRodzica()), nullptr);
    const std::string separator(1, runtime::pub().Opcje.separatorDaty);
    // Parts and separators lie at fixed offsets that fill the width of 108: the year starts at 68
    // and is 40 wide.
    czesci_[0] = new CzescDaty(*this, Punkt(0, 0), Rozmiar(26, Wysokosc), 2);
    new Napis(this, Punkt(28, 3), separator);
    czesci_[1] = new CzescDaty(*this, Punkt(34, 0), Rozmiar(26, Wysokosc), 2);
    new Napis(this, Punkt(62, 3), separator);
    czesci_[2] = new CzescDaty(*this, Punkt(68, 0), Rozmiar(40, Wysokosc), 4);
    // Comes last, because UstawDana writes through all three pointers of czesci_.
    UstawDana(runtime::Data::dzis());
}

PoleDaty& PoleDaty::create(std::optional<Pomoc> pomoc) {
    KontrolkaWartosci::create(pomoc);
    for (CzescDaty* c : czesci_) c->create(pomoc);
    return *this;
}

PoleDaty& PoleDaty::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    const runtime::Data d = wartosc.isNil() ? runtime::Data() : wartosc.data();
    if (d.pusta()) {
        for (CzescDaty* c : czesci_) c->UstawDana(runtime::Value());
    } else {
        czesci_[0]->UstawDana(d.dzien());
        czesci_[1]->UstawDana(d.miesiac());
        czesci_[2]->UstawDana(d.rok());
    }
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleDaty::PobierzDana() const {
    const auto liczba = [&](int i) { return static_cast<int>(czesci_[i]->PobierzDana().liczba()); };
    return runtime::Data::z(liczba(0), liczba(1), liczba(2));
}

std::optional<std::string> PoleDaty::bladWartosci() const {
    std::array<std::string, 3> t;
    for (size_t i = 0; i < 3; ++i) t[i] = runtime::AllTrim(czesci_[i]->editBuffer());
    if (t[0].empty() && t[1].empty() && t[2].empty()) return std::nullopt;
    // The text is tested before the numbers, so a year typed as 24 is refused for its length.
    if (t[0].empty() || t[1].empty() || t[2].size() < 4) return std::string("niepełna data.");
    if (!PobierzDana().data().pusta()) return std::nullopt;
    const std::string separator(1, runtime::pub().Opcje.separatorDaty);
    // With "-" as the separator, 31, 2 and 2023 are shown as 31-02-2023.
    return "nie ma takiego dnia: " + runtime::PadL(t[0], 2, U'0') + separator + runtime::PadL(t[1], 2, U'0') +
           separator + t[2] + ".";
}

bool PoleDaty::edytowalna() const {
    // Asks the parts, not the field's own switch: after disable() and Pole(3).enable() the answer
    // is true.
    return std::any_of(czesci_.begin(), czesci_.end(), [](const CzescDaty* c) { return c->isEnabled(); });
}

PoleDaty& PoleDaty::enable() {
    zapamietajWlaczenie(true);
    for (CzescDaty* c : czesci_) c->enable();
    return *this;
}

PoleDaty& PoleDaty::disable() {
    zapamietajWlaczenie(false);
    for (CzescDaty* c : czesci_) c->disable();
    return *this;
}

CzescDaty& PoleDaty::Pole(int n) {
    // Checked before the subtraction, since 0 would turn into a huge size_t index.
    if (n < 1 || n > 3) throw std::out_of_range("PoleDaty::Pole: " + std::to_string(n));
    return *czesci_[static_cast<size_t>(n - 1)];
}

}  // namespace velmor
