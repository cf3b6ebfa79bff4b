/*
 * Tests a list that shows the records of a work area in a Qt table view and shares that area's
 * record pointer with the rest of the program. The fixture fills the table AMORTYZ, opens the list
 * in a window, moves the pointer, filter or order through the trisko functions, and then forces a
 * paint. What the list shows is read from the Qt model, and what it read from the table is known
 * from the record numbers noted by its first column. Painting must leave the pointer and the
 * selected area as they were, while keys, clicks and the scroll bar move the pointer.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::ProstaPrzegladarka;
using velmor::Punkt;
using velmor::Rozmiar;
using Teksty = std::vector<std::string>;

class OknoListy : public velmor::Okno {
public:
    OknoListy() : Okno(Rozmiar(640, 420), "Lista") {}
};

// A list over AMORTYZ in a window of its own; its first column counts its calls and the records they saw.
class PrzegladarkaTabeli : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        testy::aplikacjaTestowa();
        utworz("AMORTYZ");
    }
    void TearDown() override {
        // Events left over from the closed window are run here, while the tables are still open,
        // and the base fixture is torn down after that.
        okno_.reset();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    // Records 1..n: NR_INWEN "ST/<i>", MSC_AMO i % 3.
    void wypelnij(int n) {
        for (int i = 1; i <= n; ++i) dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/" + std::to_string(i)}, {"MSC_AMO", i % 3}});
    }

    // Builds the window and the list, and leaves the list's area selected with the pointer on the
    // first record. lista_ is a plain pointer into the window and is valid as long as okno_ is.
    ProstaPrzegladarka& lista() {
        okno_ = std::make_unique<OknoListy>();
        okno_->create();
        lista_ = new ProstaPrzegladarka(&okno_->drawingArea(), nullptr, Punkt(5, 5), Rozmiar(630, 410), "AMORTYZ");
        lista_->create();
        // After create() the list's own area is the selected one. Its number is kept, because
        // tests later select other areas.
        obszar_ = trisko::Select();
        // Order 0 is the order of the records themselves. It is set before going to the top, so
        // that the top is record 1.
        trisko::OrdSetFocus(0);
        trisko::dbGoTop();
        lista_->addColumn(
            [this] {
                widziane_.push_back(trisko::Eof() ? 0 : trisko::RecNo());
                return trisko::FieldGet("NR_INWEN");
            },
            20, "Numer\rinwentarzowy", "C");
        return *lista_;
    }

    void pokaz() {
        okno_->show();
        testy::przetworzZdarzenia();
    }
    // Paints the window now; a repaint reads the rows afresh.
    void maluj() {
        // Pending events may paint too, so they are run before widziane_ is cleared. What the
        // vector holds afterwards comes from the reading done for this refresh.
        testy::przetworzZdarzenia();
        widziane_.clear();
        lista_->refreshAll();
        testy::widzet(*okno_)->repaint();
    }
    // The list takes the focus, as after a dialog: the next paint reads the rows afresh.
    void dajFokus() {
        QApplication::setActiveWindow(testy::widzet(*okno_));
        // The focus is taken away first, so that SetAppFocus is a real change even when the list
        // already had it. Without a change no focus event would come.
        testy::fokus(*lista_)->clearFocus();
        velmor::SetAppFocus(*lista_);
        widziane_.clear();
        testy::widzet(*okno_)->repaint();
    }

    QTableView& tabela() const { return *static_cast<QTableView*>(testy::fokus(*lista_)); }
    QAbstractItemModel& model() const { return *tabela().model(); }
    QVariant dane(int r, int k, int rola = Qt::DisplayRole) const { return model().data(model().index(r, k), rola); }
    std::string tekst(int r, int k) const { return runtime::RTrim(dane(r, k).toString().toStdString()); }
    // Column k of every row that shows a record, without trailing blanks.
    Teksty wiersze(int k = 0) const {
        Teksty w;
        // Stops at the first row without data, so a blank row in the middle would shorten the
        // result and fail the comparison.
        for (int r = 0; r < model().rowCount() && dane(r, k).isValid(); ++r) w.push_back(tekst(r, k));
        return w;
    }
    // Finds the highlighted row by comparing its background with the palette's highlight brush,
    // and gives -1 when no row has it.
    int podswietlony() const {
        const QBrush podswietlenie = tabela().palette().brush(QPalette::Highlight);
        for (int r = 0; r < model().rowCount(); ++r)
            if (dane(r, 0, Qt::BackgroundRole).value<QBrush>() == podswietlenie) return r;
        return -1;
    }
    // Reads the pointer of the list's area whatever area is selected, and the guard selects the
    // earlier one again.
    int rekord() const {
        trisko::ZachowajObszar zachowany;
        trisko::Select(obszar_);
        return trisko::RecNo();
    }

    std::unique_ptr<OknoListy> okno_;
    ProstaPrzegladarka* lista_ = nullptr;
    int obszar_ = 0;
    std::vector<int> widziane_;  // RecNo() at each call of column 1's callback, 0 past the last record
};

TEST_F(PrzegladarkaTabeli, StoTysiecyRekordowCzytaTylkoWierszeNaEkranie) {
    constexpr int Rekordy = 100000;
    {
        // The table is filled directly and the block closes it before the list opens it. StrZero
        // keeps the numbers six digits wide, so the last record reads "ST/100000".
        auto t = dbf::Tabela::otworz(trisko::ZnajdzTabele(katalogRoku(RokBiezacy), "AMORTYZ").wartosc());
        ASSERT_TRUE(t);
        dbf::Rekord r(*t.wartosc());
        for (int i = 1; i <= Rekordy; ++i) {
            r.wyczysc();
            ASSERT_TRUE(r.ustaw(0, Value("ST/" + runtime::StrZero(i, 6))));
            ASSERT_TRUE(t.wartosc()->dopisz(r));
        }
    }
    ProstaPrzegladarka& l = lista();
    pokaz();
    const int n = l.rowCount();
    l.skoczNaKoniec();
    maluj();
    // One call for each row on the screen, not for each record. With 20 rows the first call would
    // see record 99981 and the last 100000.
    ASSERT_EQ(static_cast<int>(widziane_.size()), n);
    EXPECT_EQ(widziane_.front(), Rekordy - n + 1);
    EXPECT_EQ(widziane_.back(), Rekordy);
    EXPECT_EQ(podswietlony(), n - 1);
    EXPECT_EQ(wiersze().back(), "ST/100000");
    EXPECT_EQ(rekord(), Rekordy);
}

// Where the pointer stands before the paint: a record number, or 0 for the phantom record.
class PoMalowaniu : public PrzegladarkaTabeli, public ::testing::WithParamInterface<int> {};

TEST_P(PoMalowaniu, WskaznikIWybranyObszarJakPrzed) {
    wypelnij(12);
    utworz("DOKUMENT");
    dopiszDo("DOKUMENT", {{"NUMER_DOK", "OT 1/2025"}});
    ProstaPrzegladarka& l = lista();
    const int obcy = trisko::OtworzZbior("DOKUMENT");
    // Cells that select another table and leave it selected, and that move the list's own pointer.
    l.addColumn(
        [&] {
            trisko::Select(obcy);
            trisko::dbGoBottom();
            return trisko::FieldGet("NUMER_DOK");
        },
        10, "Dokument");
    l.addColumn(
        [] {
            trisko::dbGoTop();
            return Value("");
        },
        5, "Ruch");
    // The fourth column repeats the field of the first after two columns that disturb the state.
    // Equal texts in every row prove that the area and the record are set again before each cell.
    l.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
    // The colour block also leaves the other table selected, and the list has to undo that as
    // well.
    l.ColorBlock = [&] {
        trisko::Select(obcy);
        return Value();
    };
    trisko::Select(obszar_);
    // With 12 records the phantom one is number 13, where Eof() is true.
    trisko::dbGoto(GetParam() ? GetParam() : trisko::LastRec() + 1);
    const int przed = trisko::RecNo();
    // Painting starts with the other table selected and has to end the same way, whatever the
    // cells did in between.
    trisko::Select(obcy);
    pokaz();
    maluj();
    EXPECT_EQ(trisko::Select(), obcy);
    trisko::Select(obszar_);
    EXPECT_EQ(trisko::RecNo(), przed);
    EXPECT_EQ(trisko::Eof(), GetParam() == 0);
    EXPECT_EQ(wiersze(3), wiersze(0));
    EXPECT_EQ(wiersze(1).front(), "OT 1/2025");
    // In the phantom case podswietlony() gives -1, the model has no such row and the text is
    // empty. That is how the absence of a highlight is checked.
    EXPECT_EQ(tekst(podswietlony(), 0), GetParam() ? "ST/" + std::to_string(GetParam()) : "");
}

INSTANTIATE_TEST_SUITE_P(Wskaznik, PoMalowaniu, ::testing::Values(1, 7, 12, 0));

struct FiltrIPorzadek {
    const char* filtr;
    int porzadek;
    Teksty wiersze;
};

void PrintTo(const FiltrIPorzadek& p, std::ostream* os) { *os << '"' << p.filtr << "\" w porzadku " << p.porzadek; }

class FiltrListy : public PrzegladarkaTabeli, public ::testing::WithParamInterface<FiltrIPorzadek> {};

TEST_P(FiltrListy, PoFiltrzeIFokusieWierszeFiltruWPorzadkuObszaru) {
    wypelnij(6);
    lista();
    pokaz();
    maluj();
    // Sets the starting point: all six records show before the order and the filter change behind
    // the list's back.
    EXPECT_EQ(wiersze().size(), 6u);
    trisko::Select(obszar_);
    trisko::OrdSetFocus(GetParam().porzadek);
    if (*GetParam().filtr) {
        ASSERT_TRUE(trisko::dbSetFilter(GetParam().filtr));
    }
    // Goes to the top after the order and the filter are set, so the pointer stands on the first
    // record that passes. That record has to be the highlighted row 0.
    trisko::dbGoTop();
    int fokusy = 0;
    lista_->setinputfocus = [&] { ++fokusy; };
    dajFokus();
    EXPECT_EQ(wiersze(), GetParam().wiersze);
    // Nothing is highlighted where nothing shows.
    EXPECT_EQ(podswietlony(), GetParam().wiersze.empty() ? -1 : 0);
    EXPECT_EQ(fokusy, 1);
}

// Order 1 goes by MSC_AMO: records 3 and 6 have 0, 1 and 4 have 1, 2 and 5 have 2. No record has
// 7, so the last case leaves an empty list.
INSTANTIATE_TEST_SUITE_P(
    Lista, FiltrListy,
    ::testing::Values(FiltrIPorzadek{"", 1, {"ST/3", "ST/6", "ST/1", "ST/4", "ST/2", "ST/5"}},
                      FiltrIPorzadek{"MSC_AMO = 1", 4, {"ST/1", "ST/4"}},
                      FiltrIPorzadek{"MSC_AMO # 1", 0, {"ST/2", "ST/3", "ST/5", "ST/6"}},
                      FiltrIPorzadek{"MSC_AMO = 7", 1, {}}));

TEST_F(PrzegladarkaTabeli, KoniecListyPrzyDoleOknaPoSkokuWsteczORowCountMniejDwa) {
    wypelnij(100);
    ProstaPrzegladarka& l = lista();
    pokaz();
    trisko::Select(obszar_);
    trisko::OrdSetFocus(0);
    ASSERT_TRUE(trisko::dbSetFilter("MSC_AMO = 1"));
    trisko::dbGoBottom();
    // Moves back from the last filtered record so that one row fewer than the window holds is left
    // to show. With 20 rows the skip is -18: in steps of three records from ST/100 it lands on
    // ST/46, and 19 rows follow from there.
    trisko::dbSkip(2 - l.rowCount());
    const int biezacy = trisko::RecNo();
    dajFokus();
    const Teksty w = wiersze();
    // The last row stays blank: nothing stands under the last record.
    ASSERT_EQ(static_cast<int>(w.size()), l.rowCount() - 1);
    EXPECT_EQ(podswietlony(), 0);
    EXPECT_EQ(w.front(), "ST/" + std::to_string(biezacy));
    EXPECT_EQ(w.back(), "ST/100");
}

// Under the last record the rows stay blank: no cell is asked for past it.
TEST_F(PrzegladarkaTabeli, PodOstatnimRekordemNicNiePokazanoINieLiczono) {
    wypelnij(3);
    lista();
    pokaz();
    maluj();
    EXPECT_EQ(wiersze(), (Teksty{"ST/1", "ST/2", "ST/3"}));
    // The first column notes 0 when it is called past the end, so a call for a blank row would
    // appear here as a fourth entry.
    EXPECT_EQ(widziane_, (std::vector<int>{1, 2, 3}));
}

TEST_F(PrzegladarkaTabeli, PustaTabelaNiePokazujeZadnegoWiersza) {
    lista();
    pokaz();
    maluj();
    EXPECT_EQ(wiersze(), Teksty{});
    // With no records the column must not be called even once, not even for the phantom record.
    EXPECT_EQ(widziane_, std::vector<int>{});
    EXPECT_EQ(podswietlony(), -1);
}

// Standing past the last record (a seek that failed, the last record deleted), the list ends with the
// last records and highlights none.
TEST_F(PrzegladarkaTabeli, ZaOstatnimRekordemEkranKonczySieOstatnimi) {
    wypelnij(40);
    ProstaPrzegladarka& l = lista();
    pokaz();
    trisko::Select(obszar_);
    trisko::dbGoto(trisko::LastRec() + 1);
    dajFokus();
    const Teksty w = wiersze();
    // Here the screen is filled to its last row, unlike the list whose pointer stands on a real
    // record and leaves that row blank. The 40 records are enough as long as the window has no
    // more rows than that.
    ASSERT_EQ(static_cast<int>(w.size()), l.rowCount());
    EXPECT_EQ(w.back(), "ST/40");
    EXPECT_EQ(podswietlony(), -1);
    EXPECT_TRUE(trisko::Eof());
}

TEST_F(PrzegladarkaTabeli, KlawiszeIMyszPrzesuwajaWskaznikAEnterWybiera) {
    wypelnij(10);
    ProstaPrzegladarka& l = lista();
    int oznaczenia = 0;
    std::vector<std::pair<int, int>> wybory;  // selected area, record
    l.ItemMarked = [&] { ++oznaczenia; };
    l.itemSelected = [&] { wybory.emplace_back(trisko::Select(), trisko::RecNo()); };
    trisko::dbGoTop();
    pokaz();
    dajFokus();
    QTest::keyClick(&tabela(), Qt::Key_Down);
    QTest::keyClick(&tabela(), Qt::Key_Down);
    EXPECT_EQ(rekord(), 3);
    EXPECT_EQ(oznaczenia, 2);
    // Takes the selection off the list's area. The area noted in wybory then shows that the list
    // selects its own one before it calls itemSelected.
    trisko::Select(0);
    QTest::keyClick(&tabela(), Qt::Key_Return);
    testy::widzet(*okno_)->repaint();
    EXPECT_EQ(podswietlony(), 2);
    // A double click comes after the click of its first press.
    const QPoint szosty = tabela().visualRect(model().index(5, 0)).center();
    QTest::mouseClick(tabela().viewport(), Qt::LeftButton, {}, szosty);
    QTest::mouseDClick(tabela().viewport(), Qt::LeftButton, {}, szosty);
    EXPECT_EQ(rekord(), 6);
    EXPECT_EQ(wybory, (std::vector<std::pair<int, int>>{{obszar_, 3}, {obszar_, 6}}));
    QTest::keyClick(&tabela(), Qt::Key_End);
    EXPECT_EQ(rekord(), 10);
    QTest::keyClick(&tabela(), Qt::Key_Down);
    EXPECT_EQ(rekord(), 10);
    QTest::keyClick(&tabela(), Qt::Key_Home);
    EXPECT_EQ(rekord(), 1);
    QTest::keyClick(&tabela(), Qt::Key_Up);
    EXPECT_EQ(rekord(), 1);
    // Two steps down, the single click, End and Home make five. Down on the last record and Up on
    // the first move nothing and report nothing, and the double click adds no mark to that of the
    // click before it.
    EXPECT_EQ(oznaczenia, 5);
}

TEST_F(PrzegladarkaTabeli, SortowanieKolumnaUstawiaJejPorzadekIWolaBOnReIndex) {
    wypelnij(6);
    ProstaPrzegladarka& l = lista();
    // The last argument ties the column to order 1. The first column was added without an order.
    l.addColumn(trisko::BlokPola("MSC_AMO", "N"), 3, "Msc", "N", 1);
    std::vector<std::pair<int, int>> przeindeksowania;  // selected area, order
    l.bOnReIndex = [&] { przeindeksowania.emplace_back(trisko::Select(), trisko::IndexOrd()); };
    trisko::dbGoTop();
    pokaz();
    maluj();
    trisko::Select(obszar_);
    trisko::dbGoto(4);
    maluj();
    EXPECT_EQ(podswietlony(), 3);
    QHeaderView& naglowek = *tabela().horizontalHeader();
    QTest::mouseClick(naglowek.viewport(), Qt::LeftButton, {}, QPoint(naglowek.sectionViewportPosition(0) + 5, 5));
    // A click on the heading of a column without an order changes nothing and calls nobody.
    EXPECT_TRUE(przeindeksowania.empty());
    QTest::mouseClick(naglowek.viewport(), Qt::LeftButton, {}, QPoint(naglowek.sectionViewportPosition(1) + 5, 5));
    // When the block runs, the list's area is selected and the new order is already set, so the
    // block can rely on both.
    EXPECT_EQ(przeindeksowania, (std::vector<std::pair<int, int>>{{obszar_, 1}}));
    widziane_.clear();
    testy::widzet(*okno_)->repaint();
    EXPECT_EQ(wiersze(), (Teksty{"ST/3", "ST/6", "ST/1", "ST/4", "ST/2", "ST/5"}));
    // The highlight follows the record and not the row. Record 4 stands in row 3 by its number,
    // and again in row 3 after ST/3, ST/6 and ST/1.
    EXPECT_EQ(podswietlony(), 3);
}

struct Suwak {
    const char* filtr;
    int porzadek;
    int pozycja;  // from 0
    int rekord;
};

void PrintTo(const Suwak& p, std::ostream* os) {
    *os << '"' << p.filtr << "\" w porzadku " << p.porzadek << ", pozycja " << p.pozycja;
}

class SuwakListy : public PrzegladarkaTabeli, public ::testing::WithParamInterface<Suwak> {};

TEST_P(SuwakListy, PuszczonySuwakNaPierwszyWidocznyRekordOdTegoMiejsca) {
    wypelnij(100);
    lista();
    trisko::OrdSetFocus(GetParam().porzadek);
    if (*GetParam().filtr) {
        ASSERT_TRUE(trisko::dbSetFilter(GetParam().filtr));
    }
    trisko::dbGoTop();
    pokaz();
    int oznaczenia = 0;
    lista_->ItemMarked = [&] { ++oznaczenia; };
    // Takes the scroll bar that is a direct child of the list's widget. The table view has scroll
    // bars of its own deeper down, and those must not be picked.
    QScrollBar& suwak = *testy::widzet(*lista_)->findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Holding, moving and releasing imitates a drag. ItemMarked is expected once for the whole of
    // it.
    suwak.setSliderDown(true);
    suwak.setSliderPosition(GetParam().pozycja);
    suwak.setSliderDown(false);
    EXPECT_EQ(rekord(), GetParam().rekord);
    EXPECT_EQ(oznaczenia, 1);
    maluj();
    EXPECT_EQ(tekst(podswietlony(), 0), "ST/" + std::to_string(GetParam().rekord));
}

// Position 49 is record 50, where MSC_AMO is 2, so the filter for 1 goes on to 52. From record 100
// the filter for 2 finds nothing further and turns back to 98. Order 4 sorts the numbers as text:
// ST/1, ST/10, ST/100, so position 2 is record 100. Position 5 there is ST/13, and the next record
// with 0 is ST/15.
INSTANTIATE_TEST_SUITE_P(Lista, SuwakListy,
                         ::testing::Values(Suwak{"", 0, 49, 50}, Suwak{"MSC_AMO = 1", 0, 49, 52},
                                           Suwak{"MSC_AMO = 1", 0, 99, 100}, Suwak{"MSC_AMO = 2", 0, 99, 98},
                                           Suwak{"", 4, 2, 100}, Suwak{"MSC_AMO = 0", 4, 5, 15}));

TEST_F(PrzegladarkaTabeli, ColorBlockDajeTloWiersza) {
    wypelnij(6);
    ProstaPrzegladarka& l = lista();
    const velmor::Kolor czerwony = velmor::GraMakeRGBColor({217, 83, 79});
    // The block returns an array whose second element is the background, or an empty value to
    // leave the row as it is. MSC_AMO is 0 in records 3 and 6, which are rows 2 and 5.
    l.ColorBlock = [&] { return trisko::FieldGet("MSC_AMO").liczba() == 0 && !trisko::Eof() ? Value(runtime::Tablica{Value(), czerwony}) : Value(); };
    trisko::dbGoto(1);
    pokaz();
    maluj();
    std::vector<int> czerwone;
    for (int r = 0; r < 7; ++r)
        if (dane(r, 0, Qt::BackgroundRole).value<QBrush>().color() == QColor(217, 83, 79)) czerwone.push_back(r);
    EXPECT_EQ(czerwone, (std::vector<int>{2, 5}));
    EXPECT_EQ(podswietlony(), 0);
}

TEST_F(PrzegladarkaTabeli, ZamrozonaKolumnaWLewejTabeli) {
    wypelnij(2);
    ProstaPrzegladarka& l = lista();
    l.addColumn(trisko::BlokPola("MSC_AMO", "N"), 3, "Msc", "N");
    // Frozen columns are counted from 1, Qt's columns from 0, so 1 here is column 0 below. Both
    // views have the two columns, and each hides the one that the other shows.
    l.setLeftFrozen({1});
    const QList<QTableView*> tabele = testy::widzet(l)->findChildren<QTableView*>();
    ASSERT_EQ(tabele.size(), 2);
    QTableView& zamrozona = *(tabele[0] == &tabela() ? tabele[1] : tabele[0]);
    EXPECT_TRUE(tabela().isColumnHidden(0));
    EXPECT_FALSE(tabela().isColumnHidden(1));
    EXPECT_FALSE(zamrozona.isColumnHidden(0));
    EXPECT_TRUE(zamrozona.isColumnHidden(1));
}

TEST_F(PrzegladarkaTabeli, BladKomorkiZgloszonyRazAKomorkaPusta) {
    wypelnij(3);
    testy::SkryptowaneKomunikatyGui komunikaty;
    ProstaPrzegladarka& l = lista();
    // This column fails at every call, so one paint of three rows meets the error more than once,
    // and still a single message is expected.
    l.addColumn([]() -> Value { throw runtime::BladWykonania("Tabela AMORTYZ nie ma pola XYZ."); }, 5, "Zła");
    const Teksty blad{"Tabela AMORTYZ nie ma pola XYZ."};
    pokaz();
    for (int i = 0; i < 3; ++i) {
        testy::przetworzZdarzenia();
        // Repeated paints without a refresh must not report the error again.
        testy::widzet(*okno_)->repaint();
    }
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), blad);
    EXPECT_EQ(wiersze(0), (Teksty{"ST/1", "ST/2", "ST/3"}));
    EXPECT_EQ(wiersze(1), (Teksty{"", "", ""}));
    // A refresh reads the rows afresh, and the error is then reported once more. The failing cells
    // stay empty while the first column keeps its texts.
    maluj();
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), (Teksty{blad[0], blad[0]}));
}

TEST_F(PrzegladarkaTabeli, BezKolumnINiepokazanaNieSzkodzi) {
    wypelnij(3);
    // Repeats the start of lista() without its column and never shows the window. Refreshing and
    // focusing such a list must not move the pointer from record 2.
    okno_ = std::make_unique<OknoListy>();
    okno_->create();
    lista_ = new ProstaPrzegladarka(&okno_->drawingArea(), nullptr, Punkt(5, 5), Rozmiar(630, 410), "AMORTYZ");
    lista_->create();
    obszar_ = trisko::Select();
    trisko::dbGoto(2);
    lista_->refreshAll();
    velmor::SetAppFocus(*lista_);
    testy::przetworzZdarzenia();
    EXPECT_EQ(rekord(), 2);
    EXPECT_GT(lista_->rowCount(), 1);
}

TEST_F(PrzegladarkaTabeli, ZamkniecieListyNieZamykaJejObszaru) {
    wypelnij(1);
    lista();
    pokaz();
    okno_->destroy();
    okno_.reset();
    testy::przetworzZdarzenia();
    // The number kept in obszar_ outlives the list. Used() shows that the area still has its table
    // open, so closing it is left to the code around the list.
    trisko::Select(obszar_);
    EXPECT_TRUE(trisko::Used());
}

}  // namespace
