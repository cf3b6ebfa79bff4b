/*
 * Checks XbpMenu as a popup at a button: which action runs, what popUp() returns, and how the
 * items look in the QMenu it shows. wybierz() arms a GdyPokazane handler and then calls popUp();
 * the handler records the items and the position and presses the given keys while the menu is
 * open. The item actions append to wybrane, which the tests compare afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <vector>

#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/XbpMenu.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using velmor::Punkt;
using velmor::Rozmiar;
using velmor::XbpMenu;

class MenuNumeracji : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(300, 110), "Numer");
        przycisk = new velmor::PrzyciskPola(&okno->drawingArea(), Punkt(200, 40), Rozmiar(20, 20), 40);
        okno->show();
        menu.create();
        menu.addItem("~Pierwszy wolny", [this] { wybrane.push_back("pierwszy"); })
            .addItem(std::nullopt, nullptr, XbpMenu::StylSeparator, 0)
            .addItem("~Kolejny wolny", [this] { wybrane.push_back("kolejny"); })
            .addItem("W ~serii numeracji", [this] { wybrane.push_back("seria"); }, 0, XbpMenu::AtrybutWylaczony)
            .addItem("&Dowolny", [this] { wybrane.push_back("dowolny"); });
    }
    void TearDown() override {
        okno.reset();
        TestGui::TearDown();
    }
    // Shows the menu at the button and presses the keys in it.
    bool wybierz(std::vector<int> klawisze) {
        // The handler has to exist before popUp(), which returns only after the menu has closed,
        // and it must live until then because it captures klawisze by reference.
        testy::GdyPokazane nacisnij(testy::GdyPokazane::klasa("QMenu"), [&](QWidget& m) {
            // Entries are appended and not cleared, so a second wybierz() in one test would double
            // pozycje.
            for (const QAction* a : m.actions()) pozycje.push_back({a->text(), a->isSeparator(), a->isEnabled()});
            polozenie = m.pos();
            for (int k : klawisze) QTest::keyClick(&m, static_cast<Qt::Key>(k));
        });
        return menu.popUp(*przycisk, Punkt(0, 0));
    }

    std::unique_ptr<velmor::OknoModalne> okno;
    velmor::PrzyciskPola* przycisk = nullptr;
    XbpMenu menu{nullptr};
    std::vector<std::string> wybrane;
    struct Pozycja {
        QString tekst;
        bool separator;
        bool wlaczona;
    };
    std::vector<Pozycja> pozycje;  // as the menu showed them
    QPoint polozenie;
};

TEST_F(MenuNumeracji, WybranaAkcjaWykonanaZanimPopUpWroci) {
    // No event loop turns between the menu's return and the check.
    EXPECT_TRUE(wybierz({Qt::Key_K}));
    EXPECT_EQ(wybrane, std::vector<std::string>{"kolejny"});
    EXPECT_TRUE(wybierz({Qt::Key_D}));
    EXPECT_EQ(wybrane, (std::vector<std::string>{"kolejny", "dowolny"}));
}

TEST_F(MenuNumeracji, EscapeNicNieWybiera) {
    EXPECT_FALSE(wybierz({Qt::Key_Escape}));
    EXPECT_TRUE(wybrane.empty());
}

// Both "~" and "&" mark the accelerator, and "~" reaches Qt as "&". The separator counts as an
// item, so the indexes run from 0 to 4.
TEST_F(MenuNumeracji, TyldaToAkceleratorSeparatorIPozycjaWylaczona) {
    wybierz({Qt::Key_Escape});
    ASSERT_EQ(pozycje.size(), 5u);
    EXPECT_EQ(pozycje[0].tekst, "&Pierwszy wolny");
    EXPECT_TRUE(pozycje[1].separator);
    EXPECT_EQ(pozycje[3].tekst, "W &serii numeracji");
    EXPECT_FALSE(pozycje[3].wlaczona);
    EXPECT_TRUE(pozycje[4].wlaczona);
    // At the button's bottom-left corner.
    const QWidget* w = testy::widzet(*przycisk);
    // Punkt(0, 0) corresponds to QPoint(0, height), since Qt measures y downwards from the top
    // edge.
    EXPECT_EQ(polozenie, w->mapToGlobal(QPoint(0, w->height())));
}

TEST_F(MenuNumeracji, PozycjiWylaczonejNieMoznaWybrac) {
    // S belongs to the disabled item and leaves the menu open; Escape is then needed to close it.
    EXPECT_FALSE(wybierz({Qt::Key_S, Qt::Key_Escape}));
    EXPECT_TRUE(wybrane.empty());
}

}  // namespace
