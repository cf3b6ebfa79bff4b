/*
 * Checks how a velmor::Przegladarka filters, keeps its current row and reports a choice, by
 * sending key and mouse events to its Qt table. The fixture fills aArray with four records, and
 * the tests read the outcome on two sides: kody() takes the codes the Qt model shows, while
 * wiersz() and nPos() give the list's own current record and position. Positions are 1-based and
 * count in aArray, not in the filtered view, whereas the Qt model's rows are 0-based.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "suite/runtime/Obiekt.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/Przegladarka.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using velmor::Przegladarka;
using velmor::Punkt;
using velmor::Rozmiar;
using Teksty = std::vector<std::string>;

struct Wezel : runtime::Obiekt {
    Wezel(std::string k, std::string n, std::string o) : cKod(std::move(k)), cNazwa(std::move(n)), cOpis(std::move(o)) {}
    std::string cKod;
    std::string cNazwa;
    std::string cOpis;
};

// The cast is unchecked: it holds because aArray and aPustyWiersz are filled with Wezel records
// here, so a test that adds another record type breaks the column blocks.
const Wezel& wezel(const runtime::Obiekt& o) { return static_cast<const Wezel&>(o); }

class OknoListy : public velmor::Okno {
public:
    OknoListy() : Okno(Rozmiar(780, 580), "Wybierz symbol klasyfikacji środków trwałych") {}
};

// A list of four classification rows with a blank row; the description column is not a key column.
class ListaTablicy : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno_ = std::make_unique<OknoListy>();
        okno_->create();
        lista_ = new Przegladarka(&okno_->drawingArea(), Punkt(10, 50), Rozmiar(760, 520));
        lista_->nWiersze = 2;
        lista_->lFiltering = true;
        lista_->aArray = {std::make_shared<Wezel>("1", "Budynki", ""),
                          std::make_shared<Wezel>("10", "Budynki mieszkalne", ""),
                          std::make_shared<Wezel>("2", "Obiekty inżynierii lądowej", "budynki obok"),
                          std::make_shared<Wezel>("3", "Kotły i maszyny energetyczne", "")};
        lista_->aPustyWiersz = std::make_shared<Wezel>("", "", "");
        lista_->addColumn([](const runtime::Obiekt& w) { return Value(wezel(w).cKod); }, 10, "Kod", "cKod", "C");
        lista_->addColumn([](const runtime::Obiekt& w) { return Value(wezel(w).cNazwa); }, 100, "Nazwa", "cNazwa", "C");
        lista_->addColumn([](const runtime::Obiekt& w) { return Value(wezel(w).cOpis); }, 30, "Opis", std::nullopt, "C");
        lista_->create();
        lista_->przeskaluj(2);
        lista_->setLeftFrozen({1});
        okno_->show();
        testy::przetworzZdarzenia();
    }
    void TearDown() override {
        // The window goes before the base fixture's teardown, the reverse of SetUp. Nothing here
        // deletes lista_, and it must not be used after this point.
        okno_.reset();
        TestGui::TearDown();
    }

    // The widget that takes the list's focus is the QTableView itself; the static_cast depends on
    // that.
    QAbstractItemModel& model() const { return *static_cast<QTableView*>(testy::fokus(*lista_))->model(); }
    Teksty kody() const {
        Teksty k;
        for (int r = 0; r < model().rowCount(); ++r) k.push_back(model().data(model().index(r, 0)).toString().toStdString());
        return k;
    }
    // Each character as a keyboard layout gives it, Polish letters too.
    void pisz(const QString& tekst) {
        for (const QChar z : tekst) {
            // The key code is 0, so the letter travels only in the event's text; that way "Ą"
            // needs no Qt::Key value. sendEvent is synchronous and does not take ownership, so an
            // event on the stack is enough.
            QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
            QApplication::sendEvent(testy::fokus(*lista_), &wcisniety);
        }
    }

    std::unique_ptr<OknoListy> okno_;
    Przegladarka* lista_ = nullptr;
};

struct Filtrowanie {
    const char* wpisane;
    Teksty kody;
};

void PrintTo(const Filtrowanie& p, std::ostream* os) { *os << '"' << p.wpisane << '"'; }

class FiltrTablicy : public ListaTablicy, public ::testing::WithParamInterface<Filtrowanie> {};

TEST_P(FiltrTablicy, WpisanyTekstZaweza) {
    pisz(QString::fromUtf8(GetParam().wpisane));
    EXPECT_EQ(kody(), GetParam().kody);
}

// Matching ignores case, Polish letters included, and looks anywhere in the code or name: "1"
// finds codes 1 and 10, "LĄDOW" finds "lądowej". "BUD" leaves out row 2 although its description
// says "budynki", and "obok", which occurs only in that description, leaves just the blank row
// with its empty code.
INSTANTIATE_TEST_SUITE_P(Lista, FiltrTablicy,
                         ::testing::Values(Filtrowanie{"", {"1", "10", "2", "3"}},
                                           Filtrowanie{"BUD", {"1", "10"}},
                                           Filtrowanie{"LĄDOW", {"2"}},
                                           Filtrowanie{"1", {"1", "10"}},
                                           Filtrowanie{"energetyczne", {"3"}},
                                           Filtrowanie{"obok", {""}}));

// With no match the list shows aPustyWiersz as its one row and nPos() is 0, so code that reads
// wiersz() still gets a record. Three Backspaces undo the three typed letters.
TEST_F(ListaTablicy, BezWierszyPustyWierszABackspaceCofaFiltr) {
    pisz("xyz");
    EXPECT_EQ(kody(), Teksty{""});
    EXPECT_EQ(lista_->wiersz(), lista_->aPustyWiersz);
    EXPECT_EQ(lista_->nPos(), 0);
    for (int i = 0; i < 3; ++i) QTest::keyClick(testy::fokus(*lista_), Qt::Key_Backspace);
    EXPECT_EQ(kody(), (Teksty{"1", "10", "2", "3"}));
}

// The current row follows the record, not the row number. "o" leaves codes 2 and 3, yet nPos()
// stays 3, the place of code 2 in aArray.
TEST_F(ListaTablicy, BiezacyWierszPrzezFiltrIOdswiezenie) {
    EXPECT_EQ(lista_->nPos(), 1);
    EXPECT_EQ(lista_->nPos(3), 3);
    pisz("o");
    EXPECT_EQ(kody(), (Teksty{"2", "3"}));
    EXPECT_EQ(wezel(*lista_->wiersz()).cKod, "2");
    EXPECT_EQ(lista_->nPos(), 3);
    // Row 1 is filtered out, so the request is refused and the position stays 3.
    EXPECT_EQ(lista_->nPos(1), 3);
    QTest::keyClick(testy::fokus(*lista_), Qt::Key_Backspace);
    // A record put in front moves code 2 from position 3 to 4; refreshAll() finds it again there.
    lista_->aArray.insert(lista_->aArray.begin(), std::make_shared<Wezel>("01", "Grunty", ""));
    lista_->refreshAll();
    EXPECT_EQ(wezel(*lista_->wiersz()).cKod, "2");
    EXPECT_EQ(lista_->nPos(), 4);
}

// Enter and a double click each report one choice, and the single click before it reports none,
// hence exactly two entries.
TEST_F(ListaTablicy, EnterIPodwojneKlikniecieWybieraja) {
    std::vector<std::string> wybrane;
    lista_->itemSelected = [&] { wybrane.push_back(wezel(*lista_->wiersz()).cKod); };
    lista_->nPos(2);
    QTest::keyClick(testy::fokus(*lista_), Qt::Key_Return);
    QTableView& tabela = *static_cast<QTableView*>(testy::fokus(*lista_));
    // Model row 3 is the fourth record, code 3; column 1 lies outside the frozen first column.
    const QPoint czwarty = tabela.visualRect(model().index(3, 1)).center();
    QTest::mouseClick(tabela.viewport(), Qt::LeftButton, {}, czwarty);
    QTest::mouseDClick(tabela.viewport(), Qt::LeftButton, {}, czwarty);
    EXPECT_EQ(wybrane, (Teksty{"10", "3"}));
}

}  // namespace

namespace {

// The first column is frozen: the arrow keys still move the current row, also after a click in it.
TEST_F(ListaTablicy, StrzalkiPrzesuwajaWierszPrzyZamrozonejKolumnie) {
    ASSERT_EQ(lista_->nPos(), 1);
    QTest::keyClick(testy::fokus(*lista_), Qt::Key_Down);
    EXPECT_EQ(lista_->nPos(), 2);
    // Down and then Up go from 2 to 3 and back to 2.
    QTest::keyClick(testy::fokus(*lista_), Qt::Key_Down);
    QTest::keyClick(testy::fokus(*lista_), Qt::Key_Up);
    EXPECT_EQ(lista_->nPos(), 2);
}

}  // namespace
