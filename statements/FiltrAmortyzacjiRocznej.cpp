/*
 * Turns seven rows of ticks and values into a filter expression over SRODKI, and runs the dialog
 * in which the user sets them. The static methods work only on arrays the caller passes in, with
 * rows counted from 1. The dialog is filled from those arrays, and on "OK" it hands fresh arrays
 * to the caller's callback, which can pass them on to zapamietaj to store them and get the
 * expression. The control pointers are shared between pokaz and the accessors and count only while
 * the window is open.
 */
#include "statements/FiltrAmortyzacjiRocznej.h"

#include <string>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

// One row of the dialog: its caption, height, help numbers and kind of value. The position in
// kWiersze is the row number used throughout, so moving an entry changes the meaning of stored
// filters.
struct WierszFiltru {
    const char* podpis;
    double y;
    int pomocZaznaczenia;
    int pomocPola;
    int dlugosc;          // input length of the text field; 0: the value is a tick box
    const char* pole;     // the SRODKI field a text is sought in (rows 3 to 7)
};

// By row number 1 to 7 (element 0 unused).
const WierszFiltru kWiersze[] = {
    {},
    {"Symbol klasyfikacji", 80, 514, 515, 20, "GR_RODZ"},
    {"Zlikwidowane lub zbyte środki trwałe", 50, 518, 519, 0, "DATA_LIK"},
    {"Nazwa środka trwałego", 230, 568, 569, 50, "NAZWA"},
    {"Typ", 200, 570, 571, 30, "TYP"},
    {"Numer fabryczny", 170, 572, 573, 30, "NR_FABR"},
    {"Numer inwentarzowy", 140, 576, 577, 20, "NR_INWEN"},
    {"Miejsce użytkowania", 110, 578, 579, 30, "MIEJSCE"},
};

// The rows from the top of the dialog down, the order they are made in.
const size_t kKolejnosc[] = {3, 4, 5, 6, 7, 1, 2};

// An empty date's text sorts at or below it, any real date above it.
std::string granicaDaty() {
    const char s = runtime::pub().Opcje.separatorDaty;
    return std::string("00") + s + "00" + s + "0000";
}

// Anything but a text reads as empty, so the callers need not test the type first.
std::string tekst(const Value& v) { return v.isTekst() ? v.tekst() : std::string(); }

}  // namespace

// Element 2 has to be logical, as wyrazenie and opis read it with logiczny(); the others are
// texts.
runtime::Tablica FiltrAmortyzacjiRocznej::wartosciPoczatkowe() { return runtime::Tablica{"", false, "", "", "", "", ""}; }

runtime::Tablica FiltrAmortyzacjiRocznej::zaznaczeniaPoczatkowe() {
    return runtime::Tablica(LiczbaWierszy, Value(false));
}

std::string FiltrAmortyzacjiRocznej::wyrazenie(const Value& aZaznaczone, const Value& aWartosci) {
    // Starting from an expression that is true lets every ticked row add its part with .AND. in
    // front; with no tick the result is exactly BezFiltra, which BudowaTabeliAmortyzacji::otworz
    // recognises.
    std::string cFiltr = BezFiltra;
    for (size_t i = 1; i <= LiczbaWierszy; ++i) {
        if (!aZaznaczone[i].logiczny()) continue;
        // Row 2 has two ticks: the row's own says whether the date matters at all, its value picks
        // the side. With '.' as separator, true gives DToC(FIELD->DATA_LIK)>"00.00.0000", assets
        // with a liquidation date, and false gives <=, those without.
        if (i == 2) {
            cFiltr += std::string(".AND.(DToC(FIELD->DATA_LIK)") + (aWartosci[2].logiczny() ? ">" : "<=") + "\"" +
                      trisko::BezpiecznyString(granicaDaty()) + "\")";
            continue;
        }
        // The user's text reaches the expression only in its safe form, between quotes.
        const std::string t = runtime::AllTrim(trisko::BezpiecznyString(tekst(aWartosci[i])));
        // A prefix test: the field is cut to the length of the text, so "48" compares its first 2
        // characters and finds every symbol beginning with 48.
        if (i == 1)
            cFiltr += ".AND.(subs(FIELD->GR_RODZ,1," + trisko::StrTrim(static_cast<double>(runtime::Len(t)), 2) +
                      ")==\"" + t + "\")";
        else
            cFiltr += ".AND.(\"" + t + "\" $ AllTrim(FIELD->" + kWiersze[i].pole + "))";
    }
    return cFiltr;
}

std::string FiltrAmortyzacjiRocznej::zapamietaj(Value& Filtr, Value& ZaznaczonyFiltr, const Value& aZaznaczone,
                                                const Value& aWartosci) {
    for (size_t i = 1; i <= LiczbaWierszy; ++i) {
        Filtr[i] = aWartosci[i];
        ZaznaczonyFiltr[i] = aZaznaczone[i];
    }
    // Built from the same arguments that were just stored, so the stored rows and the expression
    // agree.
    return wyrazenie(aZaznaczone, aWartosci);
}

void FiltrAmortyzacjiRocznej::pokazKoniec(velmor::Plan& widok, velmor::PlanNumeracja& numeracja) {
    trisko::Select(widok.WorkSpace);
    trisko::dbGoBottom();
    // With 20 visible rows this skips by -18, 18 records back from the last one.
    trisko::dbSkip(2 - widok.Przegladarka->rowCount());
    // The numbering is renewed once the record position is final, and the repaint comes last so
    // that it shows both.
    numeracja.UstawNumeracje();
    widok.Przegladarka->refreshAll();
}

std::string FiltrAmortyzacjiRocznej::opis(const Value& Filtr, const Value& ZaznaczonyFiltr) {
    std::string cOpis;
    for (size_t i = 1; i <= LiczbaWierszy; ++i) {
        if (!ZaznaczonyFiltr[i].logiczny()) continue;
        // Row 2 is logical and is spelled out as a word; the rest are trimmed texts. Two ticked
        // rows read like "Symbol klasyfikacji: 48; Typ: laptop".
        const std::string cWartosc =
            i == 2 ? (Filtr[2].logiczny() ? "tak" : "nie") : runtime::AllTrim(tekst(Filtr[i]));
        cOpis += (cOpis.empty() ? "" : "; ") + std::string(kWiersze[i].podpis) + ": " + cWartosc;
    }
    return cOpis;
}

// Defined here because the header only declares OknoModalne, and destroying okno_ needs its full
// type.
FiltrAmortyzacjiRocznej::FiltrAmortyzacjiRocznej() = default;
FiltrAmortyzacjiRocznej::~FiltrAmortyzacjiRocznej() = default;

void FiltrAmortyzacjiRocznej::pokaz(const Value& Filtr, const Value& ZaznaczonyFiltr, Potwierdzenie naOk,
                                    std::function<void()> poOk) {
    // Assigning a new window destroys the one from an earlier call, and the control pointers are
    // then set again below.
    okno_ = std::make_unique<velmor::OknoModalne>(Rozmiar(460, 260), "Wybierz filtr");
    velmor::OknoModalne& oOkno = *okno_;
    oOkno.create();
    velmor::Kontrolka* oObszar = &oOkno.drawingArea();

    // The controls are made in screen order but stored under their row number, so the loops by row
    // and the accessors do not depend on the layout.
    for (size_t i : kKolejnosc) {
        const WierszFiltru& w = kWiersze[i];
        auto* oZaznacznik = new velmor::PoleZaznaczenia(oObszar, Punkt(10, w.y), w.podpis);
        oZaznacznik->create(w.pomocZaznaczenia);
        Zaznacznik_[i] = oZaznacznik;
        // Both kinds of control are kept as KontrolkaWartosci, which lets the loops below set and
        // read a value without knowing the kind.
        if (w.dlugosc == 0) {
            auto* oPole = new velmor::PoleZaznaczenia(oObszar, Punkt(270, w.y), "Zlikwidowane/nie zlikwidowane");
            oPole->create(w.pomocPola);
            Pole_[i] = oPole;
        } else {
            auto* oPole = new velmor::PoleTekstowe(oObszar, Punkt(270, w.y), Rozmiar(170, 20), w.dlugosc);
            oPole->create(w.pomocPola);
            Pole_[i] = oPole;
        }
    }
    for (size_t i = 1; i <= LiczbaWierszy; ++i) {
        Pole_[i]->UstawDana(Filtr[i]);
        Zaznacznik_[i]->UstawDana(ZaznaczonyFiltr[i]);
    }

    auto* oOk = new velmor::PrzyciskZIkona(oObszar, Punkt(120, 10), Rozmiar(100, 25), "OK", 9);
    oOk->helplink = velmor::Pomoc(178);
    // The callbacks are moved into the button, as pokaz returns long before the click. Capturing
    // this means the object has to stay alive while the dialog is open.
    oOk->activate = [this, naOk = std::move(naOk), poOk = std::move(poOk)](const Value&, const Value&,
                                                                          velmor::Przycisk&) {
        runtime::Tablica aZaznaczone;
        runtime::Tablica aWartosci;
        for (size_t i = 1; i <= LiczbaWierszy; ++i) {
            // Filled by push_back in row order, so element i of each array, counted from 1, is row
            // i.
            aZaznaczone.push_back(Zaznacznik_[i]->PobierzDana());
            aWartosci.push_back(Pole_[i]->PobierzDana());
        }
        // The rebuild may close the view; the dialog closes either way.
        naOk(Value(aZaznaczone), Value(aWartosci));
        okno_->destroy();
        if (poOk) poOk();
    };
    auto* oAnuluj = new velmor::PrzyciskZIkona(oObszar, Punkt(235, 10), Rozmiar(100, 25), "Anuluj", 24);
    oAnuluj->helplink = velmor::Pomoc(179);
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { okno_->destroy(); };
    Przyciski_[1] = oOk;
    Przyciski_[2] = oAnuluj;

    oOkno.show();
    velmor::SetAppFocus(oOkno);
}

// A window that was closed still sits in okno_, hence the test of otwarte() and not of the pointer
// alone.
velmor::OknoModalne* FiltrAmortyzacjiRocznej::okno() const { return okno_ && okno_->otwarte() ? okno_.get() : nullptr; }

// The window is tested first: after closing, the stored pointer is not null but must not be used.
// Row 0 is refused too, since the arrays leave that element empty.
velmor::PoleZaznaczenia* FiltrAmortyzacjiRocznej::zaznacznik(size_t nWiersz) const {
    return okno() && nWiersz >= 1 && nWiersz <= LiczbaWierszy ? Zaznacznik_[nWiersz] : nullptr;
}

velmor::KontrolkaWartosci* FiltrAmortyzacjiRocznej::pole(size_t nWiersz) const {
    return okno() && nWiersz >= 1 && nWiersz <= LiczbaWierszy ? Pole_[nWiersz] : nullptr;
}

// Button 1 is "OK" and 2 is "Anuluj", as pokaz stored them.
velmor::PrzyciskZIkona* FiltrAmortyzacjiRocznej::przycisk(size_t n) const {
    return okno() && n >= 1 && n <= 2 ? Przyciski_[n] : nullptr;
}
