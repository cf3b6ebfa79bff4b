// The classification lists: the code list of Kst::wybierz and the refinement list of
// Kst::stawkaAmortyzacji, driven through their list and buttons as the user would.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Kst.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/Przegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/core/PlikKst.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/ListaNaEkranie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using testy::DrzewoPrzykladowe;
using testy::RodzajKomunikatu;
using Teksty = std::vector<std::string>;

// The tests' actions wait for a window with this title, so it must match the one Kst gives its
// list.
constexpr const char* TytulKodow = "Wybierz symbol klasyfikacji środków trwałych";
constexpr const char* TytulDoprecyzowania =
    "Doprecyzuj klasyfikacje środka trwałego w celu określenia stawki amortyzacyjnej";

// The list window on the screen: the window, its list and its two buttons, in the order they were made.
struct OknoListy {
    // The children are taken by position: 0 the list, 1 OK, 2 cancel. The casts are to references,
    // so a child of another type throws std::bad_cast, but two swapped buttons would pass
    // unnoticed because they share a type.
    explicit OknoListy(QWidget& widzet)
        : okno(*velmor::RdzenOkna::oknoWidzetu(&widzet)),
          lista(dynamic_cast<velmor::Przegladarka&>(*okno.drawingArea().childList().at(0))),
          ok(dynamic_cast<velmor::PrzyciskZIkona&>(*okno.drawingArea().childList().at(1))),
          anuluj(dynamic_cast<velmor::PrzyciskZIkona&>(*okno.drawingArea().childList().at(2))) {}

    // Keys and clicks must go to the inner table, not to the control around it. The static_cast
    // relies on the list's focus widget being a QTableView and does not check it.
    QTableView& tabela() const { return *static_cast<QTableView*>(testy::fokus(lista)); }
    // What one column shows, row by row.
    Teksty kolumna(int k) const {
        // Reads the model of the view, not the data behind it, so after typing only the rows left
        // by the search are returned. A column hidden in this view can still be read.
        const QAbstractItemModel& m = *tabela().model();
        Teksty wynik;
        for (int r = 0; r < m.rowCount(); ++r) wynik.push_back(m.data(m.index(r, k)).toString().toStdString());
        return wynik;
    }
    Teksty naglowki() const {
        const QAbstractItemModel& m = *tabela().model();
        Teksty wynik;
        for (int k = 0; k < m.columnCount(); ++k) wynik.push_back(m.headerData(k, Qt::Horizontal).toString().toStdString());
        return wynik;
    }
    void kliknij(velmor::PrzyciskZIkona& przycisk) const { QTest::mouseClick(testy::fokus(przycisk), Qt::LeftButton); }
    // On the last column, which never stays frozen. A double click comes after the click of its first press.
    void dwuklik(int wiersz) const {
        // The row counts from 0, as in the model. visualRect gives viewport coordinates, which is
        // why both mouse events are sent to the viewport and not to the table itself.
        const QAbstractItemModel& m = *tabela().model();
        const QPoint srodek = tabela().visualRect(m.index(wiersz, m.columnCount() - 1)).center();
        QTest::mouseClick(tabela().viewport(), Qt::LeftButton, {}, srodek);
        QTest::mouseDClick(tabela().viewport(), Qt::LeftButton, {}, srodek);
    }

    // Members are initialised in the order of declaration and the other three are found through
    // okno, so it must stay first. They are references into a live window: tests copy out what
    // they need during the action and compare it after the call.
    velmor::Okno& okno;
    velmor::Przegladarka& lista;
    velmor::PrzyciskZIkona& ok;
    velmor::PrzyciskZIkona& anuluj;
};

// How the user leaves a list.
enum class Wyjscie { Ok, Enter, Dwuklik, Anuluj, Krzyzyk, Esc };

// Leaves by the given way from the row the list stands on; a test that wants another row must set
// nPos first. Only the first three ways choose a row, the other three give the choice up.
void wyjdz(const OknoListy& o, Wyjscie wyjscie) {
    switch (wyjscie) {
        case Wyjscie::Ok: o.kliknij(o.ok); break;
        case Wyjscie::Enter: QTest::keyClick(&o.tabela(), Qt::Key_Return); break;
        // nPos counts from 1 and dwuklik from 0, hence the minus one: nPos 4 is model row 3.
        case Wyjscie::Dwuklik: o.dwuklik(o.lista.nPos() - 1); break;
        case Wyjscie::Anuluj: o.kliknij(o.anuluj); break;
        case Wyjscie::Krzyzyk: testy::widzet(o.okno)->close(); break;
        case Wyjscie::Esc: QTest::keyClick(&o.tabela(), Qt::Key_Escape); break;
    }
}

class ListyKst : public testy::TestGui {
protected:
    // The sample tree is written before each test, so a test may rewrite or delete the file
    // without touching the next one.
    void SetUp() override {
        TestGui::SetUp();
        plik.zapiszKst(DrzewoPrzykladowe);
    }
    void TearDown() override {
        // Checked after every test of this fixture, so even a test that looks only at a result
        // also proves that no error was shown.
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty());
        TestGui::TearDown();
    }

    // Acts on the list window with that title once it is shown; the action must close it.
    std::unique_ptr<testy::GdyPokazane> gdyLista(const char* tytul, std::function<void(const OknoListy&)> akcja) {
        // The list call does not return until its window closes, so the action has to be set up
        // before the call and runs inside it. The tests keep the returned object in a variable
        // across the call. The action is captured by value because the parameter is gone by the
        // time it runs.
        return std::make_unique<testy::GdyPokazane>(testy::GdyPokazane::tytul(tytul), [akcja](QWidget& w) {
            // The user's window manager activates the window; offscreen, nothing does.
            QApplication::setActiveWindow(&w);
            const OknoListy o(w);
            akcja(o);
            // A way out that failed must not leave the call waiting.
            if (o.okno.otwarte()) {
                // A failed ASSERT inside an action only leaves the action's own lambda, with the
                // list still open. Destroying the window here lets the call return and the test
                // end with a failure.
                ADD_FAILURE() << "the list is still open";
                o.okno.destroy();
            }
        });
    }
    // Counts the event loops recorded among the messages: one for a call that opened a list, none
    // for a call that answered without a window. The comparison adds 0 or 1.
    int petle() const {
        int n = 0;
        for (const auto& k : komunikaty.wszystkie()) n += k.rodzaj == RodzajKomunikatu::EventLoop;
        return n;
    }

    testy::PlikKst plik;
    testy::SkryptowaneKomunikatyGui komunikaty;
};

TEST_F(ListyKst, ListaKodowPokazujeDrzewoWCzterechKolumnach) {
    std::filesystem::path zrzut;
    Teksty naglowki, kody, nazwy, pkwiu, stawki;
    velmor::Rozmiar obszar, rozmiarListy;
    velmor::Punkt pozycjaListy, pozycjaOk, pozycjaAnuluj;
    std::string podpisOk, podpisAnuluj;
    auto akcja = gdyLista(TytulKodow, [&](const OknoListy& o) {
        obszar = o.okno.drawingAreaCurrentSize();
        pozycjaListy = o.lista.currentPos();
        rozmiarListy = o.lista.currentSize();
        pozycjaOk = o.ok.currentPos();
        pozycjaAnuluj = o.anuluj.currentPos();
        naglowki = o.naglowki();
        kody = o.kolumna(0);
        nazwy = o.kolumna(1);
        pkwiu = o.kolumna(2);
        stawki = o.kolumna(3);
        zrzut = testy::zapiszZrzut(o.okno, "kst_lista_kodow");
        o.kliknij(o.anuluj);
    });
    EXPECT_EQ(Kst::wybierz(""), "");
    ASSERT_TRUE(akcja->wykonane());
    // The layout adds up: the list is 760 wide at x 10, leaving 10 on the right of 780, and 520
    // high at y 50, leaving 10 at the bottom of 580. The buttons stand in the strip above it, 110
    // apart.
    EXPECT_EQ(obszar, velmor::Rozmiar(780, 580));
    EXPECT_EQ(pozycjaListy, velmor::Punkt(10, 50));
    EXPECT_EQ(rozmiarListy, velmor::Rozmiar(760, 520));
    EXPECT_EQ(pozycjaOk, velmor::Punkt(285, 10));
    EXPECT_EQ(pozycjaAnuluj, velmor::Punkt(395, 10));
    EXPECT_EQ(naglowki, (Teksty{"Kod", "Nazwa", "PKWiU", "Stawka\namortyzacji"}));
    // The rows go down the tree, each node before its children: 100 and 101 come under 10 before
    // 11 does. The start rows and moves in the later tests count on this order.
    EXPECT_EQ(kody, (Teksty{"1", "10", "100", "101", "11", "2", "20", "200"}));
    // Each level is indented by four blanks, so an item of the third level begins with eight.
    EXPECT_EQ(nazwy, (Teksty{"BUDYNKI", "    BUDYNKI NIEMIESZKALNE", "        Budynki przemysłowe", "        Garaże",
                             "    LOKALE", "OBIEKTY", "    DROGI", "        Drogi szybkiego ruchu"}));
    EXPECT_EQ(pkwiu, (Teksty{"", "", "41.00.3", "", "", "", "", ""}));
    EXPECT_EQ(stawki, (Teksty{"2,5%", "2,5%", "2,5%", "4,5%", "18%", "0%", "0%", "0%"}));
    EXPECT_TRUE(std::filesystem::exists(zrzut)) << zrzut;
    EXPECT_EQ(petle(), 1);
}

// wybierz opened on a code: the row it starts on, and what OK then returns.
struct PrzypadekStartu {
    const char* cKod;
    int nPos;
    const char* wynik;
};

class StartListyKodow : public ListyKst, public ::testing::WithParamInterface<PrzypadekStartu> {};

TEST_P(StartListyKodow, StoiNaWierszuZTymSamymKodem) {
    const auto& p = GetParam();
    // Starts at -1, which no case expects, so an action that did not run fails the comparison
    // below.
    int nPos = -1;
    auto akcja = gdyLista(TytulKodow, [&](const OknoListy& o) {
        nPos = o.lista.nPos();
        o.kliknij(o.ok);
    });
    EXPECT_EQ(Kst::wybierz(p.cKod), p.wynik);
    EXPECT_EQ(nPos, p.nPos);
}

// Positions count from 1 in the order of the list, so 11 is row 5, after 101. A code that matches
// no row starts the list on row 1, and OK then returns that row's code, "1", not the code passed
// in.
INSTANTIATE_TEST_SUITE_P(Kst, StartListyKodow,
                         ::testing::Values(PrzypadekStartu{"", 1, "1"}, PrzypadekStartu{"10", 2, "10"},
                                           PrzypadekStartu{"100", 3, "100"}, PrzypadekStartu{"11", 5, "11"},
                                           PrzypadekStartu{"200", 8, "200"}, PrzypadekStartu{"999", 1, "1"},
                                           // Exact match: a trailing or leading blank matches no row.
                                           PrzypadekStartu{"100 ", 1, "1"}, PrzypadekStartu{" 10", 1, "1"}));

class WyjscieZListyKodow : public ListyKst, public ::testing::WithParamInterface<std::pair<Wyjscie, const char*>> {};

TEST_P(WyjscieZListyKodow, WybranyKodLubPustyTekst) {
    const auto [wyjscie, wynik] = GetParam();
    auto akcja = gdyLista(TytulKodow, [wyjscie](const OknoListy& o) {
        // Row 4 is 101. The list opens on row 3, so a result of 100 would mean that the starting
        // code was returned instead of the row chosen.
        o.lista.nPos(4);
        wyjdz(o, wyjscie);
    });
    // Opened on 100, moved to 101.
    EXPECT_EQ(Kst::wybierz("100"), wynik);
    EXPECT_TRUE(akcja->wykonane());
}

INSTANTIATE_TEST_SUITE_P(Kst, WyjscieZListyKodow,
                         ::testing::Values(std::pair{Wyjscie::Ok, "101"}, std::pair{Wyjscie::Enter, "101"},
                                           std::pair{Wyjscie::Dwuklik, "101"}, std::pair{Wyjscie::Anuluj, ""},
                                           std::pair{Wyjscie::Krzyzyk, ""}, std::pair{Wyjscie::Esc, ""}));

// Keys typed on the table itself search the list. "gara" finds "Garaże" whatever the case, and its
// parent rows 1 and 10 are dropped, so Enter takes the one row left.
TEST_F(ListyKst, PisanieZawezaListeKodow) {
    Teksty kody;
    auto akcja = gdyLista(TytulKodow, [&](const OknoListy& o) {
        QTest::keyClicks(&o.tabela(), "gara");
        kody = o.kolumna(0);
        QTest::keyClick(&o.tabela(), Qt::Key_Return);
    });
    EXPECT_EQ(Kst::wybierz(""), "101");
    EXPECT_EQ(kody, Teksty{"101"});
}

// The search box the user clicks into: typing there narrows the list and Enter picks the row it stands on.
TEST_F(ListyKst, EnterWPoluSzukaniaWybieraWiersz) {
    Teksty kody;
    auto akcja = gdyLista(TytulKodow, [&](const OknoListy& o) {
        // The box is found by its type inside the list. Should it be missing or hidden, the ASSERT
        // ends the action and gdyLista closes the window.
        auto* szukaj = testy::widzet(o.lista)->findChild<QLineEdit*>();
        ASSERT_NE(szukaj, nullptr);
        ASSERT_TRUE(szukaj->isVisible());
        QTest::mouseClick(szukaj, Qt::LeftButton);
        QTest::keyClicks(szukaj, "gara");
        kody = o.kolumna(0);
        QTest::keyClick(szukaj, Qt::Key_Return);
    });
    EXPECT_EQ(Kst::wybierz(""), "101");
    EXPECT_EQ(kody, Teksty{"101"});
    EXPECT_TRUE(akcja->wykonane());
}

// A double click picks the row in whichever column it lands, the code column that stays in place
// included.
class DwuklikWKolumnie : public ListyKst, public ::testing::WithParamInterface<int> {};

// Model row 3 is 101, while the list opens on row 1, so the double click itself has to move the
// choice before it closes the list.
TEST_P(DwuklikWKolumnie, WybieraKliknietyWiersz) {
    const int kolumna = GetParam();
    auto akcja = gdyLista(TytulKodow, [kolumna](const OknoListy& o) {
        // The view that shows the column: the frozen one for the code.
        QTableView* widok = nullptr;
        // The list holds more than one table view over its rows, and the main one hides the code
        // column. The loop keeps a view that is visible, shows the column with some width and has
        // the row in place; a click on any other would miss the cell.
        for (QTableView* t : testy::widzet(o.lista)->findChildren<QTableView*>())
            if (t->isVisible() && !t->isColumnHidden(kolumna) && t->columnWidth(kolumna) > 0 &&
                t->visualRect(t->model()->index(3, kolumna)).isValid())
                widok = t;
        ASSERT_NE(widok, nullptr);
        const QPoint srodek = widok->visualRect(widok->model()->index(3, kolumna)).center();
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, srodek);
        QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, srodek);
    });
    EXPECT_EQ(Kst::wybierz(""), "101");
    EXPECT_TRUE(akcja->wykonane());
}

INSTANTIATE_TEST_SUITE_P(Kst, DwuklikWKolumnie, ::testing::Values(0, 1, 2, 3));
// Typed into the code list: a code (or its start), a name, a PKWiU code narrow the rows alike.
struct Zawezenie {
    const char* wpisane;
    Teksty kody;
};

// GoogleTest finds this overload through the type's namespace, so it must stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Zawezenie& z, std::ostream* os) { *os << '"' << z.wpisane << '"'; }

class PisanieKodow : public ListyKst, public ::testing::WithParamInterface<Zawezenie> {};

TEST_P(PisanieKodow, ZawezaPoKodzieNazwieIPKWiU) {
    Teksty kody;
    auto akcja = gdyLista(TytulKodow, [&](const OknoListy& o) {
        QTest::keyClicks(&o.tabela(), GetParam().wpisane);
        kody = o.kolumna(0);
        // Leaves by cancel, so the empty result also shows that narrowing alone chooses nothing,
        // even when a single row is left.
        o.kliknij(o.anuluj);
    });
    EXPECT_EQ(Kst::wybierz(""), "");
    EXPECT_EQ(kody, GetParam().kody);
}

// "41.00" appears only in the PKWiU column, of 100. "drogi" finds both "DROGI" and "Drogi
// szybkiego ruchu", so case is ignored in names.
INSTANTIATE_TEST_SUITE_P(Kst, PisanieKodow,
                         ::testing::Values(Zawezenie{"101", {"101"}}, Zawezenie{"10", {"10", "100", "101"}},
                                           Zawezenie{"20", {"20", "200"}}, Zawezenie{"41.00", {"100"}},
                                           Zawezenie{"drogi", {"20", "200"}}));

// With no groups the list still gets one blank row, so OK has something to stand on and returns
// its empty code. The caller can't tell this from a cancel, which returns the same empty text.
TEST_F(ListyKst, BezGrupPustyWierszAWyborDajePustyKod) {
    plik.zapiszKst("");
    Teksty kody;
    auto akcja = gdyLista(TytulKodow, [&](const OknoListy& o) {
        kody = o.kolumna(0);
        o.kliknij(o.ok);
    });
    EXPECT_EQ(Kst::wybierz("1"), "");
    EXPECT_EQ(kody, Teksty{""});
}

// Codes whose rate needs no refinement: no window opens.
class StawkaBezOkna : public ListyKst, public ::testing::WithParamInterface<std::pair<const char*, double>> {};

TEST_P(StawkaBezOkna, StawkaWezlaLubZero) {
    const auto [cKod, nStawka] = GetParam();
    // Accepts any window, whatever its title, and closes it, so a list opened by mistake makes the
    // test fail instead of leaving it waiting. Events are processed once more after the call to
    // catch a window shown late.
    auto okno = testy::GdyPokazane([](QWidget&) { return true; }, [](QWidget& w) { w.close(); });
    EXPECT_DOUBLE_EQ(Kst::stawkaAmortyzacji(cKod), nStawka);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(okno.wykonane());
    EXPECT_EQ(petle(), 0);
}

// Zero is the result for codes with a zero rate, 2 and 200, and also for codes not found: 999, the
// empty one, and "101 " with its trailing blank. The caller can't tell the two apart.
INSTANTIATE_TEST_SUITE_P(Kst, StawkaBezOkna,
                         ::testing::Values(std::pair{"1", 2.5}, std::pair{"10", 2.5}, std::pair{"101", 4.5},
                                           std::pair{"11", 18.0}, std::pair{"2", 0.0}, std::pair{"200", 0.0},
                                           std::pair{"999", 0.0}, std::pair{"", 0.0}, std::pair{"101 ", 0.0}));

// A missing file counts as a rate of zero and shows no error, which TearDown checks.
TEST_F(ListyKst, StawkaBezPlikuToZero) {
    std::filesystem::remove(plik.plik());
    EXPECT_EQ(Kst::stawkaAmortyzacji("101"), 0);
}

TEST_F(ListyKst, ListaDoprecyzowanZInneNaKoncu) {
    Teksty naglowki, nazwy, stawki;
    int nPos = 0;
    auto akcja = gdyLista(TytulDoprecyzowania, [&](const OknoListy& o) {
        naglowki = o.naglowki();
        nazwy = o.kolumna(0);
        stawki = o.kolumna(1);
        nPos = o.lista.nPos();
        o.kliknij(o.anuluj);
    });
    // Cancel gives 0, although the list stands on the first row, whose rate is 10%.
    EXPECT_EQ(Kst::stawkaAmortyzacji("100"), 0);
    ASSERT_TRUE(akcja->wykonane());
    EXPECT_EQ(naglowki, (Teksty{"Nazwa", "Stawka amortyzacyjna"}));
    // Two refinements belong to the item, and "Inne" is added after them for an asset that fits
    // neither.
    EXPECT_EQ(nazwy, (Teksty{"Budynki trwale związane z gruntem", "Budynki zabytkowe", "Inne"}));
    // "Inne" carries the item's rate, inherited from the group.
    EXPECT_EQ(stawki, (Teksty{"10%", "0%", "2,5%"}));
    EXPECT_EQ(nPos, 1);
}

// The refinement list: the row chosen (from 1) and how the user leaves.
struct PrzypadekDoprecyzowania {
    int nPos;
    Wyjscie wyjscie;
    double nStawka;
};

class WyborDoprecyzowania : public ListyKst, public ::testing::WithParamInterface<PrzypadekDoprecyzowania> {};

TEST_P(WyborDoprecyzowania, StawkaWybranegoWierszaLubZero) {
    const auto& p = GetParam();
    // p is a reference, but the capture copies the case into the action.
    auto akcja = gdyLista(TytulDoprecyzowania, [p](const OknoListy& o) {
        o.lista.nPos(p.nPos);
        wyjdz(o, p.wyjscie);
    });
    EXPECT_DOUBLE_EQ(Kst::stawkaAmortyzacji("100"), p.nStawka);
    EXPECT_TRUE(akcja->wykonane());
    EXPECT_EQ(petle(), 1);
}

// By row, the rates are 10, 0 and 2.5. The cancel case stands on row 1 and the close case on row
// 3, whose rates are not zero, so their 0 can only come from giving up the choice. Row 2 gives 0
// as its own rate.
INSTANTIATE_TEST_SUITE_P(Kst, WyborDoprecyzowania,
                         ::testing::Values(PrzypadekDoprecyzowania{1, Wyjscie::Ok, 10},
                                           PrzypadekDoprecyzowania{1, Wyjscie::Enter, 10},
                                           PrzypadekDoprecyzowania{2, Wyjscie::Dwuklik, 0},
                                           PrzypadekDoprecyzowania{3, Wyjscie::Ok, 2.5},
                                           PrzypadekDoprecyzowania{1, Wyjscie::Anuluj, 0},
                                           PrzypadekDoprecyzowania{3, Wyjscie::Krzyzyk, 0}));

// The rate of the same code goes from 4.5 to 7 once the file is rewritten between two calls, so
// nothing read by the first may be kept for the second. In the new file the item's own 7 counts,
// not the 0 of its subgroup or the 2.5 of its group.
TEST_F(ListyKst, KazdeWywolanieCzytaPlikOdNowa) {
    EXPECT_EQ(Kst::stawkaAmortyzacji("101"), 4.5);
    plik.zapiszKst(R"(<grupa nazwa="Budynki" kod="1" stawka="2.5"><podgrupa nazwa="B" kod="10" stawka="0">
                        <wyszczegolnienie nazwa="Garaże" kod="101" stawka="7"/></podgrupa></grupa>)");
    EXPECT_EQ(Kst::stawkaAmortyzacji("101"), 7);
}

TEST_F(ListyKst, PublikowanaKlasaIJejMetody) {
    auto& r = runtime::rejestr();
    // The class is asked for in lower case and the method below in capitals: names in the registry
    // are matched whatever their case.
    auto obiekt = r.utworz("kst");
    auto* kst = dynamic_cast<Kst*>(obiekt.get());
    ASSERT_NE(kst, nullptr);
    // Eight entries, one for each row the code list shows for the sample tree.
    EXPECT_EQ(kst->toList().size(), 8u);
    EXPECT_EQ(r.wywolajMetodeKlasy("Kst", "STAWKAAMORTYZACJI", {"11"}).liczba(), 18);
    auto akcja = gdyLista(TytulKodow, [](const OknoListy& o) { o.kliknij(o.ok); });
    EXPECT_EQ(r.wywolajMetodeKlasy("Kst", "wybierz", {"20"}).tekst(), "20");
}

// The whole classification at the default font and at a desktop font of 12 points: the name takes the
// room the code, PKWiU and rate columns leave, the code stays at the left, every heading shows whole.
class KolumnyListyKodow : public ::testing::TestWithParam<int> {
protected:
    // The application must exist before its font is read or set. The parameter is a size in
    // points, and 0 leaves the default font in place.
    void SetUp() override {
        testy::aplikacjaTestowa();
        czcionka_ = QApplication::font();
        if (GetParam()) {
            QFont f = czcionka_;
            f.setPointSize(GetParam());
            QApplication::setFont(f);
        }
    }
    // The font belongs to the whole application, so without this the tests that follow would run
    // at 12 points.
    void TearDown() override { QApplication::setFont(czcionka_); }
    QFont czcionka_;
};

TEST_P(KolumnyListyKodow, NazwaWypelniaListeAKodZostajeZLewej) {
    testy::SkryptowaneKomunikatyGui komunikaty;
    testy::PlikKst plik;
    plik.zainstalujPrawdziwy();
    Teksty obciete, kody;
    int nazwa = 0, pkwiu = 0, stawka = 0, wolne = -1;
    bool kodZLewej = false;
    testy::GdyPokazane akcja(testy::GdyPokazane::tytul(TytulKodow), [&](QWidget& w) {
        const OknoListy o(w);
        QTableView& t = o.tabela();
        const QHeaderView& h = *t.horizontalHeader();
        obciete = testy::obcieteNaglowki(o.lista);
        // The main table hides the code column because a separate frozen view shows it at the
        // left. Column 0 is therefore left out of the widths added up below.
        kodZLewej = t.isColumnHidden(0);
        nazwa = h.sectionSize(1);
        pkwiu = h.sectionSize(2);
        stawka = h.sectionSize(3);
        // The viewport's width less the three columns. Zero means they fill it exactly: more would
        // be an empty strip, less would need scrolling sideways. It is measured before typing, on
        // the full list.
        wolne = t.viewport()->width() - (nazwa + pkwiu + stawka);
        QTest::keyClicks(&t, "487");
        kody = o.kolumna(0);
        testy::zapiszZrzut(o.okno, "kst_lista_kodow_2016" + std::string(GetParam() ? "_12pt" : ""));
        o.kliknij(o.anuluj);
    });
    EXPECT_EQ(Kst::wybierz("481"), "");
    EXPECT_EQ(obciete, Teksty{});
    EXPECT_TRUE(kodZLewej);
    EXPECT_GT(nazwa, 2 * pkwiu);
    EXPECT_GT(nazwa, 2 * stawka);
    EXPECT_EQ(wolne, 0);
    EXPECT_EQ(kody, Teksty{"487"});
}

// GoogleTest allows only letters, digits and underscores in these names, so the cases become
// "domyslna" and "12pt".
INSTANTIATE_TEST_SUITE_P(Kst, KolumnyListyKodow, ::testing::Values(0, 12),
                         [](const auto& info) { return info.param ? std::to_string(info.param) + "pt" : "domyslna"; });

TEST(PrawdziwaListaKodow, ZrzutCalejKlasyfikacji) {
    testy::aplikacjaTestowa();
    testy::SkryptowaneKomunikatyGui komunikaty;
    testy::PlikKst plik;
    plik.zainstalujPrawdziwy();
    size_t wiersze = 0;
    std::filesystem::path zrzut;
    testy::GdyPokazane akcja(testy::GdyPokazane::tytul(TytulKodow), [&](QWidget& w) {
        const OknoListy o(w);
        wiersze = o.kolumna(0).size();
        zrzut = testy::zapiszZrzut(o.okno, "kst_lista_kodow_2016");
        o.kliknij(o.ok);
    });
    // Opened on a kind of group 4: the screenshot shows the list scrolled there.
    EXPECT_EQ(Kst::wybierz("487"), "487");
    // 282 rows in all, so a tree read only in part fails here even though the chosen code was
    // found.
    EXPECT_EQ(wiersze, 10u + 55u + 217u);
    EXPECT_TRUE(std::filesystem::exists(zrzut)) << zrzut;
}

}  // namespace
