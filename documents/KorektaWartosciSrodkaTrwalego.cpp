/*
 * Takes three signed amounts for one asset, checks them against the values on the screen and
 * stores them as a new document. TworzPola fills the slots that the other methods read, and
 * WypelnijPola sets the date and loads the two closed panels. PolaWypelnione works out what the
 * corrections would leave and refuses a negative result. ZapiszZmiany hands dopiszDokument a
 * callback that writes the amounts, and redraws the register only if the document was saved.
 */
#include "documents/KorektaWartosciSrodkaTrwalego.h"

#include <cmath>

#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/ProstaPrzegladarka.h"

namespace {

using S = SlotyOknaEdycji;
using velmor::Punkt;

}  // namespace

void KorektaWartosciSrodkaTrwalego::initClass() { NowyDokumentSrodkowTrwalych::initClass(); }

KorektaWartosciSrodkaTrwalego& KorektaWartosciSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace,
                                                                   int nRekord, velmor::ProstaPrzegladarka* oZrodlo) {
    NowyDokumentSrodkowTrwalych::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

velmor::OknoEdycji& KorektaWartosciSrodkaTrwalego::TworzPola() {
    // Set before the controls are made, because the symbol field, the number field and the value
    // panel's type all take it from here.
    cSymbol = "PK";
    Poruszanie = false;
    KluczPowtarzalny = true;
    PozycjaKlucza = 2;
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    Rozmiar = {740, 410};
    velmor::Kontrolka* obszar = &drawingArea();

    new velmor::Napis(obszar, Punkt(10, 350), "Dokument");
    auto* symbol = new velmor::PoleTekstowe(obszar, Punkt(140, 350), velmor::Rozmiar(25, 20), 2);
    symbol->create();
    symbol->disable();
    symbol->UstawDana(cSymbol);
    symbol->wymagane();
    Pole[S::Symbol] = symbol;
    // create() returns a reference to the control, and its address goes into the slot.
    Pole[S::Numer] =
        &(new PoleNumeruDokumentuSrodkaTrwalego(obszar, Punkt(175, 350), cSymbol))->create(velmor::Pomoc(520));

    new velmor::Napis(obszar, Punkt(10, 320), "Data dokumentu");
    auto* data = new velmor::PoleDaty(obszar, Punkt(140, 320));
    data->create(velmor::Pomoc(521));
    data->wymagane();
    Pole[S::Data] = data;

    auto* dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 200), velmor::Rozmiar(720, 120));
    dane->create();
    dane->bRekord = [this] { return Rekord; };
    dane->disable();
    Pole[S::DaneSrodka] = dane;

    auto* wartosci = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 80), velmor::Rozmiar(720, 120));
    // Looked up at each call, so the panel follows the date the user has typed and not the one set
    // at filling.
    wartosci->bDataDokumentu = [this] { return wartoscWSlocie(*this, S::Data).PobierzDana().data(); };
    wartosci->Tryb = 0;
    wartosci->Typ = cSymbol;
    wartosci->create();
    wartosci->disable();
    Pole[S::Wartosci] = wartosci;
    // Possible only now, since the rate field belongs to the value panel created just above.
    dane->oPoleStawkiAmortyzacji(wartosci->oStawkaAmortyzacji);

    // Keeps the label, positions, slot and help number of one amount together, so the three fields
    // are built by a single loop.
    struct Korekta {
        const char* napis;
        double xNapisu;
        double xPola;
        int slot;
        int pomoc;
    };
    for (const Korekta& k : {Korekta{"Korekta wartości inwentarzowej", 10, 140, S::ZmianaWartosci, 543},
                             Korekta{"Korekta umorzenia", 280, 395, S::ZmianaUmorzenia, 544},
                             Korekta{"Korekta amortyzacji", 510, 625, S::ZmianaOdpisu, 545}}) {
        new velmor::Napis(obszar, Punkt(k.xNapisu, 50), k.napis);
        auto* pole = new velmor::PoleZlotowki(obszar, Punkt(k.xPola, 50), velmor::Rozmiar(90, 20));
        pole->Ustaw(10, 2, true).create(velmor::Pomoc(k.pomoc));
        Pole[k.slot] = pole;
    }

    dodajPrzyciskDrukowania();
    return *this;
}

velmor::OknoEdycji& KorektaWartosciSrodkaTrwalego::WypelnijPola() {
    // The date goes first, so that the value panel, which asks for it through bDataDokumentu,
    // finds it set.
    ustawDateDokumentu();
    dane().wypelnij();
    wartosci().wypelnij();
    return *this;
}

bool KorektaWartosciSrodkaTrwalego::SaZmiany() { return true; }

bool KorektaWartosciSrodkaTrwalego::PolaWypelnione() {
    if (!numer().waliduj()) return false;
    if (!dataWpisana(*this, S::Data)) return false;
    const int nRok = runtime::pub().RokKsiegowy;
    // Only the year is compared: with accounting year 2024, 31 December 2023 is refused and any
    // day of 2024 passes.
    if (wartoscWSlocie(*this, S::Data).PobierzDana().data().rok() != nRok) {
        // Str() pads a number with leading spaces, so it is trimmed before it joins the message.
        NieprawidlowePole(zPolem(*this, S::Data, TekstInnegoRoku + runtime::AllTrim(runtime::Str(nRok))), S::Data);
        return false;
    }
    if (!wartosci().waliduj()) return false;
    const double nWartosc = kwota(S::ZmianaWartosci);
    const double nUmorzenie = kwota(S::ZmianaUmorzenia);
    const double nOdpis = kwota(S::ZmianaOdpisu);
    // Absolute values are added, because corrections of +100 and -100 would cancel out in a plain
    // sum and pass for an empty form.
    if (std::abs(nWartosc) + std::abs(nUmorzenie) + std::abs(nOdpis) == 0) {
        NieprawidlowePole(TekstBrakuKorekty, S::ZmianaWartosci);
        return false;
    }
    // Rounded to the cent, so that a correction down to exactly 0 is not refused over a binary remainder.
    const double nNetto = wartosci().oWartoscInwentarzowa->PobierzDana().liczba();
    // More accumulated depreciation lowers the net value. From 1000, corrections of -300 to the
    // value and +700 to the depreciation leave 0 and pass; +700.01 would leave -0.01 and is
    // refused. The monthly correction plays no part here.
    if (trisko::Zaokraglij(nNetto + nWartosc - nUmorzenie, 2) < 0) {
        NieprawidlowePole(TekstUjemnejWartosci, S::ZmianaWartosci);
        return false;
    }
    const double nUmorzenieDotychczas = wartosci().oWartoscDotychczasowegoUmozenia->PobierzDana().liczba();
    // With 500 accumulated so far, a correction of -500 leaves 0 and passes, while -500.01 is
    // refused.
    if (trisko::Zaokraglij(nUmorzenie + nUmorzenieDotychczas, 2) < 0) {
        NieprawidlowePole(TekstUjemnegoUmorzenia, S::ZmianaUmorzenia);
        return false;
    }
    return true;
}

velmor::OknoEdycji& KorektaWartosciSrodkaTrwalego::ZapiszZmiany() {
    trisko::ZachowajObszar wybrany;
    // The fields are written inside the callback because the new document's record is the current
    // one only while dopiszDokument runs it.
    const bool lZapisany = dopiszDokument([this] {
        wartosci().zapiszZmianyDoDokumentu();
        trisko::FieldPut("ZM_WINWEN", kwota(S::ZmianaWartosci));
        trisko::FieldPut("ZM_WUMORZ", kwota(S::ZmianaUmorzenia));
        trisko::FieldPut("ZM_WAMORT", kwota(S::ZmianaOdpisu));
    });
    // After a failed save there is nothing new to show, so the register is left alone.
    if (lZapisany) odswiezRejestr();
    return *this;
}

void KorektaWartosciSrodkaTrwalego::odswiezRejestr() const {
    // A window opened without a browse, or from a browse without an owner, has no register to
    // refresh.
    velmor::Plan* rejestr = Zrodlo ? Zrodlo->setOwner() : nullptr;
    if (!rejestr) return;
    // This changes the selected area; the guard in ZapiszZmiany brings the earlier one back.
    trisko::Select(rejestr->WorkSpace);
    // The cast gives null for a register that is not a PlanNumeracja; such a register is only
    // redrawn.
    if (auto* numeracja = dynamic_cast<velmor::PlanNumeracja*>(rejestr)) numeracja->UstawNumeracje();
    if (rejestr->Przegladarka) rejestr->Przegladarka->refreshAll();
}

PoleNumeruDokumentuSrodkaTrwalego& KorektaWartosciSrodkaTrwalego::numer() const {
    return wymaganyWSlocie<PoleNumeruDokumentuSrodkaTrwalego>(*this, S::Numer);
}

PoleDanychSrodkaTrwalego& KorektaWartosciSrodkaTrwalego::dane() const {
    return wymaganyWSlocie<PoleDanychSrodkaTrwalego>(*this, S::DaneSrodka);
}

PoleWartosciSrodkaTrwalego& KorektaWartosciSrodkaTrwalego::wartosci() const {
    return wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
}

// Used both for checking and for saving, so the amounts written are read in the same way as those
// that were checked.
double KorektaWartosciSrodkaTrwalego::kwota(int nSlot) const {
    return wartoscWSlocie(*this, nSlot).PobierzDana().liczba();
}

namespace {

// A static object whose constructor publishes this window type under its name; it is not used
// again here.
const PublikowanaNazwa publikacja("KorektaWartosciSrodkaTrwalego",
                                  PublikowanaNazwa::oknoEdycji<KorektaWartosciSrodkaTrwalego>());

}  // namespace
