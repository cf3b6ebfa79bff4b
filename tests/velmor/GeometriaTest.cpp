/*
 * Checks how control positions, measured from the parent's lower left corner upwards, turn into Qt
 * widget geometry, which is measured from the top. Controls are placed in a 200 by 100 frame or
 * straight in the window's drawing area, and the resulting QWidget rectangles are compared with
 * hand-computed ones. The cases cover a parent that grows, geometry set before create(),
 * fractional positions, a drop-down list and children reaching outside their parent.
 */
#include <gtest/gtest.h>

#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleTekstowe.h"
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

class Geometria : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(400, 300), "Geometria");
        okno->create();
        ramka = new velmor::Ramka(&okno->drawingArea(), Punkt(0, 0), Rozmiar(200, 100));
    }
    // Pixels between the widget's lower edge and its parent widget's lower edge.
    static int odDolu(const velmor::Kontrolka& k) {
        // Qt's y is the distance from the parent's top to the widget's top, so the height is added
        // before subtracting from the parent's height.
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

    // Growing the frame by 60 must move the widget's Qt y from 65 to 125, while the logical
    // position stays as it was.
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
    // The new size reaches the drawing area through the event loop, so the test waits for it
    // before measuring.
    ASSERT_TRUE(testy::czekajAzGui([&] { return okno->drawingAreaCurrentSize() == Rozmiar(400, 380); }));
    EXPECT_EQ(odDolu(*pole), 20);
}

TEST_F(Geometria, PrzesuwanieIRozmiarPrzedCreate) {
    auto* pole = new velmor::PoleTekstowe(ramka, Punkt(0, 0), Rozmiar(10, 10));
    // Before create() the values are only stored; create() then applies them, with y = 100 - 40 -
    // 20 = 40.
    pole->setPosAndSize(Punkt(30, 40), Rozmiar(60, 20));
    EXPECT_EQ(pole->status(), 0);
    EXPECT_EQ(pole->currentSize(), Rozmiar(60, 20));
    // An absent size means "leave it as it is", not a size of zero.
    pole->setSize(std::nullopt);
    EXPECT_EQ(pole->currentSize(), Rozmiar(60, 20));
    pole->create();
    EXPECT_EQ(widzet(*pole)->geometry(), QRect(30, 100 - 40 - 20, 60, 20));
}

TEST_F(Geometria, UlamkowePolozenieZaokraglaneNaEkranie) {
    auto* pole = new velmor::PoleTekstowe(ramka, Punkt(12.5, 10.4), Rozmiar(50, 20));
    pole->create();
    // The logical position keeps its fraction and only the widget is rounded: 12.5 becomes 13, and
    // 10.4 from below becomes 10.
    EXPECT_EQ(pole->currentPos().x, 12.5);
    EXPECT_EQ(widzet(*pole)->x(), 13);
    EXPECT_EQ(odDolu(*pole), 10);
}

TEST_F(Geometria, ListaRozwijanaMaPudelkoNaGorzeSwojegoProstokata) {
    // The given rectangle includes room for the opened list, so it may reach below the frame. Its
    // top lies at 100 + 70 - 150 = 20, and the closed box sits there with its own small height.
    auto* lista = new velmor::PoleZwijane(ramka, Punkt(20, -70), Rozmiar(100, 150));
    lista->create();
    EXPECT_EQ(lista->currentSize(), Rozmiar(100, 150));
    const QWidget* w = widzet(*lista);
    EXPECT_EQ(w->y(), 100 - (-70) - 150);  // the top of the rectangle
    EXPECT_LT(w->height(), 40);
}

TEST_F(Geometria, BezClipParentDzieckoPozaPolemWidacCale) {
    auto* pole = new velmor::XbpStaticScalable(ramka, Punkt(10, 30), Rozmiar(150, 20));
    // Set before create(), so that the widget is built with room for children outside the field.
    pole->clipParent(false);
    pole->create();
    auto* napis = new velmor::Napis(pole, Punkt(0, -5), "Limit");
    // The label's geometry is relative to the field's widget; adding that widget's position brings
    // both rectangles into the frame's coordinates.
    const QRect naEkranie = widzet(*napis)->geometry().translated(widzet(*pole)->pos());
    const QRect widocznyObszar = widzet(*pole)->geometry();
    EXPECT_TRUE(widocznyObszar.contains(naEkranie)) << "label cut by its parent";
    // The mask limits what a widget shows, so a large enough rectangle alone would not make the
    // label visible.
    EXPECT_TRUE(widzet(*pole)->mask().contains(widzet(*napis)->geometry()));
    // The field stays where it was put: its lower edge at 100 - 30 in the frame, the label 5 below.
    EXPECT_EQ(pole->currentPos(), Punkt(10, 30));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get the edge.
    EXPECT_EQ(naEkranie.bottom() + 1, 100 - 30 + 5);
    EXPECT_EQ(naEkranie.x(), 10);
}

TEST_F(Geometria, ZClipParentDzieckoPozaPolemJestObciete) {
    auto* pole = new velmor::XbpStaticScalable(ramka, Punkt(10, 30), Rozmiar(150, 20));
    pole->create();
    auto* napis = new velmor::Napis(pole, Punkt(0, -5), "Limit");
    EXPECT_EQ(widzet(*pole)->geometry(), QRect(10, 100 - 30 - 20, 150, 20));
    // The label ends below the field's last row, 19, and Qt does not paint a child beyond its
    // parent's rectangle.
    EXPECT_GT(widzet(*napis)->geometry().bottom(), widzet(*pole)->height() - 1);
}

}  // namespace
