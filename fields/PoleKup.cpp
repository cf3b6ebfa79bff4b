/*
 * Keeps a percentage, a monthly amount and a total in step with each other while a check box is
 * ticked. Changing one of the three recomputes the other two from the asset's initial value and
 * monthly write-off, which the owner supplies through callbacks. The controls themselves hold the
 * state, and loading, comparing and saving work on the current record of the selected area. A load
 * puts the stored amounts in as they are, whereas ticking the box starts again from 100%.
 */
#include "fields/PoleKup.h"

#include <initializer_list>

#include "core/PublikowanaNazwa.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/Fokus.h"

namespace {

using runtime::Value;

constexpr double PelnyProcent = 100;

double liczba(const velmor::PoleZlotowki* pole) { return pole->PobierzDana().liczba(); }

}  // namespace

PoleKup::PoleKup(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar)
    : velmor::XbpStaticScalable(rodzic, pozycja, rozmiar) {
    clipParent(true);
}

void PoleKup::initClass() {}

PoleKup& PoleKup::create(std::optional<velmor::Pomoc> pomoc) {
    velmor::XbpStaticScalable::create(std::move(pomoc));
    oCzyKup = new velmor::PoleZaznaczenia(this, velmor::Punkt(0, 0), "Niepełny odpis do KUP");
    oCzyKup->selected = [this](bool) { zmianaCzy(); };
    oCzyKup->create(1646);

    oProcent = new velmor::PoleZlotowki(this, velmor::Punkt(180, 0), velmor::Rozmiar(60, 20), "%");
    oProcent->Ustaw(3, 4, false);
    oProcent->bZmiana = [this](const Value&, const Value&) { zmianaProcent(); };
    oProcent->create(1647).disable();

    // pokazKwoty reaches the labels by position, so this one has to stay first in aNapis and the
    // monthly one second.
    aNapis.push_back(new velmor::Napis(this, velmor::Punkt(270, 0), "Maksymalnie"));

    oKwotaCalkowita = new velmor::PoleZlotowki(this, velmor::Punkt(340, 0), velmor::Rozmiar(110, 20));
    oKwotaCalkowita->Ustaw(10, 2, false);
    oKwotaCalkowita->bZmiana = [this](const Value&, const Value&) { zmianaKwotyCalkowitej(); };
    oKwotaCalkowita->create().disable();

    aNapis.push_back(new velmor::Napis(this, velmor::Punkt(500, 0), "Miesięcznie"));

    oKwota = new velmor::PoleZlotowki(this, velmor::Punkt(590, 0), velmor::Rozmiar(100, 20));
    oKwota->Ustaw(10, 2, false);
    oKwota->bZmiana = [this](const Value&, const Value&) { zmianaKwoty(); };
    oKwota->create(1736).disable();

    // Brings the amounts in line with the box's starting state. It has to come last because it
    // touches all three amounts and both labels.
    zmianaCzy();
    return *this;
}

PoleKup& PoleKup::disable() {
    oCzyKup->disable();
    oKwota->disable();
    oProcent->disable();
    velmor::XbpStaticScalable::disable();
    return *this;
}

PoleKup& PoleKup::enable() {
    oCzyKup->enable();
    oKwota->enable();
    oProcent->enable();
    velmor::XbpStaticScalable::enable();
    return *this;
}

PoleKup& PoleKup::ustawDana(const Value& lKup, const Value& nKwota, const Value& nProcent, const Value& nKwotaCalkowita) {
    // A nil argument stands for the field of the current record, so a caller can override single
    // values. All four are settled before the first control changes.
    const Value kup = lKup.isNil() ? trisko::FieldGet("KUP") : lKup;
    const Value kwotaMiesieczna = nKwota.isNil() ? trisko::FieldGet("KUP_KWOTA") : nKwota;
    const Value procentKup = nProcent.isNil() ? trisko::FieldGet("KUP_PROC") : nProcent;
    const Value calkowita = nKwotaCalkowita.isNil() ? trisko::FieldGet("KUP_CALK") : nKwotaCalkowita;
    oCzyKup->UstawDana(kup, false);
    // Has to run before the amounts are set, because it overwrites them with 100% or with zeros.
    // For a stored 60% the input briefly holds 100 and then gets its 60 back; in the reverse order
    // the stored amounts would be lost.
    zmianaCzy();
    oKwota->UstawDana(kwotaMiesieczna, false);
    oProcent->UstawDana(procentKup, false);
    oKwotaCalkowita->UstawDana(calkowita, false);
    return *this;
}

PoleKup& PoleKup::wypelnij() { return ustawDana(); }

bool PoleKup::saZmiany() const {
    if (runtime::RozneOdPola(oCzyKup->PobierzDana(), trisko::FieldGet("KUP"))) return true;
    if (runtime::RozneOdPola(oKwota->PobierzDana(), trisko::FieldGet("KUP_KWOTA"))) return true;
    if (runtime::RozneOdPola(oKwotaCalkowita->PobierzDana(), trisko::FieldGet("KUP_CALK"))) return true;
    return runtime::RozneOdPola(oProcent->PobierzDana(), trisko::FieldGet("KUP_PROC"));
}

PoleKup& PoleKup::zapiszZmiany() {
    trisko::FieldPut("KUP", oCzyKup->PobierzDana());
    trisko::FieldPut("KUP_PROC", oProcent->PobierzDana());
    trisko::FieldPut("KUP_CALK", oKwotaCalkowita->PobierzDana());
    trisko::FieldPut("KUP_KWOTA", oKwota->PobierzDana());
    return *this;
}

bool PoleKup::waliduj() {
    // Without the tick the amounts do not apply, so nothing is tested.
    if (!czyKup()) return true;
    const double nProcent = procent();
    if (nProcent < 0 || nProcent > PelnyProcent) {
        trisko::Niepowodzenie("% zaliczenia do KUP nie może być mniejszy niż 0 % i nie może być większy niż 100%");
        velmor::SetAppFocus(*oProcent);
        return false;
    }
    const double nKwota = kwota();
    // The upper limit is the current monthly write-off. Where the owner gives no callback for it
    // the limit is 0, and only an amount of 0 passes.
    if (nKwota < 0 || nKwota > miesiecznyOdpis()) {
        trisko::Niepowodzenie(
            "Miesięczna kwota do KUP nie może być mniejszy niż 0 zł i nie może być większy niż kwota miesięcznego "
            "odpisu.");
        velmor::SetAppFocus(*oKwota);
        return false;
    }
    // A percentage above 0 can still give 0 a month, for example 100% of a monthly write-off of 0.
    // That is allowed once the user confirms it, and the answer is the result of the validation.
    if (nProcent != 0 && nKwota == 0) return trisko::Pytanie("Miesięczna kwota do KUP jest 0 zł. Czy mimo to zapisać zmiany?");
    return true;
}

PoleKup& PoleKup::zmianaCzy() {
    if (czyKup()) {
        // Ticking starts from the full percentage, and the zmianaProcent call at the end derives
        // both amounts from it.
        oProcent->UstawDana(PelnyProcent);
        // A field the window has disabled shows its amounts but lets nothing be edited.
        if (isEnabled()) {
            oProcent->enable();
            oKwota->enable();
            oKwotaCalkowita->enable();
        }
        pokazKwoty(true);
    } else {
        // Unticking clears the amounts as well as locking them, so a save straight afterwards
        // writes 0 to the three fields. The closing zmianaProcent then returns at once.
        for (velmor::PoleZlotowki* k : {oProcent, oKwota, oKwotaCalkowita}) {
            k->disable();
            k->UstawDana(0);
        }
        pokazKwoty(false);
    }
    return zmianaProcent();
}

PoleKup& PoleKup::zmianaProcent() {
    if (!czyKup()) return *this;
    // Only the upper end is corrected here; a negative percentage stays until waliduj rejects it.
    // With an initial value of 12000 and a monthly write-off of 200, 75% gives a total of 9000 and
    // 150 a month.
    if (procent() > PelnyProcent) oProcent->UstawDana(PelnyProcent);
    // Without the callback for the initial value the total keeps what it shows.
    if (bWartoscPoczatkowa) oKwotaCalkowita->UstawDana(procent() * bWartoscPoczatkowa() / 100);
    oKwota->UstawDana(procent() * miesiecznyOdpis() / 100);
    return *this;
}

PoleKup& PoleKup::zmianaKwoty() {
    if (!czyKup()) {
        oKwota->disable();
        return *this;
    }
    // The amounts follow the values as the controls show them, so that the three agree.
    const double nOdpis = miesiecznyOdpis();
    // The cap must come before the percentage is derived, or that could exceed 100. With a
    // write-off of 200, an entry of 250 becomes 200 and gives 100%, while 50 gives 25% and, for an
    // initial value of 12000, a total of 3000.
    if (kwota() > nOdpis) oKwota->UstawDana(nOdpis);
    // A write-off of 0 gives 0% instead of a division by zero.
    oProcent->UstawDana(nOdpis != 0 ? kwota() / nOdpis * 100 : 0);
    if (bWartoscPoczatkowa) oKwotaCalkowita->UstawDana(procent() * bWartoscPoczatkowa() / 100);
    oKwota->enable();
    return *this;
}

PoleKup& PoleKup::zmianaKwotyCalkowitej() {
    if (!czyKup()) {
        oKwotaCalkowita->disable();
        return *this;
    }
    // Every window in which the total can be edited gives the initial value.
    const double nWartosc = bWartoscPoczatkowa();
    // Works like the monthly case but starts from the total: with an initial value of 12000 and a
    // write-off of 200, a total of 3000 gives 25% and 50 a month, and a total above 12000 is cut
    // to 12000.
    if (kwotaCalkowita() > nWartosc) oKwotaCalkowita->UstawDana(nWartosc);
    oProcent->UstawDana(nWartosc != 0 ? kwotaCalkowita() / nWartosc * 100 : 0);
    oKwota->UstawDana(procent() * miesiecznyOdpis() / 100);
    oKwotaCalkowita->enable();
    return *this;
}

// For the owner to call when the initial value or the write-off has changed: the percentage is
// kept and the amounts follow it. Without the tick nothing changes.
PoleKup& PoleKup::oblicz() { return zmianaProcent(); }

bool PoleKup::czyKup() const { return oCzyKup->PobierzDana().logiczny(); }
double PoleKup::kwota() const { return liczba(oKwota); }
double PoleKup::kwotaCalkowita() const { return liczba(oKwotaCalkowita); }
double PoleKup::procent() const { return liczba(oProcent); }

// A missing callback counts as a write-off of 0, so the monthly amount then comes out as 0.
double PoleKup::miesiecznyOdpis() const { return bMiesiecznyOdpis ? bMiesiecznyOdpis() : 0; }

void PoleKup::pokazKwoty(bool lPokaz) {
    // The labels are hidden together with their inputs, so none is left beside an empty place.
    // Both must already exist, as aNapis is read here without a size test.
    const std::initializer_list<velmor::Kontrolka*> kontrolki = {oProcent, oKwota, oKwotaCalkowita, aNapis[0], aNapis[1]};
    for (velmor::Kontrolka* k : kontrolki) {
        if (lPokaz)
            k->show();
        else
            k->hide();
    }
}

namespace {

const PublikowanaNazwa publikacja("PoleKup", PublikowanaNazwa::pole<PoleKup>());

}  // namespace
