// The monthly statement as the bookkeeper sees it: the month's rows and nothing under them, whole
// headings at the default and at a larger desktop font, and the amounts on the screen in a window as
// wide as a common desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <string>
#include <vector>

#include "suite/velmor/ProstaPrzegladarka.h"
#include "tests/statements/SrodowiskoZestawienia.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/ListaNaEkranie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using Teksty = std::vector<std::string>;

// A desktop: its font (0 for the default, or that many points) and the width of a maximised window.
struct Pulpit {
    int punkty;
    int szerokosc;
};

void PrintTo(const Pulpit& p, std::ostream* os) { *os << p.punkty << " pt, " << p.szerokosc; }

class ListaZestawienia : public testy::SrodowiskoZestawienia, public ::testing::WithParamInterface<Pulpit> {
protected:
    void SetUp() override {
        SrodowiskoZestawienia::SetUp();
        czcionka_ = QApplication::font();
        if (GetParam().punkty) {
            QFont f = czcionka_;
            f.setPointSize(GetParam().punkty);
            QApplication::setFont(f);
        }
    }
    void TearDown() override {
        SrodowiskoZestawienia::TearDown();
        QApplication::setFont(czcionka_);
    }
    QFont czcionka_;
};

TEST_P(ListaZestawienia, WierszeMiesiacaCaleNaglowkiIKwotyNaEkranie) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    testy::widzet(w)->resize(GetParam().szerokosc, 700);
    testy::przetworzZdarzenia();
    testy::widzet(w)->repaint();
    const velmor::ProstaPrzegladarka& l = *w.Przegladarka;
    // March: the month's marker record (no number) and its five assets, and no row under them.
    EXPECT_EQ(testy::wierszeListy(l, 1), (Teksty{"", "ST/001", "ST/002", "ST/003", "ST/004", "ST/005"}));
    EXPECT_EQ(testy::obcieteNaglowki(l), Teksty{});
    // Every column right of the name, the amounts first, ends inside the list.
    QTableView& t = testy::tabelaListy(l);
    const QHeaderView& h = *t.horizontalHeader();
    for (int k = 4; k < t.model()->columnCount(); ++k)
        EXPECT_LE(h.sectionViewportPosition(k) + h.sectionSize(k), t.viewport()->width()) << l.kolumny()[k].cNaglowek;
    testy::zapiszZrzut(w, "zestawienie_miesieczne_" + std::to_string(GetParam().punkty) + "pt");
}

INSTANTIATE_TEST_SUITE_P(Pulpity, ListaZestawienia,
                         ::testing::Values(Pulpit{0, 1280}, Pulpit{11, 1600}, Pulpit{12, 1600}),
                         [](const auto& info) {
                             return (info.param.punkty ? std::to_string(info.param.punkty) + "pt" : std::string("domyslna")) +
                                    "_" + std::to_string(info.param.szerokosc);
                         });

}  // namespace
