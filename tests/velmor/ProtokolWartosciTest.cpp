/*
 * Puts the velmor controls listed in one table through the same checks: creation, a value set in
 * code, a user's edit, and hiding with disabling. A table row carries the factory, the value to
 * set, the value expected back and the edit with its result, so the test bodies need no code for a
 * particular control. The fixture opens a modal window, makes the control in its drawing area and
 * logs bZmiana calls in zmiany, which the tests then read. A control gets create() before a test
 * sets its value, and the window gets show() before an edit is simulated.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "suite/runtime/Data.h"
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
#include "suite/velmor/PrzyciskMiesiecy.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using velmor::Kontrolka;
using velmor::KontrolkaWartosci;
using velmor::Punkt;
using velmor::Rozmiar;

// Nothing is cleared first, so the keys join the value already there: 3 followed by "1" is
// expected to read 31.
void piszNaKoncu(KontrolkaWartosci& k, const char* tekst) { QTest::keyClicks(testy::fokus(k), tekst); }

// Unlike piszNaKoncu, the old content must be gone afterwards: 12.35 followed by "7,5" is expected
// to read 7.5.
void zastapTekst(KontrolkaWartosci& k, const char* tekst) { testy::wpisz(k, tekst); }

struct Przypadek {
    const char* nazwa;
    std::function<KontrolkaWartosci*(Kontrolka*)> zrob;  // with new, as the module makes it
    // Expected status() straight after construction: true stands for 1, false for 0. After
    // create() the row no longer matters, as status() must then be 1.
    bool kompletnaPoNew;
    Value wartosc;     // set in code
    // Differs from wartosc where the control reshapes its input: "abc" comes back padded to the
    // field's ten characters, and 12.345 comes back as 12.35.
    Value oczekiwana;  // PobierzDana after it
    std::function<void(KontrolkaWartosci&)> edycja;  // the user's edit, none for a field that takes none
    // Compared both with PobierzDana and with the last value handed to bZmiana. A row without
    // edycja leaves it as Value(), and no test reads it.
    Value poEdycji;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const Przypadek& p) { return os << p.nazwa; }

// Built on the first call and then shared, so both suites draw on the same rows.
const std::vector<Przypadek>& przypadki() {
    static const std::vector<Przypadek> p = {
        {"PoleTekstowe", [](Kontrolka* r) { return new velmor::PoleTekstowe(r, Punkt(10, 10), Rozmiar(120, 20), 10); },
         false, "abc", "abc       ", [](KontrolkaWartosci& k) { piszNaKoncu(k, "d"); }, "abcd      "},
        {"PoleWybiorcze",
         [](Kontrolka* r) { return new velmor::PoleWybiorcze(r, Punkt(10, 10), Rozmiar(60, 20), 5, "0123456789"); },
         false, "12", "12   ", [](KontrolkaWartosci& k) { piszNaKoncu(k, "3x"); }, "123  "},
        {"PoleZlotowki", [](Kontrolka* r) { return new velmor::PoleZlotowki(r, Punkt(10, 10), Rozmiar(100, 20)); },
         false, 12.345, 12.35, [](KontrolkaWartosci& k) { zastapTekst(k, "7,5"); }, 7.5},
        {"PoleLiczby", [](Kontrolka* r) { return new velmor::PoleLiczby(r, Punkt(10, 10), Rozmiar(60, 20)); },
         false, 3, 3, [](KontrolkaWartosci& k) { piszNaKoncu(k, "1"); }, 31},
        {"PoleZaznaczenia", [](Kontrolka* r) { return new velmor::PoleZaznaczenia(r, Punkt(10, 10), "Sezonowo"); },
         false, true, true, [](KontrolkaWartosci& k) { QTest::mouseClick(testy::fokus(k), Qt::LeftButton, {}, QPoint(6, 8)); },
         false},
        {"PoleZwijane",
         [](Kontrolka* r) {
             auto* p = new velmor::PoleZwijane(r, Punkt(10, -50), Rozmiar(120, 100));
             // Three items leave room for the edit: Key_Down has to move from 2 to 3.
             p->addItem("liniowa").addItem("degresywna").addItem("jednorazowa");
             return p;
         },
         false, 2, 2, [](KontrolkaWartosci& k) { QTest::keyClick(testy::fokus(k), Qt::Key_Down); }, 3},
        {"PoleDaty", [](Kontrolka* r) { return new velmor::PoleDaty(r, Punkt(10, 10)); }, false,
         runtime::Data::z(15, 3, 2024), runtime::Data::z(15, 3, 2024),
         [](KontrolkaWartosci& k) { zastapTekst(static_cast<velmor::PoleDaty&>(k).Pole(1), "16"); },
         runtime::Data::z(16, 3, 2024)},
        {"PoleOpisu", [](Kontrolka* r) { return new velmor::PoleOpisu(r, Punkt(10, 10), Rozmiar(200, 60)); }, false,
         "pierwsza\rdruga", "pierwsza\r\ndruga",
         [](KontrolkaWartosci& k) {
             // Ctrl+End goes to the end of the whole text, not of the line, so "!" lands after
             // "druga" wherever the caret stood.
             QTest::keyClick(testy::fokus(k), Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(testy::fokus(k), "!");
         },
         "pierwsza\r\ndruga!"},
        {"PoleNieedytowane", [](Kontrolka* r) { return new velmor::PoleNieedytowane(r, Punkt(10, 10), Rozmiar(150, 20)); },
         false, "010", "010", nullptr, Value()},
        {"PrzyciskMiesiecy", [](Kontrolka* r) { return new velmor::PrzyciskMiesiecy(r, Punkt(10, 10)); }, true,
         "TNNNNNNNNNNT", "TNNNNNNNNNNT",
         [](KontrolkaWartosci& k) {
             // Set up before the click, because the handler must already have run when mouseClick
             // returns; the check after the click relies on it.
             testy::GdyPokazane wybor(testy::GdyPokazane::tytul("Wybierz miesiące"), [](QWidget& okno) {
                 // Index 1 is the second box, so only the second letter changes: "TNNNNNNNNNNT"
                 // becomes "TTNNNNNNNNNT".
                 okno.findChildren<QCheckBox*>().at(1)->setChecked(true);
                 okno.findChild<QDialogButtonBox*>()->buttons().front()->click();
             });
             QTest::mouseClick(testy::fokus(k), Qt::LeftButton);
             EXPECT_TRUE(wybor.wykonane());
         },
         "TTNNNNNNNNNT"},
    };
    return p;
}

class ProtokolWartosci : public testy::TestGui, public ::testing::WithParamInterface<Przypadek> {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(300, 200), "Protokół");
        okno->create();
        kontrolka = GetParam().zrob(&okno->drawingArea());
        // Hooked up before a test sets any value, so a call caused by UstawDana would be logged
        // too.
        kontrolka->bZmiana = [this](const Value& poprzednia, const Value& biezaca) {
            zmiany.push_back({poprzednia, biezaca});
        };
    }

    // The window goes before the test's locals that its callbacks hold.
    void TearDown() override {
        okno.reset();
        TestGui::TearDown();
    }

    std::unique_ptr<velmor::OknoModalne> okno;
    // The fixture never deletes it. It lives in the window's drawing area, so it must not be used
    // after okno.reset().
    KontrolkaWartosci* kontrolka = nullptr;
    std::vector<std::pair<Value, Value>> zmiany;
};

TEST_P(ProtokolWartosci, IstniejePrzedCreateITworzySieZOknem) {
    EXPECT_EQ(kontrolka->status(), GetParam().kompletnaPoNew ? 1 : 0);
    // The constructor alone puts the control in its parent's child list, before create().
    EXPECT_EQ(okno->drawingArea().childList().back(), kontrolka);
    kontrolka->create(525);
    EXPECT_EQ(kontrolka->status(), 1);
    EXPECT_EQ(kontrolka->setParent(), &okno->drawingArea());
    // Its own state, before the window is on the screen.
    EXPECT_TRUE(kontrolka->isVisible());
    EXPECT_TRUE(kontrolka->isEnabled());
    // The Qt widget counts as visible only once its window is shown, while the control already
    // reports its own flag as true.
    EXPECT_FALSE(testy::widzet(*kontrolka)->isVisible());
    okno->show();
    EXPECT_TRUE(testy::widzet(*kontrolka)->isVisible());
}

TEST_P(ProtokolWartosci, UstawionaWKodzieWartoscBezWywolaniaBZmiana) {
    kontrolka->create();
    kontrolka->UstawDana(GetParam().wartosc);
    EXPECT_EQ(kontrolka->PobierzDana(), GetParam().oczekiwana);
    // Both forms of the call must store the same value, and neither may reach bZmiana.
    kontrolka->UstawDana(GetParam().wartosc, false);
    EXPECT_EQ(kontrolka->PobierzDana(), GetParam().oczekiwana);
    EXPECT_TRUE(zmiany.empty());
}

// The controls that the user can edit.
std::vector<Przypadek> edytowalne() {
    std::vector<Przypadek> wynik;
    // An empty std::function tests false, which drops the row whose edycja is nullptr.
    for (const Przypadek& p : przypadki())
        if (p.edycja) wynik.push_back(p);
    return wynik;
}

// A type of its own lets the edit test run on the editable rows only, while the tests of
// ProtokolWartosci run on the full table.
class EdycjaUzytkownika : public ProtokolWartosci {};

TEST_P(EdycjaUzytkownika, WywolujeBZmianeZPoprzedniaIBiezacaWartoscia) {
    kontrolka->create();
    okno->show();
    kontrolka->UstawDana(GetParam().wartosc);
    GetParam().edycja(*kontrolka);
    EXPECT_EQ(kontrolka->PobierzDana(), GetParam().poEdycji);
    // Stops here on an empty log, since front() and back() need an element.
    ASSERT_FALSE(zmiany.empty());
    // An edit of several keys may log several calls, so only the ends are compared: the first
    // call's previous value and the last call's current one.
    EXPECT_EQ(zmiany.front().first, GetParam().oczekiwana);
    EXPECT_EQ(zmiany.back().second, GetParam().poEdycji);
}

TEST_P(ProtokolWartosci, UkrycieIWylaczenieToWlasnyStanKontrolki) {
    kontrolka->create();
    kontrolka->hide();
    kontrolka->disable();
    EXPECT_FALSE(kontrolka->isVisible());
    EXPECT_FALSE(kontrolka->isEnabled());
    // Showing the window must not bring back a control that was hidden before.
    okno->show();
    EXPECT_FALSE(testy::widzet(*kontrolka)->isVisible());
    kontrolka->show();
    kontrolka->enable();
    EXPECT_TRUE(kontrolka->isVisible());
    EXPECT_TRUE(kontrolka->isEnabled());
    EXPECT_TRUE(testy::widzet(*kontrolka)->isVisible());
}

// The name becomes part of the test's name, so nazwa has to be unique in the table and free of
// spaces and punctuation.
const auto nazwaPrzypadku = [](const auto& info) { return std::string(info.param.nazwa); };
INSTANTIATE_TEST_SUITE_P(Kontrolki, ProtokolWartosci, ::testing::ValuesIn(przypadki()), nazwaPrzypadku);
INSTANTIATE_TEST_SUITE_P(Kontrolki, EdycjaUzytkownika, ::testing::ValuesIn(edytowalne()), nazwaPrzypadku);

}  // namespace
