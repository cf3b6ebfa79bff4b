/*
 * Shows the write-offs of one month, lets the user narrow them, and prints or posts them. Month
 * buttons and the filter dialog both end in Filtruj, which joins the month condition with
 * UstawionyFiltr, sets it on the list's table and renumbers the rows. KUP works out the deductible
 * part of a write-off and is shared by the list, the printout and the posting, so the three agree.
 * The section taken in init is held while the view lives and is given back in destroy and on each
 * path where init fails. Przegladarka tells whether the window was really built.
 */
#include "statements/PlanWydrukuAmortyzacji.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/ProstyPrzycisk.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/Ramka.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/XbpMenu.h"
#include "suite/velmor/uslugi/OtwartyZbior.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const kSekcja = "Środki trwałe";
const char* const kTytul = "Zestawienie amortyzacji miesięcznej";
// The month bar: two rows of buttons 25 high.
constexpr double WysokoscPaska = 72;

// Captions of the filter dialog's rows, also naming the filter on the printout.
const char* const kSymbol = "Symbol klasyfikacji";
const char* const kRodzaj = "Rodzaj amortyzacji";
const char* const kKwota = "Kwota amortyzacji";

// Decides between order 3 and order 1 in Filtruj and sets how the inventory number column is
// shown, so both follow the same company setting.
bool numeryczneNumery() { return runtime::pub().oFirma.NumerycznyNISt; }

// The name of a month in a list of twelve; a month outside 1 to 12 is a programming error.
const std::string& nazwaMiesiaca(const runtime::Tablica& aNazwy, int nMiesiac) {
    // Tested before the subtraction and the cast: month 0 would otherwise turn into a huge index.
    if (nMiesiac < 1 || nMiesiac > static_cast<int>(aNazwy.size()))
        throw runtime::BladWykonania("Miesiąc spoza zakresu 1 do 12: " + std::to_string(nMiesiac));
    // A Tablica counts from 0, so month 1 is element 0.
    return aNazwy[static_cast<size_t>(nMiesiac - 1)].tekst();
}

// Reads from the selected area: AMORTYZ in the list's cells and SRODKI inside KUP.
double pole(std::string_view cPole) { return FieldGet(cPole).liczba(); }

}  // namespace

// Returns the object even when init gave up; callers recognise that by Przegladarka, as otworz
// does.
std::shared_ptr<PlanWydrukuAmortyzacji> PlanWydrukuAmortyzacji::New(velmor::Okno* oRodzic) {
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanWydrukuAmortyzacji>();
    oWidok->init(oRodzic);
    return oWidok;
}

// Starts with no condition ticked and a filter expression that is true for each row, so the first
// Filtruj limits the list by month alone. The stored values are what the dialog shows when it is
// first opened.
PlanWydrukuAmortyzacji::PlanWydrukuAmortyzacji()
    : Filtr(runtime::Tablica{"", 0, false}),
      ZaznaczonyFiltr(runtime::Tablica{false, false, false}),
      UstawionyFiltr(".T.") {}

PlanWydrukuAmortyzacji::~PlanWydrukuAmortyzacji() = default;

void PlanWydrukuAmortyzacji::init(velmor::Okno* oRodzic) {
    // Taken first, so that nothing else is done when the section is refused. In that case init
    // returns without an exception and no window is built.
    sekcja_.emplace(kSekcja, true, "Zestawienie amortyzacji miesięcznej");
    if (!*sekcja_) {
        sekcja_.reset();
        return;
    }
    // A table missing from the year: the month's rows, or their deductible part, would show as none.
    if (auto s = trisko::SprawdzTabele({"AMORTYZ", "SRODKI"}); !s) {
        // Given back before the exception leaves, because the object still exists while it travels
        // and would go on holding the section.
        sekcja_.reset();
        throw runtime::BladWykonania(s.blad().komunikat);
    }
    // The list starts 7 below the month bar, which stands 5 below the top.
    if (!Init(oRodzic, Rozmiar(795, 500), kTytul, 5 + WysokoscPaska + 7, 117)) {
        sekcja_.reset();
        return;
    }
    // A table that cannot be opened leaves no half-built window holding the section.
    try {
        zbuduj();
    } catch (...) {
        // Closes what was built and frees the section; the bare throw then passes on the original
        // exception.
        destroy();
        throw;
    }
}

// Order of work: the table comes first, then the month filter, the columns, the month bar and the
// buttons, and showing the window comes last.
void PlanWydrukuAmortyzacji::zbuduj() {
    Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, "AMORTYZ");
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    // Without an argument Select gives the number of the current area, the one create has just
    // opened. Another select in between would tie the whole view to the wrong table.
    WorkSpace = trisko::Select();
    // The filter is in force before any column exists.
    ustawMiesiac();

    velmor::ProstaPrzegladarka& oLista = *Przegladarka;
    oLista.addColumn(
        [this]() -> Value {
            trisko::Select(WorkSpace);
            if (trisko::Eof()) return {};
            // The running number is looked up by record number, not by screen position, so
            // Numeracja has to be rebuilt whenever the filter or order changes. A record beyond
            // its end shows dots.
            const auto nRekord = static_cast<size_t>(trisko::RecNo());
            if (nRekord < Numeracja.size()) return Value(Numeracja[nRekord]);
            return Value("...");
        },
        4, "Lp", "N");
    oLista.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C", numeryczneNumery() ? 3 : 4);
    oLista.addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol\rklasyfikacji", "C");
    oLista.addColumn(trisko::BlokPola("NAZWA", "C"), 50,
                     "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej", "C");
    oLista.addColumn(trisko::BlokPola("WART_INWEN", "UN"), 13, "Wartość\rpoczątkowa", "N");
    oLista.addColumn(trisko::BlokPola("UMORZENIE", "UN"), 13, "Dotychczasowe\rumorzenie", "N");
    oLista.addColumn(trisko::BlokPola("WARTOSC", "UN"), 13, "Odpis\ramortyzacyjny", "N");
    oLista.addColumn(
        []() -> Value {
            // The arguments are evaluated before KUP opens SRODKI, so they come from the list's
            // row. The call is made again below with the same fields and relies on the list's area
            // being selected once more after the first.
            if (KUP(FieldGet("NR_INWEN").tekst(), pole("WARTOSC")) == 0 && runtime::pub().Opcje.ukryjWartoscZero)
                return Value(" ");
            // In the money form of the amounts beside it.
            return Value(trisko::FormatKwoty(KUP(FieldGet("NR_INWEN").tekst(), pole("WARTOSC"))));
        },
        13, "Odpis\rzaliczany\rdo KUP", "N");
    oLista.addColumn([this] { return Value(rodzajAmortyzacji()); }, 12, "Rodzaj\ramortyzacji", "C");
    // The running number and the inventory number stay in view when the list goes sideways.
    oLista.setLeftFrozen({1, 2});
    // The name gives way first, so that the amounts come on the screen.
    oLista.przeskaluj(4);

    // Two rows of six, so that every month's name shows whole: January to June above.
    Pasek = new velmor::Ramka(&drawingArea(), std::nullopt, Rozmiar(770, WysokoscPaska));
    const runtime::Tablica& aMiesiace = runtime::pub().Miesiace;
    for (int m = 1; m <= 12; ++m) {
        // Position within the row of six: month 8 gives column 1, so its button stands at 7 + 126
        // = 133 in the lower row. The last column starts at 637 and ends at 762, inside the bar's
        // width of 770.
        const int nKolumna = (m - 1) % 6;
        const double nY = m <= 6 ? 40 : 8;
        // A unit between two buttons, so that the rounding at a larger font does not put one on the other.
        auto* oPrzycisk = new velmor::ProstyPrzycisk(Pasek, Punkt(7 + nKolumna * 126, nY), Rozmiar(125, 25),
                                                     nazwaMiesiaca(aMiesiace, m));
        oPrzycisk->helplink = velmor::Pomoc(195);
        // The month is captured by value, so each button keeps its own number after the loop has
        // moved on.
        oPrzycisk->activate = [this, m](const Value&, const Value&, velmor::Przycisk&) { Filtruj(m); };
    }

    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    // F4, F5 and F6.
    Ramka->dodaj("Księguj", 10, 565, [this](const Value&, const Value&, velmor::Przycisk& o) { KsiegujMenu(o); })
        .skrotKlawiszowy(65651);
    Ramka->dodaj("Drukuj", 4, 564,
                 [this](const Value&, const Value&, velmor::Przycisk&) {
                     // The printout reads through the list's area, which need not be the selected
                     // one when the button is pressed.
                     trisko::Select(WorkSpace);
                     pandel::DrukujAM(*this);
                 })
        .skrotKlawiszowy(65652);
    Ramka->dodaj("Filtry", 16, 559, [this](const Value&, const Value&, velmor::Przycisk&) { UstawFiltr(); })
        .skrotKlawiszowy(65653);
    Ramka->rozmiesc();

    show();
    Przegladarka->skoczNaKoniec();
}

void PlanWydrukuAmortyzacji::destroy() {
    // Also reached from a failed init; resetting an empty optional does nothing, so a second call
    // is harmless here.
    sekcja_.reset();
    Plan::destroy();
}

void PlanWydrukuAmortyzacji::drawingAreaResize(Rozmiar aStary, Rozmiar aNowy) {
    Plan::drawingAreaResize(aStary, aNowy);
    const Rozmiar obszar = drawingAreaCurrentSize();
    const Rozmiar pasek = Pasek->currentSize();
    // Centres the bar across the window and keeps it 5 below the top, counting heights from the
    // bottom. In an area 900 by 400 the bar of 770 by 72 goes to x = 450 - 385 = 65 and y = 400 -
    // 72 - 5 = 323.
    Pasek->setPos(Punkt(obszar.szerokosc / 2 - pasek.szerokosc / 2, obszar.wysokosc - pasek.wysokosc - 5));
    Pasek->invalidateRect();
}

PlanWydrukuAmortyzacji& PlanWydrukuAmortyzacji::Filtruj(std::optional<int> nMiesiac) {
    // Called without a month, it keeps the one on show, which is how a changed filter stays in the
    // same month.
    const int m = nMiesiac.value_or(WybranyMiesiac);
    // Looked up before anything is changed: a wrong month throws here and leaves the list, title
    // and filter as they were.
    const std::string& cMiesiac = nazwaMiesiaca(runtime::pub().Miesiace, m);
    trisko::Select(WorkSpace);
    trisko::OrdSetFocus(numeryczneNumery() ? 3 : 1);
    // For month 3 and a filter on method 2 the expression reads
    // (FIELD->MSC_AMO==3).AND.(.T.).and.(FIELD->AMORTYZ==2).
    trisko::dbSetFilter("(FIELD->MSC_AMO==" + trisko::StrTrim(m) + ").AND." + UstawionyFiltr);
    // The list ends near the bottom of the window.
    trisko::dbGoBottom();
    // From the last row the position goes back by two less than the visible rows: with 20 rows
    // shown, 18 records back. A shorter list stops at its first record.
    trisko::dbSkip(2 - Przegladarka->rowCount());
    SetTitle("Zestawienie amortyzacji na " + runtime::Lower(runtime::AllTrim(cMiesiac)));
    // Needs the new order and filter in force, since the numbers follow the rows that are now
    // visible.
    UstawNumeracje();
    WybranyMiesiac = m;
    velmor::SetAppFocus(*Przegladarka);
    Przegladarka->refreshAll();
    return *this;
}

PlanWydrukuAmortyzacji& PlanWydrukuAmortyzacji::UstawFiltr() {
    // Held in a member, so the dialog and its button actions can still be used after this method
    // returns.
    oknoFiltru_ = std::make_unique<velmor::OknoModalne>(Rozmiar(320, 150), "Wybierz filtr");
    velmor::OknoModalne& oOkno = *oknoFiltru_;
    oOkno.create();
    velmor::Kontrolka* oObszar = &oOkno.drawingArea();

    auto* oZaznaczony1 = new velmor::PoleZaznaczenia(oObszar, Punkt(10, 120), kSymbol);
    oZaznaczony1->create(560);
    auto* oSymbol = new velmor::PoleTekstowe(oObszar, Punkt(170, 120), Rozmiar(130, 20), 20);
    oSymbol->create(561);
    auto* oZaznaczony2 = new velmor::PoleZaznaczenia(oObszar, Punkt(10, 90), kRodzaj);
    oZaznaczony2->create(562);
    auto* oRodzaj = new velmor::PoleZwijane(oObszar, Punkt(170, 30), Rozmiar(130, 80));
    oRodzaj->create(563);
    auto* oZaznaczony3 = new velmor::PoleZaznaczenia(oObszar, Punkt(10, 60), kKwota);
    oZaznaczony3->create(1430);
    auto* oDodatnia = new velmor::PoleZaznaczenia(oObszar, Punkt(170, 60), " #0 / =0");
    oDodatnia->create(1431);

    // The fifth method is never offered.
    const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
    for (size_t i = 0; i < std::min<size_t>(4, aTypy.size()); ++i) oRodzaj->addItem(aTypy[i].tekst());

    oSymbol->UstawDana(Filtr[1]);
    // The drop-down counts from 1 while the stored code counts from 0: code 0 selects the first
    // item. OK subtracts the 1 again.
    oRodzaj->UstawDana(Filtr[2].liczba() + 1);
    oDodatnia->UstawDana(Filtr[3]);
    oZaznaczony1->UstawDana(ZaznaczonyFiltr[1]);
    oZaznaczony2->UstawDana(ZaznaczonyFiltr[2]);
    oZaznaczony3->UstawDana(ZaznaczonyFiltr[3]);

    auto* oOk = new velmor::PrzyciskZIkona(oObszar, Punkt(55, 10), Rozmiar(100, 25), "OK", 9);
    oOk->helplink = velmor::Pomoc(178);
    oOk->activate = [=, this](const Value&, const Value&, velmor::Przycisk&) {
        // All values are read from the controls before the dialog is destroyed.
        AktualizujFiltr(
            runtime::Tablica{oZaznaczony1->PobierzDana(), oZaznaczony2->PobierzDana(), oZaznaczony3->PobierzDana()},
            runtime::Tablica{oSymbol->PobierzDana(), oRodzaj->PobierzDana().liczba() - 1, oDodatnia->PobierzDana()});
        oknoFiltru_->destroy();
        if (Przegladarka) velmor::SetAppFocus(*Przegladarka);
    };
    auto* oAnuluj = new velmor::PrzyciskZIkona(oObszar, Punkt(165, 10), Rozmiar(100, 25), "Anuluj", 24);
    oAnuluj->helplink = velmor::Pomoc(179);
    // Leaves Filtr, ZaznaczonyFiltr and the list untouched, so the dialog opens next time with the
    // values last accepted.
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { oknoFiltru_->destroy(); };

    oOkno.show();
    return *this;
}

// Both arguments are arrays of three in the order symbol, method, amount. They are stored whether
// ticked or not, so an unticked value is still there when the dialog is opened again.
PlanWydrukuAmortyzacji& PlanWydrukuAmortyzacji::AktualizujFiltr(const Value& aZaznaczone, const Value& aWartosci) {
    // Starts from a condition that is true, so each ticked one can be added with .and. whichever
    // of them comes first.
    UstawionyFiltr = "(.T.)";
    runtime::Tablica v(3);
    // Elements reached through a Value count from 1 and those of a Tablica from 0, hence i on one
    // side and i - 1 on the other.
    for (size_t i = 1; i <= 3; ++i) {
        Filtr[i] = aWartosci[i];
        ZaznaczonyFiltr[i] = aZaznaczone[i];
        // The user's text reaches the expression only in its safe form.
        v[i - 1] = aWartosci[i].isTekst() ? Value(trisko::BezpiecznyString(aWartosci[i].tekst())) : aWartosci[i];
    }
    if (aZaznaczone[1].logiczny()) {
        // Compares the start of the symbol: for 49 the condition becomes
        // subs(FIELD->GR_RODZ,1,2)=="49", so a longer symbol beginning with 49 passes too. The
        // length is taken from the trimmed text, so that both sides are equally long; an empty
        // text compares no characters and lets all rows through.
        const std::string p = runtime::AllTrim(v[0].tekst());
        UstawionyFiltr += ".and.(subs(FIELD->GR_RODZ,1," + trisko::StrTrim(static_cast<double>(runtime::Len(p))) +
                          ")==\"" + p + "\")";
    }
    if (aZaznaczone[2].logiczny()) UstawionyFiltr += ".and.(FIELD->AMORTYZ==" + runtime::Str(v[1].liczba(), 1) + ")";
    // The third value chooses the side: true takes amounts above zero, false takes zero and below.
    if (aZaznaczone[3].logiczny())
        UstawionyFiltr += v[2].logiczny() ? ".and.(FIELD->WARTOSC>0)" : ".and.(FIELD->WARTOSC<=0)";
    // Without a month, so the new expression is applied to the month already chosen.
    return Filtruj();
}

PlanWydrukuAmortyzacji& PlanWydrukuAmortyzacji::Ksieguj(int nWybor) {
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    double nSuma = 0;
    // Visits the rows that pass the current filter, so the posting covers the month and conditions
    // shown in the list, not the whole table. Each row adds its own rounded deductible part, which
    // keeps the sum equal to the column on screen.
    trisko::dbEval([&] { nSuma += KUP(FieldGet("NR_INWEN").tekst(), pole("WARTOSC")); });

    const runtime::Publiczne& p = runtime::pub();
    if (p.Ryczalt) {
        trisko::Niepowodzenie(
            "Nie można zaksięgować miesięcznych odpisów amortyzacyjnych rozliczając się według ewidencji przychodów");
        return *this;
    }
    // Below half a grosz there is nothing to post.
    const double nKwota = trisko::Zaokraglij(nSuma, 2);
    // Tested on the rounded sum: 0.004 becomes 0 and is refused, 0.01 goes on.
    if (nKwota == 0) {
        trisko::Niepowodzenie(
            "Nie można zaksięgować miesięcznych odpisów amortyzacyjnych, gdyż ich suma w tym miesiącu jest równa zeru");
        return *this;
    }
    const std::string cNumer = "Zestawienie amortyzacji";
    const std::string cOpis = "Amortyzacja miesiąca " + runtime::Lower(nazwaMiesiaca(p.MiesiacE, WybranyMiesiac));
    // A refusal here ends the method before the entry is created.
    if (!orvik::EdycjaWpisu::czyKsiegowac(cNumer, cOpis)) return *this;
    auto oWpis = orvik::EdycjaWpisu::New("Księgowanie miesięcznych odpisów amortyzacyjnych");
    oWpis->niePodlegaRozliczeniu()
        .ustawKontrahenta(p.FIRMA)
        .ustawOpis(cOpis)
        .ustawKwoty({})
        .ustawRejestr(0)
        .ustawKolumneKosztu(orvik::EdycjaWpisu::KolumnaPozostalychWydatkow)
        .moznaZmienicRodzajRejestru(false)
        .ustawDate(trisko::OstatniDzienMiesiaca(p.RokKsiegowy, WybranyMiesiac))
        .ustawMiesiacKsiegowania(WybranyMiesiac, false)
        .ustawDzienKsiegowania(trisko::OstatniDzien(p.RokKsiegowy, WybranyMiesiac))
        .wlaczeniePol()
        .ustawNumerDokumentu(cNumer);
    // 2 is what the menu passes for posting with the DW; with 1 this step is left out and the rest
    // of the entry is the same.
    if (nWybor == 2) oWpis->automatycznieWprowadzDowodWewnetrzny();
    oWpis->ustawKwote(nKwota);
    return *this;
}

void PlanWydrukuAmortyzacji::KsiegujMenu(velmor::Przycisk& oPrzycisk) {
    velmor::XbpMenu oMenu(&oPrzycisk);
    oMenu.create();
    oMenu.addItem("Księguj &bez DW", [this] { Ksieguj(1); });
    oMenu.addItem("Księguj &z DW", [this] { Ksieguj(2); });
    oMenu.popUp(oPrzycisk, Punkt(0, 0));
}

// Limits the write-off of a car first and then applies the percentage, in that order. With a
// write-off of 1000, a limit of 600, 12 months and 75 percent, the result is 600, then 450. For 6
// months the limit grows to 600 * 12 / 6 = 1200, so the full 1000 counts and 750 comes out.
double PlanWydrukuAmortyzacji::KUP(std::string_view cNrInwen, double nOdpis) {
    // Opened for the length of one call; the callers go on reading the list's row afterwards.
    velmor::OtwartyZbior srodki("SRODKI", 1);
    // Not found: the empty record past the last, neither a car nor with a share.
    trisko::dbSeek(Value(cNrInwen));
    const int d = FunkcjeAmortyzacji::liczbaMiesiecy();
    double k = nOdpis;
    if (FieldGet("SAMOCHOD").logiczny()) k = std::min(nOdpis, trisko::Zaokraglij(pole("MIES_OAS") * 12 / d, 2));
    // The share is of what counts after the car's limit, also when the write-off is below the limit.
    if (FieldGet("KUP").logiczny()) k = trisko::Zaokraglij(k * pole("KUP_PROC") / 100, 2);
    // The deductible part does not exceed the write-off itself, even if the percentage on record
    // is above 100.
    return std::min(nOdpis, k);
}

std::string PlanWydrukuAmortyzacji::rodzajAmortyzacji() {
    trisko::Select(WorkSpace);
    const double nKod = pole("AMORTYZ");
    const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
    // Checked as a number before the cast, because converting a negative double to an unsigned
    // type is undefined. Codes count from 0, so code 2 is the third name.
    if (nKod < 0 || nKod >= static_cast<double>(aTypy.size())) return "Nieznany";
    return aTypy[static_cast<size_t>(nKod)].tekst();
}

// Without an argument it takes the accounting month, unlike Filtruj, which would take the month
// chosen last.
PlanWydrukuAmortyzacji& PlanWydrukuAmortyzacji::ustawMiesiac(std::optional<int> nMiesiac) {
    // Filtruj makes the month the chosen one once it is shown.
    return Filtruj(nMiesiac.value_or(runtime::pub().MiesiacKsiegowy));
}

void PlanWydrukuAmortyzacji::otworz(int nMiesiac) {
    // Keeps a newly made view alive until the month has been set; oWidok is a plain pointer and
    // owns nothing.
    std::shared_ptr<PlanWydrukuAmortyzacji> oNowy;
    // A view that is already open is used again and just switched to the requested month.
    PlanWydrukuAmortyzacji* oWidok = velmor::OknoBazowe::znajdz<PlanWydrukuAmortyzacji>();
    if (!oWidok) {
        oNowy = New();
        oWidok = oNowy.get();
    }
    // A view whose init gave up has no list, and filtering it would go through a null pointer. A
    // new view has already been filtered to the accounting month and is now filtered again.
    if (oWidok->Przegladarka) oWidok->ustawMiesiac(nMiesiac);
}

void PlanWydrukuAmortyzacji::initClass() {
    velmor::Plan::initClass();
    velmor::PlanNumeracja::initClass();
}

// The month of the title with its year.
std::string PlanWydrukuAmortyzacji::tytulWydruku() const { return title + " " + std::to_string(runtime::pub().RokKsiegowy); }

std::vector<pandel::KolumnaWydruku> PlanWydrukuAmortyzacji::kolumnyWydruku() const {
    // Columns 5 to 8 are amounts and carry totals.
    const std::function<double()> sumy[] = {
        [] { return pole("WART_INWEN"); }, [] { return pole("UMORZENIE"); }, [] { return pole("WARTOSC"); },
        [] { return KUP(FieldGet("NR_INWEN").tekst(), pole("WARTOSC")); }};
    std::vector<pandel::KolumnaWydruku> aKolumny;
    if (!Przegladarka) return aKolumny;
    for (const auto& k : Przegladarka->kolumny()) {
        // The number of columns copied so far is the zero-based index of this one: 4 to 7 take
        // sumy[0] to sumy[3], the others get an empty function. A column inserted ahead of the
        // amounts in zbuduj would shift the totals.
        const size_t n = aKolumny.size();
        aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, n >= 4 && n < 8 ? sumy[n - 4] : nullptr});
    }
    pandel::OznaczIdentyfikujace(aKolumny, {"Lp", "Numer\rinwentarzowy", "Nazwa środka"});
    return aKolumny;
}

int PlanWydrukuAmortyzacji::obszarWydruku() const { return WorkSpace; }

// Describes the ticked conditions, joined by semicolons, from the values as the user entered them.
// With none ticked the text is empty.
std::string PlanWydrukuAmortyzacji::filtrWydruku() const {
    std::string cFiltr;
    auto dodaj = [&](const std::string& cWarunek) { cFiltr += (cFiltr.empty() ? "" : "; ") + cWarunek; };
    if (ZaznaczonyFiltr[1].logiczny()) dodaj(std::string(kSymbol) + ": " + runtime::AllTrim(Filtr[1].tekst()));
    if (ZaznaczonyFiltr[2].logiczny()) {
        // The stored code already counts from 0, so it indexes the names directly; one past the
        // list is printed as unknown.
        const auto nKod = static_cast<size_t>(Filtr[2].liczba());
        const runtime::Tablica& aTypy = runtime::pub().TypAmortyzacji;
        dodaj(std::string(kRodzaj) + ": " + (nKod < aTypy.size() ? aTypy[nKod].tekst() : "Nieznany"));
    }
    if (ZaznaczonyFiltr[3].logiczny()) dodaj(std::string(kKwota) + (Filtr[3].logiczny() ? " #0" : " =0"));
    return cFiltr;
}

// A fixed text, as Filtruj is where the order is set and it chooses between orders 1 and 3 by the
// way inventory numbers are kept.
std::string PlanWydrukuAmortyzacji::porzadekWydruku() const { return "Numer inwentarzowy"; }

namespace {

// Besides the view itself this publishes otworz, which takes the month as its first argument and
// returns an empty value.
const PublikowanaNazwa publikacja(
    "PlanWydrukuAmortyzacji",
    PublikowanaNazwa::widok<PlanWydrukuAmortyzacji>(),
    {{"otworz", [](const runtime::Argumenty& a) {
          PlanWydrukuAmortyzacji::otworz(PublikowanaNazwa::calkowita(a, 1));
          return Value();
      }}});

}  // namespace
