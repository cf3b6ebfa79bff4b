/*
 * Maintains the tree of controls and takes each one from construction through create to destroy.
 * Position, size, visibility and enabling are recorded in the control's RdzenKontrolki, so they
 * can be set and read before a widget exists, and are applied to the widget from there. Parents
 * hold plain pointers to their children and delete them, while each child enters and leaves its
 * parent's list by itself. A destroyed control keeps its object but refuses a new create.
 */
#include "suite/velmor/Kontrolka.h"

#include <algorithm>
#include <stdexcept>

#include "suite/velmor/Fokus.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

// A control that can take the keyboard focus itself or through one of its children.
bool przyjmieFokus(const Kontrolka& k) {
    // A control that is not created, hidden or disabled rules out its whole subtree.
    if (k.status() != 1 || !k.isVisible() || !k.isEnabled()) return false;
    const RdzenKontrolki& r = RdzenKontrolki::z(k);
    // With a focus widget of its own the control answers by tabStop alone; its children are not
    // asked.
    if (r.fokus) return r.tabStop;
    return std::any_of(r.dzieci.begin(), r.dzieci.end(), [](const Kontrolka* d) { return przyjmieFokus(*d); });
}

}  // namespace

Kontrolka::Kontrolka(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : rdzen_(std::make_unique<RdzenKontrolki>(*this, rodzic, pozycja.value_or(Punkt()), rozmiar.value_or(Rozmiar()))) {
    if (rodzic) rodzic->rdzen().dzieci.push_back(this);
}

Kontrolka::~Kontrolka() {
    rdzen_->odlacz();
    while (!rdzen_->dzieci.empty()) delete rdzen_->dzieci.back();
    if (rdzen_->rodzic) {
        // Leaving the parent's list is what ends the loop above when the parent is the one
        // deleting: it removes the last child until the list is empty.
        auto& rodzenstwo = rdzen_->rodzic->rdzen().dzieci;
        rodzenstwo.erase(std::remove(rodzenstwo.begin(), rodzenstwo.end(), this), rodzenstwo.end());
    }
}

Kontrolka& Kontrolka::create(std::optional<Pomoc> pomoc) {
    RdzenKontrolki& r = rdzen();
    if (r.zniszczona) throw std::logic_error("Kontrolka zniszczona nie może być utworzona ponownie.");
    // Stored before the early return, so a repeated create can still change the help link.
    if (pomoc) helplink = std::move(pomoc);
    if (r.utworzona) return *this;
    r.utworzona = true;
    r.umiesc();
    r.pokaz();
    return *this;
}

void Kontrolka::destroy() {
    RdzenKontrolki& r = rdzen();
    if (r.zniszczona) return;
    // Works on a copy, because destroy is virtual and an override may change the list during the
    // loop.
    const std::vector<Kontrolka*> dzieci = r.dzieci;
    for (Kontrolka* d : dzieci) d->destroy();
    r.zniszczona = true;
    r.utworzona = false;
    r.odlacz();
}

int Kontrolka::status() const { return rdzen().utworzona ? 1 : 0; }

Punkt Kontrolka::currentPos() const { return rdzen().pozycja; }
Rozmiar Kontrolka::currentSize() const { return rdzen().rozmiar; }

Kontrolka& Kontrolka::setPos(Punkt pozycja, bool odswiez) {
    // An absent size leaves the recorded one alone. Both setPos and setSize go through this
    // virtual method, so overriding it is enough to catch every move made through them.
    return setPosAndSize(pozycja, std::nullopt, odswiez);
}

Kontrolka& Kontrolka::setSize(std::optional<Rozmiar> rozmiar, bool odswiez) {
    return setPosAndSize(rdzen().pozycja, rozmiar, odswiez);
}

Kontrolka& Kontrolka::setPosAndSize(Punkt pozycja, std::optional<Rozmiar> rozmiar, bool odswiez) {
    RdzenKontrolki& r = rdzen();
    r.pozycja = pozycja;
    if (rozmiar) r.rozmiar = *rozmiar;
    r.umiescZRodzicem();
    if (odswiez) invalidateRect();
    return *this;
}

Kontrolka* Kontrolka::setParent() const { return rdzen().rodzic; }
const std::vector<Kontrolka*>& Kontrolka::childList() const { return rdzen().dzieci; }

Kontrolka& Kontrolka::show() {
    rdzen().widoczna = true;
    rdzen().pokaz();
    return *this;
}

Kontrolka& Kontrolka::hide() {
    rdzen().widoczna = false;
    rdzen().pokaz();
    return *this;
}

bool Kontrolka::isVisible() const { return rdzen().widoczna; }

Kontrolka& Kontrolka::enable() {
    // The record is what isEnabled reads, so the answer holds even without a widget.
    zapamietajWlaczenie(true);
    if (rdzen().widzet) rdzen().widzet->setEnabled(true);
    return *this;
}

Kontrolka& Kontrolka::disable() {
    zapamietajWlaczenie(false);
    if (rdzen().widzet) rdzen().widzet->setEnabled(false);
    return *this;
}

bool Kontrolka::isEnabled() const { return rdzen().wlaczona; }

void Kontrolka::zapamietajWlaczenie(bool wlaczona) { rdzen().wlaczona = wlaczona; }

void Kontrolka::invalidateRect() {
    if (rdzen().widzet) rdzen().widzet->update();
}

void Kontrolka::setInputFocus() {
    // The block runs for every control, before the check that leaves only containers to look for a
    // child.
    if (setInputFocusBlok) setInputFocusBlok();
    const RdzenKontrolki& r = rdzen();
    if (r.fokus) return;
    for (Kontrolka* d : r.dzieci) {
        // Children are tried in the order they were made. A chosen child that is itself a
        // container has its own setInputFocus run by SetAppFocus, so the focus travels down level
        // by level; if no child qualifies, it stays where it was.
        if (przyjmieFokus(*d)) {
            SetAppFocus(*d);
            return;
        }
    }
}

void Kontrolka::killInputFocus() {
    if (killInputFocusBlok) killInputFocusBlok();
}

void Kontrolka::keyboard(int nKey) { RdzenKontrolki::domyslnaObslugaKlawisza(nKey); }

bool Kontrolka::tabStop(std::optional<bool> l) {
    RdzenKontrolki& r = rdzen();
    if (l) {
        r.tabStop = *l;
        // Without a tab stop the widget is skipped by the Tab key but still takes the focus on a
        // click.
        if (r.fokus) r.fokus->setFocusPolicy(*l ? Qt::StrongFocus : Qt::ClickFocus);
    }
    return r.tabStop;
}

bool Kontrolka::clipParent(std::optional<bool> l) {
    RdzenKontrolki& r = rdzen();
    if (l) {
        r.clipParent = *l;
        // Placed again at once, so that the new clipping takes effect on a control already on the
        // screen.
        r.umiesc();
    }
    return r.clipParent;
}

bool Kontrolka::clipChildren(std::optional<bool> l) {
    if (l) rdzen().clipChildren = *l;
    return rdzen().clipChildren;
}

// By default the widget fills the full height of its rectangle.
double Kontrolka::wysokoscNaEkranie() const { return rdzen().rozmiar.wysokosc; }

}  // namespace velmor
