/*
 * Joins a text field and a button into one value control. The value lives in the text field alone:
 * reading and setting go through it, and both typing and a pick from the list end in
 * zmianaUzytkownika. The picker is a separate window held by this control and made anew at each
 * opening.
 */
#include "suite/caldur/PoleKlienta.h"

#include <QWidget>

#include "suite/caldur/WyborKontrahenta.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace caldur {

namespace {

constexpr double SzerokoscPrzycisku = 20;
constexpr int ObrazekListy = 117;

}  // namespace

PoleKlienta::PoleKlienta(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar)
    : KontrolkaWartosci(rodzic, pozycja, rozmiar) {
    // The control gets a plain widget of its own, made before the text field and the button that
    // are placed inside it.
    rdzen().przyjmij(new QWidget(rdzen().widzetRodzica()), nullptr);
    // The text field leaves room for the button and a gap of 2: in a width of 200 it takes 178 and
    // the button starts at 180.
    oNazwaSkr = new velmor::PoleTekstowe(
        this, velmor::Punkt(0, 0), velmor::Rozmiar(rozmiar.szerokosc - SzerokoscPrzycisku - 2, rozmiar.wysokosc), Dlugosc);
    oNazwaSkr->bZmiana = [this](const runtime::Value&, const runtime::Value&) { zmianaUzytkownika(); };
    oWybierz = new velmor::PrzyciskPola(this, velmor::Punkt(rozmiar.szerokosc - SzerokoscPrzycisku, 0),
                                        velmor::Rozmiar(SzerokoscPrzycisku, rozmiar.wysokosc), ObrazekListy);
    oWybierz->activate = [this](const runtime::Value&, const runtime::Value&, velmor::Przycisk&) { wybierz(); };
    zapamietajWartosc();
}

// Defined here, where WyborKontrahenta is a complete type, as the unique_ptr needs for deleting
// it.
PoleKlienta::~PoleKlienta() = default;

PoleKlienta& PoleKlienta::create(std::optional<velmor::Pomoc> pomoc) {
    KontrolkaWartosci::create(pomoc);
    oNazwaSkr->create(pomoc);
    return *this;
}

PoleKlienta& PoleKlienta::UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych) {
    oNazwaSkr->UstawDana(wartosc, zDanych);
    // A value set by the program is remembered at once and, unlike a pick, does not go through
    // zmianaUzytkownika.
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleKlienta::PobierzDana() const { return oNazwaSkr->PobierzDana(); }

PoleKlienta& PoleKlienta::enable() {
    KontrolkaWartosci::enable();
    return *this;
}

PoleKlienta& PoleKlienta::disable() {
    KontrolkaWartosci::disable();
    return *this;
}

void PoleKlienta::wybierz() {
    // While a picker is open a second call does nothing, so the assignment below replaces only a
    // closed one.
    if (wyborKontrahenta() || !isEnabled()) return;
    wybor_ = std::make_unique<WyborKontrahenta>(runtime::AllTrim(oNazwaSkr->getData()), [this](const std::string& nazwaSkr) {
        // Set on the inner field, not through this control's own UstawDana, so the change is
        // reported as the user's.
        oNazwaSkr->UstawDana(nazwaSkr);
        zmianaUzytkownika();
    });
    wybor_->show();
}

// A closed picker stays in wybor_ until the next opening, so the pointer alone does not tell that
// it is open.
WyborKontrahenta* PoleKlienta::wyborKontrahenta() const { return wybor_ && wybor_->otwarte() ? wybor_.get() : nullptr; }

}  // namespace caldur
