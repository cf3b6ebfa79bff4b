/*
 * Lays out eight labelled inputs and moves their values to and from the current record of the
 * selected work area. One table pairs each input with its field, and filling, comparing, writing
 * and switching on or off all walk that table. The inputs exist only after create, so it has to
 * run before the other methods. The caller selects the area and record; the duplicate look-up
 * opens SRODKI again for itself and leaves the caller's selection as it was. Validation tests the
 * inputs in memory first and goes to the table last.
 */
#include "fields/PoleDanychSrodkaTrwalego.h"

#include <stdexcept>

#include "core/PublikowanaNazwa.h"
#include "fields/PoleKst.h"
#include "suite/caldur/PoleKlienta.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleTekstowe.h"

using velmor::Punkt;
using velmor::Rozmiar;

namespace {

constexpr double KolumnaEtykietLewa = 0;
// The left inputs end at 130 + 230 = 360, ten units before the right-hand labels. The right inputs
// start at 475 or 555 depending on the label's length, and both kinds end at 705 (475 + 230, 555 +
// 150).
constexpr double KolumnaPolLewa = 130;
constexpr double KolumnaEtykietPrawa = 370;

// Closes the look-up's own work area on every way out; the caller's area is selected again by its
// ZachowajObszar.
class ObszarWyszukiwania {
public:
    ObszarWyszukiwania() : obszar_(trisko::OtworzZbior("SRODKI")) {}
    ~ObszarWyszukiwania() {
        // The close call names no area and so works on the selected one. Without this line it
        // could close the caller's table.
        trisko::Select(obszar_);
        trisko::ZamknijZbior(true);
    }
    // A copy would hold the same area number and close it a second time.
    ObszarWyszukiwania(const ObszarWyszukiwania&) = delete;
    ObszarWyszukiwania& operator=(const ObszarWyszukiwania&) = delete;

private:
    int obszar_;
};

}  // namespace

PoleDanychSrodkaTrwalego::PoleDanychSrodkaTrwalego(velmor::Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar)
    : XbpStaticScalable(rodzic, pozycja, rozmiar) {}

PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::create(std::optional<velmor::Pomoc> pomoc) {
    XbpStaticScalable::create(std::move(pomoc));

    // Heights count from the bottom edge: 90 is the top row and 0 the lowest, 30 units apart.
    new velmor::Napis(this, Punkt(KolumnaEtykietLewa, 90), "Numer inwentarzowy");
    oNumerInwentarzowy = &(new velmor::PoleTekstowe(this, Punkt(KolumnaPolLewa, 90), Rozmiar(230, 20), 20))->create(525);
    new velmor::Napis(this, Punkt(KolumnaEtykietPrawa, 90), "Symbol klasyfikacji");
    oKst = &(new PoleKst(this, Punkt(555, 90), Rozmiar(150, 20)))->create(526);

    new velmor::Napis(this, Punkt(KolumnaEtykietLewa, 60), "Nazwa");
    oNazwa = &(new velmor::PoleTekstowe(this, Punkt(KolumnaPolLewa, 60), Rozmiar(230, 20), 50))->create(527);
    new velmor::Napis(this, Punkt(KolumnaEtykietPrawa, 60), "Charakterystyka");
    oCharakterystyka = &(new velmor::PoleTekstowe(this, Punkt(475, 60), Rozmiar(230, 20), 50))->create(528);

    new velmor::Napis(this, Punkt(KolumnaEtykietLewa, 30), "Dostawca");
    oDostawca = &(new caldur::PoleKlienta(this, Punkt(KolumnaPolLewa, 30), Rozmiar(210, 20)))->create(529);
    new velmor::Napis(this, Punkt(KolumnaEtykietPrawa, 30), "Miejsce użytkowania");
    oMiejsce = &(new velmor::PoleTekstowe(this, Punkt(555, 30), Rozmiar(150, 20), 30))->create(530);

    new velmor::Napis(this, Punkt(KolumnaEtykietLewa, 0), "Typ");
    oTyp = &(new velmor::PoleTekstowe(this, Punkt(KolumnaPolLewa, 0), Rozmiar(230, 20), 30))->create(574);
    new velmor::Napis(this, Punkt(KolumnaEtykietPrawa, 0), "Numer fabryczny");
    oNumerFabryczny = &(new velmor::PoleTekstowe(this, Punkt(475, 0), Rozmiar(230, 20), 30))->create(575);
    return *this;
}

// Built anew on each call from the member pointers. A new input added here is filled, compared,
// saved and switched with the others without further code.
std::vector<PoleDanychSrodkaTrwalego::Powiazanie> PoleDanychSrodkaTrwalego::powiazania() const {
    return {{oNumerInwentarzowy, "NR_INWEN"}, {oKst, "GR_RODZ"},      {oNazwa, "NAZWA"},
            {oCharakterystyka, "OPIS"},       {oDostawca, "NAZWA_SKR"}, {oMiejsce, "MIEJSCE"},
            {oTyp, "TYP"},                    {oNumerFabryczny, "NR_FABR"}};
}

PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::wymagane() {
    oNumerInwentarzowy->wymagane();
    oKst->wymagane();
    oNazwa->wymagane();
    return *this;
}

PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::wypelnij() {
    for (const Powiazanie& p : powiazania()) p.kontrolka->UstawDana(trisko::FieldGet(p.pole));
    return *this;
}

// Stops at the first difference. The result means something only while the asset's own record is
// current, because the fields are read from whatever record is selected.
bool PoleDanychSrodkaTrwalego::saZmiany() const {
    for (const Powiazanie& p : powiazania())
        if (runtime::RozneOdPola(p.kontrolka->PobierzDana(), trisko::FieldGet(p.pole))) return true;
    return false;
}

PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::zapiszZmiany() {
    for (const Powiazanie& p : powiazania()) trisko::FieldPut(p.pole, p.kontrolka->PobierzDana());
    return *this;
}

// Written out by hand instead of walking the table, since just these three values are copied here.
// The caller must have the target record selected and locked.
PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::zapiszZmianyDoDokumentu() {
    trisko::FieldPut("NR_INWEN", oNumerInwentarzowy->PobierzDana());
    trisko::FieldPut("GR_RODZ", oKst->PobierzDana());
    trisko::FieldPut("NAZWA", oNazwa->PobierzDana());
    return *this;
}

PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::enable() {
    XbpStaticScalable::enable();
    for (const Powiazanie& p : powiazania()) p.kontrolka->enable();
    return *this;
}

PoleDanychSrodkaTrwalego& PoleDanychSrodkaTrwalego::disable() {
    XbpStaticScalable::disable();
    for (const Powiazanie& p : powiazania()) p.kontrolka->disable();
    return *this;
}

bool PoleDanychSrodkaTrwalego::waliduj() {
    if (!isEnabled()) return true;
    // The order of this list is the order of the messages: with number and name both empty, the
    // number is reported first and the name only on the next attempt.
    const struct {
        velmor::KontrolkaWartosci* kontrolka;
        const char* komunikat;
    } wymaganeWartosci[] = {
        {oNumerInwentarzowy, "Pole numeru inwentarzowego środka trwałego nie zostało wypełnione"},
        {oKst, "Pole symbolu klasyfikacji środka trwałego nie zostało wypełnione"},
        {oNazwa, "Pole nazwa środka trwałego nie zostało wypełnione"},
    };
    for (const auto& w : wymaganeWartosci) {
        if (runtime::Empty(w.kontrolka->PobierzDana())) {
            trisko::Niepowodzenie(w.komunikat);
            velmor::SetAppFocus(*w.kontrolka);
            return false;
        }
    }
    // Runs after the empty test, so the look-up never searches for a blank number. Without
    // bRekord, or with the number input disabled on its own, the look-up is skipped.
    if (bRekord && oNumerInwentarzowy->isEnabled() && numerZajety()) {
        trisko::Niepowodzenie("Środek trwały o podanym numerze inwentarzowym już istnieje");
        velmor::SetAppFocus(*oNumerInwentarzowy);
        return false;
    }
    return true;
}

bool PoleDanychSrodkaTrwalego::numerZajety() const {
    // Asked before any area changes, so the callback still runs with the caller's area selected.
    const int nRekord = bRekord();
    // Must be declared before the look-up object. Locals are destroyed in reverse order, so the
    // second SRODKI is closed first and the caller's area selected afterwards.
    trisko::ZachowajObszar zachowany;
    ObszarWyszukiwania wyszukiwanie;
    trisko::OrdSetFocus(1);
    if (!trisko::dbSeek(oNumerInwentarzowy->PobierzDana(), false)) return false;
    // When record 12 is edited, finding record 12 is the asset itself and no clash, while finding
    // record 30 is. A new asset has number 0, so whatever is found counts as taken.
    return nRekord == 0 || trisko::RecNo() != nRekord;
}

velmor::KontrolkaWartosci* PoleDanychSrodkaTrwalego::oPoleStawkiAmortyzacji(std::optional<velmor::KontrolkaWartosci*> oPole) {
    if (!oKst) throw std::logic_error("PoleDanychSrodkaTrwalego: oPoleStawkiAmortyzacji przed create");
    // An absent argument only reads the link, whereas an argument holding a null pointer clears
    // it.
    if (oPole) oKst->oPoleStawkiAmortyzacji = *oPole;
    return oKst->oPoleStawkiAmortyzacji;
}

namespace {

const PublikowanaNazwa publikacja("PoleDanychSrodkaTrwalego", PublikowanaNazwa::pole<PoleDanychSrodkaTrwalego>());

}  // namespace
