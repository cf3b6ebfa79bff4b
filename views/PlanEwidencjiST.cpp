/*
 * Builds a list window with a panel of twelve read-only asset fields above the list and ties both
 * to a multi-user section. init goes step by step, section, window, panel, and a refusal at either
 * of the first two gives the section back. A subclass then sets WorkSpace, and from there
 * UaktualnijZbiornik copies that area's current record into the panel whenever the view gets the
 * input focus or a subclass asks for it. The panel's fields are reached by slot number, so
 * building and filling must agree on what each number means. destroy ends the hold on the section
 * before the window closes.
 */
#include "views/PlanEwidencjiST.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Ramka.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const kSekcja = "Środki trwałe";

}  // namespace

PlanEwidencjiST::PlanEwidencjiST() = default;
PlanEwidencjiST::~PlanEwidencjiST() = default;

void PlanEwidencjiST::initClass() { velmor::Plan::initClass(); }

bool PlanEwidencjiST::init(velmor::Okno* oRodzic, Rozmiar aRozmiar, const std::string& cTytul,
                           std::optional<double> nMiejsce, int nNumer) {
    // With no room given, Plan is asked to keep 10 + 185 = 195 free: the default plus the height
    // of the panel.
    const double nOdstep = nMiejsce.value_or(velmor::Plan::MiejsceDomyslne);
    // The section comes before the window, so a refusal leaves no window to take down. Emptying
    // sekcja_ is what gives the section up, hence the reset on both failure paths.
    sekcja_.emplace(kSekcja, true, cTytul);
    if (!*sekcja_) {
        sekcja_.reset();
        return false;
    }
    if (!Init(oRodzic, aRozmiar, cTytul, nOdstep + WysokoscZbiornika, nNumer)) {
        sekcja_.reset();
        return false;
    }
    zbudujZbiornik();
    return true;
}

// Slots count from 1 and are stored one lower, so slot 12 lands at index 11. Heights are measured
// from the bottom: the row at 155 is the top one and the row at 5 the lowest, 30 apart.
void PlanEwidencjiST::zbudujZbiornik() {
    PoleZbiornika = {};
    Zbiornik = new velmor::Ramka(&drawingArea(), std::nullopt, Rozmiar(575, WysokoscZbiornika));
    velmor::Ramka* o = Zbiornik;
    // Each row's label is made before its field.
    auto dodaj = [&](int nSlot, const char* cPodpis, Punkt aNapis, const std::function<velmor::KontrolkaWartosci*()>& bPole) {
        new velmor::Napis(o, aNapis, cPodpis);
        velmor::KontrolkaWartosci* oPole = bPole();
        PoleZbiornika[static_cast<size_t>(nSlot - 1)] = oPole;
        // The fields only display: they are disabled for the user, and UaktualnijZbiornik sets
        // their values from code.
        oPole->disable();
    };
    auto tekst = [&](Punkt a, Rozmiar r, std::optional<int> nDlugosc, int nPomoc) {
        return &(new velmor::PoleTekstowe(o, a, r, nDlugosc))->create(nPomoc);
    };
    // A new date field shows today; the panel stays empty until it is first filled.
    auto data = [&](Punkt a, int nPomoc) { return &(new velmor::PoleDaty(o, a))->create(nPomoc).UstawDana(Value()); };
    auto kwota = [&](Punkt a, Rozmiar r, std::optional<std::string> cJednostka, int nCyfry, int nDziesietne,
                     std::optional<int> nPomoc) -> velmor::KontrolkaWartosci* {
        auto* p = new velmor::PoleZlotowki(o, a, r, std::move(cJednostka));
        p->Ustaw(nCyfry, nDziesietne, false);
        return &p->create(nPomoc ? std::optional<velmor::Pomoc>(*nPomoc) : std::nullopt);
    };

    dodaj(1, "Nr inwentarzowy", Punkt(10, 155), [&] { return tekst(Punkt(130, 155), Rozmiar(150, 20), 20, 525); });
    dodaj(2, "Symbol klasyfikacji", Punkt(300, 155), [&] { return tekst(Punkt(410, 155), Rozmiar(150, 20), 20, 526); });
    dodaj(3, "Nazwa", Punkt(10, 125), [&] { return tekst(Punkt(130, 125), Rozmiar(430, 20), 50, 527); });
    dodaj(4, "Nr dokumentu nabycia", Punkt(10, 95), [&] { return tekst(Punkt(130, 95), Rozmiar(150, 20), 20, 523); });
    dodaj(5, "Data nabycia", Punkt(300, 95), [&] { return data(Punkt(410, 95), 524); });
    dodaj(6, "Wartość inwentarzowa", Punkt(10, 65), [&] { return kwota(Punkt(130, 65), Rozmiar(135, 20), std::nullopt, 10, 2, 531); });
    // Slot 12 is made here because it stands beside slot 6 on the screen. UaktualnijZbiornik fills
    // by slot number, so the position may change but the number may not.
    dodaj(12, "Umorzenie", Punkt(300, 65), [&] { return kwota(Punkt(410, 65), Rozmiar(135, 20), std::nullopt, 10, 2, std::nullopt); });
    dodaj(7, "Rodzaj amortyzacji", Punkt(10, 35), [&] { return tekst(Punkt(130, 35), Rozmiar(100, 20), std::nullopt, 533); });
    dodaj(8, "Stawka amortyzacyjna", Punkt(235, 35), [&] { return kwota(Punkt(360, 35), Rozmiar(40, 20), "%", 3, 2, 534); });
    dodaj(9, "Wsp. przeliczeniowy", Punkt(425, 35), [&]() -> velmor::KontrolkaWartosci* {
        auto* p = new velmor::PoleLiczby(o, Punkt(530, 35), Rozmiar(30, 20));
        p->Ustaw(1, 1, false);
        return &p->create(535);
    });
    dodaj(10, "Data przyjęcia do użytk.", Punkt(10, 5), [&] { return data(Punkt(130, 5), 524); });
    // A label longer than its room wraps, its middle on its row. The rate's label above does, so this one
    // keeps its line: its date stands further right when the window's font needs it, and the panel widens.
    const char* const cLikwidacja = "Data likw.lub zbycia";
    // The label starts at 300. If its text and the gap take 125, the date field moves to 425; if
    // they take 110 or less, it stays at 410 in line with the fields above.
    const double nLikwidacja =
        std::max(410.0, 300 + velmor::Napis::rozmiarTekstu(cLikwidacja).szerokosc + velmor::Napis::Odstep);
    dodaj(11, cLikwidacja, Punkt(300, 5), [&] { return data(Punkt(nLikwidacja, 5), 540); });

    // The panel ends 15 past its rightmost control. The text fields end at 410 + 150 = 560, which
    // gives the usual 575; a date field pushed further right makes the panel wider, and setPos in
    // drawingAreaResize then centres the new width.
    double nPrawy = 0;
    for (const velmor::Kontrolka* k : o->childList())
        nPrawy = std::max(nPrawy, k->currentPos().x + k->currentSize().szerokosc);
    o->setSize(Rozmiar(std::max(575.0, nPrawy + 15), WysokoscZbiornika));
}

void PlanEwidencjiST::destroy() {
    sekcja_.reset();
    velmor::Plan::destroy();
}

void PlanEwidencjiST::drawingAreaResize(Rozmiar aStary, Rozmiar aNowy) {
    // Zbiornik is null until zbudujZbiornik has run, so a resize before that goes to Plan alone.
    if (Zbiornik) {
        const Rozmiar obszar = drawingAreaCurrentSize();
        // In an area of 775 by 500, a panel of 575 by 185 gets x = 100 and y = 310, which leaves 5
        // above it.
        const Rozmiar zbiornik = Zbiornik->currentSize();
        // Not clamped: a drawing area narrower than the panel puts it at a negative x.
        Zbiornik->setPos(Punkt((obszar.szerokosc - zbiornik.szerokosc) / 2,
                               obszar.wysokosc - zbiornik.wysokosc - 5),
                         false);
        Zbiornik->invalidateRect();
    }
    velmor::Plan::drawingAreaResize(aStary, aNowy);
}

void PlanEwidencjiST::SetInputFocus() {
    UaktualnijZbiornik();
    velmor::Plan::SetInputFocus();
}

// FieldGet reads the selected area, so WorkSpace is selected first. The reads that follow
// WartoscInwentarzowa count on the same area being selected when that call returns. The last
// Select lets callers go on reading the asset's record.
PlanEwidencjiST& PlanEwidencjiST::UaktualnijZbiornik(const Value&) {
    if (!Zbiornik) return *this;
    trisko::Select(WorkSpace);
    const std::string cNrInwen = FieldGet("NR_INWEN").tekst();
    poleZbiornika(1).UstawDana(FieldGet("NR_INWEN"));
    poleZbiornika(2).UstawDana(FieldGet("GR_RODZ"));
    poleZbiornika(3).UstawDana(FieldGet("NAZWA"));
    poleZbiornika(4).UstawDana(FieldGet("NUMER_ZAK"));
    poleZbiornika(5).UstawDana(FieldGet("DATA_ZAK"));
    poleZbiornika(6).UstawDana(FunkcjeAmortyzacji::WartoscInwentarzowa(cNrInwen, FieldGet("WART_POCZ").liczba(),
                                                                        FieldGet("UMORZENIE").liczba()));
    poleZbiornika(7).UstawDana(rodzajAmortyzacji(FieldGet("AMORTYZ").liczba()));
    poleZbiornika(8).UstawDana(FieldGet("ST_AMORT"));
    poleZbiornika(9).UstawDana(FieldGet("WSKAZNIK"));
    poleZbiornika(10).UstawDana(FieldGet("DATA_PRZ"));
    poleZbiornika(11).UstawDana(FieldGet("DATA_LIK"));
    poleZbiornika(12).UstawDana(FieldGet("UMORZENIE"));
    trisko::Select(WorkSpace);
    return *this;
}

// Throws for a number outside 1 to 12 and also for a slot with no field yet. UaktualnijZbiornik
// avoids the second case by returning early while there is no panel.
velmor::KontrolkaWartosci& PlanEwidencjiST::poleZbiornika(int nSlot) const {
    if (nSlot < 1 || nSlot > static_cast<int>(PoleZbiornika.size()) || !PoleZbiornika[static_cast<size_t>(nSlot - 1)])
        throw std::out_of_range("PlanEwidencjiST: brak pola zbiornika " + std::to_string(nSlot));
    return *PoleZbiornika[static_cast<size_t>(nSlot - 1)];
}

// Codes count from 0: with four types in the list, 3 gives the last one, while 4 and -1 give a
// blank. The range is tested before the cast, since a negative number cannot be converted to an
// index.
std::string PlanEwidencjiST::rodzajAmortyzacji(double nKod) {
    const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
    if (nKod < 0 || nKod >= static_cast<double>(aTypy.size())) return "";
    return aTypy[static_cast<size_t>(nKod)].tekst();
}

namespace {

// init with the parent window (may be absent), the size {width, height}, the title, the room above the
// list (absent: 10) and the view's number; the object comes back also when init gave up.
const PublikowanaNazwa publikacja("PlanEwidencjiST",
                                  [](const runtime::Argumenty& a) -> std::shared_ptr<runtime::Obiekt> {
                                      using A = PublikowanaNazwa;
                                      A::zbuduj<PlanEwidencjiST>();
                                      velmor::Okno* oRodzic = A::okno(a, 1);
                                      const Rozmiar aRozmiar = A::rozmiar(a, 2);
                                      const std::string cTytul = A::argument(a, 3).tekst();
                                      const std::optional<double> nMiejsce = A::liczbaLubNic(a, 4);
                                      const int nNumer = A::calkowita(a, 5);
                                      auto oWidok = std::make_shared<PlanEwidencjiST>();
                                      oWidok->init(oRodzic, aRozmiar, cTytul, nMiejsce, nNumer);
                                      return oWidok;
                                  });

}  // namespace
