/*
 * Builds one modal window holding a control of each kind included here, saves a picture of it and
 * checks that the picture is not blank. The controls are created on the drawing area or on a
 * frame, given sample values and shown; then the saved file is loaded back as a QImage. The checks
 * are coarse: size, number of colours and a trace of red.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <algorithm>

#include "suite/runtime/Data.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleNieedytowane.h"
#include "suite/velmor/PoleOpisu.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleWybiorcze.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstyPrzycisk.h"
#include "suite/velmor/PrzyciskGraficzny.h"
#include "suite/velmor/PrzyciskMiesiecy.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/Ramka.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using velmor::Punkt;
using velmor::Rozmiar;

using ZrzutEkranu = testy::TestGui;

TEST_F(ZrzutEkranu, OknoZKontrolkaKazdegoRodzaju) {
    velmor::OknoModalne okno(Rozmiar(560, 330), "Kontrolki Velmor");
    okno.create();
    velmor::Kontrolka* o = &okno.drawingArea();
    // Puts a label 3 units above the y of its field, so the field at 290 gets its label at 293.
    auto etykieta = [&](double y, const char* tekst) { new velmor::Napis(o, Punkt(10, y + 3), tekst); };

    etykieta(290, "Numer inwentarzowy");
    (new velmor::PoleTekstowe(o, Punkt(150, 290), Rozmiar(150, 20), 20))->create(525).UstawDana("ST/0001").wymagane();
    etykieta(260, "Seria");
    (new velmor::PoleWybiorcze(o, Punkt(150, 260), Rozmiar(50, 20), 5, "0123456789"))->create(860).UstawDana("00012");
    etykieta(230, "Data przyjęcia");
    (new velmor::PoleDaty(o, Punkt(150, 230)))->create().UstawDana(runtime::Data::z(15, 3, 2024));
    etykieta(200, "Wartość początkowa");
    (new velmor::PoleZlotowki(o, Punkt(150, 200), Rozmiar(100, 20)))->Ustaw(10, 2, false).create(531).UstawDana(12500.5);
    etykieta(170, "Stawka");
    (new velmor::PoleZlotowki(o, Punkt(150, 170), Rozmiar(70, 20), "%"))->Ustaw(3, 2, false).create(534).UstawDana(10);
    etykieta(140, "Współczynnik");
    (new velmor::PoleLiczby(o, Punkt(150, 140), Rozmiar(40, 20)))->Ustaw(1, 1, false).create(535).UstawDana(1);
    etykieta(110, "Symbol KŚT");
    (new velmor::PoleNieedytowane(o, Punkt(150, 110), Rozmiar(150, 20)))->create(526).UstawDana("491");
    auto* lista = new velmor::PoleZwijane(o, Punkt(150, 0), Rozmiar(150, 100));
    // The items are added before create(), and the value is set after it.
    lista->addItem("liniowa").addItem("degresywna").create(533).UstawDana(1);
    (new velmor::PoleZaznaczenia(o, Punkt(320, 290), "Amortyzacja sezonowa"))->create("Zaznacz jeśli sezonowo").UstawDana(true);
    new velmor::PrzyciskMiesiecy(o, Punkt(320, 260));
    (new velmor::PoleOpisu(o, Punkt(320, 150), Rozmiar(220, 100)))->create().UstawDana("Uwagi\rdo środka trwałego");
    auto* ramka = new velmor::Ramka(o, Punkt(320, 50), Rozmiar(220, 90));
    // These three have the frame as their parent, and their positions and sizes fit within its 220
    // by 90 area.
    new velmor::ProstyPrzycisk(ramka, Punkt(10, 50), Rozmiar(63, 25), "Styczeń");
    new velmor::PrzyciskGraficzny(ramka, Punkt(90, 50), Rozmiar(20, 20), 117);
    new velmor::PrzyciskPola(ramka, Punkt(120, 50), Rozmiar(20, 20), 40);
    new velmor::PrzyciskZIkona(o, Punkt(320, 10), Rozmiar(100, 25), "OK", 9);
    new velmor::PrzyciskZIkona(o, Punkt(440, 10), Rozmiar(100, 25), "Anuluj", 24);
    okno.show();
    // Pending events run first, so that the window is laid out and painted when the picture is
    // taken.
    testy::przetworzZdarzenia();

    const std::filesystem::path plik = testy::zapiszZrzut(okno, "OknoKontrolek");
    // An empty path means no picture was saved, so the test stops here instead of loading nothing.
    ASSERT_FALSE(plik.empty());
    const QImage obraz(QString::fromStdString(plik.string()));
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), QSize(560, 330));
    QSet<QRgb> kolory;
    // Every third pixel in both directions is enough: 110 rows of 187 samples. A red spot at least
    // 3 by 3 pixels large cannot fall between them.
    for (int y = 0; y < obraz.height(); y += 3)
        for (int x = 0; x < obraz.width(); x += 3) kolory.insert(obraz.pixel(x, y));
    EXPECT_GT(kolory.size(), 10) << "the window shows next to nothing";
    // The limits accept shades near pure red, such as 255, 0, 0, and reject orange or pink with
    // more green or blue.
    EXPECT_TRUE(std::any_of(kolory.begin(), kolory.end(), [](QRgb k) {
        return qRed(k) > 200 && qGreen(k) < 80 && qBlue(k) < 80;
    })) << "no red required marker";
}

}  // namespace
