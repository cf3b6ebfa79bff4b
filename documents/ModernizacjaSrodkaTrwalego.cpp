/*
 * Builds the window that records a signed change of an asset's value, checks what was entered and
 * leaves the writing to the base class. TworzPola sets the type code and fills the slots of Pole,
 * WypelnijPola presets the date and loads the two read-only panels, PolaWypelnione checks number,
 * date and amount, and ZapiszZmiany passes the amount to dopiszDokument. The slots are the state
 * these methods share, so TworzPola has to run before the others that read a field.
 */
#include "documents/ModernizacjaSrodkaTrwalego.h"

#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"

namespace {

using S = SlotyOknaEdycji;
using velmor::Punkt;

}  // namespace

void ModernizacjaSrodkaTrwalego::initClass() { NowyDokumentSrodkowTrwalych::initClass(); }

ModernizacjaSrodkaTrwalego& ModernizacjaSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                                             velmor::ProstaPrzegladarka* oZrodlo) {
    NowyDokumentSrodkowTrwalych::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

// Pole is sized and cSymbol set before the first field is made: the slots are assigned by index,
// and the type box, the number field and the value panel all take the code.
velmor::OknoEdycji& ModernizacjaSrodkaTrwalego::TworzPola() {
    KluczPowtarzalny = true;
    PozycjaKlucza = 2;
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    PierwszePole = 2;
    cSymbol = "MT";
    Rozmiar = {740, 410};
    velmor::Kontrolka* obszar = &drawingArea();

    new velmor::Napis(obszar, Punkt(10, 350), "Dokument");
    auto* symbol = new velmor::PoleTekstowe(obszar, Punkt(140, 350), velmor::Rozmiar(25, 20), 2);
    symbol->create();
    symbol->disable();
    symbol->UstawDana(cSymbol);
    symbol->wymagane();
    Pole[S::Symbol] = symbol;
    Pole[S::Numer] =
        &(new PoleNumeruDokumentuSrodkaTrwalego(obszar, Punkt(175, 350), cSymbol))->create(velmor::Pomoc(520));

    new velmor::Napis(obszar, Punkt(10, 320), "Data dokumentu");
    Pole[S::Data] = &(new velmor::PoleDaty(obszar, Punkt(140, 320)))->create(velmor::Pomoc(521));
    static_cast<velmor::PoleDaty*>(Pole[S::Data])->wymagane();

    auto* dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 200), velmor::Rozmiar(720, 120));
    dane->create();
    dane->bRekord = [this] { return Rekord; };
    dane->disable();
    Pole[S::DaneSrodka] = dane;

    auto* wartosci = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 80), velmor::Rozmiar(720, 120));
    // Reads the date slot at the moment of the call, so the panel gets the date as it stands then
    // and not the one present when the window was built.
    wartosci->bDataDokumentu = [this] { return wartoscWSlocie(*this, S::Data).PobierzDana().data(); };
    wartosci->Tryb = 0;
    wartosci->Typ = cSymbol;
    wartosci->create();
    wartosci->disable();
    Pole[S::Wartosci] = wartosci;

    new velmor::Napis(obszar, Punkt(10, 50), "Wartość modernizacji");
    auto* kwota = new velmor::PoleZlotowki(obszar, Punkt(140, 50), velmor::Rozmiar(115, 20));
    kwota->Ustaw(10, 2, true).create(velmor::Pomoc(542));
    kwota->wymagane();
    Pole[S::WartoscModernizacji] = kwota;

    dodajPrzyciskDrukowania();
    return *this;
}

// The date goes first because the value panel can ask for it through bDataDokumentu.
velmor::OknoEdycji& ModernizacjaSrodkaTrwalego::WypelnijPola() {
    ustawDateDokumentu();
    dane().wypelnij();
    wartosci().wypelnij();
    return *this;
}

bool ModernizacjaSrodkaTrwalego::SaZmiany() { return true; }

// Stops at the first failing check. The order matters: the year is compared only once a date is
// known to be entered.
bool ModernizacjaSrodkaTrwalego::PolaWypelnione() {
    if (!numer().waliduj()) return false;
    if (!dataWpisana(*this, S::Data)) return false;
    const int nRok = runtime::pub().RokKsiegowy;
    // Only the year is compared, not the month: with RokKsiegowy 2024, 2024-12-31 passes and
    // 2025-01-01 is refused.
    if (wartoscWSlocie(*this, S::Data).PobierzDana().data().rok() != nRok) {
        NieprawidlowePole(zPolem(*this, S::Data, TekstInnegoRoku + runtime::AllTrim(runtime::Str(nRok))), S::Data);
        return false;
    }
    const double nKwota = kwota();
    // Only zero counts as not filled in; a negative amount goes on as a detachment.
    if (nKwota == 0) {
        NieprawidlowePole(TekstBrakuWartosci, S::WartoscModernizacji);
        return false;
    }
    // Rounded to the cent, so that a detachment of exactly the net value asks nothing.
    const double nNetto = wartosci().oWartoscInwentarzowa->PobierzDana().liczba();
    // With a net value of 250.00, an amount of -300.00 gives -50.00 and asks; -250.00 gives 0 and
    // passes. Answering no keeps the document from being accepted.
    if (trisko::Zaokraglij(nKwota + nNetto, 2) < 0 && !trisko::Pytanie(PytanieUjemnejWartosci)) return false;
    return true;
}

velmor::OknoEdycji& ModernizacjaSrodkaTrwalego::ZapiszZmiany() {
    // The lambda runs inside dopiszDokument while DOKUMENT is selected, so the amount lands in the
    // new record. No asset changes are passed, which leaves the SRODKI fields as they were.
    dopiszDokument([this] { trisko::FieldPut("WARTOSC", kwota()); });
    return *this;
}

PoleNumeruDokumentuSrodkaTrwalego& ModernizacjaSrodkaTrwalego::numer() const {
    return wymaganyWSlocie<PoleNumeruDokumentuSrodkaTrwalego>(*this, S::Numer);
}

PoleDanychSrodkaTrwalego& ModernizacjaSrodkaTrwalego::dane() const {
    return wymaganyWSlocie<PoleDanychSrodkaTrwalego>(*this, S::DaneSrodka);
}

PoleWartosciSrodkaTrwalego& ModernizacjaSrodkaTrwalego::wartosci() const {
    return wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
}

double ModernizacjaSrodkaTrwalego::kwota() const {
    return wartoscWSlocie(*this, S::WartoscModernizacji).PobierzDana().liczba();
}

namespace {

const PublikowanaNazwa publikacja("ModernizacjaSrodkaTrwalego",
                                  PublikowanaNazwa::oknoEdycji<ModernizacjaSrodkaTrwalego>());

}  // namespace
