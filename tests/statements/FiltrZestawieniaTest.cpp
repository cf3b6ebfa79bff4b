/*
 * Checks the three-part filter of the monthly depreciation list: group symbol, depreciation kind
 * and sign of the value. AktualizujFiltr turns a tick array and a value array into an expression,
 * which the list's work area then carries joined to the condition for the chosen month. The
 * parameterised cases compare expression and visible rows directly; the dialog tests reach the
 * same state through the controls and check that it survives reopening and that Cancel leaves it
 * alone.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/statements/SrodowiskoZestawienia.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Tablica;
using runtime::Value;
using testy::kliknij;
using Teksty = std::vector<std::string>;

struct WierszeFiltru {
    const char* nazwa;
    // One tick for each entry of the values: symbol, kind, value above zero. A value whose tick is
    // false has no effect on the filter.
    Tablica zaznaczone;
    Tablica wartosci;  // as "OK" hands them on: the text padded to the field's length
    std::string filtr;
    Teksty numery;  // of month 3
};

void PrintTo(const WierszeFiltru& p, std::ostream* os) { *os << p.nazwa; }

class FiltrZestawienia : public testy::SrodowiskoZestawienia, public ::testing::WithParamInterface<WierszeFiltru> {};

TEST_P(FiltrZestawienia, BudujeWyrazenieIPokazujeWierszeMiesiaca) {
    const auto& p = GetParam();
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.AktualizujFiltr(p.zaznaczone, p.wartosci);
    EXPECT_EQ(w.UstawionyFiltr, p.filtr);
    EXPECT_EQ(numery(w), p.numery);
    EXPECT_EQ(w.WybranyMiesiac, Miesiac);
    EXPECT_EQ(w.Filtr, Value(p.wartosci));  // as typed, not the safe form
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(p.zaznaczone));
    trisko::Select(w.WorkSpace);
    // Here the filter stays set on the list itself, with the month's clause in front, so changing
    // the filter cannot let rows of another month in.
    EXPECT_EQ(trisko::dbFilter(), "(FIELD->MSC_AMO==3).AND." + p.filtr);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

std::string symbol(const std::string& s) { return runtime::PadR(s, 20); }

// The rows of the month when nothing is filtered out, in list order. The row numbered "-" has kind
// 0 and a value not above zero, so it also appears in "Brak" and "ZeroIPonizej".
const Teksty kWszystkie = {"-", "ST/001", "ST/002", "ST/003", "ST/004", "ST/005"};

// The length in the symbol clause counts the characters typed, before conversion: 1 and a
// quotation mark give 2, and the text imitating an .or. condition gives 13. That text matches no
// group, so its list is empty. With three ticks the clauses narrow one another: "01" rows are
// ST/002 and ST/003, kind 1 is ST/001 and ST/002, and together with a positive value ST/002
// remains.
INSTANTIATE_TEST_SUITE_P(
    Wiersze, FiltrZestawienia,
    ::testing::Values(
        WierszeFiltru{"Nic", {false, false, false}, {symbol("01"), 2, true}, "(.T.)", kWszystkie},
        WierszeFiltru{"PustySymbol", {true, false, false}, {symbol(""), 0, false},
                      "(.T.).and.(subs(FIELD->GR_RODZ,1,0)==\"\")", kWszystkie},
        WierszeFiltru{"Symbol01", {true, false, false}, {symbol("01"), 0, false},
                      "(.T.).and.(subs(FIELD->GR_RODZ,1,2)==\"01\")", {"ST/002", "ST/003"}},
        WierszeFiltru{"SymbolZCudzyslowem", {true, false, false}, {symbol("1\""), 0, false},
                      "(.T.).and.(subs(FIELD->GR_RODZ,1,2)==\"" + trisko::BezpiecznyString("1\"") + "\")", {"ST/004"}},
        WierszeFiltru{"CudzyslowNieKonczyTekstu", {true, false, false}, {symbol("\")or(.T.)or(\""), 0, false},
                      "(.T.).and.(subs(FIELD->GR_RODZ,1,13)==\"" + trisko::BezpiecznyString("\")or(.T.)or(\"") + "\")",
                      {}},
        WierszeFiltru{"Liniowa", {false, true, false}, {symbol(""), 1, false}, "(.T.).and.(FIELD->AMORTYZ==1)",
                      {"ST/001", "ST/002"}},
        WierszeFiltru{"Brak", {false, true, false}, {symbol(""), 0, false}, "(.T.).and.(FIELD->AMORTYZ==0)",
                      {"-", "ST/003"}},
        WierszeFiltru{"PowyzejZera", {false, false, true}, {symbol(""), 0, true}, "(.T.).and.(FIELD->WARTOSC>0)",
                      {"ST/001", "ST/002", "ST/004"}},
        WierszeFiltru{"ZeroIPonizej", {false, false, true}, {symbol(""), 0, false}, "(.T.).and.(FIELD->WARTOSC<=0)",
                      {"-", "ST/003", "ST/005"}},
        WierszeFiltru{"WszystkieTrzy", {true, true, true}, {symbol("0"), 1, true},
                      "(.T.).and.(subs(FIELD->GR_RODZ,1,1)==\"0\").and.(FIELD->AMORTYZ==1).and.(FIELD->WARTOSC>0)",
                      {"ST/002"}}),
    [](const ::testing::TestParamInfo<WierszeFiltru>& i) { return std::string(i.param.nazwa); });

// The dialog "Wybierz filtr" as the user works it.
class OknoFiltru : public testy::SrodowiskoZestawienia {
protected:
    // Plain pointers into the open dialog, which owns the controls; they must not be used after it
    // closes. A null member means the control was not found.
    struct Kontrolki {
        velmor::OknoModalne* okno = nullptr;
        velmor::PoleZaznaczenia* zaznaczony[3] = {};
        velmor::PoleTekstowe* symbol = nullptr;
        velmor::PoleZwijane* rodzaj = nullptr;
        velmor::PoleZaznaczenia* dodatnia = nullptr;
        velmor::PrzyciskZIkona* ok = nullptr;
        velmor::PrzyciskZIkona* anuluj = nullptr;
    };
    // The dialog the view opened, its controls in the order they were made.
    static Kontrolki dialog() {
        Kontrolki k;
        const auto otwarte = okna<velmor::OknoModalne>();
        // With no modal window, or more than one, the result stays empty. With an unexpected
        // number of controls just the window is set, so tests assert the members they need before
        // using them.
        if (otwarte.size() != 1) return k;
        k.okno = otwarte[0];
        const auto& c = k.okno->drawingArea().childList();
        if (c.size() != 8) return k;
        // Controls are found by creation order: three pairs of tick box and value, then OK and
        // Cancel. The cast gives null when a control of another type stands in that place.
        k.zaznaczony[0] = dynamic_cast<velmor::PoleZaznaczenia*>(c[0]);
        k.symbol = dynamic_cast<velmor::PoleTekstowe*>(c[1]);
        k.zaznaczony[1] = dynamic_cast<velmor::PoleZaznaczenia*>(c[2]);
        k.rodzaj = dynamic_cast<velmor::PoleZwijane*>(c[3]);
        k.zaznaczony[2] = dynamic_cast<velmor::PoleZaznaczenia*>(c[4]);
        k.dodatnia = dynamic_cast<velmor::PoleZaznaczenia*>(c[5]);
        k.ok = dynamic_cast<velmor::PrzyciskZIkona*>(c[6]);
        k.anuluj = dynamic_cast<velmor::PrzyciskZIkona*>(c[7]);
        return k;
    }
};

TEST_F(OknoFiltru, OkZapisujeWyborIStosujeGoDoMiesiaca) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.UstawFiltr();
    Kontrolki k = dialog();
    ASSERT_TRUE(k.okno && k.ok && k.anuluj && k.symbol && k.rodzaj && k.dodatnia);
    EXPECT_EQ(testy::widzet(*k.okno)->windowTitle(), "Wybierz filtr");
    EXPECT_EQ(k.okno->drawingAreaCurrentSize(), velmor::Rozmiar(320, 150));
    EXPECT_EQ(k.rodzaj->numItems(), 4);
    // The drop-down counts its items from 1 while the stored kind counts from 0, so the initial
    // kind 0 shows as item 1.
    EXPECT_EQ(k.rodzaj->PobierzDana(), Value(1));
    EXPECT_EQ(k.symbol->bufferLength(), 20);

    k.zaznaczony[1]->UstawDana(true);
    // Item 3 is stored as kind 2, which is why the filter below reads AMORTYZ==2 and the saved
    // values hold 2.0.
    k.rodzaj->UstawDana(3);  // "Degresywna"
    kliknij(*k.ok);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(okna<velmor::OknoModalne>().empty());
    EXPECT_EQ(w.UstawionyFiltr, "(.T.).and.(FIELD->AMORTYZ==2)");
    EXPECT_EQ(numery(w), Teksty{"ST/004"});
    EXPECT_EQ(w.Filtr, Value(Tablica{symbol(""), 2.0, false}));
}

TEST_F(OknoFiltru, PonowneOtwarciePokazujeOstatniWyborTakzePoZmianieMiesiaca) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.AktualizujFiltr(Tablica{true, false, true}, Tablica{symbol("01"), 3, true});
    // The month changes between the choice and the reopening, to show that the stored ticks and
    // values do not depend on the month.
    w.ustawMiesiac(4);
    w.UstawFiltr();
    Kontrolki k = dialog();
    ASSERT_TRUE(k.okno && k.symbol && k.rodzaj && k.dodatnia);
    EXPECT_EQ(k.zaznaczony[0]->PobierzDana(), Value(true));
    EXPECT_EQ(k.zaznaczony[1]->PobierzDana(), Value(false));
    EXPECT_EQ(k.zaznaczony[2]->PobierzDana(), Value(true));
    EXPECT_EQ(k.symbol->PobierzDana(), Value(symbol("01")));
    // Stored kind 3 must show the fourth item, the reverse of the conversion made on OK.
    EXPECT_EQ(k.rodzaj->pobierzZawartosc(), "Jednorazowa");
    EXPECT_EQ(k.dodatnia->PobierzDana(), Value(true));
}

TEST_F(OknoFiltru, AnulujNicNieZmienia) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.UstawFiltr();
    Kontrolki k = dialog();
    ASSERT_TRUE(k.anuluj && k.zaznaczony[2]);
    k.zaznaczony[2]->UstawDana(true);
    kliknij(*k.anuluj);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(okna<velmor::OknoModalne>().empty());
    // The initial filter is ".T." without brackets, whereas accepting the dialog with nothing
    // ticked would give "(.T.)". The exact text therefore shows that Cancel did not apply
    // anything.
    EXPECT_EQ(w.UstawionyFiltr, ".T.");
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(Tablica{false, false, false}));
    EXPECT_EQ(numery(w).size(), 6u);
}

TEST_F(OknoFiltru, KlawiszF6OtwieraDialog) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    QTest::keyClick(testy::fokus(*w.Przegladarka), Qt::Key_F6);
    testy::przetworzZdarzenia();
    // dialog() sets the window when exactly one modal window is open, so this also fails if the
    // key opened two.
    EXPECT_TRUE(dialog().okno);
}

}  // namespace
