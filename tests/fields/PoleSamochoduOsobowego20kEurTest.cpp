/*
 * Drives one form field through its public calls and through simulated clicks and typing, inside a
 * real window with real database tables. The field derives a limit of 20 000 times the EUR rate,
 * then a highest monthly write-off from that limit, the coefficient, the percentage rate and the
 * number of season months. The fixture builds the rate table and the linked panel controls first,
 * then the field, and a callback logs what the field reports at each recomputation. Tests compare
 * that log as a whole, so an extra or missing notification fails as surely as a wrong amount. An
 * enabled field recomputes what it is given, while a disabled one shows it unchanged.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleSezonowosci.h"
#include "suite/runtime/Data.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleZlotowki.h"
#include "tests/fields/OknoPol.h"
#include "tests/support/velmor/Pisanie.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

// The field with its inner controls at hand.
class PoleSamochodu : public PoleSamochoduOsobowego20kEur {
public:
    using PoleSamochoduOsobowego20kEur::PoleSamochoduOsobowego20kEur;
    using PoleSamochoduOsobowego20kEur::aNapis;
    using PoleSamochoduOsobowego20kEur::oCzy;
    using PoleSamochoduOsobowego20kEur::oKurs;
    using PoleSamochoduOsobowego20kEur::oMiesiecznyOdpisMax;
    using PoleSamochoduOsobowego20kEur::oWartosc;
};

// The acceptance day has no EUR row of its own in the fixture's table. The rate must come from the
// table day three days earlier, so the two dates can't be mixed up unnoticed.
const Data DzienPrzyjecia = Data::z(17, 3, 2025);
const Data DzienTabeli = Data::z(14, 3, 2025);

class Samochod : public testy::OknoPol {
protected:
    void SetUp() override {
        OknoPol::SetUp();
        utworz("SRODKI");
        // The EUR rates of the data root.
        ASSERT_TRUE(trisko::XdlCreate(korzen / "KURSY", "KURSY"));
        // Two rows are there to be passed over: the USD one, dated on the acceptance day itself,
        // and the EUR one dated after it. The older EUR row shows that the latest suitable rate
        // wins, 4.3117 and not 4.1905.
        kursy({{Data::z(3, 3, 2025), "EUR", 4.1905, "043/A/NBP/2025"},
               {DzienTabeli, "EUR", 4.3117, "052/A/NBP/2025"},
               {Data::z(17, 3, 2025), "USD", 3.9512, "053/A/NBP/2025"},
               {Data::z(20, 3, 2025), "EUR", 4.3390, "056/A/NBP/2025"}});
        // The window's date of acceptance and the value panel's controls.
        data = new velmor::PoleDaty(obszar(), Punkt(10, 200));
        data->create();
        data->UstawDana(DzienPrzyjecia);
        stawka = new velmor::PoleZlotowki(obszar(), Punkt(10, 170), Rozmiar(40, 20), "%");
        stawka->Ustaw(3, 2, false).create(534);
        stawka->UstawDana(20.0);
        wspolczynnik = new velmor::PoleLiczby(obszar(), Punkt(100, 170), Rozmiar(40, 20));
        wspolczynnik->Ustaw(1, 1, false).create(535);
        wspolczynnik->UstawDana(1.0);
        // No months are set here, and the amounts then divide by twelve: 86234 * 1 * 20 / 100 / 12
        // = 1437.23. Tests that want a season set it before they make the field.
        sezonowosc = &(new PoleSezonowosci(obszar(), Punkt(200, 170), Rozmiar(300, 20)))->create();
    }
    void kursy(const std::vector<std::tuple<Data, const char*, double, const char*>>& wiersze) {
        // Declared first, the guard is destroyed last, after the rates table has been closed
        // again.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(korzen / "KURSY", 0);
        for (const auto& [d, waluta, k, tabela] : wiersze)
            dopisz({{"DATA", d}, {"WALUTA", waluta}, {"KURS", k}, {"TABELA", tabela}});
        trisko::ZamknijZbior();
    }
    // As the asset windows make it: linked before create, the callback after.
    PoleSamochodu& pole() {
        auto* p = new PoleSamochodu(obszar(), Punkt(10, 100), Rozmiar(720, 20));
        p->oData = data;
        p->oStawkaAmortyzacji = stawka;
        p->oWspolczynnik = wspolczynnik;
        p->oSezonowosc = sezonowosc;
        p->create();
        p->bZmianaMiesiecznegoOdpisu = [this, p] {
            // The window reads the field again from inside the recomputation.
            widziane.push_back({p->czy(), p->wartosc(), p->miesiecznyOdpisMax()});
        };
        return *p;
    }
    // The asset's record, current in the window's work area.
    void naRekordzie(const PolaRekordu& pola) {
        // The table is left open, because wypelnij, saZmiany and zapiszZmiany work on whatever
        // record is current when they are called.
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / "SRODKI");
        dopisz(pola);
    }
    // Returns true only when all three number fields and all labels are visible. A mixed state
    // also returns false, but it fails the expectation below first, so a false result in a passing
    // test means that everything is hidden.
    static bool pokazane(const PoleSamochodu& p) {
        bool wszystkie = widoczny(*p.oKurs) && widoczny(*p.oWartosc) && widoczny(*p.oMiesiecznyOdpisMax);
        bool zadna = !widoczny(*p.oKurs) && !widoczny(*p.oWartosc) && !widoczny(*p.oMiesiecznyOdpisMax);
        for (const velmor::Napis* n : p.aNapis) {
            wszystkie = wszystkie && widoczny(*n);
            zadna = zadna && !widoczny(*n);
        }
        EXPECT_TRUE(wszystkie || zadna) << "the rate, the amounts and the labels go together";
        return wszystkie;
    }
    static std::string tekst(const velmor::Kontrolka& k) {
        // Works for labels and check boxes only. Whatever isn't a QLabel is cast to QCheckBox
        // without a check, so don't pass a number field.
        if (auto* l = qobject_cast<QLabel*>(testy::widzet(k))) return l->text().toStdString();
        return static_cast<QCheckBox*>(testy::widzet(k))->text().toStdString();
    }

    struct Widziane {
        bool czy;
        double wartosc;
        double odpisMax;
        // Doubles are compared exactly, which works because the expected amounts are the same
        // values rounded to two decimals.
        bool operator==(const Widziane&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Widziane& w) {
            return os << "{" << w.czy << ", " << w.wartosc << ", " << w.odpisMax << "}";
        }
    };

    velmor::PoleDaty* data = nullptr;
    velmor::PoleZlotowki* stawka = nullptr;
    velmor::PoleLiczby* wspolczynnik = nullptr;
    PoleSezonowosci* sezonowosc = nullptr;
    // One entry per callback, oldest first. Tests clear it after their preparation when only later
    // recomputations matter.
    std::vector<Widziane> widziane;
};

TEST_F(Samochod, PoUtworzeniuNieZaznaczonyZZeramiUkrytyINicNieWola) {
    PoleSamochodu& p = pole();
    EXPECT_FALSE(p.clipParent());
    EXPECT_FALSE(obszar()->clipChildren());

    struct Oczekiwane {
        const velmor::Kontrolka* k;
        Punkt pozycja;
        int pomoc;  // 0: a label
        std::string tekst;
    };
    // Listed in the order in which the field holds its children, since the loop below compares by
    // index. Adding or reordering a control means changing this table too.
    const std::vector<Oczekiwane> uklad = {
        {p.oCzy, Punkt(0, 0), 1642, "Sam. osobowy > 20 000 EUR"},
        {p.aNapis[0], Punkt(180, 0), 0, "Kurs"},
        {p.oKurs, Punkt(210, 0), 1643, ""},
        {p.aNapis[1], Punkt(290, 0), 0, "Wartość"},
        {p.oWartosc, Punkt(360, 0), 1644, ""},
        {p.aNapis[2], Punkt(500, 0), 0, "Miesięczny odpis\nnie większy niż"},
        {p.oMiesiecznyOdpisMax, Punkt(590, 0), 1645, ""},
    };
    // Stops the test on a mismatch, as the loop would otherwise index past the end of the child
    // list.
    ASSERT_EQ(p.childList().size(), uklad.size());
    for (size_t i = 0; i < uklad.size(); ++i) {
        const Oczekiwane& o = uklad[i];
        EXPECT_EQ(p.childList()[i], o.k) << i;
        EXPECT_EQ(o.k->currentPos(), o.pozycja) << i;
        if (o.pomoc) {
            ASSERT_TRUE(o.k->helplink) << i;
            EXPECT_EQ(o.k->helplink->temat(), o.pomoc) << i;
        }
        if (!o.tekst.empty()) {
            EXPECT_EQ(tekst(*o.k), o.tekst) << i;
        }
    }
    // Never narrower than given: a number field grows to its widest number.
    for (const velmor::Kontrolka* k : {static_cast<const velmor::Kontrolka*>(p.oKurs), static_cast<const velmor::Kontrolka*>(p.oWartosc),
                                       static_cast<const velmor::Kontrolka*>(p.oMiesiecznyOdpisMax)})
        EXPECT_EQ(k->currentSize().wysokosc, 20);
    EXPECT_GE(p.oKurs->currentSize().szerokosc, 60);
    EXPECT_GE(p.oWartosc->currentSize().szerokosc, 115);
    EXPECT_GE(p.oMiesiecznyOdpisMax->currentSize().szerokosc, 115);

    EXPECT_TRUE(p.isEnabled());
    EXPECT_TRUE(p.oCzy->isEnabled());
    EXPECT_FALSE(p.oKurs->isEnabled());
    EXPECT_FALSE(p.oWartosc->isEnabled());
    EXPECT_FALSE(p.oMiesiecznyOdpisMax->isEnabled());
    EXPECT_FALSE(pokazane(p));
    EXPECT_FALSE(p.czy());
    EXPECT_EQ(p.kurs(), 0);
    EXPECT_EQ(p.wartosc(), 0);
    EXPECT_EQ(p.miesiecznyOdpisMax(), 0);
    EXPECT_TRUE(widziane.empty());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Samochod, ZaznaczeniePobieraKursDniaPrzyjeciaAOdznaczenieZeruje) {
    PoleSamochodu& p = pole();
    kliknij(*p.oCzy);
    EXPECT_TRUE(p.czy());
    EXPECT_EQ(p.kurs(), 4.3117);
    EXPECT_EQ(p.tabela(), "052/A/NBP/2025");
    EXPECT_EQ(p.tabelaZDnia(), DzienTabeli);
    // 20 000 * 4.3117 = 86234, and a fifth of that spread over twelve months gives 1437.23.
    EXPECT_EQ(p.wartosc(), 86234.0);
    EXPECT_EQ(p.miesiecznyOdpisMax(), 1437.23);
    EXPECT_TRUE(pokazane(p));
    EXPECT_TRUE(p.oKurs->isEnabled());
    // Only enable makes the amounts typeable.
    EXPECT_FALSE(p.oWartosc->isEnabled());
    EXPECT_FALSE(p.oMiesiecznyOdpisMax->isEnabled());
    EXPECT_EQ(widziane, (std::vector<Widziane>{{true, 86234.0, 1437.23}}));

    kliknij(*p.oCzy);
    EXPECT_FALSE(p.czy());
    EXPECT_EQ(p.kurs(), 0);
    EXPECT_EQ(p.wartosc(), 0);
    EXPECT_EQ(p.miesiecznyOdpisMax(), 0);
    EXPECT_FALSE(pokazane(p));
    EXPECT_FALSE(p.oKurs->isEnabled());
    // The table it came from stays; the rate 0 says the rest.
    EXPECT_EQ(p.tabela(), "052/A/NBP/2025");
    EXPECT_EQ(p.tabelaZDnia(), DzienTabeli);
    // Unticking notifies as well, and only after the amounts have been zeroed.
    EXPECT_EQ(widziane, (std::vector<Widziane>{{true, 86234.0, 1437.23}, {false, 0, 0}}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Samochod, BezKursuZDniaLiczyZTymCoPoleKursuMa) {
    // One day before the oldest row in the table, so no rate can be found.
    data->UstawDana(Data::z(2, 3, 2025));
    PoleSamochodu& p = pole();
    kliknij(*p.oCzy);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::ShowHelp),
              std::vector<std::string>{"Brak kursu EUR z dnia 02.03.2025 w tabeli kursów walut.\rWpisz kurs."});
    EXPECT_TRUE(pokazane(p));
    EXPECT_TRUE(p.oKurs->isEnabled());
    EXPECT_EQ(p.kurs(), 0);
    // A missing rate doesn't stop the recomputation: it runs once with rate 0 and the window still
    // hears of it.
    EXPECT_EQ(widziane, (std::vector<Widziane>{{true, 0, 0}}));
}

// One row of input and expected output. The season has a letter for each month and the T letters
// are counted, so NNNTTTTTTTNN means seven months.
struct Przeliczenie {
    double kurs;
    double wspolczynnik;
    double stawka;
    std::string sezon;  // the season's months, blank: none
    double wartosc;
    double odpisMax;
};

// Lets GoogleTest print the parameter readably when a case fails.
std::ostream& operator<<(std::ostream& os, const Przeliczenie& p) {
    return os << p.kurs << " x " << p.wspolczynnik << " x " << p.stawka << " [" << p.sezon << "]";
}

// Samochod is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SamochodPrzeliczenie : public Samochod, public ::testing::WithParamInterface<Przeliczenie> {};

TEST_P(SamochodPrzeliczenie, LimitIMaksymalnyOdpisZKursuWspolczynnikaStawkiISezonu) {
    const Przeliczenie& c = GetParam();
    wspolczynnik->UstawDana(c.wspolczynnik);
    stawka->UstawDana(c.stawka);
    if (!c.sezon.empty()) sezonowosc->ustawDana(c.sezon);
    PoleSamochodu& p = pole();
    // Filled with stale amounts: the enabled field recomputes them from the rate and the panel.
    p.ustawDana(true, c.kurs, "052/A/NBP/2025", DzienTabeli, 1.0, 2.0);
    EXPECT_EQ(p.wartosc(), c.wartosc);
    EXPECT_EQ(p.miesiecznyOdpisMax(), c.odpisMax);
    // Six values are set in one call, yet the window must be notified just once.
    EXPECT_EQ(widziane, (std::vector<Widziane>{{true, c.wartosc, c.odpisMax}}));
    // Nothing fetched while filling.
    EXPECT_EQ(p.kurs(), c.kurs);
    EXPECT_TRUE(komunikaty.wszystkie().empty());

    // The windows recompute when the panel's monthly write-off changes.
    stawka->UstawDana(c.stawka / 2);
    p.oblicz();
    EXPECT_EQ(p.miesiecznyOdpisMax(), trisko::Zaokraglij(c.wartosc * c.wspolczynnik * c.stawka / 2 / 100 /
                                                             sezonowosc->liczbaMiesiecy(),
                                                         2));
    EXPECT_EQ(widziane.size(), 2u);
}

// The second row gives 86234 * 2 * 20 / 100 / 7 = 4927.66. In the fourth a single month takes the
// whole yearly amount, 84000 * 2.5 / 100 = 2100. A coefficient of 0 brings the write-off to 0 but
// leaves the limit at 82000.
INSTANTIATE_TEST_SUITE_P(Samochod, SamochodPrzeliczenie,
                         ::testing::Values(Przeliczenie{4.3117, 1, 20, "", 86234.0, 1437.23},
                                           Przeliczenie{4.3117, 2, 20, "NNNTTTTTTTNN", 86234.0, 4927.66},
                                           Przeliczenie{4.5, 1.5, 14, "", 90000.0, 1575.0},
                                           Przeliczenie{4.2, 1, 2.5, "TNNNNNNNNNNN", 84000.0, 2100.0},
                                           Przeliczenie{4.1, 0, 20, "", 82000.0, 0}));

TEST_F(Samochod, ZapisanyRekordBezPobieraniaWylaczonePokazujeDokladnieZapisane) {
    // The stored amounts deliberately don't fit the stored rate, which would give 83810 and
    // 1396.83. Any recomputation therefore shows at once.
    naRekordzie({{"SAMOCHOD", true},
                 {"KURS", 4.1905},
                 {"TABELA", "043/A/NBP/2025"},
                 {"TABELA_D", Data::z(3, 3, 2025)},
                 {"WARTOSC", 80000.0},
                 {"MIES_OAS", 1000.0}});
    PoleSamochodu& wylaczone = pole();
    // Must come before wypelnij, because an enabled field would recompute while being filled.
    wylaczone.disable();
    wylaczone.wypelnij();
    EXPECT_TRUE(wylaczone.czy());
    EXPECT_EQ(wylaczone.kurs(), 4.1905);
    EXPECT_EQ(wylaczone.tabela(), "043/A/NBP/2025");
    EXPECT_EQ(wylaczone.tabelaZDnia(), Data::z(3, 3, 2025));
    EXPECT_EQ(wylaczone.wartosc(), 80000.0);
    EXPECT_EQ(wylaczone.miesiecznyOdpisMax(), 1000.0);
    EXPECT_TRUE(pokazane(wylaczone));
    EXPECT_FALSE(wylaczone.oKurs->isEnabled());
    EXPECT_FALSE(wylaczone.saZmiany());
    // Nor does the window's recomputation touch them.
    wylaczone.oblicz();
    EXPECT_EQ(wylaczone.wartosc(), 80000.0);
    EXPECT_EQ(wylaczone.miesiecznyOdpisMax(), 1000.0);
    // Unticked in a disabled field: hidden, nothing zeroed.
    wylaczone.ustawDana(false);
    EXPECT_FALSE(pokazane(wylaczone));
    EXPECT_EQ(wylaczone.kurs(), 4.1905);
    EXPECT_EQ(wylaczone.miesiecznyOdpisMax(), 1000.0);
    // Also guards the log for the second field below, which writes to the same vector.
    EXPECT_TRUE(widziane.empty());

    PoleSamochodu& wlaczone = pole();
    wlaczone.wypelnij();
    // The stored rate is kept, although ticking the box for this acceptance day would fetch
    // 4.3117.
    EXPECT_EQ(wlaczone.kurs(), 4.1905);
    EXPECT_EQ(wlaczone.tabela(), "043/A/NBP/2025");
    EXPECT_EQ(wlaczone.wartosc(), 83810.0);
    EXPECT_EQ(wlaczone.miesiecznyOdpisMax(), 1396.83);
    EXPECT_TRUE(pokazane(wlaczone));
    EXPECT_TRUE(wlaczone.oKurs->isEnabled());
    // Recomputing moved the limit from the stored 80000 to 83810, so merely filling an enabled
    // field can already count as a change.
    EXPECT_TRUE(wlaczone.saZmiany());
    EXPECT_EQ(widziane, (std::vector<Widziane>{{true, 83810.0, 1396.83}}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Samochod, WpisanyKursPrzeliczaPrzyKazdejZmianieIPrzyUtracieFokusu) {
    PoleSamochodu& p = pole();
    kliknij(*p.oCzy);
    widziane.clear();
    velmor::SetAppFocus(*p.oKurs);
    testy::wpisz(*p.oKurs, "4.25");
    // Four keystrokes give three entries: 4 makes 80000, the point changes nothing, then 4.2 makes
    // 84000 and 4.25 makes 85000.
    EXPECT_EQ(widziane, (std::vector<Widziane>{{true, 80000.0, 1333.33}, {true, 84000.0, 1400.0}, {true, 85000.0, 1416.67}}));
    velmor::SetAppFocus(*stawka);
    // The focus change reaches the field only once pending events are processed. It then
    // recomputes a fourth time, with the same result.
    testy::przetworzZdarzenia();
    ASSERT_EQ(widziane.size(), 4u);
    EXPECT_EQ(widziane.back(), (Widziane{true, 85000.0, 1416.67}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Samochod, WlaczenieIWylaczenieCzterechKontrolekIKontenera) {
    PoleSamochodu& p = pole();
    const std::vector<velmor::Kontrolka*> kontrolki = {p.oCzy, p.oKurs, p.oWartosc, p.oMiesiecznyOdpisMax};
    p.disable();
    EXPECT_FALSE(p.isEnabled());
    for (const velmor::Kontrolka* k : kontrolki) EXPECT_FALSE(k->isEnabled());
    p.enable();
    EXPECT_TRUE(p.isEnabled());
    // Enabling the container opens all four controls, including the two amounts that ticking the
    // box leaves locked.
    for (const velmor::Kontrolka* k : kontrolki) EXPECT_TRUE(k->isEnabled());

    // A typed limit stays until the next recomputation.
    p.ustawDana(true, 4.3117, "052/A/NBP/2025", DzienTabeli, 0.0, 0.0);
    widziane.clear();
    velmor::SetAppFocus(*p.oMiesiecznyOdpisMax);
    testy::wpisz(*p.oMiesiecznyOdpisMax, "900");
    EXPECT_EQ(p.miesiecznyOdpisMax(), 900.0);
    // Typing a write-off neither recomputes nor notifies; the next oblicz overwrites the 900.
    EXPECT_TRUE(widziane.empty());
    p.oblicz();
    EXPECT_EQ(p.miesiecznyOdpisMax(), 1437.23);
}

TEST_F(Samochod, WalidacjaZawszePrzechodziBezKomunikatu) {
    PoleSamochodu& p = pole();
    EXPECT_TRUE(p.waliduj());
    // The emptiest ticked state, with no rate, table or date, still passes. So does a disabled
    // field with a write-off that no rate supports.
    p.ustawDana(true, 0.0, "", Data(), 0.0, 0.0);
    EXPECT_TRUE(p.waliduj());
    p.disable();
    p.ustawDana(true, 0.0, "", Data(), 0.0, 999.0);
    EXPECT_TRUE(p.waliduj());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Relies on DzienTabeli being defined earlier in this same source file, which fixes the order of
// initialisation. The amounts agree with the rate.
const PolaRekordu Zapisany = {{"SAMOCHOD", true},       {"KURS", 4.3117},     {"TABELA", "052/A/NBP/2025"},
                              {"TABELA_D", DzienTabeli}, {"WARTOSC", 86234.0}, {"MIES_OAS", 1437.23}};

// One shown value differs from the stored record.
struct Roznica {
    size_t pozycja;  // in the order of ustawDana
    // Its type follows the position: logical, number, text or date.
    Value wartosc;
    bool zmiany;
};

std::ostream& operator<<(std::ostream& os, const Roznica& r) { return os << r.pozycja << " " << r.zmiany; }

class SamochodPorownanie : public Samochod, public ::testing::WithParamInterface<Roznica> {};

TEST_P(SamochodPorownanie, KazdaZSzesciuWartosciPorownywana) {
    const Roznica& r = GetParam();
    naRekordzie(Zapisany);
    PoleSamochodu& p = pole();
    // Disabled, so that the values stay as given.
    p.disable();
    // Five of the six stay empty and must count as no difference from the record. The row that
    // passes only true at position 0 depends on this, as wypelnij is never called here.
    std::vector<Value> w(6);
    w[r.pozycja] = r.wartosc;
    p.ustawDana(w[0], w[1], w[2], w[3], w[4], w[5]);
    EXPECT_EQ(p.saZmiany(), r.zmiany);
}

// Trailing blanks in the table number are no change, while a difference of 0.01 in an amount or
// 0.0001 in the rate is one. An empty date is a given value that differs from the stored date,
// unlike an empty Value.
INSTANTIATE_TEST_SUITE_P(Samochod, SamochodPorownanie,
                         ::testing::Values(Roznica{0, true, false}, Roznica{0, false, true}, Roznica{1, 4.3118, true},
                                           Roznica{2, "052/A/NBP/2025   ", false}, Roznica{2, "053/A/NBP/2025", true},
                                           Roznica{3, Data::z(13, 3, 2025), true}, Roznica{3, Data(), true},
                                           Roznica{4, 86234.01, true}, Roznica{5, 1437.22, true}));

TEST_F(Samochod, ZapisSzesciuPolDoBiezacegoRekordu) {
    naRekordzie({{"SAMOCHOD", false}});
    PoleSamochodu& p = pole();
    p.wypelnij();
    // The record was given only the unticked flag, so its unset fields must compare equal to the
    // field's zeros and blanks.
    EXPECT_FALSE(p.saZmiany());
    kliknij(*p.oCzy);
    EXPECT_TRUE(p.saZmiany());
    // The lock is taken by the caller before zapiszZmiany and released after it. Until then the
    // click has changed only the field, which is why saZmiany reports a difference.
    ASSERT_TRUE(trisko::RecLock());
    p.zapiszZmiany();
    trisko::RecUnlock();
    EXPECT_EQ(trisko::FieldGet("SAMOCHOD"), Value(true));
    EXPECT_EQ(trisko::FieldGet("KURS"), Value(4.3117));
    EXPECT_EQ(tekstPola("TABELA"), "052/A/NBP/2025");
    EXPECT_EQ(trisko::FieldGet("TABELA_D"), Value(DzienTabeli));
    EXPECT_EQ(trisko::FieldGet("WARTOSC"), Value(86234.0));
    EXPECT_EQ(trisko::FieldGet("MIES_OAS"), Value(1437.23));
    // The record now holds what the field shows, so the comparison must come out equal again.
    EXPECT_FALSE(p.saZmiany());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
