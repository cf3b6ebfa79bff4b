/*
 * Tests the life of whole windows: the modal dialog, the waiting window and the progress window.
 * Dialogs are opened with show(), which returns at once; code that has to wait then enters
 * trisko::EventLoop until destroy() closes the window. The tests check what must hold along the
 * way: modality, titles, the parent, one destroy callback however the window is closed, and focus
 * requests made while another modal window blocks the target.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/OknoPostepu.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

using Okna = testy::TestGui;

TEST_F(Okna, ShowWracaOdRazuAOknoJestModalne) {
    velmor::OknoModalne okno(Rozmiar(300, 110));
    okno.title = "Wybierz miesiąc naliczania amortyzacji";
    okno.create();
    // Before show() the drawing area has exactly the size asked for; the widening for a long title
    // comes later.
    EXPECT_EQ(okno.drawingAreaCurrentSize(), Rozmiar(300, 110));
    okno.show();
    EXPECT_TRUE(okno.otwarte());
    EXPECT_EQ(QApplication::activeModalWidget(), testy::widzet(okno));
    EXPECT_EQ(testy::widzet(okno)->windowTitle(), "Wybierz miesiąc naliczania amortyzacji");
    testy::przetworzZdarzenia();
    // Widened so that the title shows whole; the height stays.
    const int tytul = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(
        testy::widzet(okno)->windowTitle());
    // Measured with the title bar's font, since the default font could give a different width.
    EXPECT_GT(testy::widzet(okno)->width(), tytul);
    EXPECT_EQ(testy::widzet(okno)->height(), 110);
    // The drawing area follows the widened window, so controls are laid out against the real width
    // and not against 300.
    EXPECT_EQ(okno.drawingAreaCurrentSize(), Rozmiar(testy::widzet(okno)->width(), 110));
}

TEST_F(Okna, RodzicemDialoguJestGlowneOknoAplikacji) {
    QMainWindow glowne;
    glowne.show();
    velmor::OknoModalne okno(Rozmiar(300, 110), "Okno");
    okno.create();
    // The main window was never passed in: the dialog found it by itself. Having a parent must not
    // embed it, hence the check that it is still a window.
    EXPECT_EQ(testy::widzet(okno)->parentWidget(), &glowne);
    EXPECT_TRUE(testy::widzet(okno)->isWindow());
}

TEST_F(Okna, ZnakTrzynascieWTytuleJakoOdstep) {
    // The carriage return is followed by a space, and the two together must show as a single
    // space.
    velmor::OknoModalne okno(Rozmiar(200, 100), "Plan amortyzacji\r na rok 2024");
    okno.create();
    EXPECT_EQ(testy::widzet(okno)->windowTitle(), "Plan amortyzacji na rok 2024");
}

TEST_F(Okna, EventLoopWracaGdyOknoZamknieteZWywolania) {
    testy::SkryptowaneKomunikatyGui komunikaty;
    velmor::OknoModalne okno(Rozmiar(300, 110), "Wycofywanie amortyzacji");
    okno.create();
    auto* ok = new velmor::PrzyciskZIkona(&okno.drawingArea(), Punkt(10, 10), Rozmiar(100, 25), "OK", 9);
    std::vector<std::string> przebieg;
    // Closing the window from inside its callback is what ends the loop below.
    ok->activate = [&](const Value&, const Value&, velmor::Przycisk&) {
        przebieg.push_back("OK");
        okno.destroy();
    };
    // Has to be armed before EventLoop, which does not return while the window is open; nothing
    // after that call could press the button.
    testy::GdyPokazane nacisnij(testy::GdyPokazane::okno<velmor::OknoModalne>(),
                                [&](QWidget&) { QTest::mouseClick(testy::fokus(*ok), Qt::LeftButton); });
    okno.show();
    trisko::EventLoop(okno);
    przebieg.push_back("po EventLoop");
    EXPECT_EQ(przebieg, (std::vector<std::string>{"OK", "po EventLoop"}));
    EXPECT_FALSE(okno.otwarte());
}

class DrogaZamkniecia : public testy::TestGui, public ::testing::WithParamInterface<const char*> {};

TEST_P(DrogaZamkniecia, SlotDestroyRazNaKazdejDrodze) {
    velmor::OknoModalne okno(Rozmiar(300, 110), "Okno");
    okno.create();
    auto* anuluj = new velmor::PrzyciskZIkona(&okno.drawingArea(), Punkt(10, 10), Rozmiar(100, 25), "Anuluj", 24);
    anuluj->activate = [&](const Value&, const Value&, velmor::Przycisk&) { okno.destroy(); };
    int zniszczenia = 0;
    okno.destroyBlok = [&] { ++zniszczenia; };
    okno.show();
    // Turned into a std::string so that the comparisons below are by content; on two const char*
    // they would compare addresses.
    const std::string droga = GetParam();
    if (droga == "kod") okno.destroy();
    if (droga == "przycisk") QTest::mouseClick(testy::fokus(*anuluj), Qt::LeftButton);
    if (droga == "krzyzyk") testy::widzet(okno)->close();
    // Comes on top of every route, so each case destroys a window that is already closed. The
    // second call must do nothing: the count stays 1.
    okno.destroy();
    testy::przetworzZdarzenia();
    EXPECT_EQ(zniszczenia, 1);
    EXPECT_FALSE(okno.otwarte());
    // A modal widget left behind would go on blocking input to other windows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Okna, DrogaZamkniecia, ::testing::Values("kod", "przycisk", "krzyzyk"));

TEST_F(Okna, SetInputFocusOknaGdyDostajeFokus) {
    velmor::OknoModalne okno(Rozmiar(300, 110), "Okno");
    int fokusy = 0;
    okno.setInputFocusBlok = [&] { ++fokusy; };
    // Shown without a create() call, so show() has to create the window itself.
    okno.show();
    QApplication::setActiveWindow(testy::widzet(okno));
    EXPECT_EQ(fokusy, 1);
    velmor::SetAppFocus(okno);
    // Asking for the focus again runs the callback again, even though the window was already
    // active.
    EXPECT_EQ(fokusy, 2);
}

TEST_F(Okna, SetAppFocusZablokowanyPrzezModalneStosowanyPoJegoZamknieciu) {
    velmor::OknoModalne pierwsze(Rozmiar(300, 110), "Pierwsze");
    auto* pole = new velmor::PoleTekstowe(&pierwsze.drawingArea(), Punkt(10, 50), Rozmiar(100, 20), 10);
    auto* inne = new velmor::PoleTekstowe(&pierwsze.drawingArea(), Punkt(10, 10), Rozmiar(100, 20), 10);
    pole->create();
    inne->create();
    pierwsze.show();
    QApplication::setActiveWindow(testy::widzet(pierwsze));
    // Moves the focus away from the first field on purpose. Otherwise that field could have it at
    // the end simply by being first, and the test would prove nothing.
    velmor::SetAppFocus(*inne);

    velmor::OknoModalne drugie(Rozmiar(200, 100), "Drugie");
    drugie.show();
    QApplication::setActiveWindow(testy::widzet(drugie));
    // The first window is blocked, so the request cannot take effect now; it has to be remembered
    // and applied once the modal window has gone and the first is active again.
    velmor::SetAppFocus(*pole);
    EXPECT_FALSE(testy::fokus(*pole)->hasFocus());
    drugie.destroy();
    QApplication::setActiveWindow(testy::widzet(pierwsze));
    EXPECT_TRUE(testy::fokus(*pole)->hasFocus());
}

TEST_F(Okna, OknoOczekiwaniaNaEkranieOdRazuIBlokujeWejscie) {
    velmor::OknoModalne okno(Rozmiar(300, 110), "Okno");
    auto* ok = new velmor::PrzyciskZIkona(&okno.drawingArea(), Punkt(10, 10), Rozmiar(100, 25), "OK", 9);
    int nacisniecia = 0;
    ok->activate = [&](const Value&, const Value&, velmor::Przycisk&) { ++nacisniecia; };
    okno.show();
    {
        // Visible as soon as the constructor returns, because the long work that follows would not
        // let the event loop paint it.
        velmor::OknoOczekiwania czekaj("Trwa naliczanie amortyzacji");
        EXPECT_TRUE(testy::widzet(czekaj)->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), testy::widzet(czekaj));
        // The same click as after the block: here the modal waiting window must swallow it, there
        // it must count.
        QTest::mouseClick(testy::fokus(*ok), Qt::LeftButton);
        EXPECT_EQ(nacisniecia, 0);
        czekaj.destroy();
        EXPECT_FALSE(czekaj.otwarte());
    }
    QTest::mouseClick(testy::fokus(*ok), Qt::LeftButton);
    EXPECT_EQ(nacisniecia, 1);
}

// Total steps, calls to make, and the bar's value after each call. Percentages are cut, not
// rounded: two steps of three give 66. Calls beyond the total stay at 100, and a total of 0 gives
// 100 at once instead of dividing by zero.
struct Postep {
    int kroki;
    int zrob;
    std::vector<int> procenty;
};

// Shares its name with the window it tests, so the window has to be written as velmor::OknoPostepu
// in this file.
class OknoPostepu : public testy::TestGui, public ::testing::WithParamInterface<Postep> {};

TEST_P(OknoPostepu, ProcentPoKazdymKroku) {
    velmor::OknoPostepu postep(GetParam().kroki);
    QProgressBar* pasek = testy::widzet(postep)->findChild<QProgressBar*>();
    ASSERT_NE(pasek, nullptr);
    std::vector<int> procenty;
    for (int i = 0; i < GetParam().zrob; ++i) {
        postep.Zrob();
        // Read after each step and not only at the end, so a bar that jumps or lags is caught.
        procenty.push_back(pasek->value());
    }
    EXPECT_EQ(procenty, GetParam().procenty);
}

INSTANTIATE_TEST_SUITE_P(Okna, OknoPostepu,
                         ::testing::Values(Postep{3, 3, {33, 66, 100}}, Postep{4, 2, {25, 50}},
                                           Postep{2, 3, {50, 100, 100}}, Postep{0, 1, {100}}));

}  // namespace
