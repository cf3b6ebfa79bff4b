/*
 * Offers one of two sets of controls, chosen by the accounting year when create runs, and moves
 * their values between the user and the current record. From then on the null pointers stand for
 * that choice: loading, comparing, storing and switching test them and do not ask for the year
 * again. Clicks run the zmiana handlers, which bring the other controls in line before calling
 * bZmiana, while ustawDana sets the controls directly. zapiszZmiany does not validate, so the
 * caller has to run waliduj first.
 */
#include "fields/PoleWDniuPrzekazania.h"

#include <initializer_list>

#include "core/PublikowanaNazwa.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/Fokus.h"

namespace {

using runtime::Value;

// The last accounting year of the 30 % and the proportional write-off.
constexpr int OstatniRokStarychOdpisow = 2006;

// A box that was never made counts as unticked, so the accessors can be asked about an option the
// year does not offer.
bool zaznaczone(const velmor::PoleZaznaczenia* pole) { return pole && pole->PobierzDana().logiczny(); }

Value zRekordu(const Value& wartosc, const char* pole) { return wartosc.isNil() ? trisko::FieldGet(pole) : wartosc; }

}  // namespace

PoleWDniuPrzekazania::PoleWDniuPrzekazania(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar)
    : velmor::XbpStaticScalable(rodzic, pozycja, rozmiar) {}

void PoleWDniuPrzekazania::initClass() {}

PoleWDniuPrzekazania& PoleWDniuPrzekazania::create(std::optional<velmor::Pomoc> pomoc) {
    velmor::XbpStaticScalable::create(std::move(pomoc));
    if (runtime::pub().RokKsiegowy <= OstatniRokStarychOdpisow) {
        oTrzydziesciProcent = new velmor::PoleZaznaczenia(this, velmor::Punkt(0, 0), "30% w dniu przekazania art.22k u.4");
        oTrzydziesciProcent->create(581);
        oProporcja = new velmor::PoleZaznaczenia(this, velmor::Punkt(205, 0),
                                                 "Stawka*3*(proporcja) w dniu przekazania art.22k u.5");
        oProporcja->create(582);
        oTrzydziesciProcent->selected = [this](bool) { zmianaTrzydziesciProcent(); };
        oProporcja->selected = [this](bool) { zmianaProporcji(); };
    } else {
        // The box, its label and its amount are made together, so elsewhere a test of the box
        // alone covers all three.
        oPiecdziesiatTysiecy =
            new velmor::PoleZaznaczenia(this, velmor::Punkt(0, 0), "do 50 000 EUR w roku w dniu przekazania art.22k u.7");
        oPiecdziesiatTysiecy->create(1583);
        oPiecdziesiatTysiecyWartoscNapis = new velmor::Napis(this, velmor::Punkt(330, 0), "Wartość jednorazowego odpisu");
        oPiecdziesiatTysiecyWartosc = new velmor::PoleZlotowki(this, velmor::Punkt(540, 0), velmor::Rozmiar(165, 20));
        oPiecdziesiatTysiecyWartosc->Ustaw(10, 2, false).create(1584).disable();
        oPiecdziesiatTysiecyWartoscNapis->hide();
        oPiecdziesiatTysiecyWartosc->hide();
        oPiecdziesiatTysiecy->selected = [this](bool) { zmianaPiecDziesiat(); };
    }
    return *this;
}

PoleWDniuPrzekazania& PoleWDniuPrzekazania::disable() {
    for (velmor::Kontrolka* k : przelaczane()) k->disable();
    velmor::XbpStaticScalable::disable();
    return *this;
}

PoleWDniuPrzekazania& PoleWDniuPrzekazania::enable() {
    for (velmor::Kontrolka* k : przelaczane()) k->enable();
    velmor::XbpStaticScalable::enable();
    return *this;
}

PoleWDniuPrzekazania& PoleWDniuPrzekazania::ustawDana(const Value& lTrzy, const Value& lProporcja, const Value& lPiecdzies,
                                                      const Value& nWart50) {
    // For nil arguments all four fields are read whatever the year, so the current table must have
    // them even when no control will show them.
    const Value trzy = zRekordu(lTrzy, "TRZY");
    const Value proporcja = zRekordu(lProporcja, "PROPORCJA");
    const Value piecdzies = zRekordu(lPiecdzies, "PIECDZIES");
    const Value wart50 = zRekordu(nWart50, "WART_50");
    // The two flags are set as they come: if both are true in the record, both boxes stay ticked
    // until the user clicks one, as only the handlers keep them apart.
    if (oTrzydziesciProcent) oTrzydziesciProcent->UstawDana(trzy);
    if (oProporcja) oProporcja->UstawDana(proporcja);
    if (oPiecdziesiatTysiecy) {
        oPiecdziesiatTysiecy->UstawDana(piecdzies);
        oPiecdziesiatTysiecyWartosc->UstawDana(wart50);
        // A stored option opens as the user leaves it: its amount at hand, to be seen and checked.
        pokazKwote(zaznaczone(oPiecdziesiatTysiecy));
    }
    return *this;
}

PoleWDniuPrzekazania& PoleWDniuPrzekazania::wypelnij() { return ustawDana(); }

// The pairs of control and field must match those in zapiszZmiany, otherwise an edit would be
// stored without being noticed here, or reported again after each save.
bool PoleWDniuPrzekazania::saZmiany() const {
    if (oTrzydziesciProcent && runtime::RozneOdPola(oTrzydziesciProcent->PobierzDana(), trisko::FieldGet("TRZY"))) return true;
    if (oProporcja && runtime::RozneOdPola(oProporcja->PobierzDana(), trisko::FieldGet("PROPORCJA"))) return true;
    if (oPiecdziesiatTysiecy) {
        if (runtime::RozneOdPola(oPiecdziesiatTysiecy->PobierzDana(), trisko::FieldGet("PIECDZIES"))) return true;
        if (runtime::RozneOdPola(oPiecdziesiatTysiecyWartosc->PobierzDana(), trisko::FieldGet("WART_50"))) return true;
    }
    return false;
}

PoleWDniuPrzekazania& PoleWDniuPrzekazania::zapiszZmiany() {
    if (oTrzydziesciProcent) trisko::FieldPut("TRZY", oTrzydziesciProcent->PobierzDana());
    if (oProporcja) trisko::FieldPut("PROPORCJA", oProporcja->PobierzDana());
    if (oPiecdziesiatTysiecy) {
        trisko::FieldPut("PIECDZIES", oPiecdziesiatTysiecy->PobierzDana());
        trisko::FieldPut("WART_50", oPiecdziesiatTysiecyWartosc->PobierzDana());
    }
    return *this;
}

bool PoleWDniuPrzekazania::waliduj() {
    // For an unticked or missing box the test stops before the amount, whose pointer is null up to
    // 2006.
    if (zaznaczone(oPiecdziesiatTysiecy) && oPiecdziesiatTysiecyWartosc->PobierzDana().liczba() == 0) {
        trisko::Niepowodzenie(
            "Pole jednorazowego odpisu amortyzacyjnego w ramach ulgi 50 000 EUR nie zostało prawidłowo wypełnione");
        velmor::SetAppFocus(*oPiecdziesiatTysiecyWartosc);
        return false;
    }
    return true;
}

bool PoleWDniuPrzekazania::trzydziesciProcent() const { return zaznaczone(oTrzydziesciProcent); }
bool PoleWDniuPrzekazania::proporcja() const { return zaznaczone(oProporcja); }
bool PoleWDniuPrzekazania::piecdziesiatTysiecy() const { return zaznaczone(oPiecdziesiatTysiecy); }

void PoleWDniuPrzekazania::zmianaTrzydziesciProcent() {
    // Ticking one box clears the other, while unticking leaves the other alone, so both may be
    // off. The same holds for zmianaProporcji.
    if (zaznaczone(oTrzydziesciProcent) && oProporcja) oProporcja->UstawDana(false);
    if (bZmiana) bZmiana();
}

void PoleWDniuPrzekazania::zmianaProporcji() {
    if (zaznaczone(oProporcja) && oTrzydziesciProcent) oTrzydziesciProcent->UstawDana(false);
    if (bZmiana) bZmiana();
}

void PoleWDniuPrzekazania::zmianaPiecDziesiat() {
    if (oPiecdziesiatTysiecy) {
        const bool lZaznaczone = zaznaczone(oPiecdziesiatTysiecy);
        // Cleared before it is hidden, so that the sum is not stored with the box unticked. An
        // amount of 30 000 is gone after unticking, and ticking again shows 0, which waliduj
        // refuses until a new amount is entered.
        if (!lZaznaczone) oPiecdziesiatTysiecyWartosc->UstawDana(0);
        pokazKwote(lZaznaczone);
    }
    if (bZmiana) bZmiana();
}

// Callers test the 50 000 EUR box first, as the three pointers are used here without a test.
void PoleWDniuPrzekazania::pokazKwote(bool lPokaz) {
    if (lPokaz) {
        // Not in a field the window has disabled.
        if (oPiecdziesiatTysiecy->isEnabled()) oPiecdziesiatTysiecyWartosc->enable();
        oPiecdziesiatTysiecyWartoscNapis->show();
        oPiecdziesiatTysiecyWartosc->show();
    } else {
        oPiecdziesiatTysiecyWartosc->disable();
        oPiecdziesiatTysiecyWartoscNapis->hide();
        oPiecdziesiatTysiecyWartosc->hide();
    }
}

// Up to 2006 this gives the two boxes, from 2007 the 50 000 EUR box and its amount, and before
// create nothing. The label is not among them.
std::vector<velmor::Kontrolka*> PoleWDniuPrzekazania::przelaczane() const {
    std::vector<velmor::Kontrolka*> w;
    for (velmor::Kontrolka* k : std::initializer_list<velmor::Kontrolka*>{oTrzydziesciProcent, oProporcja, oPiecdziesiatTysiecy,
                                                                         oPiecdziesiatTysiecyWartosc})
        if (k) w.push_back(k);
    return w;
}

namespace {

const PublikowanaNazwa publikacja("PoleWDniuPrzekazania", PublikowanaNazwa::pole<PoleWDniuPrzekazania>());

}  // namespace
