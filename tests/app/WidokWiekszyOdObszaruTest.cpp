// A view larger than the main window's area at a larger desktop font: it keeps the size it was laid out
// for, whole with its buttons, and the area scrolls to show its far side.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <optional>

#include "app/Aplikacja.h"
#include "app/OknoGlowne.h"
#include "suite/velmor/DpiScale.h"
#include "tests/app/HostDemonstracyjny.h"

namespace {

class WidokWiekszyOdObszaru : public testy::HostDemonstracyjny {
protected:
    void SetUp() override {
        HostDemonstracyjny::SetUp();
        czcionka = QApplication::font();
        QFont duza = czcionka;
        duza.setPointSize(12);
        QApplication::setFont(duza);
    }
    void TearDown() override {
        if (host) host->zakoncz();
        host.reset();
        QApplication::setFont(czcionka);
        HostDemonstracyjny::TearDown();
    }

    QFont czcionka;
    std::optional<Aplikacja> host;
};

TEST_F(WidokWiekszyOdObszaru, KartotekaZachowujeRozmiarAObszarSiePrzewija) {
    host.emplace(ustawienia);
    ASSERT_TRUE(host->uruchom(ST_KATALOG_PROGRAMU));
    OknoGlowne& okno = *host->oknoGlowne();
    okno.show();
    okno.akcja("PlanEwidencjiSrodkowTrwalych")->trigger();
    testy::przetworzZdarzenia();
    QMdiArea& obszar = *okno.obszarWidokow();
    QMdiSubWindow* ramka = obszar.activeSubWindow();
    ASSERT_NE(ramka, nullptr);
    QWidget& widok = *ramka->widget();
    EXPECT_EQ(widok.size(), QSize(velmor::DpiScale::naEkranie(795), velmor::DpiScale::naEkranie(500)));
    ASSERT_GT(widok.width(), obszar.viewport()->width()) << "the case needs a view wider than the area";
    EXPECT_GT(obszar.horizontalScrollBar()->maximum(), 0);
    // Every button of its bar lies inside the view.
    int przyciski = 0;
    for (QAbstractButton* b : widok.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        ++przyciski;
        const QRect r(b->mapTo(&widok, QPoint(0, 0)), b->size());
        EXPECT_TRUE(widok.rect().contains(r)) << b->text().toStdString();
    }
    EXPECT_GE(przyciski, 10);
    // Scrolled to its far side, the view's right edge comes into the area.
    obszar.horizontalScrollBar()->setValue(obszar.horizontalScrollBar()->maximum());
    testy::przetworzZdarzenia();
    const QPoint prawyGorny = widok.mapTo(obszar.viewport(), QPoint(widok.width() - 1, 0));
    EXPECT_LT(prawyGorny.x(), obszar.viewport()->width());
}

}  // namespace
