/*
 * Checks how positions counted from a parent's lower left corner become Qt geometry, which counts
 * from the upper left. Each test puts a control into the fixture's frame or straight into the
 * window's drawing area, and compares the position and size the control reports with the geometry
 * of the QWidget behind it. Most expected values follow from y = parent height - position y -
 * control height. The cases cover a parent that grows, values set before create(), fractions,
 * drop-down boxes, number fields that widen to fit their digits, and children reaching outside
 * their parent.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>

#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/Ramka.h"
#include "suite/velmor/XbpStaticScalable.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/CzekajGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using velmor::Punkt;
using velmor::Rozmiar;
using testy::widzet;

// Gives each test an open-ended window of 400 by 300 and, at its lower left corner, a frame 200
// wide and 100 high. That 100 is the number the expected y values are subtracted from.
class Geometria : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(400, 300), "Geometria");
        okno->create();
        // The frame is handed its parent here and the fixture never deletes it; the raw pointer is
        // only for use while the window lives.
        ramka = new velmor::Ramka(&okno->drawingArea(), Punkt(0, 0), Rozmiar(200, 100));
    }
    // Pixels between the widget's lower edge and its parent widget's lower edge.
    static int odDolu(const velmor::Kontrolka& k) {
        // Needs a control whose widget exists and has a parent widget, because the parent is read
        // without a null check.
        const QWidget* w = widzet(k);
        return w->parentWidget()->height() - (w->y() + w->height());
    }

    std::unique_ptr<velmor::OknoModalne> okno;
    velmor::Ramka* ramka = nullptr;
};

TEST_F(Geometria, PozycjaOdLewegoDolnegoRoguTakzePoPowiekszeniuRodzica) {
    auto* pole = new velmor::PoleTekstowe(ramka, Punkt(10, 20), Rozmiar(50, 15));
    pole->create();
    EXPECT_EQ(widzet(*pole)->x(), 10);
    EXPECT_EQ(odDolu(*pole), 20);
    EXPECT_EQ(widzet(*pole)->y(), 100 - 20 - 15);

    // The parent grows by 60, so Qt's y must move from 65 to 125 while the distance from the
    // bottom stays 20. A control that kept its Qt y would drift upwards from the lower edge.
    ramka->setSize(Rozmiar(200, 160));
    EXPECT_EQ(odDolu(*pole), 20);
    EXPECT_EQ(widzet(*pole)->y(), 160 - 20 - 15);
    EXPECT_EQ(pole->currentPos(), Punkt(10, 20));
}

TEST_F(Geometria, PoleObszaruRysowaniaZostajeNadDolemGdyOknoRosnie) {
    auto* pole = new velmor::PoleTekstowe(&okno->drawingArea(), Punkt(10, 20), Rozmiar(50, 15));
    pole->create();
    okno->show();
    widzet(*okno)->resize(400, 380);
    // The new height may reach the drawing area only through later events, so the test waits for
    // it. ASSERT ends the test if it never comes, since the distance would then be measured
    // against the old height.
    ASSERT_TRUE(testy::czekajAzGui([&] { return okno->drawingAreaCurrentSize() == Rozmiar(400, 380); }));
    EXPECT_EQ(odDolu(*pole), 20);
}

TEST_F(Geometria, PrzesuwanieIRozmiarPrzedCreate) {
    auto* pole = new velmor::PoleTekstowe(ramka, Punkt(0, 0), Rozmiar(10, 10));
    // Set before the widget exists: the values are kept by the control, whose status is still 0,
    // and are applied when create() runs.
    pole->setPosAndSize(Punkt(30, 40), Rozmiar(60, 20));
    EXPECT_EQ(pole->status(), 0);
    EXPECT_EQ(pole->currentSize(), Rozmiar(60, 20));
    // An empty size means no change, so 60 by 20 must survive it.
    pole->setSize(std::nullopt);
    EXPECT_EQ(pole->currentSize(), Rozmiar(60, 20));
    pole->create();
    EXPECT_EQ(widzet(*pole)->geometry(), QRect(30, 100 - 40 - 20, 60, 20));
}

TEST_F(Geometria, UlamkowePolozenieZaokraglaneNaEkranie) {
    auto* pole = new velmor::PoleTekstowe(ramka, Punkt(12.5, 10.4), Rozmiar(50, 20));
    pole->create();
    // The control keeps the fraction it was given and only the widget is rounded: 12.5 becomes x
    // 13, and 10.4 becomes 10 pixels above the lower edge.
    EXPECT_EQ(pole->currentPos().x, 12.5);
    EXPECT_EQ(widzet(*pole)->x(), 13);
    EXPECT_EQ(odDolu(*pole), 10);
}

TEST_F(Geometria, ListaRozwijanaMaPudelkoNaGorzeSwojegoProstokata) {
    // The rectangle runs from 70 below the frame's lower edge to 80 above it, so its top is at y
    // 20. It covers the opened list too; the closed box takes less than 40 of the 150.
    auto* lista = new velmor::PoleZwijane(ramka, Punkt(20, -70), Rozmiar(100, 150));
    lista->create();
    EXPECT_EQ(lista->currentSize(), Rozmiar(100, 150));
    const QWidget* w = widzet(*lista);
    EXPECT_EQ(w->y(), 100 - (-70) - 150);  // the top of the rectangle
    EXPECT_LT(w->height(), 40);
}

// A drop-down in the bottom row of its frame: the box, higher than the row, stays inside the frame.
TEST_F(Geometria, PudelkoListyWDolnymWierszuNieWychodziPodRamke) {
    // Here the rectangle's top is only 20 above the frame's lower edge, at y 80. A box higher than
    // 20 hung from there would cross the edge, so it has to move up, while the reported position
    // stays as given.
    auto* lista = new velmor::PoleZwijane(ramka, Punkt(20, -110), Rozmiar(100, 130));
    lista->create();
    const QRect r = widzet(*lista)->geometry();
    EXPECT_GE(r.top(), 0);
    // QRect::bottom() is y + height - 1, so 99 is the last row inside a frame 100 high.
    EXPECT_LE(r.bottom(), 99);
    EXPECT_EQ(lista->currentPos(), Punkt(20, -110));
}

// One number field: its digits before and after the comma, the width asked for, and the longest
// number those digits allow. With 3 and 2 that is 999,99.
struct PoleLiczbowe {
    const char* opis;
    int cyfry, dziesietne;
    const char* jednostka;  // empty: none
    double szerokosc;       // as the window gives it
    const char* najszerszy;
    // Left empty where the font's metrics decide whether the asked width is enough; the test then
    // skips the comparison.
    std::optional<bool> rosnie;  // none: as the font makes it
};

// Found by GoogleTest through the argument's namespace, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const PoleLiczbowe& p, std::ostream* os) { *os << p.opis; }

class SzerokoscPolaLiczbowego : public Geometria, public ::testing::WithParamInterface<PoleLiczbowe> {};

// Typed by the user, the widest number the field takes shows whole, with its unit beside it.
TEST_P(SzerokoscPolaLiczbowego, NajszerszaLiczbaWidacCalaZJednostka) {
    const PoleLiczbowe& c = GetParam();
    auto* pole = new velmor::PoleZlotowki(ramka, Punkt(10, 10), Rozmiar(c.szerokosc, 20), std::string(c.jednostka));
    pole->Ustaw(c.cyfry, c.dziesietne, false);
    pole->create();
    okno->show();
    auto* e = qobject_cast<QLineEdit*>(testy::fokus(*pole));
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    // The grouping spaces are not typed: 9 999 999 999,99 goes in as 9999999999,99 and must come
    // back grouped after Enter.
    QTest::keyClicks(e, QString::fromUtf8(c.najszerszy).remove(' '));
    // Enter ends the edit: the number is shown in the field's own form.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(e->text().toStdString(), c.najszerszy);
    EXPECT_LE(velmor::szerokoscEdycji(*e, e->text()), e->width()) << e->width();
    if (*c.jednostka) {
        const auto jednostki = widzet(*pole)->findChildren<QLabel*>();
        ASSERT_EQ(jednostki.size(), 1);
        // QRect::right() is x + width - 1, hence the comparison with the width less one.
        EXPECT_LE(jednostki[0]->geometry().right(), widzet(*pole)->width() - 1);
        // A label narrower than its size hint would cut the unit's text.
        EXPECT_GE(jednostki[0]->width(), jednostki[0]->sizeHint().width());
    }
    EXPECT_GE(pole->currentSize().szerokosc, c.szerokosc);
    if (c.rosnie) {
        EXPECT_EQ(pole->currentSize().szerokosc > c.szerokosc, *c.rosnie);
    }
    // Only the width may grow to fit the number; the height stays as asked.
    EXPECT_EQ(pole->currentSize().wysokosc, 20);
    EXPECT_EQ(widzet(*pole)->width(), static_cast<int>(pole->currentSize().szerokosc));
}

INSTANTIATE_TEST_SUITE_P(
    Pola, SzerokoscPolaLiczbowego,
    ::testing::Values(PoleLiczbowe{"StawkaZProcentem", 3, 2, "%", 40, "999,99", true},
                      PoleLiczbowe{"KwotaWPolu115", 10, 2, "", 115, "9 999 999 999,99", std::nullopt},
                      PoleLiczbowe{"KwotaWPolu90", 10, 2, "", 90, "9 999 999 999,99", true},
                      PoleLiczbowe{"WspolczynnikWPolu30", 1, 1, "", 30, "9,9", false}),
    [](const ::testing::TestParamInfo<PoleLiczbowe>& i) { return std::string(i.param.opis); });

TEST_F(Geometria, BezClipParentDzieckoPozaPolemWidacCale) {
    auto* pole = new velmor::XbpStaticScalable(ramka, Punkt(10, 30), Rozmiar(150, 20));
    // Set before create(), so the widget is made with room for children that reach outside the
    // field's rectangle.
    pole->clipParent(false);
    pole->create();
    auto* napis = new velmor::Napis(pole, Punkt(0, -5), "Limit");
    // The label's geometry is relative to the field's widget; moving it by that widget's position
    // puts both rectangles into the frame's coordinates. The mask check further down works in the
    // field's own coordinates and needs no such shift.
    const QRect naEkranie = widzet(*napis)->geometry().translated(widzet(*pole)->pos());
    const QRect widocznyObszar = widzet(*pole)->geometry();
    EXPECT_TRUE(widocznyObszar.contains(naEkranie)) << "label cut by its parent";
    EXPECT_TRUE(widzet(*pole)->mask().contains(widzet(*napis)->geometry()));
    // The field stays where it was put: its lower edge at 100 - 30 in the frame, the label 5 below.
    EXPECT_EQ(pole->currentPos(), Punkt(10, 30));
    // bottom() + 1 is the lower edge itself: the field's is at y 70, and the label hangs 5 lower,
    // at 75.
    EXPECT_EQ(naEkranie.bottom() + 1, 100 - 30 + 5);
    EXPECT_EQ(naEkranie.x(), 10);
}

// The counterpart with clipping left as it is by default: the widget keeps exactly 150 by 20, and
// the label, starting 5 below it, ends past the last visible row, 19.
TEST_F(Geometria, ZClipParentDzieckoPozaPolemJestObciete) {
    auto* pole = new velmor::XbpStaticScalable(ramka, Punkt(10, 30), Rozmiar(150, 20));
    pole->create();
    auto* napis = new velmor::Napis(pole, Punkt(0, -5), "Limit");
    EXPECT_EQ(widzet(*pole)->geometry(), QRect(10, 100 - 30 - 20, 150, 20));
    EXPECT_GT(widzet(*napis)->geometry().bottom(), widzet(*pole)->height() - 1);
}

}  // namespace
