// The values and depreciation panel in a small window over the accounting year's SRODKI and DOKUMENT:
// its layout, the recomputation by method and document type, the start months, filling, comparing and
// writing the current record, the validation, the required marks, enable and disable.
#include "fields/PoleWartosciSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <ostream>
#include <string>
#include <vector>

#include "fields/PoleSezonowosci.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "suite/runtime/Data.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Napis.h"
#include "tests/fields/OknoPol.h"
#include "tests/support/velmor/Pisanie.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

using Teksty = std::vector<std::string>;

// Shared ground of the tests below. The panels ask for their dates and the handover-day field
// through lambdas that capture the fixture, so a test can change dataDokumentu after panel() has
// returned and the next read sees the new date. Two panels built in one test add to the same
// counters, which is why a test sets them back to zero just before the call it measures.
class PanelWartosci : public testy::OknoPol {
protected:
    void SetUp() override {
        OknoPol::SetUp();
        utworz("SRODKI");
        utworz("DOKUMENT");
    }

    // As the document windows wire it: Typ, Tryb and the callbacks before create, the monthly
    // write-off's callback after it.
    PoleWartosciSrodkaTrwalego& panel(const std::string& typ = "OT", int tryb = 0) {
        // Typ and Tryb go in before create because the state create leaves depends on them: with
        // "OT" the accumulated depreciation starts disabled, with "BO" enabled.
        auto* p = new PoleWartosciSrodkaTrwalego(obszar(), Punkt(10, 115), Rozmiar(720, 120));
        p->Typ = typ;
        p->Tryb = tryb;
        p->bDataDokumentu = [this] {
            ++odczytyDatyDokumentu;
            return dataDokumentu;
        };
        p->bDataPrzekazaniaDoUzytkowania = [this] {
            ++odczytyDatyPrzekazania;
            return dataPrzekazania;
        };
        p->bWDniuPrzekazania = [this] {
            ++odczytyWDniu;
            return wDniu;
        };
        p->create();
        // Since this listener is attached after create, zmianyOdpisu can count nothing that
        // happens while the controls are being built.
        p->bZmianaMiesiecznegoOdpisu = [this] { ++zmianyOdpisu; };
        return *p;
    }

    // Values entered in code, as a window fills a new asset before it calls Oblicz.
    static void ustaw(PoleWartosciSrodkaTrwalego& p, int metoda, double wartosc, double umorzenie, double stawka,
                      double wspolczynnik) {
        // UstawDana triggers no recomputation, so the five values can be set in any order and the
        // panel keeps its old results until Oblicz is called. It also writes into a disabled
        // control, which matters for the accumulated depreciation of an "OT".
        p.oRodzajAmortyzacji->UstawDana(metoda);
        p.oWartoscPoczatkowa->UstawDana(wartosc);
        p.oWartoscDotychczasowegoUmozenia->UstawDana(umorzenie);
        p.oStawkaAmortyzacji->UstawDana(stawka);
        p.oWspolczynnik->UstawDana(wspolczynnik);
    }

    // The user replaces the text of a control.
    static void wpisz(const velmor::Kontrolka& k, const char* tekst) { testy::wpisz(k, tekst); }

    // Reads the entries from the Qt combo box itself and not through the panel, so a comparison
    // covers the labels the user sees, their number and their order.
    static Teksty pozycje(const velmor::PoleZwijane& lista) {
        Teksty w;
        auto* combo = qobject_cast<QComboBox*>(testy::widzet(lista));
        for (int i = 0; i < combo->count(); ++i) w.push_back(combo->itemText(i).toStdString());
        return w;
    }
    static double liczba(const velmor::KontrolkaWartosci* k) { return k->PobierzDana().liczba(); }

    // The asset's record, current in the window's work area.
    void naRekordzie(const PolaRekordu& pola) {
        // Opening SRODKI selects its work area, so the record added next is the one that wypelnij,
        // saZmiany and zapiszZmiany work on. A test that prepares other tables does so before this
        // call or selects them again itself.
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / "SRODKI");
        dopisz(pola);
    }

    // Both dates start at 15 May. An "OT" by method 1 or 2 then starts in June, the month after
    // the handover, while a "BO" may start in May or June, counted from its document.
    Data dataDokumentu = Data::z(15, 5, RokBiezacy);
    Data dataPrzekazania = Data::z(15, 5, RokBiezacy);
    // While this is null the start months follow the method and the dates. One test puts a real
    // field here, and the panels ask for it again at each rebuild of an enabled list.
    PoleWDniuPrzekazania* wDniu = nullptr;
    int odczytyDatyDokumentu = 0;
    int odczytyDatyPrzekazania = 0;
    int odczytyWDniu = 0;
    int zmianyOdpisu = 0;
};

TEST_F(PanelWartosci, UkladKontrolekIStanPoCreate) {
    // Positions are measured from the bottom left corner with y growing upwards. A drop-down's
    // height includes its opened list: the method list at y -100 with height 180 has its top at
    // 80, the same as its label row at 60 plus 20.
    struct Wiersz {
        const char* etykieta;  // nullptr: no label of its own
        Punkt miejsceEtykiety;
        velmor::Kontrolka* kontrolka;
        Punkt miejsce;
        Rozmiar rozmiar;
        std::optional<int> temat;
        bool wlaczona;
    };
    // Two types are enough here, because the one difference expected after create is whether the
    // accumulated depreciation can be edited.
    for (const std::string typ : {"OT", "BO"}) {
        SCOPED_TRACE(typ);
        PoleWartosciSrodkaTrwalego& p = panel(typ);
        EXPECT_EQ(p.currentPos(), Punkt(10, 115));
        EXPECT_EQ(p.currentSize(), Rozmiar(720, 120));
        const std::vector<Wiersz> uklad = {
            {"Wartość początkowa", {0, 90}, p.oWartoscPoczatkowa, {130, 90}, {115, 20}, 531, true},
            {"Umorzenie", {270, 90}, p.oWartoscDotychczasowegoUmozenia, {360, 90}, {115, 20}, 532, typ != "OT"},
            {"Wartość inw.", {500, 90}, p.oWartoscInwentarzowa, {590, 90}, {115, 20}, std::nullopt, false},
            {"Rodzaj amortyzacji", {0, 60}, p.oRodzajAmortyzacji, {130, -100}, {115, 180}, 533, true},
            {"Stawka amortyzacji", {270, 60}, p.oStawkaAmortyzacji, {425, 60}, {40, 20}, 534, true},
            {"Współczynnik przeliczeniowy", {500, 60}, p.oWspolczynnik, {665, 60}, {40, 20}, 535, true},
            {nullptr, {}, p.oSezonowosc, {130, 30}, {300, 20}, std::nullopt, true},
            {"Miesięczny odpis", {0, 0}, p.oMiesiecznyOdpis, {130, 0}, {115, 20}, 537, false},
            {"Roczny odpis", {270, 0}, p.oRocznyOdpis, {360, 0}, {115, 20}, 538, false},
        };
        const auto& dzieci = p.childList();
        // One cursor runs through the children in creation order: a row with a label takes two
        // places, the season takes one. The nine rows use 17 places, the last label and list two
        // more, and the size check further down therefore rejects an additional child at the end
        // as well as a swapped pair.
        size_t i = 0;
        for (const Wiersz& w : uklad) {
            SCOPED_TRACE(w.etykieta ? w.etykieta : "sezonowość");
            if (w.etykieta) {
                auto* napis = dynamic_cast<velmor::Napis*>(dzieci.at(i++));
                ASSERT_NE(napis, nullptr);
                EXPECT_EQ(qobject_cast<QLabel*>(testy::widzet(*napis))->text().toStdString(), w.etykieta);
                EXPECT_EQ(napis->currentPos(), w.miejsceEtykiety);
            }
            ASSERT_EQ(dzieci.at(i++), w.kontrolka) << "created in display order";
            EXPECT_EQ(w.kontrolka->status(), 1);
            EXPECT_EQ(w.kontrolka->currentPos(), w.miejsce);
            if (w.kontrolka == p.oStawkaAmortyzacji) {
                // Grown from 40 to its widest rate with the unit, and still clear of the next label.
                EXPECT_GT(w.kontrolka->currentSize().szerokosc, w.rozmiar.szerokosc);
                // The rate field starts at 425 and the next label at 500, so it may grow to less
                // than 75.
                EXPECT_LT(w.miejsce.x + w.kontrolka->currentSize().szerokosc, 500);
                EXPECT_EQ(w.kontrolka->currentSize().wysokosc, w.rozmiar.wysokosc);
            } else {
                EXPECT_EQ(w.kontrolka->currentSize(), w.rozmiar);
            }
            // A control without a help link and a row without a topic both come out as nullopt, so
            // the season and the net value are checked for having no topic.
            EXPECT_EQ(w.kontrolka->helplink ? w.kontrolka->helplink->temat() : std::nullopt, w.temat);
            EXPECT_EQ(w.kontrolka->isEnabled(), w.wlaczona);
        }
        {
            // One label of two lines.
            auto* napis = dynamic_cast<velmor::Napis*>(dzieci.at(i++));
            ASSERT_NE(napis, nullptr);
            EXPECT_EQ(qobject_cast<QLabel*>(testy::widzet(*napis))->text().toStdString(), "Msc rozpoczęcia\namortyzacji");
            EXPECT_EQ(napis->currentPos(), Punkt(500, 0));
        }
        velmor::PoleZwijane& lista = *p.oMiesiacRozpoczeciaAmortyzacji;
        ASSERT_EQ(dzieci.at(i++), &lista);
        EXPECT_EQ(dzieci.size(), i);
        EXPECT_EQ(lista.currentPos(), Punkt(590, -110));
        EXPECT_EQ(lista.currentSize(), Rozmiar(115, 130));
        EXPECT_EQ(lista.helplink->temat(), 539);
        EXPECT_TRUE(lista.isEnabled());
        // The list stays empty after create; its entries come with the first recomputation, with
        // wypelnij or with a direct call of AktualizujMiesiacAmortyzacji.
        EXPECT_EQ(lista.numItems(), 0);

        EXPECT_EQ(p.oWspolczynnik->PobierzDana(), Value(1));
        EXPECT_EQ(p.TypAmortyzacji(), 1);
        EXPECT_EQ(p.oStawkaAmortyzacji->PobierzDana(), Value(0));
        // The unit is a QLabel inside the rate's own widget, so it does not appear among the
        // panel's children counted above.
        const auto napisy = testy::widzet(*p.oStawkaAmortyzacji)->findChildren<QLabel*>();
        ASSERT_EQ(napisy.size(), 1);
        EXPECT_EQ(napisy.front()->text(), "%");
    }
    // The counters cover both panels of the loop. Creating a panel must not ask its window for
    // anything, as the window may not have built the fields behind the callbacks yet.
    EXPECT_EQ(odczytyDatyDokumentu + odczytyDatyPrzekazania + odczytyWDniu, 0);
    EXPECT_EQ(zmianyOdpisu, 0);
}

// The rows below are filled by position, so a new member belongs at the end or has to be added at
// the same place in each row. The first half is entered before Oblicz, the second half is what the
// panel must show afterwards.
struct Obliczenie {
    const char* nazwa;
    std::string typ;
    int metoda;
    double wartosc, umorzenie, stawka, wspolczynnik;
    std::string sezon;  // the season mask, "" not seasonal
    Data dataDokumentu, dataPrzekazania;
    // Decides two things: where the panel keeps the write-off it finds, this is the expected
    // result, and where it replaces it, the listener must be told.
    double odpisPrzed;  // the monthly write-off shown before Oblicz
    // after Oblicz
    int metodaPo;
    double stawkaPo, wspolczynnikPo, miesieczny, roczny;
    bool stawkaWlaczona, odpisWlaczony;
    Teksty miesiace;
    // The key has the form year and month, as "202506". It is left unchecked for method 0, whose
    // start list is empty.
    const char* klucz;  // nullptr: not checked
};

// Makes GoogleTest print the row's name in a failure in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Obliczenie& o) { return os << o.nazwa; }

// Must equal RokBiezacy, because default dates are built from that constant and the expected
// labels and keys are written out for 2025 and 2026.
constexpr int R = 2025;  // the accounting year of the fixture

class PanelOblicz : public PanelWartosci, public ::testing::WithParamInterface<Obliczenie> {};

// Runs one recomputation per row and compares all that the panel shows. Amounts are compared
// exactly, so the panel has to round as the rows do: 10000 at 20% and coefficient 2 gives 333.33 a
// month, and an unrounded 333.333 would fail.
TEST_P(PanelOblicz, OdpisyStawkaIMiesiaceRozpoczecia) {
    const Obliczenie& c = GetParam();
    dataDokumentu = c.dataDokumentu;
    dataPrzekazania = c.dataPrzekazania;
    PoleWartosciSrodkaTrwalego& p = panel(c.typ);
    // An empty mask leaves the season as create set it, which means twelve months of write-offs. A
    // mask with four T spreads the same yearly sum over four: 1200 / 4 = 300.
    if (!c.sezon.empty()) p.oSezonowosc->ustawDana(c.sezon);
    ustaw(p, c.metoda, c.wartosc, c.umorzenie, c.stawka, c.wspolczynnik);
    p.oMiesiecznyOdpis->UstawDana(c.odpisPrzed);
    // Entering the values comes before this reset, so the counts below belong to Oblicz alone.
    zmianyOdpisu = odczytyDatyDokumentu = odczytyDatyPrzekazania = 0;

    EXPECT_EQ(&p.Oblicz(), &p);
    EXPECT_EQ(liczba(p.oWartoscInwentarzowa), c.wartosc - c.umorzenie);
    // The method can change under a "BO" dated in January. Method 2 is weighed there against the
    // straight write-off from the full value: with 10000, accumulated 6000, 20% and 2 it gives
    // 4000 * 40% / 12 = 133.33 against 10000 * 20% / 12 = 166.67, so the panel goes over to method
    // 1 and sets the coefficient to 1. A tie, as with accumulated 5000, switches too.
    EXPECT_EQ(p.TypAmortyzacji(), c.metodaPo);
    EXPECT_EQ(liczba(p.oStawkaAmortyzacji), c.stawkaPo);
    EXPECT_EQ(liczba(p.oWspolczynnik), c.wspolczynnikPo);
    // Method 1 starts from the whole initial value, so the 3000 already written off in BOLiniowa
    // changes nothing. Method 2 starts from the net value: (10000 - 2000) * 40% / 12 = 266.67.
    // Method 3 takes the whole value at once.
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), c.miesieczny);
    // The yearly sum is the rounded monthly amount times the number of months, so 333.33 * 12
    // gives 3999.96 and not 4000. For the one-off method it equals the single write-off.
    EXPECT_EQ(liczba(p.oRocznyOdpis), c.roczny);
    EXPECT_EQ(p.oStawkaAmortyzacji->isEnabled(), c.stawkaWlaczona);
    EXPECT_EQ(p.oWspolczynnik->isEnabled(), c.stawkaWlaczona);
    // The monthly amount opens for typing in a single case among the rows: a "BO" by method 2
    // whose document is dated outside January. The panel then keeps the amount it finds, here
    // 123.45, and derives only the yearly 1481.40 from it.
    EXPECT_EQ(p.oMiesiecznyOdpis->isEnabled(), c.odpisWlaczony);
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), c.miesiace);
    // BOStyczenStawkaZero covers the quiet side: with rate 0 the stored 50 stays, so nobody is
    // told. In Brak the amount falls from 20 to 0, which is a change and is reported.
    EXPECT_EQ(zmianyOdpisu, c.miesieczny != c.odpisPrzed ? 1 : 0) << "told once, and only of a change";
    // The document's date matters to a "BO" alone; for the other types the start month comes from
    // the handover date.
    if (c.typ != "BO") {
        EXPECT_EQ(odczytyDatyDokumentu, 0);
    }
    if (c.metoda == 0) {
        EXPECT_EQ(odczytyDatyPrzekazania, 0);
    }
    if (c.klucz) {
        // Asked for after the read counters have been compared, because the key is worked out from
        // the dates anew and may read them itself.
        EXPECT_EQ(p.miesiacAmortyzacji(), c.klucz);
    }

    // Nothing left to change: the next recomputation tells nobody.
    const int zmiany = zmianyOdpisu;
    // A second pass starts from what the first one left. In BOStyczenLiniowaWygrywa that is method
    // 1 with coefficient 1, which must again give 166.67, or the amount would drift with each
    // recomputation.
    p.Oblicz();
    EXPECT_EQ(zmianyOdpisu, zmiany);
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), c.miesieczny);
}

// The months are chosen for the branches they reach: January lets a "BO" by method 2 be
// calculated, March leaves its write-off to the user, and December pushes the following month into
// the next year.
const Data Maj = Data::z(15, 5, R);
const Data Styczen = Data::z(31, 1, R);
const Data Marzec = Data::z(15, 3, R);
const Data Grudzien = Data::z(10, 12, R);

// The rows also fix the start lists. An "OT" by method 1 or 2 has one entry, the month after the
// handover, so a December handover gives January 2026. The one-off method offers the handover
// month and the next. A "BO" offers the document's month and the next, whatever its handover date.
// The one-off method also forces the rate to 100 and the coefficient to 1, and method 0 clears
// both.
INSTANTIATE_TEST_SUITE_P(
    PanelWartosci, PanelOblicz,
    ::testing::Values(
        Obliczenie{"Liniowa", "OT", 1, 12000, 0, 10, 1, "", Maj, Maj, 0, 1, 10, 1, 100, 1200, true, false, {"Czerwiec 2025"}, "202506"},
        Obliczenie{"LiniowaSezonowa", "OT", 1, 12000, 0, 10, 1, "NNNNNTTTTNNN", Maj, Maj, 0, 1, 10, 1, 300, 1200, true, false,
                   {"Czerwiec 2025"}, "202506"},
        Obliczenie{"LiniowaZakonczonaWGrudniu", "OT", 1, 12000, 0, 10, 1, "", Maj, Grudzien, 0, 1, 10, 1, 100, 1200, true, false,
                   {"Styczeń 2026"}, "202601"},
        Obliczenie{"Degresywna", "OT", 2, 10000, 0, 20, 2, "", Maj, Maj, 0, 2, 20, 2, 333.33, 3999.96, true, false,
                   {"Czerwiec 2025"}, "202506"},
        Obliczenie{"DegresywnaOdWartosciNetto", "MT", 2, 10000, 2000, 20, 2, "", Maj, Maj, 0, 2, 20, 2, 266.67, 3200.04, true,
                   false, {"Czerwiec 2025"}, "202506"},
        Obliczenie{"BOStyczenLiniowaWygrywa", "BO", 2, 10000, 6000, 20, 2, "", Styczen, Maj, 0, 1, 20, 1, 166.67, 2000.04, true,
                   false, {"Styczeń 2025", "Luty 2025"}, "202501"},
        Obliczenie{"BOStyczenDegresywnaWygrywa", "BO", 2, 10000, 2000, 20, 2, "", Styczen, Maj, 0, 2, 20, 2, 266.67, 3200.04, true,
                   false, {"Styczeń 2025", "Luty 2025"}, "202501"},
        Obliczenie{"BOStyczenRownaKwotaPrzelacza", "BO", 2, 10000, 5000, 20, 2, "", Styczen, Maj, 0, 1, 20, 1, 166.67, 2000.04,
                   true, false, {"Styczeń 2025", "Luty 2025"}, "202501"},
        Obliczenie{"BOStyczenStawkaZero", "BO", 2, 10000, 2000, 0, 2, "", Styczen, Maj, 50, 2, 0, 2, 50, 600, true, false,
                   {"Styczeń 2025", "Luty 2025"}, "202501"},
        Obliczenie{"BOMarzecOdpisDoWpisania", "BO", 2, 10000, 2000, 20, 2, "", Marzec, Maj, 123.45, 2, 20, 2, 123.45, 1481.4,
                   true, true, {"Marzec 2025", "Kwiecień 2025"}, "202503"},
        Obliczenie{"BOLiniowa", "BO", 1, 12000, 3000, 10, 1, "", Grudzien, Maj, 0, 1, 10, 1, 100, 1200, true, false,
                   {"Grudzień 2025", "Styczeń 2026"}, "202512"},
        Obliczenie{"Jednorazowa", "OT", 3, 5000, 0, 10, 2, "", Maj, Maj, 0, 3, 100, 1, 5000, 5000, false, false,
                   {"Maj 2025", "Czerwiec 2025"}, "202505"},
        Obliczenie{"Brak", "OT", 0, 5000, 0, 10, 1, "", Maj, Maj, 20, 0, 0, 0, 0, 0, false, false, {}, nullptr}),
    [](const ::testing::TestParamInfo<Obliczenie>& i) { return std::string(i.param.nazwa); });

// Follows one panel through a chain of entries, so each expected amount rests on the values left
// by the steps before it. The point is the contrast between typing, which recomputes, and
// UstawDana, which does not.
TEST_F(PanelWartosci, ZmianyUzytkownikaPrzeliczajaAWartosciZKoduNie) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    wpisz(*p.oWartoscPoczatkowa, "12000");
    wpisz(*p.oStawkaAmortyzacji, "10");
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 100);
    EXPECT_EQ(liczba(p.oRocznyOdpis), 1200);
    EXPECT_EQ(liczba(p.oWartoscInwentarzowa), 12000);
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Czerwiec 2025"});
    const int poStawce = zmianyOdpisu;
    // Only a lower bound, so the test does not depend on how often a single entry makes the panel
    // recompute.
    EXPECT_GE(poStawce, 1);

    // The coefficient counts under method 1 as well: 12000 * 10% * 2 / 12 = 200.
    wpisz(*p.oWspolczynnik, "2");
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 200);

    // Jednorazowa, then back to Degresywna.
    QTest::keyClick(testy::fokus(*p.oRodzajAmortyzacji), Qt::Key_Down);
    // The first key press selects method 2 and this one method 3, which overwrites the rate and
    // the coefficient. The old 10 and 2 do not come back when the user returns to method 2.
    QTest::keyClick(testy::fokus(*p.oRodzajAmortyzacji), Qt::Key_Down);
    EXPECT_EQ(p.TypAmortyzacji(), 3);
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 12000);
    EXPECT_FALSE(p.oStawkaAmortyzacji->isEnabled());
    QTest::keyClick(testy::fokus(*p.oRodzajAmortyzacji), Qt::Key_Up);
    EXPECT_EQ(p.TypAmortyzacji(), 2);
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 1000) << "rate 100 and coefficient 1 as the one-off method left them";
    EXPECT_TRUE(p.oStawkaAmortyzacji->isEnabled());

    // The season: ticking chooses every month, then the user keeps four.
    kliknij(*p.oSezonowosc->oSezon);
    // All twelve months are chosen at this point, so the amount is the same as without a season.
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 1000);
    // The yearly 12000 is now divided by four months: 3000 a month, and 3000 * 4 is 12000 again.
    wybierzMiesiace(*p.oSezonowosc->oMiesiace, "TTTT");
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 3000);
    EXPECT_EQ(liczba(p.oRocznyOdpis), 12000);

    // Values set in code recompute nothing and tell nobody.
    const int zmiany = zmianyOdpisu;
    p.oWartoscPoczatkowa->UstawDana(600.0);
    p.oStawkaAmortyzacji->UstawDana(50.0);
    // The panel's own setter behaves like UstawDana on the control: the value is stored and the
    // results stay as they were.
    p.wartoscPoczatkowa(700.0);
    EXPECT_EQ(p.wartoscPoczatkowa(), 700);
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 3000);
    EXPECT_EQ(liczba(p.oWartoscInwentarzowa), 12000);
    EXPECT_EQ(zmianyOdpisu, zmiany);

    // Without a listener the panel still recomputes.
    p.bZmianaMiesiecznegoOdpisu = nullptr;
    // Method 2 with nothing written off, coefficient 1 and four months: 4000 * 50% / 4 = 500. The
    // panel must test the callback before calling it, as an empty std::function throws when
    // called.
    wpisz(*p.oWartoscPoczatkowa, "4000");
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 500) << "with the rate 50 set in code";
}

// Typing the write-off itself is the exception among the fields: it starts no recomputation and
// does not call the listener. The yearly amount stays at the 0 of the first Oblicz until the
// second one sets 250 * 12 = 3000.
TEST_F(PanelWartosci, BOPozaStyczniemOdpisWpisanyNiczegoNiePrzelicza) {
    dataDokumentu = Data::z(15, 3, R);
    PoleWartosciSrodkaTrwalego& p = panel("BO");
    ustaw(p, 2, 10000, 2000, 20, 2);
    p.Oblicz();
    ASSERT_TRUE(p.oMiesiecznyOdpis->isEnabled());
    wpisz(*p.oMiesiecznyOdpis, "250");
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 250);
    EXPECT_EQ(liczba(p.oRocznyOdpis), 0) << "the yearly write-off waits for the next Oblicz";
    EXPECT_EQ(zmianyOdpisu, 0);
    p.Oblicz();
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 250);
    EXPECT_EQ(liczba(p.oRocznyOdpis), 3000);
}

// With Tryb 0 the same values would make Oblicz enable the rate, the coefficient and, for this
// March "BO", the monthly write-off. In modes 1 and 2 the window decides what can be edited, so
// Oblicz must leave the disabled controls alone under method 2 and method 1 alike.
TEST_F(PanelWartosci, KartaNieWlaczaStawkiIOdpisu) {
    dataDokumentu = Data::z(15, 3, R);
    for (const int tryb : {1, 2}) {
        PoleWartosciSrodkaTrwalego& p = panel("BO", tryb);
        p.disable();
        ustaw(p, 2, 10000, 2000, 20, 2);
        p.Oblicz();
        EXPECT_FALSE(p.oStawkaAmortyzacji->isEnabled()) << tryb;
        EXPECT_FALSE(p.oMiesiecznyOdpis->isEnabled()) << tryb;
        p.oRodzajAmortyzacji->UstawDana(1);
        p.Oblicz();
        EXPECT_FALSE(p.oWspolczynnik->isEnabled()) << tryb;
    }
}

TEST_F(PanelWartosci, MiesiacPodpisuJeTrzynastyToStyczenNastepnegoRoku) {
    // Month 13 is what a December date plus one month produces, so the label has to carry into the
    // next year. Zero and negative months give an empty label, and the year is printed as it
    // comes, even 0.
    const std::vector<std::tuple<int, int, std::string>> przypadki = {
        {0, R, ""}, {-1, R, ""}, {1, R, "Styczeń 2025"}, {12, R, "Grudzień 2025"}, {13, R, "Styczeń 2026"}, {3, 0, "Marzec 0"}};
    for (const auto& [m, r, tekst] : przypadki) EXPECT_EQ(PoleWartosciSrodkaTrwalego::Miesiac(m, r), tekst) << m << " " << r;
}

// The option changes the label in the list but not the key that gets stored, so the two are
// checked separately. Code that needs the month for the record has to ask miesiacAmortyzacji and
// not read the label.
TEST_F(PanelWartosci, OpcjaWDniuPrzekazaniaDajeStyczenNastepnegoRoku) {
    wDniu = new PoleWDniuPrzekazania(obszar(), Punkt(10, 0), Rozmiar(720, 20));
    wDniu->create();
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    ustaw(p, 1, 12000, 0, 10, 1);
    p.Oblicz();
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Czerwiec 2025"});

    // The field already existed during the first Oblicz and the list still said June; it is the
    // option set here that brings January of the next year.
    wDniu->ustawDana(false, false, true, 100.0);
    EXPECT_EQ(&p.AktualizujMiesiacAmortyzacji(), &p);
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Styczeń 2026"});
    EXPECT_EQ(p.miesiacAmortyzacji(), "202506") << "the key still follows the method";

    p.oRodzajAmortyzacji->UstawDana(3);
    p.Oblicz();
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Styczeń 2026"});
    // For the one-off method the first position means the handover month itself, hence May in the
    // key although the list shows January.
    EXPECT_EQ(p.miesiacAmortyzacji(), "202505");

    // Even a "BO" and method 0 take the option's January.
    PoleWartosciSrodkaTrwalego& bo = panel("BO");
    // Without the option this list would be empty for method 0; with it, neither the type nor the
    // method is considered.
    bo.oRodzajAmortyzacji->UstawDana(0);
    bo.AktualizujMiesiacAmortyzacji();
    EXPECT_EQ(pozycje(*bo.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Styczeń 2026"});
}

// Rebuilding the list must not lose the user's choice as long as the new list still has it. The
// rate and coefficient of 0 do no harm here, as method 3 sets its own.
TEST_F(PanelWartosci, WybranaPozycjaPrzetrwaPrzebudowe) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    ustaw(p, 3, 5000, 0, 0, 0);
    p.Oblicz();
    velmor::PoleZwijane& lista = *p.oMiesiacRozpoczeciaAmortyzacji;
    lista.UstawDana(2);
    EXPECT_EQ(p.miesiacAmortyzacji(), "202506");
    // Typing a value recomputes and so rebuilds the list; the second entry, June, has to stay
    // chosen.
    wpisz(*p.oWartoscPoczatkowa, "6000");
    EXPECT_EQ(lista.PobierzDana(), Value(2));
    EXPECT_EQ(lista.pobierzZawartosc(), "Czerwiec 2025");

    p.oRodzajAmortyzacji->UstawDana(1);
    p.Oblicz();
    // Method 1 leaves a single entry, so position 2 no longer exists and the choice falls back to
    // the first. It is not remembered either: going back to method 3 stays at position 1.
    EXPECT_EQ(lista.PobierzDana(), Value(1));
    p.oRodzajAmortyzacji->UstawDana(3);
    p.Oblicz();
    EXPECT_EQ(lista.PobierzDana(), Value(1));

    // "BO": position 2 is the month after the document's.
    dataDokumentu = Data::z(20, 12, R);
    PoleWartosciSrodkaTrwalego& bo = panel("BO");
    bo.Oblicz();
    bo.oMiesiacRozpoczeciaAmortyzacji->UstawDana(2);
    EXPECT_EQ(bo.miesiacAmortyzacji(), "202601");
}

// A disabled list keeps its entries and asks for no dates. The document is moved to August to show
// it: an update that did run would replace May and June with August and September.
TEST_F(PanelWartosci, WylaczonaListaNiczegoNieOdczytuje) {
    PoleWartosciSrodkaTrwalego& p = panel("BO");
    p.Oblicz();
    ASSERT_EQ(p.oMiesiacRozpoczeciaAmortyzacji->numItems(), 2);
    p.oMiesiacRozpoczeciaAmortyzacji->disable();
    // Cleared here because the Oblicz above has read the dates while filling the list.
    odczytyDatyDokumentu = odczytyDatyPrzekazania = odczytyWDniu = 0;
    dataDokumentu = Data::z(1, 8, R);
    p.AktualizujMiesiacAmortyzacji();
    EXPECT_EQ(odczytyDatyDokumentu + odczytyDatyPrzekazania + odczytyWDniu, 0);
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), (Teksty{"Maj 2025", "Czerwiec 2025"}));
}

// The first Oblicz raises the write-off from 0 to 1200 * 10% / 12 = 10 and tells the listener. The
// accumulated 100 then lowers the net value only, since method 1 counts from the full value, and
// so it causes no second call. Doubling the rate does.
TEST_F(PanelWartosci, UstawMiesiecznyOdpisTylkoPrzyZmianie) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    ustaw(p, 1, 1200, 0, 10, 1);
    p.Oblicz();
    EXPECT_EQ(zmianyOdpisu, 1);
    p.oWartoscDotychczasowegoUmozenia->UstawDana(100.0);
    p.oSezonowosc->ustawDana(false);
    p.Oblicz();
    EXPECT_EQ(zmianyOdpisu, 1);
    EXPECT_EQ(liczba(p.oWartoscInwentarzowa), 1100);
    p.oStawkaAmortyzacji->UstawDana(20.0);
    p.Oblicz();
    EXPECT_EQ(zmianyOdpisu, 2);
}

// Calls the step for a changed method on its own, without Oblicz. Methods 0 and 3 overwrite the
// rate and the coefficient and disable them; methods 1 and 2 keep the entered values and enable
// both. For this "OT", method 2 also clears the monthly write-off, while the others leave the 50.
TEST_F(PanelWartosci, AktualizujRodzajAmortyzacjiPoPrzelaczeniu) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    struct Przypadek {
        int metoda;
        bool wlaczone;
        double stawka, wspolczynnik, odpis;
    };
    for (const Przypadek& c : std::vector<Przypadek>{{0, false, 0, 0, 50}, {3, false, 100, 1, 50}, {1, true, 10, 2, 50}, {2, true, 10, 2, 0}}) {
        ustaw(p, c.metoda, 1200, 0, 10, 2);
        p.oMiesiecznyOdpis->UstawDana(50.0);
        // Disabled before each case, so methods 1 and 2 have to enable the rate actively and
        // cannot pass on the state create left.
        p.oStawkaAmortyzacji->disable();
        EXPECT_EQ(&p.AktualizujRodzajAmortyzacji(), &p);
        SCOPED_TRACE(c.metoda);
        EXPECT_EQ(p.oStawkaAmortyzacji->isEnabled(), c.wlaczone);
        EXPECT_EQ(p.oWspolczynnik->isEnabled(), c.wlaczone);
        EXPECT_EQ(liczba(p.oStawkaAmortyzacji), c.stawka);
        EXPECT_EQ(liczba(p.oWspolczynnik), c.wspolczynnik);
        EXPECT_EQ(liczba(p.oMiesiecznyOdpis), c.odpis);
    }
    EXPECT_EQ(liczba(p.oRocznyOdpis), 0);
}

// An opening-balance asset: its base is the whole initial value, the accumulated depreciation is kept apart.
const PolaRekordu Maszyna = {{"NR_INWEN", "ST/7"},     {"WART_POCZ", 12000.0}, {"UMORZENIE", 2000.0}, {"WART_INWEN", 12000.0},
                             {"AMORTYZ", 1},           {"ST_AMORT", 10.0},     {"WSKAZNIK", 1.0},     {"MIES_OA", 55.55},
                             {"MIES_NAMOR", "202506"}, {"SEZON", "NNNNNTTTTNNN"}, {"SEZON_M", true}};

// The stored write-off of 55.55 is deliberately not what the values give, which would be 12000 *
// 10% / 4 = 300, so a hidden recomputation would show. The yearly amount is derived from the
// stored one: 55.55 * 4 months = 222.20. The net value is worked out as 12000 - 2000, although
// WART_INWEN holds 12000.
TEST_F(PanelWartosci, WypelnijZRekorduBezPrzeliczenia) {
    naRekordzie(Maszyna);
    PoleWartosciSrodkaTrwalego& p = panel("BO");
    dataDokumentu = Data::z(2, 6, R);
    p.wypelnij();
    EXPECT_EQ(liczba(p.oWartoscPoczatkowa), 12000);
    EXPECT_TRUE(p.oWartoscPoczatkowa->isEnabled());
    EXPECT_EQ(liczba(p.oWartoscDotychczasowegoUmozenia), 2000);
    EXPECT_EQ(liczba(p.oWartoscInwentarzowa), 10000);
    EXPECT_EQ(p.TypAmortyzacji(), 1);
    EXPECT_EQ(liczba(p.oStawkaAmortyzacji), 10);
    EXPECT_EQ(liczba(p.oWspolczynnik), 1);
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 55.55) << "the stored write-off, not recomputed";
    EXPECT_EQ(liczba(p.oRocznyOdpis), 222.2);
    EXPECT_EQ(p.oSezonowosc->liczbaMiesiecy(), 4);
    // After filling, the list has the stored month as its single entry, where a recomputation
    // would offer June and July for this document.
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Czerwiec 2025"});
    EXPECT_EQ(p.oMiesiacRozpoczeciaAmortyzacji->PobierzDana(), Value(1));
    EXPECT_EQ(zmianyOdpisu, 0);
    EXPECT_FALSE(p.saZmiany());
}

// A "BO" stored to start in the month after its document: filled, it shows that month; a change of a value
// rebuilds the list with that month still chosen; a document date that no longer allows it gives way.
TEST_F(PanelWartosci, ZapisanyMiesiacRozpoczeciaZostajeDopokiDatyGoDopuszczaja) {
    // A copy, as Maszyna is shared by the other tests; just the start month is moved to July.
    PolaRekordu rekord = Maszyna;
    for (auto& [pole, wartosc] : rekord)
        if (pole == "MIES_NAMOR") wartosc = Value("202507");
    naRekordzie(rekord);
    dataDokumentu = Data::z(2, 6, R);
    PoleWartosciSrodkaTrwalego& p = panel("BO");
    p.wypelnij();
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), Teksty{"Lipiec 2025"});
    EXPECT_EQ(p.miesiacAmortyzacji(), "202507");
    EXPECT_FALSE(p.saZmiany());

    // After filling, July is at position 1. The rebuilt list has June there, so the choice has to
    // be carried over by month and not by position.
    wpisz(*p.oWartoscPoczatkowa, "13000");
    EXPECT_EQ(pozycje(*p.oMiesiacRozpoczeciaAmortyzacji), (Teksty{"Czerwiec 2025", "Lipiec 2025"}));
    EXPECT_EQ(p.oMiesiacRozpoczeciaAmortyzacji->pobierzZawartosc(), "Lipiec 2025");
    EXPECT_EQ(p.miesiacAmortyzacji(), "202507");

    p.wypelnij();
    dataDokumentu = Data::z(2, 8, R);
    // The refill above took back the typed 13000, so the start month is the one difference left.
    // July is outside the new range, and the first allowed month takes its place in the key and in
    // the comparison, without the list being rebuilt first.
    EXPECT_EQ(p.miesiacAmortyzacji(), "202508") << "August and September are what the date allows now";
    EXPECT_TRUE(p.saZmiany());
}

// The initial value shown is the stored one plus the later documents of the asset: 12000 + 500 -
// 200 = 12300. It serves the calculation but must not get back into the record, or the same
// documents would be added again at the next filling.
TEST_F(PanelWartosci, KartaPokazujePelnaWartoscPoczatkowaIJejNieZapisuje) {
    dopiszDo("DOKUMENT", {{"NR_INWEN", "ST/7"}, {"DOKUMENT", "MT"}, {"WARTOSC", 500.0}, {"DATA_DOK", Data::z(3, 3, R)}});
    dopiszDo("DOKUMENT", {{"NR_INWEN", "ST/7"}, {"DOKUMENT", "PK"}, {"ZM_WINWEN", -200.0}, {"DATA_DOK", Data::z(4, 4, R)}});
    naRekordzie(Maszyna);
    // The card edit window: everything off, then the container, the rate, the coefficient and the season.
    PoleWartosciSrodkaTrwalego& p = panel("OT", 1);
    p.disable();
    // Called on the base class on purpose: it enables the container alone, while the panel's own
    // enable would switch on its fields as well, including the initial value and the start month
    // list.
    p.velmor::XbpStaticScalable::enable();
    p.oWspolczynnik->enable();
    p.oStawkaAmortyzacji->enable();
    p.oSezonowosc->enable();
    p.wypelnij();
    p.Oblicz();
    EXPECT_EQ(liczba(p.oWartoscPoczatkowa), 12300);
    EXPECT_FALSE(p.oWartoscPoczatkowa->isEnabled());
    EXPECT_EQ(liczba(p.oWartoscInwentarzowa), 10300);
    // Calculated from the full value shown: 12300 * 10% / 4 months.
    EXPECT_EQ(liczba(p.oMiesiecznyOdpis), 307.5);
    EXPECT_TRUE(p.oStawkaAmortyzacji->isEnabled());
    EXPECT_EQ(odczytyWDniu, 0) << "the disabled start-month list is left alone";
    EXPECT_TRUE(p.saZmiany()) << "the monthly write-off was recomputed";

    // The card keeps the stored start month, whatever acceptance and method would give now.
    dataPrzekazania = Data::z(10, 12, R);
    // By method and handover date an "OT" would now start in January 2026.
    EXPECT_EQ(p.miesiacAmortyzacji(), "202506");
    // The record has to be locked while zapiszZmiany writes into it.
    ASSERT_TRUE(trisko::RecLock());
    p.zapiszZmiany();
    trisko::RecUnlock();
    // The value and the accumulated depreciation are disabled, so they are not written, and the
    // base in WART_INWEN stays as well.
    EXPECT_EQ(trisko::FieldGet("WART_POCZ"), Value(12000.0));
    EXPECT_EQ(trisko::FieldGet("UMORZENIE"), Value(2000.0));
    EXPECT_EQ(trisko::FieldGet("WART_INWEN"), Value(12000.0));
    EXPECT_EQ(trisko::FieldGet("MIES_OA"), Value(307.5));
    EXPECT_EQ(trisko::FieldGet("MIES_NAMOR"), Value("202506"));
    // The panel still shows 12300 against a stored 12000. A disabled initial value is left out of
    // the comparison, otherwise the card would report changes for good.
    EXPECT_FALSE(p.saZmiany());
}

struct Roznica {
    const char* nazwa;
    // Gets the document date by reference, so a row can change the date after filling instead of a
    // control. Rows that change the record itself use neither argument.
    std::function<void(PoleWartosciSrodkaTrwalego&, Data&)> zmien;
    bool zmiany;
};

std::ostream& operator<<(std::ostream& os, const Roznica& r) { return os << r.nazwa; }

class PanelSaZmiany : public PanelWartosci, public ::testing::WithParamInterface<Roznica> {};

TEST_P(PanelSaZmiany, KazdaPokazanaWartoscPorownana) {
    naRekordzie(Maszyna);
    dataDokumentu = Data::z(2, 6, R);
    // The type is taken from the row's name: one that begins with O runs as "OT", the rest as
    // "BO". Keep this in mind when naming a new row.
    PoleWartosciSrodkaTrwalego& p = panel(GetParam().nazwa[0] == 'O' ? "OT" : "BO");
    p.wypelnij();
    // Confirms that nothing differs yet, so the result below is due to the row's single change.
    // The stored June start suits both types here: "BO" by its June document, "OT" by its May
    // handover.
    ASSERT_FALSE(p.saZmiany());
    GetParam().zmien(p, dataDokumentu);
    EXPECT_EQ(p.saZmiany(), GetParam().zmiany);
}

// Each row changes one thing after filling. Where false is expected, the value is either disabled,
// as the accumulated depreciation of an "OT", or only derived for display, as the net and yearly
// amounts.
INSTANTIATE_TEST_SUITE_P(
    PanelWartosci, PanelSaZmiany,
    ::testing::Values(
        Roznica{"Wartosc", [](auto& p, Data&) { p.oWartoscPoczatkowa->UstawDana(1.0); }, true},
        // Only the initial value differs from the record, and it is not editable.
        Roznica{"WartoscWylaczona",
                [](auto& p, Data&) {
                    p.oWartoscPoczatkowa->UstawDana(1.0);
                    p.oWartoscPoczatkowa->disable();
                    trisko::RecLock();
                    // The base in the record is compared with the initial value even while that
                    // field is disabled, so it is brought to the same 1.0. What remains is the
                    // difference in WART_POCZ, which must not count.
                    trisko::FieldPut("WART_INWEN", 1.0);
                    trisko::RecUnlock();
                },
                false},
        Roznica{"Umorzenie", [](auto& p, Data&) { p.oWartoscDotychczasowegoUmozenia->UstawDana(1.0); }, true},
        Roznica{"OTUmorzenieWylaczone", [](auto& p, Data&) { p.oWartoscDotychczasowegoUmozenia->UstawDana(1.0); }, false},
        Roznica{"Metoda", [](auto& p, Data&) { p.oRodzajAmortyzacji->UstawDana(2); }, true},
        Roznica{"Stawka", [](auto& p, Data&) { p.oStawkaAmortyzacji->UstawDana(10.5); }, true},
        Roznica{"Wspolczynnik", [](auto& p, Data&) { p.oWspolczynnik->UstawDana(1.5); }, true},
        // The net value is only shown; the base stored is compared with the initial value.
        Roznica{"NettoPokazywane", [](auto& p, Data&) { p.oWartoscInwentarzowa->UstawDana(9999.0); }, false},
        Roznica{"PodstawaInnaNizWartosc",
                [](auto&, Data&) {
                    trisko::RecLock();
                    trisko::FieldPut("WART_INWEN", 10000.0);
                    trisko::RecUnlock();
                },
                true},
        Roznica{"MiesiecznyOdpis", [](auto& p, Data&) { p.oMiesiecznyOdpis->UstawDana(55.56); }, true},
        Roznica{"MiesiacRozpoczecia", [](auto&, Data& d) { d = Data::z(2, 7, R); }, true},
        Roznica{"MaskaSezonu", [](auto& p, Data&) { p.oSezonowosc->oMiesiace->UstawDana("NNNNNTTTNNNN"); }, true},
        Roznica{"ZnacznikSezonu", [](auto& p, Data&) { p.oSezonowosc->ustawDana(false); }, true},
        Roznica{"RocznyNiePorownywany", [](auto& p, Data&) { p.oRocznyOdpis->UstawDana(1.0); }, false}),
    [](const ::testing::TestParamInfo<Roznica>& i) { return std::string(i.param.nazwa); });

TEST_F(PanelWartosci, PustaMaskaTozsamaZMaskaBezMiesiecy) {
    // SEZON is not given, so the field is blank, while the panel returns twelve N for it. A plain
    // text comparison would report a change on each untouched asset without a season.
    naRekordzie({{"AMORTYZ", 0}, {"MIES_NAMOR", "202501"}});
    dataDokumentu = Data::z(1, 1, R);
    PoleWartosciSrodkaTrwalego& p = panel("BO");
    p.wypelnij();
    EXPECT_EQ(p.oSezonowosc->pobierzDana("C"), Value("NNNNNNNNNNNN"));
    EXPECT_FALSE(p.saZmiany()) << "a blank SEZON chooses no month, as the unticked field does";
}

// Writes a new asset first and then the same values into a document record. The amounts follow
// from the entries: 2400 * 10% / 2 chosen months = 120, the accumulated 400 does not lower the
// base, and position 2 of a March "BO" is April.
TEST_F(PanelWartosci, ZapisNowegoSrodkaIDokumentu) {
    trisko::OtworzZbior(katalogRoku(RokBiezacy) / "SRODKI");
    trisko::RecAppend();
    PoleWartosciSrodkaTrwalego& p = panel("BO");
    dataDokumentu = Data::z(15, 3, R);
    p.oSezonowosc->ustawDana("TTNNNNNNNNNN");
    ustaw(p, 1, 2400, 400, 10, 1);
    p.Oblicz();
    p.oMiesiacRozpoczeciaAmortyzacji->UstawDana(2);
    EXPECT_TRUE(p.saZmiany());
    p.zapiszZmiany();
    trisko::RecUnlock();
    const std::vector<std::pair<const char*, Value>> oczekiwane = {
        {"WART_POCZ", 2400.0}, {"UMORZENIE", 400.0}, {"WART_INWEN", 2400.0},      {"AMORTYZ", 1},
        {"ST_AMORT", 10.0},    {"WSKAZNIK", 1.0},    {"MIES_OA", 120.0},          {"MIES_NAMOR", "202504"},
        {"SEZON", "TTNNNNNNNNNN"}, {"SEZON_M", true}};
    for (const auto& [pole, wartosc] : oczekiwane) EXPECT_EQ(trisko::FieldGet(pole), wartosc) << pole;
    EXPECT_FALSE(p.saZmiany());

    // The area number is kept to check that writing to the document leaves DOKUMENT selected, as
    // the caller goes on with that record.
    const int dokumenty = trisko::OtworzZbior("DOKUMENT");
    trisko::RecAppend();
    trisko::FieldPut("DOKUMENT", "BO");
    // Unlike zapiszZmiany, writing to the document does not skip disabled fields, so a locked
    // panel still hands over its values.
    p.disable();
    EXPECT_EQ(&p.zapiszZmianyDoDokumentu(), &p);
    EXPECT_EQ(trisko::Select(), dokumenty);
    trisko::RecUnlock();
    EXPECT_EQ(trisko::FieldGet("WART_POCZ"), Value(2400.0));
    EXPECT_EQ(trisko::FieldGet("UMORZENIE"), Value(400.0));
    EXPECT_EQ(trisko::FieldGet("WART_INWEN"), Value(2400.0));
    EXPECT_EQ(trisko::FieldGet("DOKUMENT"), Value("BO"));
}

// A later document of the asset keeps the net value shown; only the asset's own "OT" or "BO" its base.
TEST_F(PanelWartosci, DokumentInnyNizPrzyjecieZapisujeWartoscNetto) {
    naRekordzie(Maszyna);
    PoleWartosciSrodkaTrwalego& p = panel("PK");
    p.wypelnij();
    trisko::OtworzZbior("DOKUMENT");
    trisko::RecAppend();
    p.zapiszZmianyDoDokumentu();
    trisko::RecUnlock();
    EXPECT_EQ(trisko::FieldGet("WART_POCZ"), Value(12000.0));
    EXPECT_EQ(trisko::FieldGet("UMORZENIE"), Value(2000.0));
    EXPECT_EQ(trisko::FieldGet("WART_INWEN"), Value(10000.0));
}

TEST_F(PanelWartosci, ZapisPominieWylaczoneWartosciINettoPozaPrzyjeciem) {
    naRekordzie(Maszyna);
    PoleWartosciSrodkaTrwalego& p = panel("MT");
    // The values 1, 2 and 3 differ from each other and from the record, so a wrong write would
    // show which field it came from. For an "MT" the asset's WART_INWEN has to stay untouched too.
    ustaw(p, 1, 1.0, 2.0, 10, 1);
    p.oWartoscPoczatkowa->disable();
    p.oWartoscDotychczasowegoUmozenia->disable();
    p.oWartoscInwentarzowa->UstawDana(3.0);
    ASSERT_TRUE(trisko::RecLock());
    p.zapiszZmiany();
    trisko::RecUnlock();
    EXPECT_EQ(trisko::FieldGet("WART_POCZ"), Value(12000.0));
    EXPECT_EQ(trisko::FieldGet("UMORZENIE"), Value(2000.0));
    EXPECT_EQ(trisko::FieldGet("WART_INWEN"), Value(12000.0));
}

enum class Fokus { Bez, Wartosc, Umorzenie, Stawka, Wspolczynnik };

struct Walidacja {
    const char* nazwa;
    std::string typ;
    int metoda;
    double wartosc, umorzenie, stawka, wspolczynnik, odpis;
    // Its length is also the expected number of questions, so an additional question or a missing
    // one fails the row.
    std::vector<bool> odpowiedzi;  // the user's answers, in the order the questions come
    bool wynik;
    const char* blad;  // nullptr: none
    Fokus fokus;
};

std::ostream& operator<<(std::ostream& os, const Walidacja& w) { return os << w.nazwa; }

// Compared word for word with the message shown, so a change of wording in the panel has to be
// made here too.
const char* const BladBO =
    "Wartość początkowa wprowadzanego Środka Trwałego nie może być mniejsza od wartości dotychczasowego umorzenia";
const char* const BladStawki = "Pole stawki amortyzacyjnej nie może być większe niż 100%";
const char* const BladUmorzenia = "Dotychczasowa amortyzacja nie może być większa niż wartość początkowa środka trwałego";
const char* const BladWspolczynnika = "Pole współczynnika przeliczeniowego nie zostało prawidłowo wypełnione";
const char* const PytanieWartosci =
    "Pole wartości początkowej środka trwałego nie zostało wypełnione. Czy mimo to wprowadzić środek trwały?";
const char* const PytanieStawki = "Pole stawki amortyzacyjnej nie zostało wypełnione. Czy mimo to wprowadzić środek trwały?";
const char* const PytanieOdpisu = "Pole miesięcznego odpisu nie zostało wypełnione. Czy mimo to wprowadzić środek trwały?";

class PanelWaliduj : public PanelWartosci, public ::testing::WithParamInterface<Walidacja> {};

// The rules are checked in a fixed order and the first one not met ends the validation, so a row
// expects at most one error message. An error moves the focus to the field concerned, while a
// question answered with no leaves it alone.
TEST_P(PanelWaliduj, PierwszaNiespelnionaRegula) {
    const Walidacja& w = GetParam();
    PoleWartosciSrodkaTrwalego& p = panel(w.typ);
    // An "OT" disables this field, and a disabled widget cannot take the focus that
    // UmorzeniePonadWartosc expects there.
    p.oWartoscDotychczasowegoUmozenia->enable();
    ustaw(p, w.metoda, w.wartosc, w.umorzenie, w.stawka, w.wspolczynnik);
    p.oMiesiecznyOdpis->UstawDana(w.odpis);
    // The answers are queued beforehand because waliduj asks its questions and waits for them
    // within the single call below.
    for (bool tak : w.odpowiedzi) komunikaty.odpowiedz(tak);
    EXPECT_EQ(p.waliduj(), w.wynik);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), w.blad ? Teksty{w.blad} : Teksty{});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), w.odpowiedzi.size());
    const std::vector<std::pair<Fokus, velmor::Kontrolka*>> kontrolki = {{Fokus::Wartosc, p.oWartoscPoczatkowa},
                                                                         {Fokus::Umorzenie, p.oWartoscDotychczasowegoUmozenia},
                                                                         {Fokus::Stawka, p.oStawkaAmortyzacji},
                                                                         {Fokus::Wspolczynnik, p.oWspolczynnik}};
    // All four fields are looked at in each row, so a focus on the wrong one is caught as well as
    // a missing one.
    for (const auto& [f, k] : kontrolki) EXPECT_EQ(maFokus(*k), f == w.fokus) << static_cast<int>(f);
}

// The rows sit on the limits: a rate of 100 passes and 100.01 does not, a coefficient of 9 passes
// while 9.1 and 0 fail, and a "BO" may have a value equal to its accumulated depreciation. "PK"
// passes even with rate 500, as these rules apply to "OT" and "BO". Method 0 asks about neither
// rate nor write-off. The last row breaks several rules, but the refused question about the value
// comes first and ends it.
INSTANTIATE_TEST_SUITE_P(
    PanelWartosci, PanelWaliduj,
    ::testing::Values(
        Walidacja{"Poprawne", "OT", 1, 1000, 0, 10, 1, 8.33, {}, true, nullptr, Fokus::Bez},
        Walidacja{"BOWartoscMniejszaOdUmorzenia", "BO", 1, 100, 200, 10, 1, 1, {}, false, BladBO, Fokus::Wartosc},
        Walidacja{"BOWartoscRownaUmorzeniu", "BO", 1, 100, 100, 10, 1, 1, {}, true, nullptr, Fokus::Bez},
        Walidacja{"PKBezRegulPrzyjecia", "PK", 1, 0, 0, 500, 20, 0, {}, true, nullptr, Fokus::Bez},
        Walidacja{"BezWartosciNie", "OT", 1, 0, 0, 10, 1, 1, {false}, false, nullptr, Fokus::Bez},
        Walidacja{"BezWartosciTak", "OT", 1, 0, 0, 10, 1, 1, {true}, true, nullptr, Fokus::Bez},
        Walidacja{"BezStawkiNie", "BO", 1, 1000, 0, 0, 1, 1, {false}, false, nullptr, Fokus::Bez},
        Walidacja{"BezStawkiTakBezOdpisuTak", "OT", 2, 1000, 0, 0, 1, 0, {true, true}, true, nullptr, Fokus::Bez},
        Walidacja{"Stawka100", "OT", 1, 1000, 0, 100, 1, 1, {}, true, nullptr, Fokus::Bez},
        Walidacja{"StawkaPonad100", "OT", 1, 1000, 0, 100.01, 1, 1, {}, false, BladStawki, Fokus::Stawka},
        Walidacja{"UmorzeniePonadWartosc", "OT", 1, 1000, 1000.01, 10, 1, 1, {}, false, BladUmorzenia, Fokus::Umorzenie},
        Walidacja{"Wspolczynnik9", "OT", 1, 1000, 0, 10, 9, 1, {}, true, nullptr, Fokus::Bez},
        Walidacja{"Wspolczynnik9i1", "OT", 1, 1000, 0, 10, 9.1, 1, {}, false, BladWspolczynnika, Fokus::Wspolczynnik},
        Walidacja{"WspolczynnikZero", "OT", 3, 1000, 0, 10, 0, 1, {}, false, BladWspolczynnika, Fokus::Wspolczynnik},
        Walidacja{"BezOdpisuNie", "OT", 1, 1000, 0, 10, 1, 0, {false}, false, nullptr, Fokus::Bez},
        Walidacja{"MetodaBrak", "OT", 0, 1000, 0, 0, 0, 0, {}, true, nullptr, Fokus::Bez},
        Walidacja{"PierwszaRegulaZatrzymuje", "OT", 1, 0, 10, 200, 0, 0, {false}, false, nullptr, Fokus::Bez}),
    [](const ::testing::TestParamInfo<Walidacja>& i) { return std::string(i.param.nazwa); });

// Disabling the panel is no way past the checks: the rate of 150 is refused just as in an editable
// panel.
TEST_F(PanelWartosci, WalidacjaNieZwazaNaWylaczenie) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    ustaw(p, 1, 1000, 0, 150, 1);
    p.disable();
    EXPECT_FALSE(p.waliduj());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{BladStawki});
}

TEST_F(PanelWartosci, WymaganeOznaczaWartoscStawkeWspolczynnikIOdpis) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    p.wymagane();
    std::vector<Punkt> gwiazdki;
    // The marks are found by their caption, in creation order. Each is recorded by its top edge, y
    // plus height, so the check does not depend on the height of the star: the value field gives
    // 130 + 115 + 2 = 247 across and 90 + 20 = 110 up.
    for (velmor::Kontrolka* k : p.childList())
        if (auto* s = dynamic_cast<velmor::XbpStaticScalable*>(k); s && s->caption == "*")
            gwiazdki.push_back(Punkt(s->currentPos().x, s->currentPos().y + s->currentSize().wysokosc));
    // Right of each field, level with its top.
    // The rate is as wide as its widest rate needs.
    const double nZaStawka = p.oStawkaAmortyzacji->currentPos().x + p.oStawkaAmortyzacji->currentSize().szerokosc + 2;
    EXPECT_EQ(gwiazdki, (std::vector<Punkt>{{247, 110}, {nZaStawka, 80}, {707, 80}, {247, 20}}));
}

// The panel's enable switches on more than create does: for this "OT" the accumulated depreciation
// and both write-offs become editable too. A window that wants them off has to disable them again
// afterwards. The net value stays off through both calls.
TEST_F(PanelWartosci, DisableIEnableBezWartosciNetto) {
    PoleWartosciSrodkaTrwalego& p = panel("OT");
    const std::vector<velmor::Kontrolka*> przelaczane = {
        p.oWartoscPoczatkowa, p.oWartoscDotychczasowegoUmozenia, p.oRodzajAmortyzacji, p.oStawkaAmortyzacji, p.oWspolczynnik,
        p.oMiesiecznyOdpis,   p.oRocznyOdpis,                    p.oSezonowosc->oSezon, p.oMiesiacRozpoczeciaAmortyzacji};
    EXPECT_EQ(&p.disable(), &p);
    EXPECT_FALSE(p.isEnabled());
    for (size_t i = 0; i < przelaczane.size(); ++i) EXPECT_FALSE(przelaczane[i]->isEnabled()) << i;
    EXPECT_EQ(&p.enable(), &p);
    EXPECT_TRUE(p.isEnabled());
    for (size_t i = 0; i < przelaczane.size(); ++i) EXPECT_TRUE(przelaczane[i]->isEnabled()) << i;
    EXPECT_FALSE(p.oWartoscInwentarzowa->isEnabled());
}

}  // namespace
