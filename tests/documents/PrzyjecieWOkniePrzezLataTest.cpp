// Assets accepted mid-year through the "OT" window and depreciated over the following years: the
// monthly runs chosen in their dialog, the opening balance into each next year, the plan and the annual
// table of the year. The figures are those of the tax rules: declining balance with the coefficient on
// the net value while it gives more than straight line, then straight line on the initial value; the
// one-off write-off up to 50 000 EUR in the month of acceptance, the rest by straight line from the
// next year; a seasonal asset's yearly write-off spread over its season months.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleSezonowosci.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "statements/PlanPlanAmortyzacji.h"
#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PrzyciskMiesiecy.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using S = SlotyOknaEdycji;
using Odpisy = std::vector<std::string>;
using Kwoty = std::array<double, 12>;

// The year of acceptance; the tests go on into R + 1 and R + 2.
constexpr int R = testy::RejestrSrodkow::Rok;

// Builds the expected list in the form zapisaneOdpisy gives: for 7, 12 and "800" it is "7:800" to
// "12:800", six entries. It fits only a run of equal write-offs; lists with differing amounts are
// written out in the tests.
Odpisy miesiace(int od, int doMiesiaca, const char* kwota) {
    Odpisy w;
    for (int m = od; m <= doMiesiaca; ++m) w.push_back(std::to_string(m) + ":" + kwota);
    return w;
}

// Each test follows one order: przyjmij types the asset in, the months are computed one after
// another, and nowyRok carries the balance over and switches the year. planu and odpisRoczny read
// the statements in between, so the same figures are checked as a projection and again after the
// runs.
class PrzyjecieWOkniePrzezLata : public testy::OkresZModulem {
protected:
    void SetUp() override {
        OkresZModulem::SetUp();
        // Called for their effect, with the results unused: the directories of both later years
        // are prepared before a test carries a balance into them.
        katalogRoku(R + 1);
        katalogRoku(R + 2);
    }
    void TearDown() override {
        // The window is still set only when przyjmij stopped early on a failed assertion;
        // otherwise it has been released there.
        if (ot) ot->zamknijBezPytan();
        ot.reset();
        OkresZModulem::TearDown();
    }

    // Ctrl+A selects what the field holds, so the typed text replaces it. Real keystrokes are used
    // so that the controls react as they do for a user, for instance by working out the monthly
    // write-off.
    static void wpisz(const velmor::Kontrolka& k, const std::string& tekst) {
        QTest::keyClick(testy::fokus(k), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(testy::fokus(k), QString::fromStdString(tekst));
    }
    static void wpiszDate(velmor::PoleDaty& pole, const char* dzien, const char* miesiac, const char* rok) {
        wpisz(pole.Pole(1), dzien);
        wpisz(pole.Pole(2), miesiac);
        wpisz(pole.Pole(3), rok);
    }
    template <class T>
    T& slot(int n) const {
        return *dynamic_cast<T*>(ot->Pole[n]);
    }

    // An asset bought and accepted in June, typed into the "OT" window; wartosci types its values and
    // method.
    void przyjmij(const char* cNumer, const char* cNazwa,
                  const std::function<void(PoleWartosciSrodkaTrwalego&, PoleWDniuPrzekazania&)>& wartosci) {
        // Set before the window is created, so that it opens in June, the month of the dates typed
        // below.
        runtime::pub().MiesiacKsiegowy = 6;
        const int kartoteka = trisko::OtworzZbior("SRODKI");
        ot = std::make_shared<ZakupSrodkaTrwalego>();
        // The 0 stands where an existing asset's record number would go: this asset has no record
        // until the save.
        ot->init("OT - zakup środka trwałego", kartoteka, 0, nullptr, "OT");
        const std::string cRok = std::to_string(R);
        wpiszDate(slot<velmor::PoleDaty>(S::Data), "20", "06", cRok.c_str());
        wpisz(slot<velmor::PoleTekstowe>(S::NumerZakupu), "FV 77/06");
        wpiszDate(slot<velmor::PoleDaty>(S::DataZakupu), "10", "06", cRok.c_str());
        wpiszDate(slot<velmor::PoleDaty>(S::DataPrzekazania), "14", "06", cRok.c_str());
        auto& dane = slot<PoleDanychSrodkaTrwalego>(S::DaneSrodka);
        wpisz(*dane.oNumerInwentarzowy, cNumer);
        dane.oKst->UstawDana("491");
        wpisz(*dane.oNazwa, cNazwa);
        // Run last, when the dates and the classification are already filled in. A failed ASSERT
        // inside the callback leaves only the callback, so the save below is still attempted.
        wartosci(slot<PoleWartosciSrodkaTrwalego>(S::Wartosci), slot<PoleWDniuPrzekazania>(S::WDniuPrzekazania));
        // Not posted now.
        komunikaty.odpowiedz(false);
        // The question about posting comes up during this click, so its answer had to be given
        // beforehand. The events are processed before the window is expected to be closed.
        QTest::mouseClick(testy::fokus(*ot->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]), Qt::LeftButton);
        testy::przetworzZdarzenia();
        ASSERT_FALSE(ot->otwarte());
        komunikaty.wyczysc();
        ot.reset();
        // ZamknijZbior works on the selected area, so the register has to be selected again after
        // the save.
        trisko::Select(kartoteka);
        trisko::ZamknijZbior();
    }

    // December computed: the opening balance by its published name, then the next year opened.
    void nowyRok(int nRok) {
        // Works on the year still set in the public data, so it must be called after that year's
        // December and before anything changes the year. The answer "yes" is given ahead of the
        // call that asks for it.
        komunikaty.wyczysc();
        komunikaty.odpowiedz(true);
        ASSERT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value()}), Value(true));
        komunikaty.wyczysc();
        // All files of the old year are closed before the directory changes, so that none opened
        // there is used for the next year.
        trisko::PulaZbiorow::zamknijWszystkie();
        runtime::pub().RokKsiegowy = nRok;
        // Year and directory have to change together. Joining with an empty path adds the trailing
        // separator.
        runtime::pub().KatalogDanych = katalogRoku(nRok) / "";
    }
    // The asset's months in the plan and its write-off of the year in the annual table.
    static Kwoty planu(const std::string& cNr = "ST/D") {
        Kwoty k;
        // An asset missing from the plan leaves NAN, which fails every EXPECT_NEAR, so it cannot
        // pass for twelve months of zero.
        k.fill(NAN);
        auto plan = std::dynamic_pointer_cast<PlanPlanAmortyzacji>(runtime::rejestr().utworz("PlanPlanAmortyzacji"));
        testy::przetworzZdarzenia();
        EXPECT_TRUE(plan && plan->otwarte());
        if (!plan) return k;
        {
            trisko::ZachowajObszar zachowany;
            trisko::Select(plan->WorkSpace);
            // The month is padded to two digits, so June is read from MSC_06 into index 5.
            for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
                if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == cNr)
                    for (int m = 1; m <= 12; ++m)
                        k[static_cast<size_t>(m - 1)] = trisko::FieldGet("MSC_" + runtime::StrZero(m, 2)).liczba();
        }
        // The statement is destroyed after each reading, so the next call creates a new one from
        // the write-offs recorded by then.
        plan->destroy();
        testy::przetworzZdarzenia();
        return k;
    }
    // Reads the table the way planu reads the plan; NAN again marks an asset that was not found.
    static double odpisRoczny(const std::string& cNr = "ST/D") {
        double n = NAN;
        auto tabela =
            std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
        testy::przetworzZdarzenia();
        EXPECT_TRUE(tabela && tabela->otwarte());
        if (!tabela) return n;
        {
            trisko::ZachowajObszar zachowany;
            trisko::Select(tabela->WorkSpace);
            for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
                if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == cNr)
                    n = trisko::FieldGet("ODPIS_ROCZ").liczba();
        }
        tabela->destroy();
        testy::przetworzZdarzenia();
        return n;
    }
    // The tolerance of 0.001 lies below the smallest coin, so it allows for floating point and not
    // for a wrong rounding.
    static void porownaj(const Kwoty& a, const Kwoty& b) {
        for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(a[i], b[i], 0.001) << "miesiąc " << i + 1;
    }

    std::shared_ptr<ZakupSrodkaTrwalego> ot;
};

TEST_F(PrzyjecieWOkniePrzezLata, WspolczynnikNaWartosciNettoPotemLiniowaOdPoczatkowej) {
    // The register already holds an asset depreciated from January.
    srodek("ST/1");
    // The months are computed in order up to the one before acceptance. ST/1 takes record 1, which
    // is why the tests read the accepted asset from record 2.
    for (int m = 1; m <= 5; ++m) naliczDialogiem(m);
    // A milling machine of 24 000.00, declining balance at 20 % with the coefficient 2: 800.00 a month
    // from July.
    przyjmij("ST/D", "Frezarka", [](PoleWartosciSrodkaTrwalego& w, PoleWDniuPrzekazania&) {
        wpisz(*w.oWartoscPoczatkowa, "24000");
        wpisz(*w.oStawkaAmortyzacji, "20");
        wpisz(*w.oWspolczynnik, "2");
        // One step down the list goes from the first method to the second; the assertions then
        // confirm the choice and 24 000.00 x 40 % / 12 = 800.00.
        QTest::keyClick(testy::fokus(*w.oRodzajAmortyzacji), Qt::Key_Down);
        ASSERT_EQ(w.TypAmortyzacji(), 2);
        ASSERT_DOUBLE_EQ(w.oMiesiecznyOdpis->PobierzDana().liczba(), 800);
    });
    // Projected before June's run: July to December.
    porownaj(planu(), {0, 0, 0, 0, 0, 0, 800, 800, 800, 800, 800, 800});
    EXPECT_NEAR(odpisRoczny(), 4800, 0.001);
    for (int m = 6; m <= 12; ++m) naliczDialogiem(m);
    // No entry for June: although June was computed, the write-offs of this asset start in the
    // month after acceptance.
    EXPECT_EQ(zapisaneOdpisy(R, "ST/D"), miesiace(7, 12, "800"));
    porownaj(planu(), {0, 0, 0, 0, 0, 0, 800, 800, 800, 800, 800, 800});
    EXPECT_NEAR(odpisRoczny(), 4800, 0.001);

    // (24 000.00 - 4 800.00) x 40 % = 7 680.00 a year, more than 4 800.00 by straight line.
    nowyRok(R + 1);
    EXPECT_EQ(pole("SRODKI", 2, "AMORTYZ", R + 1), Value(2));
    // 7 680.00 / 12.
    EXPECT_EQ(pole("SRODKI", 2, "MIES_OA", R + 1), Value(640.0));
    porownaj(planu(), {640, 640, 640, 640, 640, 640, 640, 640, 640, 640, 640, 640});
    EXPECT_NEAR(odpisRoczny(), 7680, 0.001);
    for (int m = 1; m <= 12; ++m) naliczDialogiem(m);
    EXPECT_EQ(zapisaneOdpisy(R + 1, "ST/D"), miesiace(1, 12, "640"));
    // The 4 800.00 of the first year and 7 680.00 of the second.
    EXPECT_EQ(pole("SRODKI", 2, "UMORZENIE", R + 1), Value(12480.0));
    EXPECT_NEAR(odpisRoczny(), 7680, 0.001);

    // (24 000.00 - 12 480.00) x 40 % = 4 608.00 is less than 4 800.00: straight line, 400.00 a month.
    nowyRok(R + 2);
    // The opening balance itself changes the method from 2 to 1 and sets the coefficient back to
    // 1, so the record no longer says that the asset began with declining balance.
    EXPECT_EQ(pole("SRODKI", 2, "AMORTYZ", R + 2), Value(1));
    EXPECT_EQ(pole("SRODKI", 2, "WSKAZNIK", R + 2), Value(1.0));
    EXPECT_EQ(pole("SRODKI", 2, "MIES_OA", R + 2), Value(400.0));
    porownaj(planu(), {400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400});
    for (int m = 1; m <= 3; ++m) naliczDialogiem(m);
    EXPECT_EQ(zapisaneOdpisy(R + 2, "ST/D"), miesiace(1, 3, "400"));
    // Only three months have been computed, yet the table gives the whole year, 12 x 400.00,
    // because it adds the months still to come.
    EXPECT_NEAR(odpisRoczny(), 4800, 0.001);
    // nowyRok empties the list, so this reaches back no further than the last change of year.
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

TEST_F(PrzyjecieWOkniePrzezLata, JednorazowyOdpisDo50TysiecyEuroIResztaOdNastepnegoRoku) {
    srodek("ST/1");
    for (int m = 1; m <= 5; ++m) naliczDialogiem(m);
    // A press of 300 000.00 at 10 %, 200 000.00 of it written off at once in June.
    przyjmij("ST/E", "Prasa", [](PoleWartosciSrodkaTrwalego& w, PoleWDniuPrzekazania& d) {
        wpisz(*w.oWartoscPoczatkowa, "300000");
        wpisz(*w.oStawkaAmortyzacji, "10");
        ASSERT_NE(d.oPiecdziesiatTysiecy, nullptr);
        // The amount can be typed only after the box is ticked, so the state of the box is
        // asserted in between.
        QTest::mouseClick(testy::fokus(*d.oPiecdziesiatTysiecy), Qt::LeftButton);
        ASSERT_TRUE(d.piecdziesiatTysiecy());
        wpisz(*d.oPiecdziesiatTysiecyWartosc, "200000");
    });
    // The first month of the ordinary write-offs, as year and month: January of the next year, not
    // July.
    EXPECT_EQ(pole("SRODKI", 2, "MIES_NAMOR"), Value(std::to_string(R + 1) + "01"));
    porownaj(planu("ST/E"), {0, 0, 0, 0, 0, 200000, 0, 0, 0, 0, 0, 0});
    EXPECT_NEAR(odpisRoczny("ST/E"), 200000, 0.001);
    for (int m = 6; m <= 12; ++m) naliczDialogiem(m);
    // The months after the one-off write-off are recorded with 0, so each computed month from June
    // on has its entry.
    EXPECT_EQ(zapisaneOdpisy(R, "ST/E"), (Odpisy{"6:200000", "7:0", "8:0", "9:0", "10:0", "11:0", "12:0"}));
    EXPECT_EQ(pole("SRODKI", 2, "UMORZENIE"), Value(200000.0));
    porownaj(planu("ST/E"), {0, 0, 0, 0, 0, 200000, 0, 0, 0, 0, 0, 0});
    EXPECT_NEAR(odpisRoczny("ST/E"), 200000, 0.001);

    // 300 000.00 x 10 % / 12 = 2 500.00 a month until the 100 000.00 left are written off.
    nowyRok(R + 1);
    EXPECT_EQ(pole("SRODKI", 2, "MIES_OA", R + 1), Value(2500.0));
    // The 100 000.00 left last 40 months at 2 500.00, so the whole year runs at the full rate: 30
    // 000.00.
    porownaj(planu("ST/E"), {2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500});
    EXPECT_NEAR(odpisRoczny("ST/E"), 30000, 0.001);
    naliczDialogiem(1);
    EXPECT_EQ(zapisaneOdpisy(R + 1, "ST/E"), Odpisy{"1:2500"});
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

TEST_F(PrzyjecieWOkniePrzezLata, SezonowyTylkoWMiesiacachSezonu) {
    srodek("ST/1");
    for (int m = 1; m <= 5; ++m) naliczDialogiem(m);
    // A harvester of 12 000.00 at 20 %, used July to October: 12 000.00 x 20 % / 4 = 600.00 a season month.
    przyjmij("ST/K", "Kombajn", [](PoleWartosciSrodkaTrwalego& w, PoleWDniuPrzekazania&) {
        wpisz(*w.oWartoscPoczatkowa, "12000");
        wpisz(*w.oStawkaAmortyzacji, "20");
        ASSERT_NE(w.oSezonowosc, nullptr);
        QTest::mouseClick(testy::fokus(*w.oSezonowosc->oSezon), Qt::LeftButton);
        ASSERT_NE(w.oSezonowosc->oMiesiace, nullptr);
        // Prepared before the click that opens the dialog, because the choice has to be made while
        // the dialog is shown.
        testy::GdyPokazane wybierz(testy::GdyPokazane::tytul("Wybierz miesiące"), [](QWidget& okno) {
            const auto pola = okno.findChildren<QCheckBox*>();
            // The boxes are taken in the order of the months, so index 6 is July. Every box is
            // set, the ones outside the season to unchecked, whatever the dialog started with.
            for (int m = 1; m <= 12; ++m) pola[m - 1]->setChecked(m >= 7 && m <= 10);
            for (QPushButton* p : okno.findChildren<QPushButton*>())
                if (p->text() == "OK") QTest::mouseClick(p, Qt::LeftButton);
        });
        QTest::mouseClick(testy::fokus(*w.oSezonowosc->oMiesiace), Qt::LeftButton);
        testy::przetworzZdarzenia();
        // Had the dialog not appeared, the months would be unset and the figures below would fail
        // for a less obvious reason.
        ASSERT_TRUE(wybierz.wykonane());
        ASSERT_DOUBLE_EQ(w.oMiesiecznyOdpis->PobierzDana().liczba(), 600);
    });
    // One character for each month, T in the season: six N, four T for July to October, two N.
    EXPECT_EQ(pole("SRODKI", 2, "SEZON"), Value("NNNNNNTTTTNN"));
    const Kwoty kSezon = {0, 0, 0, 0, 0, 0, 600, 600, 600, 600, 0, 0};
    porownaj(planu("ST/K"), kSezon);
    EXPECT_NEAR(odpisRoczny("ST/K"), 2400, 0.001);
    for (int m = 6; m <= 12; ++m) naliczDialogiem(m);
    // November and December lie outside the season and are recorded with 0. June has no entry at
    // all, as the write-offs start after the month of acceptance.
    EXPECT_EQ(zapisaneOdpisy(R, "ST/K"), (Odpisy{"7:600", "8:600", "9:600", "10:600", "11:0", "12:0"}));
    porownaj(planu("ST/K"), kSezon);
    EXPECT_NEAR(odpisRoczny("ST/K"), 2400, 0.001);

    nowyRok(R + 1);
    // The monthly amount stays 600.00 in the record even outside the season; January's run below
    // still records 0, so the season is applied when the month is computed.
    EXPECT_EQ(pole("SRODKI", 2, "MIES_OA", R + 1), Value(600.0));
    porownaj(planu("ST/K"), kSezon);
    EXPECT_NEAR(odpisRoczny("ST/K"), 2400, 0.001);
    naliczDialogiem(1);
    EXPECT_EQ(zapisaneOdpisy(R + 1, "ST/K"), Odpisy{"1:0"});
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

}  // namespace
