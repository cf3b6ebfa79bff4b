/*
 * Builds the asset card form, fills it from the current SRODKI record, checks the entries and
 * writes them back. The controls are reachable only through their slots, so TworzPola has to run
 * before the other methods. The panels are tied by callbacks: a new monthly write-off in the value
 * panel recalculates the car limit and then the share that is taken from it. ZapiszZmiany does not
 * validate, so it relies on PolaWypelnione having accepted the entries. FieldGet reads whichever
 * area is selected, which is why WorkSpace is selected again before most comparisons with the
 * record.
 */
#include "documents/EdycjaSrodkaTrwalego.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleKup.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleSezonowosci.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PrzyciskMiesiecy.h"

using runtime::Value;
using trisko::FieldGet;
using trisko::FieldPut;
using velmor::Punkt;
using velmor::Rozmiar;

namespace {

using S = SlotyOknaEdycji;

// The depreciation methods as the record's AMORTYZ field stores them; the change rules below
// compare that field with these numbers, so they have to match the data.
constexpr int Brak = 0;
constexpr int Liniowa = 1;
constexpr int Degresywna = 2;
constexpr int Jednorazowa = 3;

// The first year whose tables an asset's records may lie in.
constexpr int PierwszyRok = 2000;

// The months a season mask chooses: a blank mask and one of "N" only choose the same, none.
std::string miesiaceSezonu(const Value& maska) {
    // Starting from twelve "N" makes a short, blank or non-text mask come out as a full mask that
    // chooses nothing.
    std::string w(12, 'N');
    const std::string tekst = maska.isTekst() ? maska.tekst() : std::string();
    // Only a capital "T" chooses a month and text past the twelfth character is ignored: "TTT"
    // gives "TTTNNNNNNNNN".
    for (size_t i = 0; i < w.size() && i < tekst.size(); ++i)
        if (tekst[i] == 'T') w[i] = 'T';
    return w;
}

// Some year's DOKUMENT or AMORTYZ holds a record of the inventory number.
bool numerMaZapisy(const Value& nrInwen) {
    // The accounting year itself is included: with 2024 there are 25 years and at most 50 queries,
    // and the first hit ends the search. Records of a later year are not looked for.
    for (int rok = PierwszyRok; rok <= runtime::pub().RokKsiegowy; ++rok)
        for (const char* zapytanie :
             {"FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", "FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}"}) {
            // The year fills {1} and the inventory number {2}. A query that found something is
            // closed before the early return.
            if (trisko::Xql(zapytanie, rok, nrInwen)) {
                trisko::XqlClose();
                return true;
            }
        }
    return false;
}

// One rule on changing a value: refused for that state of the asset, with that message.
struct Odmowa {
    // Already evaluated when the list of rules is built, so a condition must be valid to compute
    // even when an earlier rule applies.
    bool warunek;
    const char* komunikat;
};

// Stops at the first rule that holds, so the user gets one message and the order of the list
// decides which. True means refused, the opposite of what the validating methods return.
bool odmow(std::initializer_list<Odmowa> reguly) {
    for (const Odmowa& r : reguly) {
        if (r.warunek) {
            trisko::Niepowodzenie(r.komunikat);
            return true;
        }
    }
    return false;
}

}  // namespace

EdycjaSrodkaTrwalego& EdycjaSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                                 velmor::ProstaPrzegladarka* oZrodlo) {
    velmor::OknoEdycji::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

// This accessor and those after it look the control up on each call and keep no copy, so the slot
// has to be filled first. Callbacks that can run while the window is still being built use wSlocie
// and test for null instead.
velmor::PoleTekstowe& EdycjaSrodkaTrwalego::numerZakupu() const {
    return wymaganyWSlocie<velmor::PoleTekstowe>(*this, S::NumerZakupu);
}
velmor::PoleDaty& EdycjaSrodkaTrwalego::dataZakupu() const {
    return wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataZakupu);
}
velmor::PoleDaty& EdycjaSrodkaTrwalego::dataPrzekazania() const {
    return wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataPrzekazania);
}
PoleDanychSrodkaTrwalego& EdycjaSrodkaTrwalego::daneSrodka() const {
    return wymaganyWSlocie<PoleDanychSrodkaTrwalego>(*this, S::DaneSrodka);
}
PoleWartosciSrodkaTrwalego& EdycjaSrodkaTrwalego::wartosci() const {
    return wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
}
PoleWDniuPrzekazania& EdycjaSrodkaTrwalego::wDniuPrzekazania() const {
    return wymaganyWSlocie<PoleWDniuPrzekazania>(*this, S::WDniuPrzekazania);
}
PoleSamochoduOsobowego20kEur& EdycjaSrodkaTrwalego::samochod() const {
    return wymaganyWSlocie<PoleSamochoduOsobowego20kEur>(*this, S::Samochod);
}
PoleKup& EdycjaSrodkaTrwalego::kup() const { return wymaganyWSlocie<PoleKup>(*this, S::Kup); }

// The order of creation matters: the car field is handed the acceptance date control and three
// fields of the value panel, so those have to exist before it. Links to controls created later are
// made as callbacks, which look into the slots only when called.
velmor::OknoEdycji& EdycjaSrodkaTrwalego::TworzPola() {
    Poruszanie = false;
    KluczPowtarzalny = true;
    PozycjaKlucza = 4;
    // Sized for all the slots at once, so a callback may look into a slot that has not been filled
    // yet.
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    Rozmiar = {740, 490};
    velmor::Kontrolka* obszar = &drawingArea();

    new velmor::Napis(obszar, Punkt(380, 430), "Nr dokumentu nabycia");
    auto* numer = new velmor::PoleTekstowe(obszar, Punkt(565, 430), velmor::Rozmiar(135, 20), 30);
    numer->create(522);
    numer->wymagane();
    Pole[S::NumerZakupu] = numer;

    // Only the day of the two dates may change.
    const auto data = [&](int slot, double y, const char* napis, int pomoc) {
        new velmor::Napis(obszar, Punkt(380, y), napis);
        auto* d = new velmor::PoleDaty(obszar, Punkt(565, y));
        d->create(pomoc);
        // Closing the whole control comes first, as it would otherwise close the day again. Part 1
        // is the day, 2 the month and 3 the year. With the month fixed, the user can still type 31
        // into a month of thirty days, which PolaWypelnione catches.
        d->disable();
        d->Pole(1).enable();
        Pole[slot] = d;
    };
    data(S::DataZakupu, 400, "Data nabycia", 523);
    data(S::DataPrzekazania, 370, "Data przyjęcia do użytkowania", 524);

    auto* dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 250), velmor::Rozmiar(720, 120));
    dane->create();
    // Given as a callback, so the panel sees the window's record number at the time of asking and
    // not the one at creation.
    dane->bRekord = [this] { return Rekord; };
    Pole[S::DaneSrodka] = dane;

    auto* w = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 130), velmor::Rozmiar(720, 120));
    // Reads the control and not the record, so a changed day counts before it is saved.
    w->bDataPrzekazaniaDoUzytkowania = [this] { return dataPrzekazania().PobierzDana().data(); };
    // The options panel is created further down; until then this lookup finds no control.
    w->bWDniuPrzekazania = [this] { return wSlocie<PoleWDniuPrzekazania>(Pole, S::WDniuPrzekazania); };
    w->Tryb = 1;
    w->Typ = "OT";
    w->create();
    Pole[S::Wartosci] = w;
    w->disable();
    // The qualified call runs the base class version of enable() without virtual dispatch, so only
    // the panel itself is opened here. The rate, the coefficient and the season are then opened
    // one by one, and the other fields stay closed.
    w->velmor::XbpStaticScalable::enable();
    w->oWspolczynnik->enable();
    w->oStawkaAmortyzacji->enable();
    w->oSezonowosc->enable();
    // The month chooser is a control of its own inside the season field and is opened separately.
    w->oSezonowosc->oMiesiace->enable();
    // The car goes before the share, because the share takes its amount from miesiecznyOdpis(),
    // which asks the car field for its limit. In the reverse order the share would be worked out
    // from the previous limit.
    w->bZmianaMiesiecznegoOdpisu = [this] {
        if (auto* s = wSlocie<PoleSamochoduOsobowego20kEur>(Pole, S::Samochod)) s->oblicz();
        if (auto* k = wSlocie<PoleKup>(Pole, S::Kup)) k->oblicz();
    };

    // Both panels now work with one rate control, so this has to follow the creation of the value
    // panel.
    dane->oPoleStawkiAmortyzacji(w->oStawkaAmortyzacji);

    auto* wDniu = new PoleWDniuPrzekazania(obszar, Punkt(10, 100), velmor::Rozmiar(720, 20));
    // The options and the value panel depend on each other: the panel reads the options through
    // bWDniuPrzekazania, and a changed option makes it update its depreciation month.
    wDniu->bZmiana = [this] { wartosci().AktualizujMiesiacAmortyzacji(); };
    wDniu->create();
    wDniu->disable();
    Pole[S::WDniuPrzekazania] = wDniu;

    auto* auto20k = new PoleSamochoduOsobowego20kEur(obszar, Punkt(10, 70), velmor::Rozmiar(720, 20));
    // The car field gets the controls themselves, so it works with what is on the screen,
    // including changes not yet saved.
    auto20k->oData = &dataPrzekazania();
    auto20k->oStawkaAmortyzacji = w->oStawkaAmortyzacji;
    auto20k->oWspolczynnik = w->oWspolczynnik;
    auto20k->oSezonowosc = w->oSezonowosc;
    auto20k->create();
    auto20k->disable();
    // A change made in the car field itself affects only the share; the value panel's own amount
    // does not depend on it.
    auto20k->bZmianaMiesiecznegoOdpisu = [this] {
        if (auto* k = wSlocie<PoleKup>(Pole, S::Kup)) k->oblicz();
    };
    Pole[S::Samochod] = auto20k;

    auto* udzial = new PoleKup(obszar, Punkt(10, 40), velmor::Rozmiar(720, 20));
    udzial->bMiesiecznyOdpis = [this] { return miesiecznyOdpis(); };
    udzial->bWartoscPoczatkowa = [this] { return wartosci().wartoscPoczatkowa(); };
    udzial->create();
    // The options, the car and the share all start closed; WypelnijPola opens them if the asset
    // has no write-off this year.
    udzial->disable();
    Pole[S::Kup] = udzial;
    return *this;
}

// No area is selected here: the caller must have WorkSpace selected and standing on the asset, or
// the form would show another record.
velmor::OknoEdycji& EdycjaSrodkaTrwalego::WypelnijPola() {
    // A seasonal flag without a season is repaired when the record can be locked.
    if (runtime::Empty(FieldGet("SEZON")) && FieldGet("SEZON_M").logiczny() && trisko::RecLock()) {
        // When the lock is refused the flag stays as stored and the form is filled all the same.
        FieldPut("SEZON_M", false);
        trisko::RecUnlock();
    }
    numerZakupu().UstawDana(FieldGet("NUMER_ZAK"));
    dataZakupu().UstawDana(FieldGet("DATA_ZAK"));
    dataPrzekazania().UstawDana(FieldGet("DATA_PRZ"));
    daneSrodka().wypelnij();
    wartosci().wypelnij();

    // Written off this year: the options, the car and the share stay as they are.
    if (FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka(FieldGet("NR_INWEN").tekst())) {
        wDniuPrzekazania().disable();
        samochod().disable();
        kup().disable();
    } else {
        // Both branches set the state outright, so filling the form again does not depend on how
        // it was left before.
        wDniuPrzekazania().enable();
        samochod().enable();
        kup().enable();
    }
    // The stored options are loaded even into closed fields, since ZapiszZmiany saves these panels
    // whether or not the user could change them.
    wDniuPrzekazania().UstawDana(FieldGet("TRZY"), FieldGet("PROPORCJA"), FieldGet("PIECDZIES"), FieldGet("WART_50"));
    samochod().UstawDana(FieldGet("SAMOCHOD"), FieldGet("KURS"), FieldGet("TABELA"), FieldGet("TABELA_D"),
                         FieldGet("WARTOSC"), FieldGet("MIES_OAS"));
    kup().UstawDana(FieldGet("KUP"), FieldGet("KUP_KWOTA"), FieldGet("KUP_PROC"));
    // The stored write-offs stand until the user changes the rate, the coefficient or the season: a
    // declining-balance amount is fixed for the year, not worked out anew from the net value.
    wartosci().AktualizujStawke();
    return *this;
}

bool EdycjaSrodkaTrwalego::SaZmiany() {
    using runtime::RozneOdPola;
    // Another area may be selected by now, and FieldGet would then compare the controls with a
    // different table.
    trisko::Select(WorkSpace);
    return RozneOdPola(numerZakupu().PobierzDana(), FieldGet("NUMER_ZAK")) ||
           RozneOdPola(dataZakupu().PobierzDana(), FieldGet("DATA_ZAK")) ||
           RozneOdPola(dataPrzekazania().PobierzDana(), FieldGet("DATA_PRZ")) || daneSrodka().saZmiany() ||
           wartosci().saZmiany() || wDniuPrzekazania().saZmiany() || samochod().saZmiany() || kup().saZmiany();
}

// The order of the checks decides which message comes first when several entries are wrong, and
// each failure ends the method.
bool EdycjaSrodkaTrwalego::PolaWypelnione() {
    trisko::Select(WorkSpace);
    if (numerZakupu().brakWartosci()) {
        NieprawidlowePole(TekstBrakNumeruZakupu, S::NumerZakupu);
        return false;
    }
    PoleDanychSrodkaTrwalego& dane = daneSrodka();
    if (!dane.waliduj()) return false;
    // Selected again after the panel's own validation, because the comparison below must read the
    // asset's record.
    trisko::Select(WorkSpace);
    // The asset's records of every year are found by its number, which they keep.
    if (runtime::RozneOdPola(dane.oNumerInwentarzowy->PobierzDana(), FieldGet("NR_INWEN")) &&
        numerMaZapisy(FieldGet("NR_INWEN"))) {
        // The number is a field inside the data panel and has no slot of its own, so the message
        // and the focus are set here and not by NieprawidlowePole.
        trisko::Niepowodzenie(TekstNumerInwentarzowy);
        velmor::SetAppFocus(*dane.oNumerInwentarzowy);
        return false;
    }
    // A day the month does not have leaves no date; the stored one is not given up for it.
    const runtime::Data dZakupu = dataZakupu().PobierzDana().data();
    const runtime::Data dPrzekazania = dataPrzekazania().PobierzDana().data();
    // A record that has no purchase date to begin with passes, so such a card can still be edited.
    // The acceptance date is treated in the same way below.
    if (dZakupu.pusta() && !runtime::Empty(FieldGet("DATA_ZAK"))) {
        NieprawidlowePole(TekstZlaDataNabycia, S::DataZakupu);
        return false;
    }
    if (dPrzekazania.pusta() && !runtime::Empty(FieldGet("DATA_PRZ"))) {
        NieprawidlowePole(TekstZlaDataPrzyjecia, S::DataPrzekazania);
        return false;
    }
    // Accepted on 9 May after a purchase on 10 May is refused; the same day passes.
    if (dPrzekazania < dZakupu) {
        NieprawidlowePole(TekstDataPrzyjecia, S::DataPrzekazania);
        return false;
    }
    if (!kup().waliduj()) return false;
    if (!wartosci().waliduj()) return false;
    if (!wDniuPrzekazania().waliduj()) return false;
    if (!samochod().waliduj()) return false;
    // Left to the end, so the change rules judge only values that have passed their own checks.
    return zmianyWartosciDozwolone();
}

// The asset's state is fetched only for a value that differs from the record, so an untouched
// rate, season or coefficient is not refused whatever has been written off. The first refusal ends
// the check.
bool EdycjaSrodkaTrwalego::zmianyWartosciDozwolone() {
    using runtime::RozneOdPola;
    PoleWartosciSrodkaTrwalego& w = wartosci();
    // Braced initialisers run from left to right, so both fields of the record are read before the
    // last month is asked for.
    const auto stan = [this] {
        trisko::Select(WorkSpace);
        struct {
            int metoda;
            bool naliczona;
            // The last month written off in the accounting year: 0 when there is none, 12 for
            // December.
            int ostatni;
        } s{static_cast<int>(FieldGet("AMORTYZ").liczba()),
            FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka(FieldGet("NR_INWEN").tekst()),
            FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji()};
        // The depreciation functions may leave another area selected, while the caller goes on
        // reading the asset's record.
        trisko::Select(WorkSpace);
        return s;
    };

    trisko::Select(WorkSpace);
    if (RozneOdPola(w.oStawkaAmortyzacji->PobierzDana(), FieldGet("ST_AMORT"))) {
        const auto s = stan();
        // A linear asset is refused once any month of the year has been written off, even if it
        // has no write-off itself. With the last month 3 and no write-off of its own, method 1 is
        // refused and method 2 passes.
        if (odmow({{s.naliczona, TekstStawkaNaliczona},
                   {s.metoda == Brak, TekstStawkaBrak},
                   {s.metoda == Liniowa && s.ostatni != 0, TekstStawkaNaliczona},
                   {s.metoda == Jednorazowa, TekstStawkaJednorazowa}}))
            return false;
    }

    trisko::Select(WorkSpace);
    // The masks are compared after miesiaceSezonu, as a blank stored season and twelve "N" from
    // the control would otherwise count as a change. "C" asks the control for the months as text,
    // "L" for the logical flag.
    if (miesiaceSezonu(w.oSezonowosc->pobierzDana("C")) != miesiaceSezonu(FieldGet("SEZON")) ||
        RozneOdPola(w.oSezonowosc->pobierzDana("L"), FieldGet("SEZON_M"))) {
        const auto s = stan();
        if (odmow({{s.naliczona, TekstSezonNaliczona},
                   {s.metoda == Brak, TekstSezonBrak},
                   {s.metoda == Liniowa && s.ostatni != 0, TekstSezonNaliczona},
                   {s.metoda == Jednorazowa, TekstSezonJednorazowa}}))
            return false;
    }

    trisko::Select(WorkSpace);
    if (RozneOdPola(w.oWspolczynnik->PobierzDana(), FieldGet("WSKAZNIK"))) {
        const auto s = stan();
        // Looser than the rules for the rate: a linear asset already written off may still get a
        // new coefficient while the last month is 11, and is refused at 12. A declining-balance
        // asset is refused after its first write-off of the year.
        if (odmow({{s.metoda == Brak, TekstWspolczynnikBrak},
                   {s.metoda == Liniowa && s.ostatni >= 12, TekstWspolczynnikGrudzien},
                   {s.metoda == Degresywna && s.naliczona, TekstWspolczynnikDegresywna},
                   {s.metoda == Jednorazowa, TekstWspolczynnikJednorazowa}}))
            return false;
    }
    return true;
}

velmor::OknoEdycji& EdycjaSrodkaTrwalego::ZapiszZmiany() {
    using runtime::RozneOdPola;
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    if (!trisko::RecLock()) return *this;

    PoleDanychSrodkaTrwalego& dane = daneSrodka();
    // Has to be worked out before the first FieldPut: afterwards the record equals the controls,
    // no difference would be found and the copies would keep the old data.
    const bool lKopie = RozneOdPola(dane.oKst->PobierzDana(), FieldGet("GR_RODZ")) ||
                        RozneOdPola(dane.oNazwa->PobierzDana(), FieldGet("NAZWA")) ||
                        RozneOdPola(numerZakupu().PobierzDana(), FieldGet("NUMER_ZAK")) ||
                        RozneOdPola(dataZakupu().PobierzDana(), FieldGet("DATA_ZAK")) ||
                        RozneOdPola(dataPrzekazania().PobierzDana(), FieldGet("DATA_PRZ"));

    FieldPut("NUMER_ZAK", numerZakupu().PobierzDana());
    FieldPut("DATA_ZAK", dataZakupu().PobierzDana());
    FieldPut("DATA_PRZ", dataPrzekazania().PobierzDana());

    // The panel writes the first month of depreciation as stored: the card cannot change it.
    dane.zapiszZmiany();
    wartosci().zapiszZmiany();
    wDniuPrzekazania().zapiszZmiany();
    samochod().zapiszZmiany();
    kup().zapiszZmiany();

    if (lKopie) {
        // Read after the panels have saved, so the copies get exactly what the record holds. If
        // the inventory number was changed, this is the new one; PolaWypelnione lets that through
        // only when no documents or write-offs exist under the old one.
        const std::pair<std::string, Value> klucz{"NR_INWEN", FieldGet("NR_INWEN")};
        // AMORTYZ takes only the symbol and the name; DOKUMENT below also takes the purchase
        // number and both dates.
        trisko::Podmien("AMORTYZ", 2, klucz, {{"GR_RODZ", FieldGet("GR_RODZ")}, {"NAZWA", FieldGet("NAZWA")}});
        std::vector<std::pair<std::string, Value>> pola;
        for (const char* pole : {"GR_RODZ", "NAZWA", "NUMER_ZAK", "DATA_ZAK", "DATA_PRZ"})
            pola.emplace_back(pole, FieldGet(pole));
        trisko::Podmien("DOKUMENT", 2, klucz, pola);
    }
    // Released only after the copies are done, so the card stays locked until they agree with it.
    trisko::RecUnlock();
    return *this;
}

// Feeds the deductible share through bMiesiecznyOdpis. With 2500 in the value panel and a car
// maximum of 1600 the result is 1600 when the box is ticked and 2500 when it is not.
double EdycjaSrodkaTrwalego::miesiecznyOdpis() const {
    const double nOdpis = wartosci().oMiesiecznyOdpis->PobierzDana().liczba();
    const PoleSamochoduOsobowego20kEur& s = samochod();
    return s.czy() ? std::min(s.miesiecznyOdpisMax(), nOdpis) : nOdpis;
}

namespace {

// Built during static initialisation for the effect of its constructor, which ties the name as
// text to this window type; nothing else here refers to it.
const PublikowanaNazwa publikacja("EdycjaSrodkaTrwalego", PublikowanaNazwa::oknoEdycji<EdycjaSrodkaTrwalego>());

}  // namespace
