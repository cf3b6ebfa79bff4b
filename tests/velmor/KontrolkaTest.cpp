/*
 * Exercises single controls inside a modal window: when they are ready for use, how clicks, keys
 * and focus reach their callbacks, and what happens to errors thrown there. The fixture opens a
 * window per test, and the tests build controls as children of its drawing area, then drive the
 * underlying Qt widgets with synthetic events. Labels and buttons are usable straight after
 * construction, while text fields and composite fields need create(). Callbacks write into locals
 * of the test, which are compared afterwards.
 */
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleNieedytowane.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PrzyciskGraficzny.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/ProstyPrzycisk.h"
#include "suite/velmor/XbpStaticScalable.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using testy::kliknij;
using velmor::Kontrolka;
using velmor::Punkt;
using velmor::Rozmiar;

// Holds one created but not yet shown window; tests that need clicks, keys or focus call show()
// themselves, after their controls are in place.
class Kontrolki : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(400, 200), "Kontrolki");
        okno->create();
    }
    Kontrolka& obszar() { return okno->drawingArea(); }

    // The window goes before the test's locals that its callbacks hold.
    void TearDown() override {
        okno.reset();
        TestGui::TearDown();
    }

    std::unique_ptr<velmor::OknoModalne> okno;
};

TEST_F(Kontrolki, NapisIPrzyciskiGotowePoNewANapisZnaSwojRozmiar) {
    auto* napis = new velmor::Napis(&obszar(), Punkt(10, 150), "Numer inwentarzowy");
    auto* ok = new velmor::PrzyciskZIkona(&obszar(), Punkt(10, 10), Rozmiar(100, 25), "OK", 9);
    auto* graficzny = new velmor::PrzyciskGraficzny(&obszar(), Punkt(120, 10), Rozmiar(20, 20), 117);
    auto* pola = new velmor::PrzyciskPola(&obszar(), Punkt(150, 10), Rozmiar(20, 20), 40);
    auto* prosty = new velmor::ProstyPrzycisk(&obszar(), Punkt(180, 10), Rozmiar(63, 25), "Styczeń");
    // No create() was called on any of these, so status 1 has to come from the constructors.
    for (const Kontrolka* k : std::vector<const Kontrolka*>{napis, ok, graficzny, pola, prosty}) EXPECT_EQ(k->status(), 1);
    // The label was given no size, so it must have measured its own text. The limits are loose
    // because the exact pixels depend on the font.
    EXPECT_GT(napis->currentSize().szerokosc, 60);
    EXPECT_GT(napis->currentSize().wysokosc, 8);
    EXPECT_FALSE(static_cast<QPushButton*>(testy::widzet(*ok))->icon().isNull());
    EXPECT_FALSE(static_cast<QPushButton*>(testy::widzet(*graficzny))->icon().isNull());
}

TEST_F(Kontrolki, PodpowiedzPomocyJakoDymek) {
    auto* przycisk = new velmor::PrzyciskGraficzny(&obszar(), Punkt(10, 10), Rozmiar(20, 20), 117);
    // Help is either a text, which the control shows as a tooltip, or a topic number, which is
    // only kept and read back through temat().
    przycisk->helplink = velmor::Pomoc("Wybierz symbol klasyfikacji środków trwałych z listy");
    auto* ok = new velmor::PrzyciskZIkona(&obszar(), Punkt(40, 10), Rozmiar(100, 25), "OK", 9);
    ok->helplink = velmor::Pomoc(1286);
    okno->show();
    QWidget* w = testy::widzet(*przycisk);
    // Built and sent by hand, so the test need not hover and wait for Qt's tooltip delay. Qt wants
    // the point twice, in the widget's and in the screen's coordinates.
    QHelpEvent dymek(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &dymek);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Wybierz symbol klasyfikacji środków trwałych z listy");
    // QToolTip is shared by the whole application, so the bubble is taken down before it can show
    // up in another test.
    QToolTip::hideText();
    EXPECT_EQ(ok->helplink->temat(), 1286);
}

TEST_F(Kontrolki, DzieciWKolejnosciDodaniaINapisRozpoznawalny) {
    auto* pole = new velmor::XbpStaticScalable(&obszar(), Punkt(0, 50), Rozmiar(300, 20));
    pole->create();
    auto* tekst = new velmor::PoleTekstowe(pole, Punkt(100, 0), Rozmiar(50, 20), 5);
    auto* napis = new velmor::Napis(pole, Punkt(0, 3), "Numer");
    auto* przycisk = new velmor::PrzyciskPola(pole, Punkt(160, 0), Rozmiar(20, 20), 40);
    // The text field stands first although create() was never called on it: construction adds a
    // child to the list, and later siblings follow in the order they were made.
    const std::vector<Kontrolka*> oczekiwane{tekst, napis, przycisk};
    EXPECT_EQ(pole->childList(), oczekiwane);
    // Callers can tell a label from other children by its dynamic type; the cast yields null for
    // the text field.
    EXPECT_EQ(dynamic_cast<velmor::Napis*>(pole->childList()[1]), napis);
    EXPECT_EQ(dynamic_cast<velmor::Napis*>(pole->childList()[0]), nullptr);
}

TEST_F(Kontrolki, ActivateDostajeDwieWartosciPusteIPrzycisk) {
    auto* ok = new velmor::PrzyciskZIkona(&obszar(), Punkt(10, 10), Rozmiar(100, 25), "OK", 9);
    // Collecting the pointers checks two things at once: one click gives one call, and the button
    // passed in is the one that was pressed.
    std::vector<velmor::Przycisk*> nacisniete;
    ok->activate = [&](const Value& a, const Value& b, velmor::Przycisk& p) {
        EXPECT_TRUE(a.isNil());
        EXPECT_TRUE(b.isNil());
        nacisniete.push_back(&p);
    };
    okno->show();
    kliknij(*ok);
    EXPECT_EQ(nacisniete, std::vector<velmor::Przycisk*>{ok});
}

TEST_F(Kontrolki, ZniszczenieOknaZWlasnegoPrzyciskuJestBezpieczne) {
    auto* anuluj = new velmor::PrzyciskZIkona(&obszar(), Punkt(10, 10), Rozmiar(100, 25), "Anuluj", 24);
    auto* pole = new velmor::PoleTekstowe(&obszar(), Punkt(10, 50), Rozmiar(100, 20), 10);
    pole->create();
    int poZniszczeniu = 0;
    // The hardest moment to destroy a window: its own button's callback is still running, and Qt
    // still has the click to finish after it returns.
    anuluj->activate = [&](const Value&, const Value&, velmor::Przycisk& p) {
        okno->destroy();
        // The objects stay usable for the rest of the callback.
        poZniszczeniu = p.status() + pole->status() + (okno->otwarte() ? 1 : 0);
        // Writing to a field whose window is gone must do no harm; the value has no widget to go
        // to.
        pole->UstawDana("po");
    };
    okno->show();
    kliknij(*anuluj);
    // Lets work that destroy() left for the event loop run, so that the null widget below is the
    // settled state.
    testy::przetworzZdarzenia();
    EXPECT_EQ(poZniszczeniu, 0);
    EXPECT_EQ(testy::widzet(*okno), nullptr);
    // Destruction is final: a field whose window has gone refuses to be created again instead of
    // making a widget without a parent.
    EXPECT_THROW(pole->create(), std::logic_error);
}

TEST_F(Kontrolki, BladWywolaniaTrafiaDoObslugiBledowINieWychodziDoQt) {
    // Must stand before the first click, because it records the error messages that would
    // otherwise wait for a user.
    testy::SkryptowaneKomunikatyGui komunikaty;
    auto* przycisk = new velmor::ProstyPrzycisk(&obszar(), Punkt(10, 10), Rozmiar(100, 25), "Licz");
    // Qt's event handling does not support exceptions passing through it, so the control has to
    // catch this one. That kliknij returns at all is part of the check.
    przycisk->activate = [](const Value&, const Value&, velmor::Przycisk&) {
        throw runtime::BladWykonania("Nie można otworzyć zbioru SRODKI");
    };
    okno->show();
    kliknij(*przycisk);
    // An exception from outside the program's own error type takes the same road, with its what()
    // as the message.
    przycisk->activate = [](const Value&, const Value&, velmor::Przycisk&) { throw std::runtime_error("zły stan"); };
    kliknij(*przycisk);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny),
              (std::vector<std::string>{"Nie można otworzyć zbioru SRODKI", "zły stan"}));

    std::vector<std::string> obsluzone;
    // While this handler stands, a BladWykonania goes to it. The vector therefore gets the third
    // error, after the two earlier ones were already checked as critical messages.
    trisko::ErrorBlockEx obsluga([&](const runtime::BladWykonania& e) { obsluzone.push_back(e.what()); });
    przycisk->activate = [](const Value&, const Value&, velmor::Przycisk&) { throw runtime::BladWykonania("blokada"); };
    kliknij(*przycisk);
    EXPECT_EQ(obsluzone, std::vector<std::string>{"blokada"});
}

// A text field whose keyboard takes Up itself and gives every other key to its base, as the
// classification field's inner text does.
class TekstZeStrzalka : public velmor::PoleTekstowe {
public:
    using PoleTekstowe::PoleTekstowe;
    // Records the key before deciding about it, so the list also shows Up, which is never passed
    // on. Every other key must reach the base, or typing and moving in the field would stop
    // working.
    void keyboard(int nKey) override {
        klawisze.push_back(nKey);
        if (nKey == velmor::klawisz::Gora) {
            setInputFocus();
            return;
        }
        PoleTekstowe::keyboard(nKey);
    }
    std::vector<int> klawisze;
};

TEST_F(Kontrolki, KlawiszeTrafiajaDoNadpisanegoKeyboardZKodamiSystemu) {
    auto* pole = new TekstZeStrzalka(&obszar(), Punkt(10, 50), Rozmiar(100, 20), 10);
    pole->create();
    okno->show();
    // Keys have to go to the widget that takes the input, which testy::fokus finds; a composite
    // control's outer widget need not be that one.
    QWidget* edycja = testy::fokus(*pole);
    QTest::keyClicks(edycja, "ab");
    QTest::keyClick(edycja, Qt::Key_Up);
    QTest::keyClick(edycja, Qt::Key_Down);
    QTest::keyClick(edycja, Qt::Key_Return);
    QTest::keyClick(edycja, Qt::Key_F2);
    QTest::keyClick(edycja, Qt::Key_F8);
    // Letters arrive as their character codes and Return as 13, while the arrows and function keys
    // have codes above 65535, out of reach of plain characters. The literals pin those numbers
    // down independently of the constants in velmor::klawisz.
    EXPECT_EQ(pole->klawisze, (std::vector<int>{'a', 'b', 65574, 65576, 13, 65649, 65655}));
    // The arrows, Return and function keys passed through the same method but left no text behind.
    EXPECT_EQ(pole->editBuffer(), "ab");
}

TEST_F(Kontrolki, SetAppFocusPolaZlozonegoPrzekazujeFokusPierwszemuDziecku) {
    // The children are arranged so that every one before the last is unfit for focus for a
    // different reason: a label, a hidden field, a disabled field, and a button that is no tab
    // stop.
    auto* pole = new velmor::XbpStaticScalable(&obszar(), Punkt(0, 50), Rozmiar(300, 20));
    pole->create();
    new velmor::Napis(pole, Punkt(0, 3), "Numer");
    auto* ukryte = new velmor::PoleTekstowe(pole, Punkt(50, 0), Rozmiar(30, 20), 3);
    auto* wylaczone = new velmor::PoleTekstowe(pole, Punkt(90, 0), Rozmiar(30, 20), 3);
    auto* przycisk = new velmor::PrzyciskPola(pole, Punkt(130, 0), Rozmiar(20, 20), 40);
    auto* cel = new velmor::PoleTekstowe(pole, Punkt(160, 0), Rozmiar(30, 20), 3);
    // Only the text fields are created here, since the label and the button were ready after
    // construction. Hiding and disabling follow, on widgets that exist.
    for (Kontrolka* k : std::vector<Kontrolka*>{ukryte, wylaczone, cel}) k->create();
    ukryte->hide();
    wylaczone->disable();
    przycisk->tabStop(false);
    int fokusPola = 0;
    int fokusCelu = 0;
    // Both callbacks are counted: the composite field is told once that it got the focus, then its
    // child once. A higher count would mean that the focus bounced between them.
    pole->setInputFocusBlok = [&] { ++fokusPola; };
    cel->setInputFocusBlok = [&] { ++fokusCelu; };
    okno->show();
    // Qt reports hasFocus() only inside the active window, so the window is activated explicitly
    // rather than left to the platform.
    QApplication::setActiveWindow(testy::widzet(*okno));

    velmor::SetAppFocus(*pole);
    EXPECT_EQ(fokusPola, 1);
    EXPECT_EQ(fokusCelu, 1);
    EXPECT_TRUE(testy::fokus(*cel)->hasFocus());
}

TEST_F(Kontrolki, SlotyFokusuDzialajaJakWPoluKlasyfikacji) {
    auto* ramka = new velmor::PoleNieedytowane(&obszar(), Punkt(10, 50), Rozmiar(150, 20));
    ramka->create(526);
    auto* wnetrze = new velmor::PoleTekstowe(ramka, Punkt(1, 0), Rozmiar(146, 15), 4);
    wnetrze->border(false);
    wnetrze->create();
    auto* inne = new velmor::PoleTekstowe(&obszar(), Punkt(10, 100), Rozmiar(50, 20), 4);
    inne->create();
    // One log for both callbacks, so that their order is checked as well as their number.
    std::vector<std::string> zdarzenia;
    wnetrze->setInputFocusBlok = [&] { zdarzenia.push_back("fokus"); };
    wnetrze->killInputFocusBlok = [&] { zdarzenia.push_back("utrata"); };
    okno->show();
    QApplication::setActiveWindow(testy::widzet(*okno));
    velmor::SetAppFocus(*wnetrze);
    // Moving to a sibling of the frame takes the focus from the inner text, which must report the
    // loss exactly once.
    velmor::SetAppFocus(*inne);
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"fokus", "utrata"}));
    // Only the inner text takes part in tabbing; a frame that was also a stop would cost the user
    // an extra press.
    EXPECT_FALSE(ramka->tabStop());
}

}  // namespace
