/*
 * Tests a field that joins a tick box with three linked amounts: a percentage, a total and a
 * monthly amount. A test builds the field on the fixture's window, clicks or types as the user
 * would, or loads a SRODKI record, then compares the amounts, the visibility and enabling of the
 * controls, the messages and the stored columns. The monthly ceiling and the starting value reach
 * the field through callbacks that read fixture members, so a test can change them while the field
 * lives. Typed amounts are capped and recalculated, while loaded or assigned ones are shown as
 * they are and judged by waliduj. Where a record matters, it has to be current before wypelnij,
 * saZmiany or zapiszZmiany runs.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fields/PoleKup.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/fields/OknoPol.h"
#include "tests/support/velmor/Pisanie.h"

namespace {

using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

// Compared as a whole with the message shown, so the uneven spacing ("0 %" but "100%") is part of
// the expectation.
const char* const KomunikatProcentu = "% zaliczenia do KUP nie może być mniejszy niż 0 % i nie może być większy niż 100%";
const char* const KomunikatKwoty =
    "Miesięczna kwota do KUP nie może być mniejszy niż 0 zł i nie może być większy niż kwota miesięcznego odpisu.";
const char* const PytanieZeraKwoty = "Miesięczna kwota do KUP jest 0 zł. Czy mimo to zapisać zmiany?";

// The three amounts as shown.
struct Kwoty {
    // The order here is percent, total, monthly, while ustawDana takes tick, monthly, percent,
    // total. The amounts are all doubles, so swapped values would still compile.
    double procent;
    double calkowita;
    double miesieczna;
};

class KupPole : public testy::OknoPol {
protected:
    void SetUp() override {
        OknoPol::SetUp();
        // Comes after the base SetUp, and gives naRekordzie a SRODKI table to open.
        utworz("SRODKI");
    }
    // As the windows make it: both callbacks set before create, read from the test's reference amounts.
    PoleKup& pole(bool zOdpisem = true, bool zWartoscia = true) {
        // Nothing here deletes the field; it is built on the area that obszar() returns, and tests
        // hold it by reference.
        auto* p = new PoleKup(obszar(), Punkt(10, 100), Rozmiar(720, 20));
        // Captures this rather than the amount, so the field sees a later change of odpis the next
        // time it asks. A copy taken here would break the tests that lower the ceiling after
        // create.
        if (zOdpisem) p->bMiesiecznyOdpis = [this] { return odpis; };
        if (zWartoscia) p->bWartoscPoczatkowa = [this] { return wartosc; };
        return p->create();
    }
    void naRekordzie(const PolaRekordu& pola) {
        // Leaves the set open with the new record current, which is where wypelnij, saZmiany and
        // zapiszZmiany find their values.
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / "SRODKI");
        dopisz(pola);
    }
    // The user replaces the text of an amount control.
    static void pisz(const velmor::Kontrolka& k, const QString& tekst) { testy::wpisz(k, tekst); }
    static void oczekiwane(const PoleKup& p, const Kwoty& k) {
        // Allows a few units in the last place and no more, so the field's values must already be
        // rounded: 1077.9225 does not pass for 1077.92.
        EXPECT_DOUBLE_EQ(p.procent(), k.procent);
        EXPECT_DOUBLE_EQ(p.kwotaCalkowita(), k.calkowita);
        EXPECT_DOUBLE_EQ(p.kwota(), k.miesieczna);
    }
    // The tick box is left out because it stays visible when the amounts and their captions are
    // hidden.
    static std::vector<const velmor::Kontrolka*> kwotyINapisy(const PoleKup& p) {
        return {p.oProcent, p.oKwotaCalkowita, p.oKwota, p.aNapis[0], p.aNapis[1]};
    }
    static void widoczne(const PoleKup& p, bool lWidoczne) {
        for (const velmor::Kontrolka* k : kwotyINapisy(p)) EXPECT_EQ(widoczny(*k), lWidoczne);
    }
    static void wlaczone(const PoleKup& p, bool lWlaczone) {
        // Asks the controls for their own state, which can differ from that of the Qt widget
        // beneath, as the total shows after disable().
        EXPECT_EQ(p.oProcent->isEnabled(), lWlaczone);
        EXPECT_EQ(p.oKwotaCalkowita->isEnabled(), lWlaczone);
        EXPECT_EQ(p.oKwota->isEnabled(), lWlaczone);
    }
    static std::string tekst(const velmor::Kontrolka& k) {
        // The cast is unchecked, so pass captions only; the widget of an amount control is not a
        // QLabel.
        return static_cast<QLabel*>(testy::widzet(k))->text().toStdString();
    }

    // Monthly amount at 100 percent, and the highest monthly amount that waliduj accepts.
    double odpis = 1437.23;
    // Total at 100 percent; 75 percent of it gives 90000.
    double wartosc = 120000.00;
};

TEST_F(KupPole, UtworzenieUkladaKontrolkiIZostawiaKwotyUkryteZerowe) {
    PoleKup& p = pole();
    EXPECT_TRUE(p.clipParent());
    EXPECT_EQ(static_cast<QCheckBox*>(testy::widzet(*p.oCzyKup))->text().toStdString(), "Niepełny odpis do KUP");
    EXPECT_EQ(p.oCzyKup->currentPos(), Punkt(0, 0));
    EXPECT_EQ(p.oCzyKup->helplink->temat(), 1646);

    struct Kontrolka {
        const velmor::Kontrolka* k;
        Punkt pozycja;
        Rozmiar rozmiar;
        // Empty for a control without a help link.
        std::optional<int> temat;
    };
    for (const Kontrolka& c : {Kontrolka{p.oProcent, Punkt(180, 0), Rozmiar(60, 20), 1647},
                               Kontrolka{p.oKwotaCalkowita, Punkt(340, 0), Rozmiar(110, 20), std::nullopt},
                               Kontrolka{p.oKwota, Punkt(590, 0), Rozmiar(100, 20), 1736}}) {
        EXPECT_EQ(c.k->currentPos(), c.pozycja);
        // Never narrower than given: a number field grows to its widest number.
        EXPECT_GE(c.k->currentSize().szerokosc, c.rozmiar.szerokosc);
        EXPECT_EQ(c.k->currentSize().wysokosc, c.rozmiar.wysokosc);
        // A missing link turns into nullopt, so the total, which has no topic, goes through the
        // same comparison as the other two.
        EXPECT_EQ(c.k->helplink ? c.k->helplink->temat() : std::nullopt, c.temat);
    }
    const auto jednostki = testy::widzet(*p.oProcent)->findChildren<QLabel*>();
    // Stops the test here, because the next line reads the first label.
    ASSERT_EQ(jednostki.size(), 1);
    EXPECT_EQ(jednostki[0]->text(), "%");
    // The monthly amount carries no unit label inside its control, unlike the percentage.
    EXPECT_TRUE(testy::widzet(*p.oKwota)->findChildren<QLabel*>().isEmpty());

    ASSERT_EQ(p.aNapis.size(), 2u);
    EXPECT_EQ(tekst(*p.aNapis[0]), "Maksymalnie");
    EXPECT_EQ(p.aNapis[0]->currentPos(), Punkt(270, 0));
    EXPECT_EQ(tekst(*p.aNapis[1]), "Miesięcznie");
    EXPECT_EQ(p.aNapis[1]->currentPos(), Punkt(500, 0));

    // Before the first click the amounts are zero, hidden and disabled, and the box alone can be
    // used.
    EXPECT_FALSE(p.czyKup());
    oczekiwane(p, {0, 0, 0});
    widoczne(p, false);
    wlaczone(p, false);
    EXPECT_TRUE(p.oCzyKup->isEnabled());
    EXPECT_TRUE(widoczny(*p.oCzyKup));
}

TEST_F(KupPole, ZaznaczenieDaje100ProcentAOdznaczenieZeruje) {
    PoleKup& p = pole();
    kliknij(*p.oCzyKup);
    EXPECT_TRUE(p.czyKup());
    oczekiwane(p, {100, 120000.00, 1437.23});
    widoczne(p, true);
    wlaczone(p, true);

    // 75 percent of 120000 is 90000, and 75 percent of 1437.23 is 1077.9225.
    pisz(*p.oProcent, "75");
    // 1 077.9225 goes to the control, which keeps two decimals.
    oczekiwane(p, {75, 90000.00, 1077.92});

    kliknij(*p.oCzyKup);
    EXPECT_FALSE(p.czyKup());
    oczekiwane(p, {0, 0, 0});
    widoczne(p, false);
    wlaczone(p, false);

    // Ticking again starts from 100 percent; the 75 typed earlier is not remembered.
    kliknij(*p.oCzyKup);
    oczekiwane(p, {100, 120000.00, 1437.23});
    widoczne(p, true);
}

struct Edycja {
    const char* opis;
    // Index into the array of controls in the test body.
    int kontrolka;  // 0 percent, 1 total, 2 monthly
    const char* wpisane;
    double odpis;
    double wartosc;
    // Expected after the edit, with the typed amount itself already capped.
    Kwoty wynik;
};

std::ostream& operator<<(std::ostream& os, const Edycja& e) { return os << e.opis; }

class KupEdycja : public KupPole, public ::testing::WithParamInterface<Edycja> {};

TEST_P(KupEdycja, EdycjaJednejKwotyPrzeliczaPozostale) {
    const Edycja& e = GetParam();
    // Both reference amounts are set before the field exists, so the click already fills the
    // amounts from them.
    odpis = e.odpis;
    wartosc = e.wartosc;
    PoleKup& p = pole();
    kliknij(*p.oCzyKup);
    // The order has to match the numbering in Edycja::kontrolka.
    const velmor::PoleZlotowki* kontrolki[] = {p.oProcent, p.oKwotaCalkowita, p.oKwota};
    pisz(*kontrolki[e.kontrolka], e.wpisane);
    oczekiwane(p, e.wynik);
    wlaczone(p, true);
    // Capping is silent: 150 percent turns into 100 without a message.
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Too large an entry falls back to its limit, and a reference amount of zero gives zeros instead
// of a division. Typing 60000 of 120000 gives 50 percent, and half of 1437.23 is 718.615, shown as
// 718.62. Typing 359.31 gives 25.00017 percent, kept with four decimals as 25.0002; the total
// follows from that rounded percentage, 120000 * 0.250002 = 30000.24, where the unrounded one
// would give 30000.21.
INSTANTIATE_TEST_SUITE_P(
    KupPole, KupEdycja,
    ::testing::Values(Edycja{"procent ponad 100", 0, "150", 1437.23, 120000, {100, 120000, 1437.23}},
                      Edycja{"procent zero", 0, "0", 1437.23, 120000, {0, 0, 0}},
                      Edycja{"polowa calkowitej", 1, "60000", 1437.23, 120000, {50, 60000, 718.62}},
                      Edycja{"calkowita ponad wartosc", 1, "130000", 1437.23, 120000, {100, 120000, 1437.23}},
                      Edycja{"wartosc zero", 1, "500", 1437.23, 0, {0, 0, 0}},
                      Edycja{"miesieczna ponad odpis", 2, "2000", 1437.23, 120000, {100, 120000, 1437.23}},
                      Edycja{"miesieczna czesc odpisu", 2, "359.31", 1437.23, 120000, {25.0002, 30000.24, 359.31}},
                      Edycja{"odpis zero", 2, "500", 0, 120000, {0, 0, 0}}));

// Without the callbacks the ceiling counts as 0 and the total has nothing to be calculated from,
// so the total keeps whatever it holds.
TEST_F(KupPole, BezWywolanOdpisZeroACalkowitaNieZmieniona) {
    PoleKup& p = pole(false, false);
    kliknij(*p.oCzyKup);
    oczekiwane(p, {100, 0, 0});
    // Puts a value in the total directly, to show that the later edits leave it alone.
    p.oKwotaCalkowita->UstawDana(5000.0);
    pisz(*p.oProcent, "40");
    oczekiwane(p, {40, 5000, 0});
    // 10 is above a ceiling of 0, so the monthly amount drops to 0 and takes the percentage with
    // it.
    pisz(*p.oKwota, "10");
    oczekiwane(p, {0, 5000, 0});
}

TEST_F(KupPole, ObliczCzytaKwotyOdniesieniaZaKazdymRazemTakzeWPoluWylaczonym) {
    PoleKup& p = pole();
    kliknij(*p.oCzyKup);
    pisz(*p.oProcent, "50");
    // Changing the members alone updates nothing; the amounts follow at the next oblicz(). The
    // percentage is what stays fixed: half of 80000 and half of 1000.
    odpis = 1000;
    wartosc = 80000;
    p.oblicz();
    oczekiwane(p, {50, 40000, 500});

    p.disable();
    odpis = 600;
    // Recalculation also works in a disabled field: half of 600 is 300, and the total stays at
    // 40000 because wartosc did not change.
    p.Oblicz();
    oczekiwane(p, {50, 40000, 300});

    // An unticked box keeps its zeros.
    p.enable();
    kliknij(*p.oCzyKup);
    p.oblicz();
    oczekiwane(p, {0, 0, 0});
}

TEST_F(KupPole, WypelnienieZRekorduPokazujeZapisaneWartosciBezObcinania) {
    // The monthly amount deliberately disagrees with the percentage: 37.1234 percent of 1437.23
    // would be 533.55. Seeing 500.5 afterwards proves that loading does not recalculate.
    naRekordzie({{"KUP", true}, {"KUP_KWOTA", 500.5}, {"KUP_PROC", 37.1234}, {"KUP_CALK", 44548.08}});
    PoleKup& p = pole();
    p.wypelnij();
    EXPECT_TRUE(p.czyKup());
    oczekiwane(p, {37.1234, 44548.08, 500.5});
    widoczne(p, true);
    wlaczone(p, true);
    EXPECT_FALSE(p.saZmiany());

    // The card windows give three values; the total comes from the record.
    p.ustawDana(true, 20.0, 150.0);
    // 150 percent stays as given here, though typing it would be capped to 100.
    oczekiwane(p, {150, 44548.08, 20});

    p.ustawDana(false, 0.0, 0.0, 0.0);
    EXPECT_FALSE(p.czyKup());
    widoczne(p, false);
    wlaczone(p, false);
    // The record still holds the ticked values, so the zeros now shown count as a change.
    EXPECT_TRUE(p.saZmiany());
}

TEST_F(KupPole, WszystkieWartosciPodaneNieCzytajaRekordu) {
    PoleKup& p = pole();
    // Selects a work area with no table in use, which the assertion below confirms. With all four
    // values given, the field has no reason to read a record.
    trisko::Select(200);
    ASSERT_FALSE(trisko::Used());
    EXPECT_NO_THROW(p.UstawDana(true, 12.5, 10.0, 100.0));
    oczekiwane(p, {10, 100, 12.5});
}

struct Porownanie {
    const char* opis;
    // Same order as the arguments of ustawDana, which receives them one by one.
    std::vector<Value> pokazane;  // tick, monthly, percent, total
    bool zmiany;
};

std::ostream& operator<<(std::ostream& os, const Porownanie& p) { return os << p.opis; }

class KupPorownanie : public KupPole, public ::testing::WithParamInterface<Porownanie> {};

TEST_P(KupPorownanie, KazdaZCzterechWartosciPorownanaZPolem) {
    const Porownanie& c = GetParam();
    naRekordzie({{"KUP", true}, {"KUP_KWOTA", 500.5}, {"KUP_PROC", 37.1234}, {"KUP_CALK", 44548.08}});
    PoleKup& p = pole();
    p.ustawDana(c.pokazane[0], c.pokazane[1], c.pokazane[2], c.pokazane[3]);
    EXPECT_EQ(p.saZmiany(), c.zmiany);
}

// Apart from the first, each row differs from the record in one value by a small step, 0.01 for an
// amount and 0.0001 for the percentage, so a comparison that skipped a value or rounded more
// coarsely would fail.
INSTANTIATE_TEST_SUITE_P(KupPole, KupPorownanie,
                         ::testing::Values(Porownanie{"takie same", {true, 500.5, 37.1234, 44548.08}, false},
                                           Porownanie{"znacznik", {false, 500.5, 37.1234, 44548.08}, true},
                                           Porownanie{"miesieczna", {true, 500.51, 37.1234, 44548.08}, true},
                                           Porownanie{"procent", {true, 500.5, 37.1235, 44548.08}, true},
                                           Porownanie{"calkowita", {true, 500.5, 37.1234, 44548.09}, true}));

TEST_F(KupPole, ZapisCzterechPolDoRekordu) {
    naRekordzie({{"KUP", false}});
    PoleKup& p = pole();
    kliknij(*p.oCzyKup);
    pisz(*p.oProcent, "75");
    ASSERT_TRUE(p.saZmiany());
    // The test takes the record lock itself before zapiszZmiany and releases it afterwards.
    ASSERT_TRUE(trisko::RecLock());
    p.zapiszZmiany();
    trisko::RecUnlock();
    EXPECT_EQ(trisko::FieldGet("KUP"), Value(true));
    EXPECT_EQ(trisko::FieldGet("KUP_PROC"), Value(75.0));
    EXPECT_EQ(trisko::FieldGet("KUP_CALK"), Value(90000.0));
    // The rounded amount from the control is stored, not 1077.9225.
    EXPECT_EQ(trisko::FieldGet("KUP_KWOTA"), Value(1077.92));
    // The comparison reads the record just written, so saving by itself clears the change.
    EXPECT_FALSE(p.saZmiany());

    // Unticking saves zeros.
    kliknij(*p.oCzyKup);
    ASSERT_TRUE(trisko::RecLock());
    p.zapiszZmiany();
    trisko::RecUnlock();
    EXPECT_EQ(trisko::FieldGet("KUP"), Value(false));
    for (const char* pole : {"KUP_PROC", "KUP_CALK", "KUP_KWOTA"}) EXPECT_EQ(trisko::FieldGet(pole), Value(0.0)) << pole;
}

struct Walidacja {
    const char* opis;
    bool lKup;
    double nProcent;
    double nKwota;
    bool wlaczone;
    // Empty means that no question may appear at all.
    std::optional<bool> odpowiedz;  // the answer to the question, when it is asked
    bool wynik;
    const char* komunikat;  // the failure shown, or none
    // With 0 the focus is not looked at.
    int fokus;              // 1 percent, 2 monthly, 0 none
};

std::ostream& operator<<(std::ostream& os, const Walidacja& w) { return os << w.opis; }

class KupWalidacja : public KupPole, public ::testing::WithParamInterface<Walidacja> {};

TEST_P(KupWalidacja, PierwszaNiespelnionaRegulaRozstrzyga) {
    const Walidacja& w = GetParam();
    PoleKup& p = pole();
    // Disabled before the values are set, so the rules are seen to hold for a field that was
    // already off.
    if (!w.wlaczone) p.disable();
    p.ustawDana(w.lKup, w.nKwota, w.nProcent, 1000.0);
    // Queued beforehand, because the question is asked and answered inside waliduj().
    if (w.odpowiedz) komunikaty.odpowiedz(*w.odpowiedz);
    EXPECT_EQ(p.waliduj(), w.wynik);

    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              w.odpowiedz ? std::vector<std::string>{PytanieZeraKwoty} : std::vector<std::string>{});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              w.komunikat ? std::vector<std::string>{w.komunikat} : std::vector<std::string>{});
    // One message at most: the first broken rule ends the check.
    EXPECT_EQ(komunikaty.wszystkie().size(), (w.odpowiedz || w.komunikat) ? 1u : 0u);
    if (w.fokus == 1) {
        EXPECT_TRUE(maFokus(*p.oProcent));
    }
    if (w.fokus == 2) {
        EXPECT_TRUE(maFokus(*p.oKwota));
    }
    // Nothing shown changes.
    oczekiwane(p, {w.nProcent, 1000.0, w.nKwota});
}

// An unticked field passes with any of these values. When both amounts are wrong (101 and -1), the
// percentage is reported. A monthly amount equal to the ceiling passes, while 1437.24 fails by
// 0.01. The question about a zero amount comes up at 50 percent but not at 0 percent, where zero
// is the natural result. Disabling the field does not switch the rules off; those rows just expect
// no focus.
INSTANTIATE_TEST_SUITE_P(
    KupPole, KupWalidacja,
    ::testing::Values(
        Walidacja{"nie zaznaczone", false, 150, -1, true, std::nullopt, true, nullptr, 0},
        Walidacja{"nie zaznaczone wylaczone", false, 150, -1, false, std::nullopt, true, nullptr, 0},
        Walidacja{"procent ponad 100", true, 150, 100, true, std::nullopt, false, KomunikatProcentu, 1},
        Walidacja{"procent ujemny", true, -5, 100, true, std::nullopt, false, KomunikatProcentu, 1},
        Walidacja{"procent przed kwota", true, 101, -1, true, std::nullopt, false, KomunikatProcentu, 1},
        Walidacja{"kwota ujemna", true, 50, -1, true, std::nullopt, false, KomunikatKwoty, 2},
        Walidacja{"kwota ponad odpis", true, 50, 1437.24, true, std::nullopt, false, KomunikatKwoty, 2},
        Walidacja{"kwota rowna odpisowi", true, 100, 1437.23, true, std::nullopt, true, nullptr, 0},
        Walidacja{"kwota zero odpowiedz nie", true, 50, 0, true, false, false, nullptr, 0},
        Walidacja{"kwota zero odpowiedz tak", true, 50, 0, true, true, true, nullptr, 0},
        Walidacja{"procent i kwota zero", true, 0, 0, true, std::nullopt, true, nullptr, 0},
        Walidacja{"wylaczone zaznaczone", true, 150, 100, false, std::nullopt, false, KomunikatProcentu, 0},
        Walidacja{"wylaczone kwota zero", true, 50, 0, false, false, false, nullptr, 0}));

TEST_F(KupPole, WalidacjaCzytaBiezacyOdpis) {
    PoleKup& p = pole();
    p.ustawDana(true, 1000.0, 50.0, 1000.0);
    EXPECT_TRUE(p.waliduj());
    // The ceiling is read again on each check: the same 1000.00 passed under 1437.23 and now
    // exceeds 999.99.
    odpis = 999.99;
    EXPECT_FALSE(p.waliduj());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{KomunikatKwoty});
}

TEST_F(KupPole, WylaczenieIWlaczenieBezCalkowitejIBezZmianyZnacznika) {
    PoleKup& p = pole();
    kliknij(*p.oCzyKup);
    pisz(*p.oProcent, "40");
    p.disable();
    EXPECT_FALSE(p.isEnabled());
    EXPECT_FALSE(p.oCzyKup->isEnabled());
    EXPECT_FALSE(p.oProcent->isEnabled());
    EXPECT_FALSE(p.oKwota->isEnabled());
    // The total's own flag stays on while its widget is off, so one cannot stand in for the other.
    EXPECT_TRUE(p.oKwotaCalkowita->isEnabled());
    EXPECT_FALSE(testy::widzet(*p.oKwotaCalkowita)->isEnabled());

    p.enable();
    EXPECT_TRUE(p.isEnabled());
    wlaczone(p, true);
    EXPECT_TRUE(p.oCzyKup->isEnabled());
    // 40 percent of 1437.23 is 574.892, shown as 574.89; switching the field off and on leaves the
    // amounts alone.
    oczekiwane(p, {40, 48000, 574.89});

    // Unticked: enable switches the hidden percentage and monthly amount, not the total.
    kliknij(*p.oCzyKup);
    p.disable();
    p.enable();
    EXPECT_TRUE(p.oProcent->isEnabled());
    EXPECT_TRUE(p.oKwota->isEnabled());
    EXPECT_FALSE(p.oKwotaCalkowita->isEnabled());
    widoczne(p, false);
    oczekiwane(p, {0, 0, 0});
}

TEST_F(KupPole, PoleWylaczonePrzedWypelnieniemPokazujeKwotyBezWlaczania) {
    naRekordzie({{"KUP", true}, {"KUP_KWOTA", 718.62}, {"KUP_PROC", 50.0}, {"KUP_CALK", 60000.0}});
    PoleKup& p = pole(true, false);
    // Disabled before loading: wypelnij then has to show the amounts of a ticked record without
    // enabling them. The total is off here too, since no click has switched it on.
    p.disable();
    p.wypelnij();
    widoczne(p, true);
    wlaczone(p, false);
    oczekiwane(p, {50, 60000, 718.62});
    EXPECT_FALSE(p.saZmiany());
}

}  // namespace
