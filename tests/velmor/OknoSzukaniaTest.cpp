/*
 * The tests run a search window against a live list and check which record the search lands on.
 * The fixture builds the table, the list in its own modal window and the search window that works
 * on that list. One helper fills in the field and the text and runs the search, and two others
 * read the outcome: the record of the list's area and the row painted as highlighted. The
 * parameterised test takes hits and misses through these helpers, and the last test goes through
 * the real button and checks closing and focus.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoSzukania.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

// The register's picker: a list over SRODKI in the order of GR_RODZ (2) with a filter that hides
// record 2, the list's area on record 4, another area selected.
class OknoSzukania : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        testy::aplikacjaTestowa();
        utworz("SRODKI");
        // Rows are appended in turn, so record n carries the number ST/n. The tests rely on this
        // when they build the expected highlighted text from a record number.
        for (const auto& [numer, grupa, nazwa] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"ST/1", "491", "Komputer stacjonarny"},
                 {"ST/2", "470", "Komputer przenośny"},
                 {"ST/3", "480", "Komputer serwer"},
                 {"ST/4", "101", "Budynek biurowy"},
                 {"ST/5", "741", "Samochód osobowy"}})
            dopiszDo("SRODKI", {{"NR_INWEN", numer}, {"GR_RODZ", grupa}, {"NAZWA", nazwa}});
        wybor = std::make_unique<velmor::OknoModalne>(Rozmiar(640, 300), "Wybór środka trwałego");
        wybor->create();
        lista = new velmor::ProstaPrzegladarka(&wybor->drawingArea(), nullptr, Punkt(10, 10), Rozmiar(620, 280), "SRODKI");
        lista->create();
        // Taken while the area of the list just created is still selected. The order, filter and
        // record set below act on that same area, so they have to come before OtworzZbior selects
        // another one.
        obszar = trisko::Select();
        lista->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
        lista->addColumn(trisko::BlokPola("NAZWA", "C"), 50, "Nazwa");
        trisko::OrdSetFocus(2);
        ASSERT_TRUE(trisko::dbSetFilter("GR_RODZ # \"470\""));
        trisko::dbGoto(4);
        inny = trisko::OtworzZbior("SRODKI");
        okno = std::make_unique<velmor::OknoSzukania>(
            std::vector<std::string>{"NR_INWEN", "NAZWA", "GR_RODZ", "OPIS"},
            std::vector<std::string>{"Numer inwentarzowy", "Nazwa środka trwałego lub wartości niematerialnej i prawnej",
                                     "Symbol klasyfikacji", "Charakterystyka"},
            obszar, *lista);
    }
    void TearDown() override {
        // The search window was given a reference to the list, so it goes before the window the
        // list was built in. Pending events run before the base fixture takes the tables down.
        okno.reset();
        wybor.reset();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }
    // Fields are chosen by their position from 1 in the lists given to the constructor, so 2 is
    // NAZWA and 3 is GR_RODZ.
    bool szukaj(int pole, const std::string& tekst) {
        okno->oPole().UstawDana(pole);
        okno->oTekst().UstawDana(tekst);
        return okno->szukaj();
    }
    // ZachowajObszar puts the caller's selection back on return, so reading the record does not
    // disturb the later check that inny is still selected.
    int rekordObszaru() const {
        trisko::ZachowajObszar z;
        trisko::Select(obszar);
        return trisko::RecNo();
    }
    // The number in the list's highlighted row, as it paints now.
    std::string podswietlony() const {
        // Qt skips a repaint of a hidden widget, so the window has to be shown before this is
        // called.
        testy::widzet(*wybor)->repaint();
        auto& tabela = *static_cast<QTableView*>(testy::fokus(*lista));
        const QAbstractItemModel& m = *tabela.model();
        const QBrush podswietlenie = tabela.palette().brush(QPalette::Highlight);
        // The highlighted row is recognised by its background brush matching the palette's
        // highlight, and its first column holds the number. The result is empty when no row has
        // that brush.
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.data(m.index(r, 0), Qt::BackgroundRole).value<QBrush>() == podswietlenie)
                return runtime::RTrim(m.data(m.index(r, 0)).toString().toStdString());
        return {};
    }

    testy::SkryptowaneKomunikatyGui komunikaty;
    std::unique_ptr<velmor::OknoModalne> wybor;
    velmor::ProstaPrzegladarka* lista = nullptr;
    int obszar = 0;
    int inny = 0;
    std::unique_ptr<velmor::OknoSzukania> okno;
};

struct Szukanie {
    int pole;
    const char* tekst;
    int rekord;  // 0: not found
};

// Joins the table fixture with one search case per run, so every case starts from freshly built
// windows and record 4.
class WynikSzukania : public OknoSzukania, public ::testing::WithParamInterface<Szukanie> {};

TEST_P(WynikSzukania, PierwszyRekordWPorzadkuIFiltrzeListy) {
    const Szukanie& s = GetParam();
    wybor->show();
    testy::przetworzZdarzenia();
    EXPECT_EQ(szukaj(s.pole, s.tekst), s.rekord != 0);
    // A miss must leave the area where SetUp put it, on record 4, and must report exactly one
    // failure message; a hit reports none.
    EXPECT_EQ(rekordObszaru(), s.rekord ? s.rekord : 4);
    EXPECT_EQ(podswietlony(), "ST/" + std::to_string(s.rekord ? s.rekord : 4));
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              s.rekord ? std::vector<std::string>{} : std::vector<std::string>{std::string("Nie znaleziono „") + s.tekst + "”."});
    // Checked before the next line selects the list's area, since that would hide a search that
    // left the wrong area selected.
    EXPECT_EQ(trisko::Select(), inny);
    trisko::Select(obszar);
    EXPECT_EQ(trisko::IndexOrd(), 2);
    EXPECT_EQ(trisko::dbFilter(), "GR_RODZ # \"470\"");
}

INSTANTIATE_TEST_SUITE_P(OknoSzukania, WynikSzukania,
                         ::testing::Values(
                             // Record 2 comes first in the order but the filter hides it, record 1 is first by number.
                             Szukanie{2, "KOMPUTER", 3}, Szukanie{1, "st/5", 5}, Szukanie{3, "10", 4},
                             Szukanie{2, "przenośny", 0}, Szukanie{2, "Koparka", 0},
                             // The text is matched, never made into a filter.
                             Szukanie{2, "\" .OR. .T. .OR. \"", 0}));

// The text "serwer" stands at the end of "Komputer serwer", so the match on record 3 also shows
// that a text need not start the field.
TEST_F(OknoSzukania, PrzyciskSzukajZamykaOknoIListaDostajeFokus) {
    wybor->show();
    okno->show();
    QApplication::setActiveWindow(testy::widzet(*okno));
    testy::przetworzZdarzenia();
    okno->oPole().UstawDana(2);
    okno->oTekst().UstawDana("serwer");
    // The button is found by its label, so changing the label means changing it here too.
    for (QPushButton* p : testy::widzet(*okno)->findChildren<QPushButton*>())
        if (p->text() == "Szukaj") p->click();
    EXPECT_FALSE(okno->otwarte());
    EXPECT_EQ(rekordObszaru(), 3);
    // Closing and the record are checked straight after the click, but the focus is read only
    // after the pending events have run.
    testy::przetworzZdarzenia();
    EXPECT_TRUE(testy::fokus(*lista)->hasFocus());
    EXPECT_EQ(podswietlony(), "ST/3");
}

}  // namespace
