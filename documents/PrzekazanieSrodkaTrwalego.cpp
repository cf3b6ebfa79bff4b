/*
 * Builds, checks and saves the "PT" form. TworzPola places the controls in the slots of Pole,
 * WypelnijPola presets the document date and the place, and PolaWypelnione tests the entries one
 * after another and stops at the first failure. ZapiszZmiany then passes the base class two
 * things: a callback that fills the document's own columns, and the asset column to change. Most
 * slot reads are plain static_casts, so a slot given another type of control in TworzPola must be
 * changed in these methods too.
 */
#include "documents/PrzekazanieSrodkaTrwalego.h"

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"

namespace {

using S = SlotyOknaEdycji;
using velmor::Punkt;

// The month key "YYYYMM" of the date a date field makes; a date it cannot make (empty, or a day the
// month lacks) gives "000000", which sorts before every computed month.
std::string kluczMiesiaca(const velmor::PoleDaty& data) {
    const runtime::Data d = data.PobierzDana().data();
    // 5 March 2024 gives "202403". The fixed width makes text order equal calendar order: "202312"
    // sorts before "202401", which "20241" would not guarantee.
    return runtime::StrZero(d.rok(), 4) + runtime::StrZero(d.miesiac(), 2);
}

}  // namespace

PrzekazanieSrodkaTrwalego& PrzekazanieSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                                           velmor::ProstaPrzegladarka* oZrodlo) {
    NowyDokumentSrodkowTrwalych::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

velmor::OknoEdycji& PrzekazanieSrodkaTrwalego::TworzPola() {
    // Set first, because both the symbol field and the number field below are built from it.
    cSymbol = Symbol;
    Poruszanie = false;
    KluczPowtarzalny = true;
    PozycjaKlucza = 2;
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    // Slot 2 is the number; slot 1 holds the symbol, which is disabled and cannot be edited.
    PierwszePole = 2;
    Rozmiar = {740, 320};

    velmor::Kontrolka* obszar = &drawingArea();
    auto napis = [obszar](double x, double y, const char* caption) { new velmor::Napis(obszar, Punkt(x, y), caption); };

    napis(10, 260, "Dokument");
    auto& symbol = (new velmor::PoleTekstowe(obszar, Punkt(140, 260), velmor::Rozmiar(25, 20), 2))->create();
    symbol.disable();
    symbol.UstawDana(cSymbol);
    symbol.wymagane();
    Pole[S::Symbol] = &symbol;

    Pole[S::Numer] =
        &(new PoleNumeruDokumentuSrodkaTrwalego(obszar, Punkt(175, 260), cSymbol))->create(velmor::Pomoc(520));

    napis(10, 230, "Data dokumentu");
    auto& data = (new velmor::PoleDaty(obszar, Punkt(140, 230)))->create(velmor::Pomoc(521));
    data.wymagane();
    Pole[S::Data] = &data;

    auto* dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 110), velmor::Rozmiar(720, 120));
    dane->create();
    // Rekord is read when the panel asks, not now, so the panel follows the window's current
    // record.
    dane->bRekord = [this] { return Rekord; };
    dane->disable();
    Pole[S::DaneSrodka] = dane;

    napis(10, 80, "Data zmiany");
    auto& zmiana = (new velmor::PoleDaty(obszar, Punkt(140, 80)))->create(velmor::Pomoc(606));
    // The change date starts empty: the user enters it.
    zmiana.UstawDana(runtime::Data());
    zmiana.wymagane();
    Pole[S::DataZmianyMiejsca] = &zmiana;

    napis(280, 80, "Podstawa");
    auto& podstawa =
        (new velmor::PoleTekstowe(obszar, Punkt(370, 80), velmor::Rozmiar(345, 20), 25))->create(velmor::Pomoc(607));
    podstawa.wymagane();
    Pole[S::PodstawaZmianyMiejsca] = &podstawa;

    napis(10, 50, "Nowe miejsce użytkowania");
    auto& miejsce =
        (new velmor::PoleTekstowe(obszar, Punkt(140, 50), velmor::Rozmiar(575, 20), 30))->create(velmor::Pomoc(608));
    miejsce.wymagane();
    Pole[S::NoweMiejsce] = &miejsce;

    // Comes last, when every slot this document uses has been filled.
    dodajPrzyciskDrukowania();
    return *this;
}

velmor::OknoEdycji& PrzekazanieSrodkaTrwalego::WypelnijPola() {
    ustawDateDokumentu();
    // Like the FieldGet below, this relies on the right record being current, since no work area
    // is selected here.
    static_cast<PoleDanychSrodkaTrwalego*>(Pole[S::DaneSrodka])->wypelnij();
    // The current place is offered as the starting text, so the user can edit it instead of typing
    // it anew.
    static_cast<velmor::PoleTekstowe*>(Pole[S::NoweMiejsce])->UstawDana(trisko::FieldGet("MIEJSCE"));
    return *this;
}

bool PrzekazanieSrodkaTrwalego::SaZmiany() { return true; }

bool PrzekazanieSrodkaTrwalego::PolaWypelnione() {
    const int nRok = runtime::pub().RokKsiegowy;
    // Accounting year 2024 with May as the last computed month gives "202405". A month number of 0
    // would give "202400", which sorts before January and so lets the whole year through.
    const std::string cOstatni =
        runtime::StrZero(nRok, 4) + runtime::StrZero(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 2);

    if (!static_cast<PoleNumeruDokumentuSrodkaTrwalego*>(Pole[S::Numer])->waliduj()) return false;
    // An empty date must stop here: the year test below would reject it too, but with a message
    // about the accounting year.
    if (!dataWpisana(*this, S::Data)) return false;
    if (static_cast<velmor::PoleDaty*>(Pole[S::Data])->PobierzDana().data().rok() != nRok) {
        NieprawidlowePole(zPolem(*this, S::Data, TekstRokDokumentu + runtime::AllTrim(runtime::Str(nRok))), S::Data);
        return false;
    }
    if (!dataWpisana(*this, S::DataZmianyMiejsca)) return false;
    // After a last run of "202405", a change on 31 May is refused and one on 1 June is accepted.
    // The year is not tied to the accounting year, so "202501" passes as well.
    if (!(kluczMiesiaca(*static_cast<velmor::PoleDaty*>(Pole[S::DataZmianyMiejsca])) > cOstatni)) {
        NieprawidlowePole(zPolem(*this, S::DataZmianyMiejsca,
                                 TekstOstatniaAmortyzacja + FunkcjeAmortyzacji::SlownyMiesiacAmortyzacji(cOstatni) +
                                     TekstNastepnyMiesiac),
                          S::DataZmianyMiejsca);
        return false;
    }
    // The two text messages already name their field, so they are shown without zPolem.
    if (static_cast<velmor::PoleTekstowe*>(Pole[S::PodstawaZmianyMiejsca])->brakWartosci()) {
        NieprawidlowePole(TekstBrakPodstawy, S::PodstawaZmianyMiejsca);
        return false;
    }
    if (static_cast<velmor::PoleTekstowe*>(Pole[S::NoweMiejsce])->brakWartosci()) {
        NieprawidlowePole(TekstBrakMiejsca, S::NoweMiejsce);
        return false;
    }
    return true;
}

velmor::OknoEdycji& PrzekazanieSrodkaTrwalego::ZapiszZmiany() {
    auto wartosc = [this](int n) { return static_cast<velmor::KontrolkaWartosci*>(Pole[n])->PobierzDana(); };
    // Read once, before the save starts, so that the document and the asset receive the same
    // value.
    const runtime::Value cNoweMiejsce = wartosc(S::NoweMiejsce);
    // The callback captures local variables by reference, so it may be run only before
    // dopiszDokument returns. It selects no work area itself and writes to the record that
    // dopiszDokument has made current.
    dopiszDokument(
        [&] {
            trisko::FieldPut("DATA_ZMIAN", wartosc(S::DataZmianyMiejsca));
            // The place being left is stored beside the new one, which keeps the move readable
            // after the asset's own column has changed.
            trisko::FieldPut("MIEJSCE_ST", poleSrodka("MIEJSCE"));
            trisko::FieldPut("MIEJSCE_NW", cNoweMiejsce);
            trisko::FieldPut("PODSTAWA", wartosc(S::PodstawaZmianyMiejsca));
        },
        {{"MIEJSCE", cNoweMiejsce}});
    return *this;
}

namespace {

const PublikowanaNazwa publikacja("PrzekazanieSrodkaTrwalego",
                                  PublikowanaNazwa::oknoEdycji<PrzekazanieSrodkaTrwalego>());

}  // namespace
