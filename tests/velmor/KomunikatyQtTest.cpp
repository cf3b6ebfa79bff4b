/*
 * Checks the GUI side of the trisko message functions with real Qt widgets. The message tests go
 * through one fixture helper, which arms a watcher, calls the function and lets the watcher press
 * a button while the call is still waiting for its box. The helper leaves the box's text and title
 * in the fixture, where the test reads them afterwards. The remaining tests cover the tooltip help
 * and the two calls that must let pending Qt events run.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <vector>

#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/KomunikatyQt.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleTekstowe.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using velmor::Punkt;
using velmor::Rozmiar;

class KomunikatyQt : public testy::TestGui {
protected:
    // Runs the message and answers its box with the button of that caption; the box's text and title.
    void odpowiedz(const char* przycisk, const std::function<void()>& komunikat) {
        // The watcher must exist before komunikat() runs, because that call does not return until
        // its box is answered.
        testy::GdyPokazane zamknij(testy::GdyPokazane::klasa("QMessageBox"), [&](QWidget& w) {
            auto& box = static_cast<QMessageBox&>(w);
            tekst = box.text();
            tytul = box.windowTitle();
            // Captions are compared exactly, so a wrong caption presses nothing and leaves the box
            // open.
            for (QAbstractButton* b : box.buttons())
                if (b->text() == przycisk) b->click();
        });
        komunikat();
        EXPECT_TRUE(zamknij.wykonane());
    }

    velmor::KomunikatyQt komunikaty;
    QString tekst;
    QString tytul;
};

TEST_F(KomunikatyQt, TekstZCRiCRLFWOsobnychLiniach) {
    // Three kinds of line break go in and three single newlines come out; the CR LF pair must not
    // give an empty line.
    odpowiedz("OK", [] { trisko::Niepowodzenie("Pierwsza\rDruga\r\nTrzecia\nCzwarta"); });
    EXPECT_EQ(tekst, "Pierwsza\nDruga\nTrzecia\nCzwarta");
    EXPECT_EQ(tytul, "Błąd");
}

TEST_F(KomunikatyQt, KazdyRodzajKomunikatuMaSwojeOkienko) {
    odpowiedz("OK", [] { trisko::Powiadomienie("Naliczono amortyzację"); });
    EXPECT_EQ(tytul, "Informacja");
    odpowiedz("OK", [] { trisko::BladKrytyczny("Uszkodzony zbiór"); });
    EXPECT_EQ(tytul, "Błąd krytyczny");
    EXPECT_EQ(tekst, "Uszkodzony zbiór");
}

TEST_F(KomunikatyQt, PytanieTakINie) {
    // Each variable starts as the opposite of the expected answer, so a result that is not
    // assigned fails the check.
    bool odpowiedz1 = false;
    odpowiedz("Tak", [&] { odpowiedz1 = trisko::Pytanie("Usunąć?"); });
    EXPECT_TRUE(odpowiedz1);
    bool odpowiedz2 = true;
    odpowiedz("Nie", [&] { odpowiedz2 = trisko::Pytanie("Usunąć?"); });
    EXPECT_FALSE(odpowiedz2);
    EXPECT_EQ(tytul, "Pytanie");
}

TEST_F(KomunikatyQt, ShowHelpToPodpowiedzPrzyKontrolce) {
    velmor::OknoModalne okno(Rozmiar(300, 110), "Okno");
    auto* pole = new velmor::PoleTekstowe(&okno.drawingArea(), Punkt(10, 10), Rozmiar(100, 20), 10);
    pole->create();
    okno.show();
    trisko::ShowHelp(pole, "Zmieniono stawkę amortyzacji na 10% na podstawie wybranego KŚT");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Zmieniono stawkę amortyzacji na 10% na podstawie wybranego KŚT");
    // Qt has one tooltip for the whole application, so it is hidden here to keep it out of later
    // tests.
    QToolTip::hideText();
}

TEST_F(KomunikatyQt, StableEventsPrzetwarzaOczekujace) {
    bool wykonane = false;
    // A zero timer fires only when events are processed, so the flag proves that the call ran
    // them.
    QTimer::singleShot(0, [&] { wykonane = true; });
    trisko::StableEvents();
    EXPECT_TRUE(wykonane);
}

TEST_F(KomunikatyQt, OczekiwanieNaBlokadzieOdswiezaOkna) {
    bool odswiezone = false;
    QTimer::singleShot(0, [&] { odswiezone = true; });
    komunikaty.oczekiwanieNaBlokade();
    EXPECT_TRUE(odswiezone);
}

}  // namespace
