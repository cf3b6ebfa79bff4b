/*
 * Tests the base of the asset registers through a small probe register that lists SRODKI and shows
 * the current asset in a panel of twelve disabled fields. The fixture seeds one asset and one LT
 * document, opens the probe and then moves the record pointer, gives focus or resizes the window.
 * The panel is filled from the current record of the window's work area, so a test selects that
 * area and positions it before asking for a refresh. Opening also takes a section that is held
 * until the window is destroyed, and a refused opening must leave nothing built and nothing held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Ramka.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoHistorii.h"
#include "views/PlanEwidencjiST.h"

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

// A register of the kind the module builds on the base: SRODKI listed below the panel.
class HistoriaPlanProbny : public PlanEwidencjiST {
public:
    // Init comes first because it can refuse; in that case no browser is built and the caller gets
    // false. An omitted nMiejsce and a given zero are different inputs and lead to different list
    // heights.
    bool otworz(std::optional<double> nMiejsce = std::nullopt) {
        if (!init(nullptr, Rozmiar(795, 500), "Kartoteka środków trwałych", nMiejsce, 109)) return false;
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(5, 57), std::nullopt, "SRODKI");
        Przegladarka->create();
        // The area is noted after the browser has been created on SRODKI, when that table's area
        // is the current one.
        WorkSpace = trisko::Select();
        Przegladarka->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
        show();
        return true;
    }
    // Counts refreshes, so a test can tell that the base class reached the override.
    int odswiezenia = 0;
    // Counts the call and passes it on, so the panel is filled just as without the probe.
    PlanEwidencjiST& UaktualnijZbiornik(const Value& x = Value()) override {
        ++odswiezenia;
        return PlanEwidencjiST::UaktualnijZbiornik(x);
    }
};

class HistoriaBazaEwidencji : public testy::HistoriaSrodowisko {
protected:
    // The tables are created before records are appended. The amounts are chosen so that the gross
    // value, the liquidation and the depreciation can be told apart in the result.
    void SetUp() override {
        HistoriaSrodowisko::SetUp();
        utworz("SRODKI");
        utworz("DOKUMENT");
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"},
                            {"GR_RODZ", "491"},
                            {"NAZWA", "Tokarka"},
                            {"NUMER_ZAK", "FV 12/2025"},
                            {"NUMER_DOK", "OT 1/2025"},
                            {"DATA_ZAK", runtime::Data::z(3, 2, 2025)},
                            {"DATA_PRZ", runtime::Data::z(10, 2, 2025)},
                            {"DATA_LIK", runtime::Data::z(30, 11, 2025)},
                            {"WART_POCZ", 10000.0},
                            {"WART_INWEN", 10000.0},
                            {"UMORZENIE", 1500.0},
                            {"AMORTYZ", 2},
                            {"ST_AMORT", 14.5},
                            {"WSKAZNIK", 1.4}});
        // The register's panel subtracts a liquidation.
        dopiszDo("DOKUMENT", {{"DOKUMENT", "LT"}, {"NR_INWEN", "ST/001"}, {"WARTOSC", 2000.0}});
    }
    // Opening again replaces the previous window in widok, so a reference returned earlier must
    // not be used afterwards.
    HistoriaPlanProbny& otworz(std::optional<double> nMiejsce = std::nullopt) {
        widok = std::make_shared<HistoriaPlanProbny>();
        EXPECT_TRUE(widok->otworz(nMiejsce));
        testy::przetworzZdarzenia();
        return *widok;
    }
    // Reads a panel field by its slot number and drops trailing blanks, so padded table text
    // compares equal to a plain literal.
    static std::string tekst(const HistoriaPlanProbny& w, int n) {
        return runtime::RTrim(w.poleZbiornika(n).PobierzDana().tekst());
    }
    std::shared_ptr<HistoriaPlanProbny> widok;
};

// One expected panel field. An empty pomoc means that the field must have no help link, as with
// slot 12.
struct PoleZbiornikaProby {
    int slot;
    const char* rodzaj;  // T text, D date, Z amount, L number
    Punkt pozycja;
    std::optional<int> pomoc;
};

class HistoriaPoleZbiornika : public HistoriaBazaEwidencji, public ::testing::WithParamInterface<PoleZbiornikaProby> {};

// Checks a slot for its kind of control, place, parent, disabled state and help topic.
TEST_P(HistoriaPoleZbiornika, MaKlasePolozeniePomocIJestWylaczone) {
    const auto& p = GetParam();
    HistoriaPlanProbny& w = otworz();
    velmor::KontrolkaWartosci& o = w.poleZbiornika(p.slot);
    const std::string r = p.rodzaj;
    const bool lKlasa = (r == "T" && dynamic_cast<velmor::PoleTekstowe*>(&o)) ||
                        (r == "D" && dynamic_cast<velmor::PoleDaty*>(&o)) ||
                        (r == "Z" && dynamic_cast<velmor::PoleZlotowki*>(&o)) ||
                        (r == "L" && dynamic_cast<velmor::PoleLiczby*>(&o));
    EXPECT_TRUE(lKlasa) << r;
    // Slot 11 is the exception to the table: it starts at 410 or, if further right, at 300 plus
    // the label's width plus the gap. A label 120 wide would move it to 420 plus the gap.
    Punkt aOczekiwana = p.pozycja;
    // The disposal date keeps clear of its label's whole line, which the font may make longer.
    if (p.slot == 11)
        aOczekiwana.x = std::max(410.0, 300 + velmor::Napis::rozmiarTekstu("Data likw.lub zbycia").szerokosc + velmor::Napis::Odstep);
    EXPECT_EQ(o.currentPos(), aOczekiwana);
    // Called without an argument, setParent returns the current parent.
    EXPECT_EQ(o.setParent(), w.Zbiornik);
    EXPECT_FALSE(o.isEnabled());
    // Stops the test on a mismatch, so the link is not dereferenced below when it is absent.
    ASSERT_EQ(o.helplink.has_value(), p.pomoc.has_value());
    if (p.pomoc) {
        EXPECT_EQ(o.helplink->temat(), p.pomoc);
    }
}

// Heights are counted from the bottom of the panel, so slot 1 at 155 is in the top row and slot 10
// at 5 in the lowest, with rows 30 apart.
INSTANTIATE_TEST_SUITE_P(
    Sloty, HistoriaPoleZbiornika,
    ::testing::Values(PoleZbiornikaProby{1, "T", Punkt(130, 155), 525}, PoleZbiornikaProby{2, "T", Punkt(410, 155), 526},
                      PoleZbiornikaProby{3, "T", Punkt(130, 125), 527}, PoleZbiornikaProby{4, "T", Punkt(130, 95), 523},
                      PoleZbiornikaProby{5, "D", Punkt(410, 95), 524}, PoleZbiornikaProby{6, "Z", Punkt(130, 65), 531},
                      PoleZbiornikaProby{7, "T", Punkt(130, 35), 533}, PoleZbiornikaProby{8, "Z", Punkt(360, 35), 534},
                      PoleZbiornikaProby{9, "L", Punkt(530, 35), 535}, PoleZbiornikaProby{10, "D", Punkt(130, 5), 524},
                      PoleZbiornikaProby{11, "D", Punkt(410, 5), 540},
                      PoleZbiornikaProby{12, "Z", Punkt(410, 65), std::nullopt}),
    [](const ::testing::TestParamInfo<PoleZbiornikaProby>& i) { return "Slot" + std::to_string(i.param.slot); });

// The order of creation is part of the contract, and it differs from the slot numbering in one
// place.
TEST_F(HistoriaBazaEwidencji, ZbiornikMaDwanasciePolIPodpisyWKolejnosciTabeli) {
    HistoriaPlanProbny& w = otworz();
    ASSERT_TRUE(w.Zbiornik);
    EXPECT_EQ(w.Zbiornik->currentSize(), Rozmiar(575, 185));
    // Label, field, label, field...: slot 12 is made before slot 7.
    const auto& dzieci = w.Zbiornik->childList();
    ASSERT_EQ(dzieci.size(), 24u);
    // Labels take the even positions and fields the odd ones, so for i = 6 the child at 13 is slot
    // 12 and its label is at 12.
    const int kolejnosc[] = {1, 2, 3, 4, 5, 6, 12, 7, 8, 9, 10, 11};
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(dzieci[2 * i + 1], &w.poleZbiornika(kolejnosc[i])) << i;
    EXPECT_EQ(dzieci[0]->currentPos(), Punkt(10, 155));
    EXPECT_EQ(dzieci[12]->currentPos(), Punkt(300, 65));
}

// Fills the panel from the first record and checks it slot by slot, including values that are
// worked out and not merely copied.
TEST_F(HistoriaBazaEwidencji, ZbiornikPustyDoPierwszegoOdswiezeniaPotemZBiezacegoRekordu) {
    HistoriaPlanProbny& w = otworz();
    trisko::Select(w.WorkSpace);
    trisko::dbGoTop();
    w.UaktualnijZbiornik();
    EXPECT_EQ(tekst(w, 1), "ST/001");
    EXPECT_EQ(tekst(w, 2), "491");
    EXPECT_EQ(tekst(w, 3), "Tokarka");
    EXPECT_EQ(tekst(w, 4), "FV 12/2025");  // the purchase document, not the OT
    EXPECT_EQ(w.poleZbiornika(5).PobierzDana().data(), runtime::Data::z(3, 2, 2025));
    EXPECT_DOUBLE_EQ(w.poleZbiornika(6).PobierzDana().liczba(), 6500);  // 10000 - 2000 (LT) - 1500
    // The method is shown as a word: code 2 in AMORTYZ appears as "Degresywna".
    EXPECT_EQ(tekst(w, 7), "Degresywna");
    EXPECT_DOUBLE_EQ(w.poleZbiornika(8).PobierzDana().liczba(), 14.5);
    EXPECT_DOUBLE_EQ(w.poleZbiornika(9).PobierzDana().liczba(), 1.4);
    EXPECT_EQ(w.poleZbiornika(10).PobierzDana().data(), runtime::Data::z(10, 2, 2025));
    EXPECT_EQ(w.poleZbiornika(11).PobierzDana().data(), runtime::Data::z(30, 11, 2025));
    EXPECT_DOUBLE_EQ(w.poleZbiornika(12).PobierzDana().liczba(), 1500);
    // The refresh uses the documents for the LT as well, but must leave both the work area and the
    // record position of the list unchanged.
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
    EXPECT_EQ(trisko::RecNo(), 1);
}

// The panel is filled from a real record first, so the blanks found later prove that old values
// are cleared at the end of the table.
TEST_F(HistoriaBazaEwidencji, KoniecTabeliDajePustePolaBrakIZera) {
    HistoriaPlanProbny& w = otworz();
    trisko::Select(w.WorkSpace);
    trisko::dbGoTop();
    w.UaktualnijZbiornik();
    trisko::dbGoBottom();
    // One step beyond the last record reaches the end of the table, where there is no current
    // asset.
    trisko::dbSkip();
    ASSERT_TRUE(trisko::Eof());
    w.UaktualnijZbiornik();
    for (int n : {1, 2, 3, 4}) EXPECT_EQ(tekst(w, n), "") << n;
    // The depreciation method falls back to a word here, not to a blank like the other texts.
    EXPECT_EQ(tekst(w, 7), "Brak");
    for (int n : {6, 8, 9, 12}) EXPECT_EQ(w.poleZbiornika(n).PobierzDana().liczba(), 0) << n;
    for (int n : {5, 10, 11}) EXPECT_TRUE(w.poleZbiornika(n).PobierzDana().data().pusta()) << n;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Giving the window focus must select its area again and refresh the panel through the virtual
// method.
TEST_F(HistoriaBazaEwidencji, FokusOdswiezaZbiornikPrzezNadpisanie) {
    HistoriaPlanProbny& w = otworz();
    // The count is taken after opening, so refreshes made while opening do not disturb the
    // comparison.
    const int przed = w.odswiezenia;
    trisko::Select(w.WorkSpace);
    trisko::dbGoTop();
    // Leaves the window's area, so the check at the end shows that focus brought it back.
    trisko::Select(0);
    w.SetInputFocus();
    EXPECT_EQ(w.odswiezenia, przed + 1);
    EXPECT_EQ(tekst(w, 1), "ST/001");
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
}

struct Wysrodkowanie {
    double szerokosc;
    double wysokosc;
    Punkt pozycja;
};

class HistoriaWysrodkowanie : public HistoriaBazaEwidencji, public ::testing::WithParamInterface<Wysrodkowanie> {};

// The panel keeps its size and is placed again when the window is resized: centred across and 5
// below the top edge.
TEST_P(HistoriaWysrodkowanie, ZbiornikNaSrodkuUGoryBezPrzycinania) {
    const auto& p = GetParam();
    HistoriaPlanProbny& w = otworz();
    // At the opening width of 795 the left edge is (795 - 575) / 2 = 110.
    EXPECT_EQ(w.Zbiornik->currentPos(), Punkt(110, 500 - 185 - 5));
    testy::widzet(w)->resize(static_cast<int>(p.szerokosc), static_cast<int>(p.wysokosc));
    testy::przetworzZdarzenia();
    ASSERT_EQ(w.drawingAreaCurrentSize(), Rozmiar(p.szerokosc, p.wysokosc));
    EXPECT_EQ(w.Zbiornik->currentPos(), p.pozycja);
    EXPECT_EQ(w.Zbiornik->currentSize(), Rozmiar(575, 185));
}

// At 900 by 600 the panel sits at (900 - 575) / 2 = 162.5 and 600 - 185 - 5 = 410. A window 500
// wide is narrower than the panel, so x becomes -37.5 and both sides stick out equally.
INSTANTIATE_TEST_SUITE_P(Rozmiary, HistoriaWysrodkowanie,
                         ::testing::Values(Wysrodkowanie{900, 600, Punkt(162.5, 410)},
                                           Wysrodkowanie{1000, 700, Punkt(212.5, 510)},
                                           Wysrodkowanie{500, 400, Punkt(-37.5, 210)}));

// By default the list gives up 195, the panel's 185 plus 10, which leaves 500 - 57 - 195 = 248. An
// explicit zero removes the extra 10 and leaves 258.
TEST_F(HistoriaBazaEwidencji, MiejscePonadListaToZbiornikIOdstep) {
    for (std::optional<double> nMiejsce : {std::optional<double>(), std::optional<double>(0)}) {
        HistoriaPlanProbny& w = otworz(nMiejsce);
        const Rozmiar r = w.rozmiarListy(Punkt(5, 57));
        EXPECT_DOUBLE_EQ(r.wysokosc, 500 - 57 - (nMiejsce ? 185 : 195));
        // The window is destroyed before the next round opens another one, so the section is free
        // again.
        w.destroy();
        testy::przetworzZdarzenia();
    }
}

// The second destroy must be harmless, and the section must be available afterwards.
TEST_F(HistoriaBazaEwidencji, SekcjaTrzymanaOdInitDoDestroy) {
    runtime::pub().host.wersjaSieciowa = true;
    HistoriaPlanProbny& w = otworz();
    EXPECT_FALSE(zablokujSekcje());
    w.destroy();
    w.destroy();
    EXPECT_TRUE(zablokujSekcje());
}

// Covers both ways an opening can fail, the section being taken and the window being refused, with
// no panel built in either case.
TEST_F(HistoriaBazaEwidencji, OdmowaSekcjiLubOknaNicNieBudujeINieTrzymaSekcji) {
    ASSERT_TRUE(zablokujSekcje());
    auto w = std::make_shared<HistoriaPlanProbny>();
    EXPECT_FALSE(w->otworz());
    EXPECT_FALSE(w->Zbiornik);
    EXPECT_FALSE(w->otwarte());
    // Only the section tells why.
    EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
    zwolnijSekcje();

    velmor::Plan::odmawiajOkien(true);
    auto v = std::make_shared<HistoriaPlanProbny>();
    EXPECT_FALSE(v->otworz());
    EXPECT_FALSE(v->Zbiornik);
    // The section had been obtained before the window was refused, so it must have been released
    // again.
    EXPECT_TRUE(zablokujSekcje());
    // The count is still one, so the refused window added no message of its own.
    EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
}

}  // namespace
