/*
 * Shows a tick box and, beside it, an exchange rate from which two amounts are computed: the limit
 * in złoty and the largest monthly write-off. A click on the box goes through zmianaCzy to
 * zmianaKursu and oblicz, and an edited rate joins at zmianaKursu; oblicz ends by calling the
 * window's callback. ustawDana loads the same controls and takes the same path without fetching a
 * rate. The linked panel controls are only read here, never watched, so whoever changes one of
 * them has to call oblicz.
 */
#include "fields/PoleSamochoduOsobowego20kEur.h"

#include <initializer_list>

#include "core/PublikowanaNazwa.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Wartosci.h"

namespace {

using runtime::Value;

// A nil argument means that the record's field is read, so a caller cannot use nil to blank a
// control.
Value zRekordu(const Value& wartosc, const char* pole) { return wartosc.isNil() ? trisko::FieldGet(pole) : wartosc; }

// A link that was not set, or a value that is not a number, counts as 0, which makes the monthly
// maximum 0 instead of stopping the calculation.
double liczba(const velmor::KontrolkaWartosci* k) {
    if (!k) return 0;
    const Value w = k->PobierzDana();
    return w.isLiczba() ? w.liczba() : 0;
}

}  // namespace

PoleSamochoduOsobowego20kEur::PoleSamochoduOsobowego20kEur(velmor::Kontrolka* rodzic, velmor::Punkt pozycja,
                                                           velmor::Rozmiar rozmiar)
    : velmor::XbpStaticScalable(rodzic, pozycja, rozmiar) {
    clipParent(false);
    if (rodzic) rodzic->clipChildren(false);
}

void PoleSamochoduOsobowego20kEur::initClass() {}

PoleSamochoduOsobowego20kEur& PoleSamochoduOsobowego20kEur::create(std::optional<velmor::Pomoc>) {
    velmor::XbpStaticScalable::create();
    oCzy = new velmor::PoleZaznaczenia(this, velmor::Punkt(0, 0), "Sam. osobowy > 20 000 EUR");
    oCzy->create(1642);
    oCzy->selected = [this](bool) { zmianaCzy(); };

    aNapis[0] = new velmor::Napis(this, velmor::Punkt(180, 0), "Kurs");
    oKurs = new velmor::PoleKursu(this, velmor::Punkt(210, 0), velmor::Rozmiar(60, 20), "EUR", oData);
    oKurs->create(1643);
    oKurs->disable();
    oKurs->bZmiana = [this](const Value&, const Value&) { zmianaKursu(); };
    oKurs->killInputFocusBlok = [this] { zmianaKursu(); };

    aNapis[1] = new velmor::Napis(this, velmor::Punkt(290, 0), "Wartość");
    oWartosc = new velmor::PoleZlotowki(this, velmor::Punkt(360, 0), velmor::Rozmiar(115, 20));
    oWartosc->Ustaw(10, 2, false).create(1644).disable();

    // One caption in two lines, inside the field's own rectangle.
    aNapis[2] = new velmor::Napis(this, velmor::Punkt(500, 0), "Miesięczny odpis\rnie większy niż");
    oMiesiecznyOdpisMax = new velmor::PoleZlotowki(this, velmor::Punkt(590, 0), velmor::Rozmiar(115, 20));
    oMiesiecznyOdpisMax->Ustaw(7, 2, false).create(1645).disable();

    // Comes last because pokaz calls through all the controls and labels made above without
    // testing for null.
    zmianaCzy();
    return *this;
}

velmor::Kontrolka& PoleSamochoduOsobowego20kEur::disable() {
    for (velmor::Kontrolka* k : std::initializer_list<velmor::Kontrolka*>{oCzy, oKurs, oWartosc, oMiesiecznyOdpisMax})
        if (k) k->disable();
    return velmor::XbpStaticScalable::disable();
}

velmor::Kontrolka& PoleSamochoduOsobowego20kEur::enable() {
    for (velmor::Kontrolka* k : std::initializer_list<velmor::Kontrolka*>{oCzy, oKurs, oWartosc, oMiesiecznyOdpisMax})
        if (k) k->enable();
    return velmor::XbpStaticScalable::enable();
}

PoleSamochoduOsobowego20kEur& PoleSamochoduOsobowego20kEur::ustawDana(const Value& lCzy, const Value& nKurs,
                                                                      const Value& cTabela, const Value& dTabela,
                                                                      const Value& nWartosc,
                                                                      const Value& nMiesiecznyOdpisMax) {
    const Value czy = zRekordu(lCzy, "SAMOCHOD");
    const Value kurs = zRekordu(nKurs, "KURS");
    const Value tabela = zRekordu(cTabela, "TABELA");
    const Value dataTabeli = zRekordu(dTabela, "TABELA_D");
    const Value wartosc = zRekordu(nWartosc, "WARTOSC");
    const Value odpisMax = zRekordu(nMiesiecznyOdpisMax, "MIES_OAS");
    oCzy->UstawDana(czy, false);
    oKurs->UstawDana(kurs);
    oKurs->UstawTabele(tabela.isTekst() ? runtime::RTrim(tabela.tekst()) : std::string());
    oKurs->UstawDateTabeli(dataTabeli.isData() ? dataTabeli.data() : runtime::Data());
    oWartosc->UstawDana(wartosc);
    oMiesiecznyOdpisMax->UstawDana(odpisMax);
    // In an enabled field the amounts loaded just above are replaced by computed ones, and an
    // unticked box also turns the loaded rate into 0.
    return zmianaCzy(false);
}

void PoleSamochoduOsobowego20kEur::wypelnij() { ustawDana(); }

// Compares with the current record, so that must still be the one that was loaded. A maximum
// recomputed on loading, because the panel's rate has changed since it was stored, counts as a
// change although the user touched nothing.
bool PoleSamochoduOsobowego20kEur::saZmiany() const {
    if (runtime::RozneOdPola(oCzy->PobierzDana(), trisko::FieldGet("SAMOCHOD"))) return true;
    if (runtime::RozneOdPola(oKurs->PobierzDana(), trisko::FieldGet("KURS"))) return true;
    if (runtime::RozneOdPola(Value(oKurs->pobierzTabele()), trisko::FieldGet("TABELA"))) return true;
    if (runtime::RozneOdPola(Value(oKurs->pobierzDateTabeli()), trisko::FieldGet("TABELA_D"))) return true;
    if (runtime::RozneOdPola(oWartosc->PobierzDana(), trisko::FieldGet("WARTOSC"))) return true;
    return runtime::RozneOdPola(oMiesiecznyOdpisMax->PobierzDana(), trisko::FieldGet("MIES_OAS"));
}

PoleSamochoduOsobowego20kEur& PoleSamochoduOsobowego20kEur::zapiszZmiany() {
    trisko::FieldPut("SAMOCHOD", oCzy->PobierzDana());
    trisko::FieldPut("KURS", oKurs->PobierzDana());
    trisko::FieldPut("TABELA", Value(oKurs->pobierzTabele()));
    trisko::FieldPut("TABELA_D", Value(oKurs->pobierzDateTabeli()));
    trisko::FieldPut("WARTOSC", oWartosc->PobierzDana());
    trisko::FieldPut("MIES_OAS", oMiesiecznyOdpisMax->PobierzDana());
    return *this;
}

PoleSamochoduOsobowego20kEur& PoleSamochoduOsobowego20kEur::zmianaCzy(std::optional<bool> lPobierz) {
    const bool lZaznaczone = czy();
    if (isEnabled()) {
        if (lZaznaczone) {
            if (lPobierz.value_or(true)) oKurs->pobierzZDanegoDnia();
            oKurs->enable();
        } else {
            // With the rate at 0 the recalculation below brings both amounts to 0 too, so the
            // hidden controls do not keep old sums.
            oKurs->UstawDana(0);
            oKurs->disable();
        }
        pokaz(lZaznaczone);
        zmianaKursu();
    } else {
        if (!lZaznaczone) oKurs->disable();
        pokaz(lZaznaczone);
    }
    return *this;
}

PoleSamochoduOsobowego20kEur& PoleSamochoduOsobowego20kEur::zmianaKursu() { return oblicz(); }

// With a rate of 4.50 the limit is 20 000 * 4.50 = 90 000.00; a yearly rate of 20 percent,
// coefficient 1 and 12 months then give 90 000 * 1 * 20 / 100 / 12 = 1500.00. A season of 6 months
// doubles that to 3000.00.
PoleSamochoduOsobowego20kEur& PoleSamochoduOsobowego20kEur::oblicz() {
    if (!isEnabled()) return *this;
    oWartosc->UstawDana(trisko::Zaokraglij(kurs() * LimitEur, 2));
    const int miesiace = oSezonowosc ? oSezonowosc->liczbaMiesiecy() : 12;
    // wartosc() reads back the limit written just above, so that step has to come first, and the
    // maximum starts from the limit already rounded to two places. liczbaMiesiecy returns 1 to 12,
    // so the divisor is never 0.
    oMiesiecznyOdpisMax->UstawDana(
        trisko::Zaokraglij(wartosc() * liczba(oWspolczynnik) * liczba(oStawkaAmortyzacji) / 100 / miesiace, 2));
    // Called once both amounts stand, so that the callback can read them.
    if (bZmianaMiesiecznegoOdpisu) bZmianaMiesiecznegoOdpisu();
    return *this;
}

bool PoleSamochoduOsobowego20kEur::czy() const {
    const Value w = oCzy->PobierzDana();
    return w.isLogiczny() && w.logiczny();
}

double PoleSamochoduOsobowego20kEur::kurs() const { return oKurs->PobierzDana().liczba(); }
std::string PoleSamochoduOsobowego20kEur::tabela() const { return oKurs->pobierzTabele(); }
runtime::Data PoleSamochoduOsobowego20kEur::tabelaZDnia() const { return oKurs->pobierzDateTabeli(); }
double PoleSamochoduOsobowego20kEur::wartosc() const { return oWartosc->PobierzDana().liczba(); }
double PoleSamochoduOsobowego20kEur::miesiecznyOdpisMax() const { return oMiesiecznyOdpisMax->PobierzDana().liczba(); }

// The tick box is left out, since it has to stay visible for the user to tick it again.
void PoleSamochoduOsobowego20kEur::pokaz(bool lPokaz) {
    for (velmor::Kontrolka* k : std::initializer_list<velmor::Kontrolka*>{oKurs, oWartosc, oMiesiecznyOdpisMax, aNapis[0],
                                                                         aNapis[1], aNapis[2]}) {
        if (lPokaz)
            k->show();
        else
            k->hide();
    }
}

namespace {

const PublikowanaNazwa publikacja("PoleSamochoduOsobowego20kEur",
                                  PublikowanaNazwa::pole<PoleSamochoduOsobowego20kEur>());

}  // namespace
