/*
 * Shows the value and depreciation amounts of one asset, recalculates them as the inputs change
 * and moves them between the controls and the current record. After create has built the controls,
 * wypelnij fills them without recalculating. From then on a changed input leads to Oblicz, which
 * works out the net value, the monthly write-off, the yearly one and the list of start months, in
 * that order, since the later results read the earlier ones. The controls themselves hold the
 * state; the exception is miesiacZRekordu_, which remembers the stored start month until the list
 * is rebuilt. Typ, Tryb and the method code decide which formula applies and which fields can be
 * edited.
 */
#include "fields/PoleWartosciSrodkaTrwalego.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "fields/PoleSezonowosci.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"

using runtime::Value;
using trisko::Zaokraglij;
using velmor::Punkt;
using velmor::Rozmiar;

namespace {

// The method codes as TypAmortyzacji gives them. The same control value is written to AMORTYZ, so
// renumbering them would change the meaning of records already stored.
constexpr int Brak = 0;
constexpr int Liniowa = 1;
constexpr int Degresywna = 2;
constexpr int Jednorazowa = 3;

// Makes an amount field with two decimals, the precision to which the write-offs are rounded. The
// control is made with rodzic as its parent, and no code here deletes it.
velmor::PoleZlotowki* kwota(velmor::Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar, int cyfry,
                            std::optional<velmor::Pomoc> pomoc) {
    auto* k = new velmor::PoleZlotowki(rodzic, pozycja, rozmiar);
    k->Ustaw(cyfry, 2, false).create(std::move(pomoc));
    return k;
}

// Leaves a callback empty for its lifetime and puts it back afterwards.
class WstrzymanyCallback {
public:
    // std::exchange moves the function out and leaves an empty one in its place, so code that
    // tests the callback before calling it finds nothing to run.
    explicit WstrzymanyCallback(std::function<void()>& callback) : callback_(callback), zachowany_(std::exchange(callback, {})) {}
    // Runs on each way out of the block, an exception included, so the callback cannot stay lost.
    ~WstrzymanyCallback() { callback_ = std::move(zachowany_); }
    WstrzymanyCallback(const WstrzymanyCallback&) = delete;
    WstrzymanyCallback& operator=(const WstrzymanyCallback&) = delete;

private:
    // A reference to the caller's own function object, which must therefore outlive this guard.
    std::function<void()>& callback_;
    std::function<void()> zachowany_;
};

// The months a season mask chooses: a blank mask and one of "N" only choose the same, none.
std::string miesiaceSezonu(const Value& maska) {
    // Starts from twelve times 'N' and copies only 'T' marks, so "TT" becomes "TTNNNNNNNNNN". A
    // value that is not text, a short mask and an all-'N' mask all end as twelve characters that
    // can be compared; anything past the twelfth is ignored.
    std::string w(12, 'N');
    const std::string tekst = maska.isTekst() ? maska.tekst() : std::string();
    for (size_t i = 0; i < w.size() && i < tekst.size(); ++i)
        if (tekst[i] == 'T') w[i] = 'T';
    return w;
}

}  // namespace

// Builds no controls: the control pointers stay null until create, so the methods that read or set
// a control may be called only after it.
PoleWartosciSrodkaTrwalego::PoleWartosciSrodkaTrwalego(velmor::Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar)
    : XbpStaticScalable(rodzic, pozycja, rozmiar) {}

void PoleWartosciSrodkaTrwalego::initClass() {}

velmor::XbpStaticScalable& PoleWartosciSrodkaTrwalego::create(std::optional<velmor::Pomoc>) {
    // The help argument is not used; the controls get their own help numbers in the other create.
    create();
    return *this;
}

void PoleWartosciSrodkaTrwalego::create() {
    // Qualified to reach the base class; the bare name would call this same function again.
    XbpStaticScalable::create();
    // The values passed in are ignored, because Oblicz reads what it needs from the controls. One
    // function can therefore serve the four numeric inputs.
    const auto przelicz = [this](const Value&, const Value&) { Oblicz(); };

    new velmor::Napis(this, Punkt(0, 90), "Wartość początkowa");
    oWartoscPoczatkowa = kwota(this, Punkt(130, 90), Rozmiar(115, 20), 10, 531);
    oWartoscPoczatkowa->bZmiana = przelicz;
    new velmor::Napis(this, Punkt(270, 90), "Umorzenie");
    oWartoscDotychczasowegoUmozenia = kwota(this, Punkt(360, 90), Rozmiar(115, 20), 10, 532);
    oWartoscDotychczasowegoUmozenia->bZmiana = przelicz;
    new velmor::Napis(this, Punkt(500, 90), "Wartość inw.");
    oWartoscInwentarzowa = kwota(this, Punkt(590, 90), Rozmiar(115, 20), 10, std::nullopt);
    // Always derived from the two amounts beside it, so it is not typed; enable() of the panel
    // leaves it out as well.
    oWartoscInwentarzowa->disable();

    new velmor::Napis(this, Punkt(0, 60), "Rodzaj amortyzacji");
    oRodzajAmortyzacji = &(new PoleTypuAmortyzacji(this, Punkt(130, 60), Rozmiar(115, 20)))->create(533);
    oRodzajAmortyzacji->itemSelected = [this] { Oblicz(); };
    new velmor::Napis(this, Punkt(270, 60), "Stawka amortyzacji");
    // Ten short of the column: grown to its widest rate, the field keeps its required mark clear of the label.
    oStawkaAmortyzacji = new velmor::PoleZlotowki(this, Punkt(425, 60), Rozmiar(40, 20), "%");
    oStawkaAmortyzacji->Ustaw(3, 2, false).create(534);
    oStawkaAmortyzacji->bZmiana = przelicz;
    new velmor::Napis(this, Punkt(500, 60), "Współczynnik przeliczeniowy");
    oWspolczynnik = new velmor::PoleLiczby(this, Punkt(665, 60), Rozmiar(40, 20));
    oWspolczynnik->Ustaw(1, 1, false).create(535);
    // The neutral coefficient: it leaves the straight-line product unchanged until another is
    // entered.
    oWspolczynnik->UstawDana(1);
    oWspolczynnik->bZmiana = przelicz;

    oSezonowosc = &(new PoleSezonowosci(this, Punkt(130, 30), Rozmiar(300, 20)))->create();
    oSezonowosc->selected = [this] { Oblicz(); };

    new velmor::Napis(this, Punkt(0, 0), "Miesięczny odpis");
    oMiesiecznyOdpis = kwota(this, Punkt(130, 0), Rozmiar(115, 20), 10, 537);
    // Normally a calculated amount. AktualizujBO opens it for typing when an opening balance is
    // not dated in January.
    oMiesiecznyOdpis->disable();
    new velmor::Napis(this, Punkt(270, 0), "Roczny odpis");
    oRocznyOdpis = kwota(this, Punkt(360, 0), Rozmiar(115, 20), 10, 538);
    oRocznyOdpis->disable();
    // Two lines in one label, inside the field's own rectangle.
    new velmor::Napis(this, Punkt(500, 0), "Msc rozpoczęcia\ramortyzacji");
    // The rectangle includes the drop-down part: it runs from -110 to 20, so its top edge lines up
    // with the other fields of the bottom row, which are 20 high.
    oMiesiacRozpoczeciaAmortyzacji = &(new velmor::PoleZwijane(this, Punkt(590, -110), Rozmiar(115, 130)))->create(539);

    // Typ must be set before create for this to work. Being disabled also keeps the field out of
    // saZmiany and zapiszZmiany, which skip it then.
    if (Typ == "OT") oWartoscDotychczasowegoUmozenia->disable();
}

void PoleWartosciSrodkaTrwalego::wymagane() {
    oWartoscPoczatkowa->wymagane();
    oStawkaAmortyzacji->wymagane();
    oWspolczynnik->wymagane();
    oMiesiecznyOdpis->wymagane();
}

void PoleWartosciSrodkaTrwalego::wypelnij() {
    // A document that brings in a new asset shows WART_POCZ just as stored, and it stays open for
    // editing.
    if (Tryb == 0 && typDokumentuPrzyjecia()) {
        oWartoscPoczatkowa->UstawDana(trisko::FieldGet("WART_POCZ"));
    } else {
        // Elsewhere the amount shown is calculated from the inventory number and the stored value.
        // Disabling the field does more than stop typing: it keeps zapiszZmiany from writing this
        // calculated amount over WART_POCZ.
        oWartoscPoczatkowa->UstawDana(
            FunkcjeAmortyzacji::WartoscPoczatkowaPelna(trisko::FieldGet("NR_INWEN").tekst(), trisko::FieldGet("WART_POCZ").liczba()));
        oWartoscPoczatkowa->disable();
    }
    oWartoscDotychczasowegoUmozenia->UstawDana(trisko::FieldGet("UMORZENIE"));
    // Needs both amounts above to be in their controls already.
    ustawWartoscInwentarzowa();
    oRodzajAmortyzacji->UstawDana(trisko::FieldGet("AMORTYZ"));
    oStawkaAmortyzacji->UstawDana(trisko::FieldGet("ST_AMORT"));
    oWspolczynnik->UstawDana(trisko::FieldGet("WSKAZNIK"));
    oMiesiecznyOdpis->UstawDana(trisko::FieldGet("MIES_OA"));
    {
        // The seasonality ends its filling with its change callback; filling recomputes nothing.
        WstrzymanyCallback wstrzymany(oSezonowosc->selected);
        oSezonowosc->ustawDana(trisko::FieldGet("SEZON_M"));
        oSezonowosc->ustawDana(trisko::FieldGet("SEZON"));
    }
    // Must follow the seasonality, whose number of months multiplies the stored monthly write-off.
    AktualizujRocznyOdpis();
    // The list gets a single caption, the stored month, rather than the months that could be
    // chosen. Position 1 alone does not tell which month that is, so the key is kept in
    // miesiacZRekordu_ for miesiacAmortyzacji to give back.
    oMiesiacRozpoczeciaAmortyzacji->clear();
    const std::string cMiesNamor = trisko::FieldGet("MIES_NAMOR").tekst();
    oMiesiacRozpoczeciaAmortyzacji->addItem(FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(cMiesNamor));
    oMiesiacRozpoczeciaAmortyzacji->UstawDana(1);
    miesiacZRekordu_ = cMiesNamor;
}

// Tests the same fields under the same conditions as zapiszZmiany writes them. The two must be
// changed together, or an edit could be saved without being noticed, or noticed without being
// saved.
bool PoleWartosciSrodkaTrwalego::saZmiany() const {
    using runtime::RozneOdPola;
    using trisko::FieldGet;
    if (oWartoscPoczatkowa->isEnabled() && RozneOdPola(oWartoscPoczatkowa->PobierzDana(), FieldGet("WART_POCZ"))) return true;
    if (oWartoscDotychczasowegoUmozenia->isEnabled() &&
        RozneOdPola(oWartoscDotychczasowegoUmozenia->PobierzDana(), FieldGet("UMORZENIE")))
        return true;
    if (RozneOdPola(oRodzajAmortyzacji->PobierzDana(), FieldGet("AMORTYZ"))) return true;
    if (RozneOdPola(oStawkaAmortyzacji->PobierzDana(), FieldGet("ST_AMORT"))) return true;
    if (RozneOdPola(oWspolczynnik->PobierzDana(), FieldGet("WSKAZNIK"))) return true;
    // Compares the whole initial value with WART_INWEN, not the net value on the screen, because
    // that is what zapiszZmiany stores there for a new asset.
    if (Tryb == 0 && typDokumentuPrzyjecia() && RozneOdPola(Value(podstawaAmortyzacji()), FieldGet("WART_INWEN")))
        return true;
    if (RozneOdPola(oMiesiecznyOdpis->PobierzDana(), FieldGet("MIES_OA"))) return true;
    // Until the list is rebuilt this is normally the stored key itself, so merely filling the
    // panel does not count as a change.
    if (RozneOdPola(Value(miesiacAmortyzacji()), FieldGet("MIES_NAMOR"))) return true;
    // Both sides are brought to twelve characters first; otherwise a blank stored mask would
    // differ from "NNNNNNNNNNNN", although both choose no months.
    if (miesiaceSezonu(oSezonowosc->pobierzDana("C")) != miesiaceSezonu(FieldGet("SEZON"))) return true;
    return RozneOdPola(oSezonowosc->pobierzDana("L"), FieldGet("SEZON_M"));
}

void PoleWartosciSrodkaTrwalego::zapiszZmiany() {
    using trisko::FieldPut;
    if (oWartoscPoczatkowa->isEnabled()) FieldPut("WART_POCZ", oWartoscPoczatkowa->PobierzDana());
    if (oWartoscDotychczasowegoUmozenia->isEnabled()) FieldPut("UMORZENIE", oWartoscDotychczasowegoUmozenia->PobierzDana());
    if (Tryb == 0 && typDokumentuPrzyjecia()) FieldPut("WART_INWEN", Value(podstawaAmortyzacji()));
    FieldPut("AMORTYZ", oRodzajAmortyzacji->PobierzDana());
    FieldPut("ST_AMORT", oStawkaAmortyzacji->PobierzDana());
    FieldPut("WSKAZNIK", oWspolczynnik->PobierzDana());
    FieldPut("MIES_OA", oMiesiecznyOdpis->PobierzDana());
    FieldPut("MIES_NAMOR", Value(miesiacAmortyzacji()));
    FieldPut("SEZON", oSezonowosc->pobierzDana("C"));
    FieldPut("SEZON_M", oSezonowosc->pobierzDana("L"));
}

// Unlike zapiszZmiany, writes the amounts even when their fields are disabled: the document record
// needs its own copy of what the panel shows.
PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::zapiszZmianyDoDokumentu() {
    trisko::FieldPut("WART_POCZ", oWartoscPoczatkowa->PobierzDana());
    // The asset's own document carries its base, as the asset does; a later document its net value.
    trisko::FieldPut("WART_INWEN", typDokumentuPrzyjecia() ? Value(podstawaAmortyzacji()) : oWartoscInwentarzowa->PobierzDana());
    trisko::FieldPut("UMORZENIE", oWartoscDotychczasowegoUmozenia->PobierzDana());
    return *this;
}

// The rules run in order and the first failure ends the check. Some rules refuse outright, while
// the questions let the user accept a zero; answering no gives false without moving the focus.
bool PoleWartosciSrodkaTrwalego::waliduj() {
    const double nWartosc = liczba(oWartoscPoczatkowa);
    const double nUmorzenie = liczba(oWartoscDotychczasowegoUmozenia);
    const double nStawka = liczba(oStawkaAmortyzacji);
    const double nWspolczynnik = liczba(oWspolczynnik);
    const int nTyp = TypAmortyzacji();
    // Returns false so that a rule can report, move the focus to the field at fault and leave in
    // one return statement.
    const auto blad = [](const char* komunikat, velmor::Kontrolka& k) {
        trisko::Niepowodzenie(komunikat);
        velmor::SetAppFocus(k);
        return false;
    };

    if (Typ == "BO" && nWartosc < nUmorzenie)
        return blad(
            "Wartość początkowa wprowadzanego Środka Trwałego nie może być mniejsza od wartości dotychczasowego umorzenia",
            *oWartoscPoczatkowa);
    // The remaining rules concern only assets being brought in; other document types pass here.
    if (!typDokumentuPrzyjecia()) return true;
    if (nWartosc == 0 &&
        !trisko::Pytanie("Pole wartości początkowej środka trwałego nie zostało wypełnione. Czy mimo to wprowadzić środek trwały?"))
        return false;
    if (nStawka == 0 && nTyp != Brak &&
        !trisko::Pytanie("Pole stawki amortyzacyjnej nie zostało wypełnione. Czy mimo to wprowadzić środek trwały?"))
        return false;
    // Exactly 100 is accepted, and must be, since the one-off method sets that rate itself.
    if (nStawka > 100) return blad("Pole stawki amortyzacyjnej nie może być większe niż 100%", *oStawkaAmortyzacji);
    if (nUmorzenie > nWartosc)
        return blad("Dotychczasowa amortyzacja nie może być większa niż wartość początkowa środka trwałego",
                    *oWartoscDotychczasowegoUmozenia);
    // Accepts coefficients above 0 up to and including 9. Without depreciation the rule is
    // skipped, because Oblicz puts 0 there.
    if (nTyp != Brak && (nWspolczynnik > 9 || nWspolczynnik <= 0))
        return blad("Pole współczynnika przeliczeniowego nie zostało prawidłowo wypełnione", *oWspolczynnik);
    if (liczba(oMiesiecznyOdpis) == 0 && nTyp != Brak &&
        !trisko::Pytanie("Pole miesięcznego odpisu nie zostało wypełnione. Czy mimo to wprowadzić środek trwały?"))
        return false;
    return true;
}

// Opens these controls whatever the method, Typ or Tryb. A caller that needs the fixed rate of a
// method locked again can follow it with AktualizujStawke.
PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::enable() {
    oWartoscPoczatkowa->enable();
    oWartoscDotychczasowegoUmozenia->enable();
    oRodzajAmortyzacji->enable();
    oStawkaAmortyzacji->enable();
    oWspolczynnik->enable();
    oMiesiecznyOdpis->enable();
    oRocznyOdpis->enable();
    oSezonowosc->enable();
    oMiesiacRozpoczeciaAmortyzacji->enable();
    XbpStaticScalable::enable();
    return *this;
}

// Has effects beyond the screen: the start-month list is no longer rebuilt while disabled, and
// zapiszZmiany leaves out the initial value and the accumulated depreciation.
PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::disable() {
    oWartoscPoczatkowa->disable();
    oWartoscDotychczasowegoUmozenia->disable();
    oRodzajAmortyzacji->disable();
    oStawkaAmortyzacji->disable();
    oWspolczynnik->disable();
    oMiesiecznyOdpis->disable();
    oRocznyOdpis->disable();
    oSezonowosc->disable();
    oMiesiacRozpoczeciaAmortyzacji->disable();
    XbpStaticScalable::disable();
    return *this;
}

PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::Oblicz() {
    ustawWartoscInwentarzowa();
    const double nWartosc = liczba(oWartoscPoczatkowa);
    switch (TypAmortyzacji()) {
        case Brak:
            oStawkaAmortyzacji->disable();
            oStawkaAmortyzacji->UstawDana(0);
            oWspolczynnik->disable();
            oWspolczynnik->UstawDana(0);
            ustawMiesiecznyOdpis(0);
            break;
        case Liniowa:
            // The yearly amount is spread over the months of the season. For 12000 at 20% with
            // coefficient 1 and 12 months: 12000 * 1 * 20 / 100 / 12 = 200.00.
            ustawMiesiecznyOdpis(
                Zaokraglij(nWartosc * liczba(oWspolczynnik) * liczba(oStawkaAmortyzacji) / 100 / miesiace(), 2));
            // Only the document windows open these fields again after a method that locked them;
            // in the card windows they stay as they were.
            if (Tryb == 0) {
                oStawkaAmortyzacji->enable();
                oWspolczynnik->enable();
            }
            break;
        case Degresywna:
            // An opening balance is handed over because its result depends on the document's
            // month, and the method itself may change there.
            if (Typ == "BO") {
                AktualizujBO();
            } else {
                // Works on what is left to write off. For 12000 with 4000 written off, 20%,
                // coefficient 2 and 12 months: 8000 * 2 * 20 / 100 / 12 = 266.67.
                ustawMiesiecznyOdpis(Zaokraglij((nWartosc - liczba(oWartoscDotychczasowegoUmozenia)) * liczba(oWspolczynnik) *
                                                    liczba(oStawkaAmortyzacji) / 100 / miesiace(),
                                                2));
            }
            if (Tryb == 0) {
                oStawkaAmortyzacji->enable();
                oWspolczynnik->enable();
            }
            break;
        case Jednorazowa:
            // The whole value is written off at once, so neither the rate nor the number of months
            // enters the sum.
            ustawMiesiecznyOdpis(nWartosc);
            oStawkaAmortyzacji->disable();
            oStawkaAmortyzacji->UstawDana(100);
            oWspolczynnik->disable();
            oWspolczynnik->UstawDana(1);
            break;
        default:
            break;
    }
    // Comes after the switch because it reads the new monthly amount, and asks for the method
    // afresh, as AktualizujBO may have just changed it.
    AktualizujRocznyOdpis();
    return AktualizujMiesiacAmortyzacji();
}

// Checks the method but not Typ; Oblicz calls it only for "BO". It tells January from the other
// months by the document date.
PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::AktualizujBO() {
    if (TypAmortyzacji() != Degresywna) return *this;
    if (dataDokumentu().miesiac() == 1) {
        const double nWartosc = liczba(oWartoscPoczatkowa);
        const double nUmorzenie = liczba(oWartoscDotychczasowegoUmozenia);
        const double nStawka = liczba(oStawkaAmortyzacji);
        const double nWspolczynnik = liczba(oWspolczynnik);
        // With nothing to compare, the method and the monthly amount stay as they are.
        if (nStawka == 0 || nWspolczynnik == 0) return *this;
        // Two yearly amounts are compared, the straight-line one without a coefficient. For 10000
        // with 6000 written off, 20% and coefficient 2, that is 2000 against 4000 * 2 * 20 / 100 =
        // 1600, so the asset goes over to straight line. A tie, as with 5000 written off, does the
        // same.
        const double nLiniowa = Zaokraglij(nWartosc * nStawka / 100, 2);
        const double nDegresywna = Zaokraglij((nWartosc - nUmorzenie) * nWspolczynnik * nStawka / 100, 2);
        if (nLiniowa >= nDegresywna) {
            oRodzajAmortyzacji->UstawDana(Liniowa);
            oWspolczynnik->UstawDana(1);
            // Reads the coefficient from the control again, since nWspolczynnik still holds the
            // old one. In the example above: 10000 * 1 * 20 / 100 / 12 = 166.67.
            ustawMiesiecznyOdpis(Zaokraglij(nWartosc * liczba(oWspolczynnik) * nStawka / 100 / miesiace(), 2));
            // Must come after the method was changed: called while it is still declining-balance,
            // it would set the monthly write-off just shown to 0.
            AktualizujRodzajAmortyzacji();
        } else {
            ustawMiesiecznyOdpis(Zaokraglij((nWartosc - nUmorzenie) * nWspolczynnik * nStawka / 100 / miesiace(), 2));
            // Closes the field again in case an earlier date in another month had opened it for
            // typing.
            oMiesiecznyOdpis->disable();
        }
        AktualizujRocznyOdpis();
    } else if (Tryb == 0) {
        // No amount is calculated here, so what the user typed survives each later Oblicz.
        oMiesiecznyOdpis->enable();
    }
    return *this;
}

// Derives the year from the monthly amount on the screen, not from the value and rate, so it also
// fits an amount typed by hand. The rounding of the month carries over: 266.67 * 12 gives 3200.04,
// not 3200.00.
PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::AktualizujRocznyOdpis() {
    const double nMiesieczny = liczba(oMiesiecznyOdpis);
    switch (TypAmortyzacji()) {
        case Brak:
            oRocznyOdpis->UstawDana(0);
            break;
        case Liniowa:
        case Degresywna:
            oRocznyOdpis->UstawDana(Zaokraglij(nMiesieczny * miesiace(), 2));
            break;
        case Jednorazowa:
            // The monthly amount is already the whole write-off, so it is not multiplied by the
            // months.
            oRocznyOdpis->UstawDana(Zaokraglij(nMiesieczny, 2));
            break;
        default:
            break;
    }
    return *this;
}

PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::AktualizujMiesiacAmortyzacji() {
    velmor::PoleZwijane& lista = *oMiesiacRozpoczeciaAmortyzacji;
    if (!lista.isEnabled()) return *this;
    // The choice is carried over by position, not by month; anything below 1 counts as the first.
    int nPoprzednia = std::max(static_cast<int>(lista.PobierzDana().liczba()), 1);
    const std::vector<MiesiacRoku> aMiesiace = miesiaceDoWyboru();
    // The first rebuild after filling keeps the stored month where it is still offered.
    if (const int nZapisany = pozycjaZapisanego(aMiesiace)) nPoprzednia = nZapisany;
    // Only after pozycjaZapisanego has used it. From here on miesiacAmortyzacji goes by the
    // position in the list.
    miesiacZRekordu_.reset();
    lista.clear();
    for (const MiesiacRoku& m : aMiesiace) lista.addItem(Miesiac(m.nMiesiac, m.nRok));
    // The new list may be shorter: position 2 of two months becomes 1 when a single month is
    // offered, and an empty list gives 0.
    lista.UstawDana(std::min(nPoprzednia, lista.numItems()));
    return *this;
}

// The first matching case wins: an option of the day-of-acceptance field, then an opening balance,
// then the method. Handover in 2023 with such an option offers only January 2024.
std::vector<PoleWartosciSrodkaTrwalego::MiesiacRoku> PoleWartosciSrodkaTrwalego::miesiaceDoWyboru() const {
    // Both an unset callback and a null result mean that there is no such field.
    const PoleWDniuPrzekazania* oWDniu = bWDniuPrzekazania ? bWDniuPrzekazania() : nullptr;
    const int nTyp = TypAmortyzacji();
    if (oWDniu && (oWDniu->trzydziesciProcent() || oWDniu->proporcja() || oWDniu->piecdziesiatTysiecy()))
        return {{1, dataPrzeakazaniaDoUzytkowania().rok() + 1}};
    if (Typ == "BO") {
        const runtime::Data d = dataDokumentu();
        // In December the second entry has month 13 with the same year, which stands for January
        // of the next one; it is not carried over here.
        return {{d.miesiac(), d.rok()}, {d.miesiac() + 1, d.rok()}};
    }
    if (nTyp == Jednorazowa) {
        const runtime::Data d = dataPrzeakazaniaDoUzytkowania();
        return {{d.miesiac(), d.rok()}, {d.miesiac() + 1, d.rok()}};
    }
    if (nTyp == Liniowa || nTyp == Degresywna) {
        const runtime::Data d = dataPrzeakazaniaDoUzytkowania();
        return {{d.miesiac() + 1, d.rok()}};
    }
    // No method that needs a start month, so the list stays empty.
    return {};
}

// Sets up the rate and the coefficient for the method chosen. It opens them without asking for
// Tryb, which Oblicz does check.
PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::AktualizujRodzajAmortyzacji() {
    const int nTyp = TypAmortyzacji();
    if (nTyp == Brak || nTyp == Jednorazowa) {
        oStawkaAmortyzacji->disable();
        oWspolczynnik->disable();
        oStawkaAmortyzacji->UstawDana(nTyp == Brak ? 0 : 100);
        oWspolczynnik->UstawDana(nTyp == Brak ? 0 : 1);
    } else {
        oStawkaAmortyzacji->enable();
        oWspolczynnik->enable();
    }
    if (nTyp == Degresywna) {
        // Clears the amount left from the previous method; the yearly one has to follow, as it is
        // derived from it.
        ustawMiesiecznyOdpis(0);
        AktualizujRocznyOdpis();
    }
    return *this;
}

PoleWartosciSrodkaTrwalego& PoleWartosciSrodkaTrwalego::AktualizujStawke() {
    const int nTyp = TypAmortyzacji();
    // Other methods are left alone; this method only locks the two fields and never opens them.
    if (nTyp != Brak && nTyp != Jednorazowa) return *this;
    oStawkaAmortyzacji->disable();
    oStawkaAmortyzacji->UstawDana(nTyp == Brak ? 0 : 100);
    oWspolczynnik->disable();
    oWspolczynnik->UstawDana(nTyp == Brak ? 0 : 1);
    return *this;
}

std::string PoleWartosciSrodkaTrwalego::miesiacAmortyzacji() const {
    // The stored key is given back unchanged, which lets a record be saved again without altering
    // its month.
    if (miesiacZRekordu_ && miesiacZRekorduAktualny()) return *miesiacZRekordu_;
    const int p = static_cast<int>(oMiesiacRozpoczeciaAmortyzacji->PobierzDana().liczba());
    if (Typ == "BO") {
        const runtime::Data d = dataDokumentu();
        // Position 1 is the document's own month, hence the -1: a document of May with the second
        // entry chosen gives 5 + 2 - 1 = 6. The order must match the pair miesiaceDoWyboru builds
        // for "BO".
        return FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(d.miesiac() + p - 1, d.rok());
    }
    const int nTyp = TypAmortyzacji();
    if (nTyp == Brak || nTyp == Jednorazowa) {
        const runtime::Data d = dataPrzeakazaniaDoUzytkowania();
        return FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(d.miesiac() + p - 1, d.rok());
    }
    if (nTyp == Liniowa || nTyp == Degresywna) {
        const runtime::Data d = dataPrzeakazaniaDoUzytkowania();
        return FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(d.miesiac() + 1, d.rok());
    }
    return "";
}

// With Tryb other than 0 the right side is not evaluated, so the date callbacks are not asked.
bool PoleWartosciSrodkaTrwalego::miesiacZRekorduAktualny() const {
    // The card cannot move the dates by more than a day: what is stored stands.
    return Tryb != 0 || pozycjaZapisanego(miesiaceDoWyboru()) > 0;
}

int PoleWartosciSrodkaTrwalego::pozycjaZapisanego(const std::vector<MiesiacRoku>& aMiesiace) const {
    if (!miesiacZRekordu_) return 0;
    // wypelnij keeps the field text as read, so surrounding blanks are removed before comparing it
    // with freshly made keys.
    const std::string cZapisany = runtime::AllTrim(*miesiacZRekordu_);
    for (size_t i = 0; i < aMiesiace.size(); ++i)
        if (FunkcjeAmortyzacji::NumerycznyMiesiacAmortyzacji(aMiesiace[i].nMiesiac, aMiesiace[i].nRok) == cZapisany)
            return static_cast<int>(i) + 1;
    return 0;
}

std::string PoleWartosciSrodkaTrwalego::Miesiac(int nMiesiac, int nRok) {
    if (nMiesiac <= 0) return "";
    // 1-based, as the host declares the names.
    const Value nazwy(runtime::pub().MiesiacE);
    // Month 13 of 2023 is captioned as January 2024. A higher number would give January too, so
    // callers pass at most 13.
    if (nMiesiac > 12) return nazwy[1].tekst() + " " + trisko::StrTrim(nRok + 1);
    return nazwy[static_cast<size_t>(nMiesiac)].tekst() + " " + trisko::StrTrim(nRok);
}

// The window must have set the callback: calling an empty std::function throws
// std::bad_function_call. The same holds for the handover date below.
runtime::Data PoleWartosciSrodkaTrwalego::dataDokumentu() const { return bDataDokumentu(); }

runtime::Data PoleWartosciSrodkaTrwalego::dataPrzeakazaniaDoUzytkowania() const { return bDataPrzekazaniaDoUzytkowania(); }

int PoleWartosciSrodkaTrwalego::TypAmortyzacji() const { return static_cast<int>(oRodzajAmortyzacji->PobierzDana().liczba()); }

// After setting a number the caller has to run Oblicz if the net value and the write-offs are to
// follow.
double PoleWartosciSrodkaTrwalego::wartoscPoczatkowa(std::optional<double> nWartosc) {
    if (nWartosc) oWartoscPoczatkowa->UstawDana(*nWartosc);
    return liczba(oWartoscPoczatkowa);
}

void PoleWartosciSrodkaTrwalego::ustawMiesiecznyOdpis(double nOdpis) {
    // Compared at the control's two decimals, which is all it shows.
    if (Zaokraglij(nOdpis, 2) == liczba(oMiesiecznyOdpis)) return;
    oMiesiecznyOdpis->UstawDana(nOdpis);
    // Called after the control has the new amount, so the listener can read it there. The callback
    // may be unset.
    if (bZmianaMiesiecznegoOdpisu) bZmianaMiesiecznegoOdpisu();
}

// A plain difference, 12000 less 4000 giving 8000, with no lower limit; waliduj is where a new
// asset with more written off than its value is refused.
void PoleWartosciSrodkaTrwalego::ustawWartoscInwentarzowa() {
    oWartoscInwentarzowa->UstawDana(liczba(oWartoscPoczatkowa) - liczba(oWartoscDotychczasowegoUmozenia));
}

double PoleWartosciSrodkaTrwalego::podstawaAmortyzacji() const { return liczba(oWartoscPoczatkowa); }

// Tells documents that bring in an asset from those about an existing one. It decides the source
// of the initial value, the content of WART_INWEN and how much waliduj checks.
bool PoleWartosciSrodkaTrwalego::typDokumentuPrzyjecia() const { return Typ == "OT" || Typ == "BO"; }

// Oblicz divides by this number and AktualizujRocznyOdpis multiplies by it; both must take it from
// here for the month and the year to agree.
int PoleWartosciSrodkaTrwalego::miesiace() const { return oSezonowosc->liczbaMiesiecy(); }

double PoleWartosciSrodkaTrwalego::liczba(const velmor::KontrolkaWartosci* k) { return k->PobierzDana().liczba(); }

namespace {

// Constructed during static initialisation. The class name is repeated as text, so renaming the
// class in code does not change this string.
const PublikowanaNazwa publikacja("PoleWartosciSrodkaTrwalego", PublikowanaNazwa::pole<PoleWartosciSrodkaTrwalego>());

}  // namespace
