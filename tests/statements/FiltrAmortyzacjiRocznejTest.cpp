/*
 * Checks the seven-row filter of the depreciation plan from the chosen values to the assets left
 * in the list. Ticks and values travel as two parallel arrays into AktualizujFiltr, which builds
 * an expression, stores the choice and rebuilds the plan; the parameterised cases compare the
 * expression and the remaining assets. Further tests work the dialog itself: its layout, OK and
 * Cancel, the F6 key, and a rebuild that fails. The fixture starts each test with three assets
 * chosen so that the filters separate them.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "statements/FiltrAmortyzacjiRocznej.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::kliknij;
using Teksty = std::vector<std::string>;

constexpr int Rok = testy::PlanAmortyzacjiSrodowisko::Rok;

// The texts as the dialog's fields hand them on: padded to their input lengths.
Tablica wartosci(const std::string& symbol = "", bool zlikwidowane = false, const std::string& nazwa = "",
                 const std::string& typ = "", const std::string& fabryczny = "", const std::string& inwentarzowy = "",
                 const std::string& miejsce = "") {
    // Positions follow the dialog's rows 1 to 7, and the second is a logical value, not a text.
    // The padding matters: "01" arrives as twenty characters, and the filter must still come out
    // with "01" and length 2.
    return Tablica{runtime::PadR(symbol, 20), zlikwidowane,           runtime::PadR(nazwa, 50),
                   runtime::PadR(typ, 30),   runtime::PadR(fabryczny, 30), runtime::PadR(inwentarzowy, 20),
                   runtime::PadR(miejsce, 30)};
}

// Takes row numbers counted from 1, while the array counts from 0: {2, 5} sets entries 1 and 4 and
// leaves the other five false. Numbers outside 1 to 7 would index past the array.
Tablica zaznaczone(std::initializer_list<int> wiersze) {
    Tablica t(7, Value(false));
    for (int w : wiersze) t[static_cast<size_t>(w - 1)] = true;
    return t;
}

class PlanAmortyzacjiFiltr : public testy::PlanAmortyzacjiSrodowisko {
protected:
    void SetUp() override {
        PlanAmortyzacjiSrodowisko::SetUp();
        // A1 and A3 share the group prefix "01" and the word "Koparka"; A2 differs in both, and it
        // alone has a liquidation date and a quotation mark in its factory number. A2 and A3 share
        // the place "Hala". Changing these fields changes the expected lists below.
        srodek("A1", {{"GR_RODZ", "010"}, {"NAZWA", "Koparka"}, {"TYP", "K-1"}, {"NR_FABR", "F1"}, {"MIEJSCE", "Plac"}});
        srodek("A2", {{"GR_RODZ", "101"}, {"NAZWA", "Wiertarka"}, {"TYP", "W"}, {"NR_FABR", "X\"Y"},
                      {"MIEJSCE", "Hala"}, {"DATA_LIK", Data::z(5, 5, Rok)}});
        srodek("A3", {{"GR_RODZ", "011"}, {"NAZWA", "Koparka mała"}, {"TYP", "K-2"}, {"MIEJSCE", "Hala"}});
    }
    // The assets the plan shows, the totals row left out.
    Teksty numery() const {
        Teksty n = kolumnaPlanu("NR_INWEN");
        // The totals row comes last in the column. The emptiness check is needed because pop_back
        // on an empty vector is undefined.
        if (!n.empty()) n.pop_back();
        return n;
    }
};

// One case: the ticks and values handed to the view, then the exact expression and the assets
// expected from them.
struct WierszeFiltruPlanu {
    const char* nazwa;
    Tablica zaznaczone;
    Tablica wartosci;
    std::string filtr;
    Teksty numery;
};

void PrintTo(const WierszeFiltruPlanu& p, std::ostream* os) { *os << p.nazwa; }

class PlanAmortyzacjiFiltrWiersze : public PlanAmortyzacjiFiltr,
                                    public ::testing::WithParamInterface<WierszeFiltruPlanu> {};

TEST_P(PlanAmortyzacjiFiltrWiersze, BudujeWyrazenieIPrzebudowujeTabele) {
    const auto& p = GetParam();
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.otwarte());
    // The neutral expression in force before any choice; each ticked row adds an .AND. clause
    // behind it, so no tick leaves it unchanged.
    EXPECT_EQ(w.FiltrLogiczny, "(.T.)");
    w.AktualizujFiltr(p.zaznaczone, p.wartosci);
    EXPECT_EQ(w.FiltrLogiczny, p.filtr);
    EXPECT_EQ(numery(), p.numery);
    EXPECT_EQ(w.Filtr, Value(p.wartosci));  // as typed, not the safe form
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(p.zaznaczone));
    // The filter applies to SRODKI during the build, never to the list.
    trisko::Select(w.WorkSpace);
    // dbFilter names no work area, so the list's own area has to be selected first.
    EXPECT_EQ(trisko::dbFilter(), "");
    // The static builder is called with the same arrays, so the two views cannot drift apart in
    // the text they produce.
    EXPECT_EQ(FiltrAmortyzacjiRocznej::wyrazenie(p.zaznaczone, p.wartosci), p.filtr);  // the annual table's too
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

const std::string kBezpieczny = trisko::BezpiecznyString("X\"Y");
// A name containing quotation marks, brackets and operators. Put into the filter as typed, its
// first mark would end the literal and the rest would be read as part of the expression;
// converted, it is just a text that no asset's name contains, hence the empty list.
const std::string kWtracenie = "\")).OR.(.T.).OR.((\"";

// Values without a tick are ignored, as "Nic" shows. The symbol is trimmed on both sides and its
// length goes into the expression: " 01 " gives subs(...,1,2), and an empty symbol gives length 0,
// which compares "" with "" and keeps every asset. Dates compare as texts: A2's begins with "05"
// and so exceeds "00.00.0000", while A1 and A3, given no date, fall on the <= side. Searches
// respect letter case, so "koparka" finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Wiersze, PlanAmortyzacjiFiltrWiersze,
    ::testing::Values(
        WierszeFiltruPlanu{"Nic", zaznaczone({}), wartosci("01", true, "Koparka"), "(.T.)", {"A1", "A2", "A3"}},
        WierszeFiltruPlanu{"Symbol01", zaznaczone({1}), wartosci(" 01 "),
                           "(.T.).AND.(subs(FIELD->GR_RODZ,1,2)==\"01\")", {"A1", "A3"}},
        WierszeFiltruPlanu{"PustySymbol", zaznaczone({1}), wartosci(""), "(.T.).AND.(subs(FIELD->GR_RODZ,1,0)==\"\")",
                           {"A1", "A2", "A3"}},
        WierszeFiltruPlanu{"Zlikwidowane", zaznaczone({2}), wartosci("", true),
                           "(.T.).AND.(DToC(FIELD->DATA_LIK)>\"00.00.0000\")", {"A2"}},
        WierszeFiltruPlanu{"WUzyciu", zaznaczone({2}), wartosci("", false),
                           "(.T.).AND.(DToC(FIELD->DATA_LIK)<=\"00.00.0000\")", {"A1", "A3"}},
        WierszeFiltruPlanu{"Nazwa", zaznaczone({3}), wartosci("", false, "Koparka"),
                           "(.T.).AND.(\"Koparka\" $ AllTrim(FIELD->NAZWA))", {"A1", "A3"}},
        WierszeFiltruPlanu{"NazwaMalymiLiterami", zaznaczone({3}), wartosci("", false, "koparka"),
                           "(.T.).AND.(\"koparka\" $ AllTrim(FIELD->NAZWA))", {}},
        WierszeFiltruPlanu{"TypINumer", zaznaczone({4, 6}), wartosci("", false, "", "K", "", "A"),
                           "(.T.).AND.(\"K\" $ AllTrim(FIELD->TYP)).AND.(\"A\" $ AllTrim(FIELD->NR_INWEN))",
                           {"A1", "A3"}},
        WierszeFiltruPlanu{"FabrycznyZCudzyslowem", zaznaczone({5}), wartosci("", false, "", "", "X\"Y"),
                           "(.T.).AND.(\"" + kBezpieczny + "\" $ AllTrim(FIELD->NR_FABR))", {"A2"}},
        WierszeFiltruPlanu{"CudzyslowNieKonczyTekstu", zaznaczone({3}), wartosci("", false, kWtracenie),
                           "(.T.).AND.(\"" + trisko::BezpiecznyString(kWtracenie) + "\" $ AllTrim(FIELD->NAZWA))", {}},
        WierszeFiltruPlanu{"SymbolIMiejsce", zaznaczone({1, 7}), wartosci("01", true, "", "", "", "", "Hala"),
                           "(.T.).AND.(subs(FIELD->GR_RODZ,1,2)==\"01\").AND.(\"Hala\" $ AllTrim(FIELD->MIEJSCE))",
                           {"A3"}}),
    [](const ::testing::TestParamInfo<WierszeFiltruPlanu>& i) { return std::string(i.param.nazwa); });

// The separator comes from the settings: whatever character it is, it stands in the filter as a literal's
// text, and the filter keeps its meaning.
struct SeparatorFiltru {
    const char* nazwa;
    char separator;
    // True expects the > clause and the liquidated asset, false the <= clause and the two still in
    // use.
    bool zlikwidowane;
    std::string filtr;
    Teksty numery;
};

void PrintTo(const SeparatorFiltru& p, std::ostream* os) { *os << p.nazwa; }

class PlanAmortyzacjiSeparator : public PlanAmortyzacjiFiltr, public ::testing::WithParamInterface<SeparatorFiltru> {};

TEST_P(PlanAmortyzacjiSeparator, SeparatorDatyZOpcji) {
    const auto& p = GetParam();
    // Set before the filter is built, because the bound is written with the current separator: '-'
    // gives "00-00-0000". DToC reads the separator when it is evaluated, so both sides of the
    // comparison must use the same one.
    runtime::pub().Opcje.separatorDaty = p.separator;
    PlanPlanAmortyzacji& w = otworzPlan();
    w.AktualizujFiltr(zaznaczone({2}), wartosci("", p.zlikwidowane));
    EXPECT_EQ(w.FiltrLogiczny, p.filtr);
    EXPECT_EQ(numery(), p.numery);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// With a quotation mark as separator the bound itself contains two of them and must be converted
// like typed text. An apostrophe does not end a literal in double quotes, so that case expects it
// unchanged.
const std::string kGranicaCudzyslowow = trisko::BezpiecznyString("00\"00\"0000");

INSTANTIATE_TEST_SUITE_P(
    Separatory, PlanAmortyzacjiSeparator,
    ::testing::Values(
        SeparatorFiltru{"Myslnik", '-', true, "(.T.).AND.(DToC(FIELD->DATA_LIK)>\"00-00-0000\")", {"A2"}},
        SeparatorFiltru{"CudzyslowZlikwidowane", '"', true,
                        "(.T.).AND.(DToC(FIELD->DATA_LIK)>\"" + kGranicaCudzyslowow + "\")", {"A2"}},
        SeparatorFiltru{"CudzyslowWUzyciu", '"', false,
                        "(.T.).AND.(DToC(FIELD->DATA_LIK)<=\"" + kGranicaCudzyslowow + "\")", {"A1", "A3"}},
        SeparatorFiltru{"Apostrof", '\'', true, "(.T.).AND.(DToC(FIELD->DATA_LIK)>\"00'00'0000\")", {"A2"}}),
    [](const ::testing::TestParamInfo<SeparatorFiltru>& i) { return std::string(i.param.nazwa); });

TEST_F(PlanAmortyzacjiFiltr, PoPrzebudowieKoniecListyWWidokuINoweNumery) {
    // Adds B10 to B59, fifty assets beside the three of the fixture. The filter on "B" in the
    // inventory number drops those three, leaving 50 assets and a totals row, 51 rows in all.
    for (int i = 10; i < 60; ++i) srodek(std::string("B").append(std::to_string(i)));
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.otwarte());
    w.AktualizujFiltr(zaznaczone({6}), wartosci("", false, "", "", "", "B"));
    ASSERT_EQ(numery().size(), 50u);
    trisko::Select(w.WorkSpace);
    const int wiersze = w.Przegladarka->rowCount();
    // Keeps the position expected next inside the list: three rows would give 51 - 1 = 50, and
    // twelve give 51 - 10 = 41.
    ASSERT_GT(wiersze, 2);
    EXPECT_EQ(trisko::OrdKeyNo(), 51 - (wiersze - 2));
    // Numbers of the new rows: 1 to 51 by record.
    ASSERT_EQ(w.Numeracja.size(), static_cast<size_t>(trisko::LastRec() + 1));
    EXPECT_EQ(w.Numeracja[static_cast<size_t>(trisko::LastRec())], 51);
    EXPECT_EQ(w.Numeracja[1], 1);
}

TEST_F(PlanAmortyzacjiFiltr, DialogSiedmiuWierszyPokazujeOstatniWybor) {
    PlanPlanAmortyzacji& w = otworzPlan();
    // The choice is applied before the dialog is first opened, so what the controls show at the
    // end must come from the view's stored arrays.
    w.AktualizujFiltr(zaznaczone({2, 5}), wartosci("9", true, "", "", "X\"Y"));
    w.UstawFiltr();
    FiltrAmortyzacjiRocznej& d = w.dialogFiltru();
    ASSERT_TRUE(d.okno());
    EXPECT_EQ(testy::widzet(*d.okno())->windowTitle(), "Wybierz filtr");
    EXPECT_EQ(d.okno()->drawingAreaCurrentSize(), velmor::Rozmiar(460, 260));
    // Made from the top down: rows 3 to 7, 1, 2, each tick box before its value; then the buttons.
    const auto& c = d.okno()->drawingArea().childList();
    ASSERT_EQ(c.size(), 16u);
    // Maps creation order to row number. The pair for position i sits at 2i and 2i + 1: i = 0 is
    // row 3 at indexes 0 and 1, i = 5 is row 1 at 10 and 11. Seven pairs fill 0 to 13, and the
    // buttons take 14 and 15.
    const size_t kolejnosc[] = {3, 4, 5, 6, 7, 1, 2};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(c[2 * i], d.zaznacznik(kolejnosc[i])) << i;
        EXPECT_EQ(c[2 * i + 1], d.pole(kolejnosc[i])) << i;
    }
    EXPECT_EQ(c[14], d.przycisk(1));
    EXPECT_EQ(c[15], d.przycisk(2));
    // Vertical positions count upwards from the bottom: row 3, made first, is at 230, row 1 five
    // rows below it at 80, and the buttons at 10.
    EXPECT_EQ(d.zaznacznik(3)->currentPos(), velmor::Punkt(10, 230));
    EXPECT_EQ(d.pole(1)->currentPos(), velmor::Punkt(270, 80));
    EXPECT_EQ(d.pole(7)->currentSize(), velmor::Rozmiar(170, 20));
    EXPECT_EQ(d.przycisk(2)->currentPos(), velmor::Punkt(235, 10));
    ASSERT_TRUE(dynamic_cast<velmor::PoleZaznaczenia*>(d.pole(2)));
    // The input lengths must equal the padding used by wartosci(), or the comparison of field
    // contents below would fail on trailing spaces.
    EXPECT_EQ(dynamic_cast<velmor::PoleTekstowe*>(d.pole(3))->bufferLength(), 50);
    EXPECT_EQ(dynamic_cast<velmor::PoleTekstowe*>(d.pole(6))->bufferLength(), 20);

    const Tablica z = zaznaczone({2, 5});
    const Tablica v = wartosci("9", true, "", "", "X\"Y");
    for (size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(d.zaznacznik(i)->PobierzDana(), z[i - 1]) << i;
        EXPECT_EQ(d.pole(i)->PobierzDana(), v[i - 1]) << i;
    }
}

TEST_F(PlanAmortyzacjiFiltr, OkStosujeWyborAAnulujNicNieZmienia) {
    PlanPlanAmortyzacji& w = otworzPlan();
    w.UstawFiltr();
    // The reference stays in use across both openings: closing the dialog clears okno(), and the
    // next UstawFiltr opens a window on the same object.
    FiltrAmortyzacjiRocznej& d = w.dialogFiltru();
    ASSERT_TRUE(d.okno());
    d.zaznacznik(7)->UstawDana(true);
    d.pole(7)->UstawDana("Hala");
    // Button 2 cancels and button 1 accepts. The events are processed before the window is
    // checked.
    kliknij(*d.przycisk(2));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(d.okno());
    EXPECT_EQ(w.FiltrLogiczny, "(.T.)");
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(zaznaczone({})));
    EXPECT_EQ(numery(), (Teksty{"A1", "A2", "A3"}));

    w.UstawFiltr();
    ASSERT_TRUE(d.okno());
    // The tick set before cancelling must be gone, since a new opening reads the view's stored
    // choice and not the abandoned controls.
    EXPECT_EQ(d.zaznacznik(7)->PobierzDana(), Value(false));
    d.zaznacznik(7)->UstawDana(true);
    d.pole(7)->UstawDana("Hala");
    kliknij(*d.przycisk(1));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(d.okno());
    EXPECT_EQ(w.FiltrLogiczny, "(.T.).AND.(\"Hala\" $ AllTrim(FIELD->MIEJSCE))");
    EXPECT_EQ(numery(), (Teksty{"A2", "A3"}));
    EXPECT_TRUE(w.otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(PlanAmortyzacjiFiltr, KlawiszF6OtwieraDialog) {
    PlanPlanAmortyzacji& w = otworzPlan();
    QTest::keyClick(testy::fokus(*w.Przegladarka), Qt::Key_F6);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(w.dialogFiltru().okno());
}

TEST_F(PlanAmortyzacjiFiltr, NieudanaPrzebudowaZamykaWidokIDialog) {
    PlanPlanAmortyzacji& w = otworzPlan();
    w.UstawFiltr();
    ASSERT_TRUE(w.dialogFiltru().okno());
    // The asset table disappears while the dialog is open, so the rebuild started by OK fails.
    // Both the view and its dialog must then close, with exactly one failure message, rather than
    // leave a list without its data.
    std::filesystem::remove(katalogRoku(RokBiezacy) / "SRODKI.dbf");
    trisko::ZapomnijPolozenia();
    kliknij(*w.dialogFiltru().przycisk(1));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.otwarte());
    EXPECT_FALSE(w.dialogFiltru().okno());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{"Plan amortyzacji nie może zostać utworzony."});
}

}  // namespace
