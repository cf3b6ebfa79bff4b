/*
 * Drives real Qt windows to check how a view opens, takes focus, answers its shortcut, numbers its
 * records and closes. A small view class builds a list and a button bar in its init and counts the
 * callbacks it gets, and the tests compare those counts with what the event loop has delivered so
 * far. The fixtures fill one table, open views that the tests hold only by weak pointer or
 * reference, and close leftovers before the tables go. The later tests repeat the window checks
 * with the views placed as frames in an MDI area. The selected work area is shared by everything
 * here, so many tests move it away first and then check that it was switched back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoZalezne.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/CzekajGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using velmor::Plan;
using velmor::Punkt;
using velmor::Rozmiar;
using Teksty = std::vector<std::string>;

// One call of drawingAreaResize. poInit holds whether init had already finished at that moment, so
// a notice sent too early would show up as false in the comparison.
struct Zmiana {
    Rozmiar stary;
    Rozmiar nowy;
    bool poInit;
    bool operator==(const Zmiana&) const = default;
};

// A view as the statements build theirs: the list at {10, 57} below a room of 52, a bar of buttons.
class Widok : public Plan, public velmor::PlanNumeracja {
public:
    // Returns false in two different states: when Init refuses, nothing below it has been made and
    // the pointers stay unset; with poddajSie the list and the bar exist but the view is already
    // destroyed.
    bool init(velmor::Okno* rodzic = nullptr, bool poddajSie = false) {
        if (!Init(rodzic, Rozmiar(795, 500), "Zestawienie amortyzacji\rmiesięcznej", 52, 117)) return false;
        // With no size given, the list fills what the view leaves it: 10 on either side, 57 on the
        // side its position counts from and 52 on the other. In a 795 x 500 area that is 775 x
        // 391.
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, "AMORTYZ");
        Przegladarka->create();
        // Read after create(), while the list's area is the selected one. The tests use this
        // number later to ask whether the table is still open.
        WorkSpace = trisko::Select();
        Przegladarka->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
        Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
        // Stores the area selected at the moment the action runs next to WorkSpace. An equal pair
        // proves that the area was switched before the action was called, not by it.
        drukuj = &Ramka->dodaj("Drukuj", 4, 512, [this](const Value&, const Value&, velmor::Przycisk&) {
            akcje.emplace_back(trisko::Select(), WorkSpace);
        });
        drukuj->skrotKlawiszowy(velmor::klawisz::F(5));
        Ramka->rozmiesc();
        if (poddajSie) {
            destroy();
            // The build goes on using what it made, as a failed build does before it returns.
            Przegladarka->rowCount();
            return false;
        }
        show();
        // Set only after show(), so a resize delivered from inside show() would be recorded with
        // false.
        poInit = true;
        return true;
    }
    void drawingAreaResize(Rozmiar aStary, Rozmiar aNowy) override {
        zmiany.push_back({aStary, aNowy, poInit});
        Plan::drawingAreaResize(aStary, aNowy);
    }
    void SetInputFocus() override {
        ++fokusy;
        Plan::SetInputFocus();
    }
    // Counts calls, not actual closings: a second call on a closed view still adds one.
    void destroy() override {
        ++zamkniecia;
        Plan::destroy();
    }

    bool poInit = false;
    std::vector<Zmiana> zmiany;
    int fokusy = 0;
    int zamkniecia = 0;
    velmor::PrzyciskRamki* drukuj = nullptr;
    std::vector<std::pair<int, int>> akcje;  // the area selected when the action ran, WorkSpace
};

// A distinct class with the same behaviour, so that two open views can be told apart by class. A
// search for Widok matches it too, as it derives from Widok.
class InnyWidok : public Widok {};

// An edit window opened from the view: it records whether the view's table was still open when the view
// closed it.
class OknoEdycjiTestowe : public velmor::OknoZalezne {
public:
    explicit OknoEdycjiTestowe(int obszar) : obszar_(obszar) {}
    // Adds one entry per call, so a vector equal to {true} proves two things: the window was
    // closed exactly once, and the view's table was still open then. The guard stands before
    // Select because the area is changed only to look at it.
    void zamknijBezPytan() override {
        trisko::ZachowajObszar zachowany;
        trisko::Select(obszar_);
        zamkniecia.push_back(trisko::Used());
    }
    std::vector<bool> zamkniecia;

private:
    int obszar_;
};

class Widoki : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        testy::aplikacjaTestowa();
        utworz("AMORTYZ");
        // MSC_AMO runs 1, 2, 0, 1, 2, 0 for records 1 to 6. The numbering test relies on records 3
        // and 6 holding zero.
        for (int i = 1; i <= 6; ++i) dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/" + std::to_string(i)}, {"MSC_AMO", i % 3}});
    }
    // The refusal switch is reset here because it outlives the test that set it. The loop ends
    // only because a destroyed view is no longer found. Events are then processed so that the
    // closed views are released before the tables are torn down.
    void TearDown() override {
        Plan::odmawiajOkien(false);
        while (Plan* w = velmor::OknoBazowe::znajdz<Plan>()) w->destroy();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }
    // The only shared pointer of the test ends with this function, so an open view has to be kept
    // alive by something else. References taken from the result hold until the view is closed and
    // the event loop has run.
    template <class T = Widok>
    std::weak_ptr<T> otworz() {
        auto w = std::make_shared<T>();
        EXPECT_TRUE(w->init());
        return w;
    }
};

TEST_F(Widoki, DrawingAreaResizePoInitIPrzyKazdejZmianie) {
    auto slaby = otworz();
    Widok& w = *slaby.lock();
    // The list has its final size right after init, but the first notice to the view waits for the
    // event loop.
    EXPECT_TRUE(w.zmiany.empty());
    EXPECT_EQ(w.Przegladarka->currentSize(), Rozmiar(795 - 20, 500 - 57 - 52));
    testy::przetworzZdarzenia();
    // The first notice reports an empty old size and comes once, after init has finished.
    EXPECT_EQ(w.zmiany, (std::vector<Zmiana>{{Rozmiar(), Rozmiar(795, 500), true}}));
    testy::widzet(w)->resize(901, 600);
    testy::przetworzZdarzenia();
    EXPECT_EQ(w.zmiany.back(), (Zmiana{Rozmiar(795, 500), Rozmiar(901, 600), true}));
    EXPECT_EQ(w.drawingAreaCurrentSize(), Rozmiar(901, 600));
    // The margins stay fixed while the area grows: 901 - 20 = 881 wide and 600 - 57 - 52 = 491
    // high. The bar below takes the full width of 901.
    EXPECT_EQ(w.Przegladarka->currentSize(), Rozmiar(901 - 20, 600 - 57 - 52));
    EXPECT_EQ(w.Ramka->currentSize().szerokosc, 901);
}

// Character 13 in a title becomes a space, both for the title given to Init and for one set later.
TEST_F(Widoki, TytulZeZnakiem13ZOdstepem) {
    Widok& w = *otworz().lock();
    EXPECT_EQ(testy::widzet(w)->windowTitle(), "Zestawienie amortyzacji miesięcznej");
    w.SetTitle("Zestawienie amortyzacji na\rstyczeń");
    EXPECT_EQ(testy::widzet(w)->windowTitle(), "Zestawienie amortyzacji na styczeń");
}

TEST_F(Widoki, SetInputFocusGdyWidokAktywowanyZWorkSpaceIFokusemListy) {
    Widok& w = *otworz().lock();
    // Leaves the view's area, so the check below can't pass on the selection that init left
    // behind.
    trisko::Select(0);
    QApplication::setActiveWindow(testy::widzet(w));
    EXPECT_GE(w.fokusy, 1);
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
    EXPECT_TRUE(testy::fokus(*w.Przegladarka)->hasFocus());
}

class Odmowa : public Widoki, public ::testing::WithParamInterface<const char*> {};

TEST_P(Odmowa, InitFalszBezOknaINieZnajdowany) {
    // The parent is created in both cases and closed in only one, so the switch is tested with a
    // parent that is still open.
    velmor::OknoModalne rodzic(Rozmiar(300, 200), "Rodzic");
    rodzic.create();
    if (std::string(GetParam()) == "przelacznik") Plan::odmawiajOkien(true);
    if (std::string(GetParam()) == "zamkniety rodzic") rodzic.destroy();
    auto w = std::make_shared<Widok>();
    EXPECT_FALSE(w->init(&rodzic));
    EXPECT_FALSE(w->otwarte());
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Widoki, Odmowa, ::testing::Values("przelacznik", "zamkniety rodzic"));

class Zamykanie : public Widoki, public ::testing::WithParamInterface<const char*> {};

// Checks the order of closing: the edit window goes while the table is open, then the area is
// closed, and the object itself lives until the event loop runs. All three ways of closing must
// give the same result.
TEST_P(Zamykanie, NajpierwOknaEdycjiPotemObszarAObiektDoPowrotuPetli) {
    std::weak_ptr<Widok> slaby = otworz();
    // Only a reference is kept. A shared pointer held here would keep the view alive and the last
    // check could never pass.
    Widok& w = *slaby.lock();
    const int obszar = w.WorkSpace;
    OknoEdycjiTestowe edycja(obszar);
    edycja.dolaczDo(w);
    testy::przetworzZdarzenia();
    const std::string droga = GetParam();
    if (droga == "krzyzyk") testy::widzet(w)->close();
    if (droga == "kod" || droga == "dwa razy") w.destroy();
    if (droga == "dwa razy") w.destroy();
    // Two calls of destroy are counted, yet the next line expects the edit window to have been
    // closed once: the second call must not repeat the work.
    EXPECT_EQ(w.zamkniecia, droga == "dwa razy" ? 2 : 1);
    EXPECT_EQ(edycja.zamkniecia, std::vector<bool>{true});
    EXPECT_EQ(edycja.widok(), nullptr);
    EXPECT_FALSE(w.otwarte());
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), nullptr);
    trisko::Select(obszar);
    EXPECT_FALSE(trisko::Used());
    // Still usable by the code that closed it, gone once the event loop is back.
    EXPECT_FALSE(slaby.expired());
    w.Przegladarka->refreshAll();
    velmor::SetAppFocus(*w.Przegladarka);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(slaby.expired());
}

INSTANTIATE_TEST_SUITE_P(Widoki, Zamykanie, ::testing::Values("kod", "krzyzyk", "dwa razy"));

TEST_F(Widoki, ZamkniecieRodzicaZamykaWidok) {
    velmor::OknoModalne rodzic(Rozmiar(900, 700), "Rodzic");
    rodzic.create();
    auto w = std::make_shared<Widok>();
    std::weak_ptr<Widok> slaby = w;
    ASSERT_TRUE(w->init(&rodzic));
    const int obszar = w->WorkSpace;
    // Gives up the test's own pointer before the parent closes, so that the view's expiry depends
    // on the closing alone.
    w.reset();
    rodzic.destroy();
    EXPECT_TRUE(testy::czekajAzGui([&] { return slaby.expired(); }));
    trisko::Select(obszar);
    EXPECT_FALSE(trisko::Used());
}

TEST_F(Widoki, DestroyZWnetrzaInitu) {
    auto w = std::make_shared<Widok>();
    std::weak_ptr<Widok> slaby = w;
    EXPECT_FALSE(w->init(nullptr, true));
    // The area number is read while the test still owns the object. It survives destroy(), which
    // makes the check on the closed table possible.
    const int obszar = w->WorkSpace;
    w.reset();
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), nullptr);
    trisko::Select(obszar);
    EXPECT_FALSE(trisko::Used());
    testy::przetworzZdarzenia();
    EXPECT_TRUE(slaby.expired());
}

TEST_F(Widoki, ZnajdzPoKlasie) {
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), nullptr);
    Widok& pierwszy = *otworz().lock();
    InnyWidok& inny = *otworz<InnyWidok>().lock();
    EXPECT_EQ(velmor::OknoBazowe::znajdz<InnyWidok>(), &inny);
    // Both open views match Widok, and the one opened first is returned. Once it is closed, the
    // same search gives the other one.
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), &pierwszy);
    pierwszy.destroy();
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), &inny);
    inny.destroy();
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Plan>(), nullptr);
}

TEST_F(Widoki, NumeracjaWPorzadkuIFiltrzeZachowujeRekord) {
    Widok& w = *otworz().lock();
    trisko::Select(w.WorkSpace);
    trisko::OrdSetFocus(1);
    ASSERT_TRUE(trisko::dbSetFilter("MSC_AMO # 0"));
    trisko::dbGoto(5);
    w.UstawNumeracje();
    // Indexed by record number, with index 0 unused. Order 1 goes by month, so the filtered
    // records come as 1, 4, 2, 5 and get numbers 1 to 4: record 2 holds 3 and record 4 holds 2.
    // Records 3 and 6 are filtered out and stay 0.
    EXPECT_EQ(w.Numeracja, (std::vector<int>{0, 1, 3, 0, 2, 4, 0}));
    EXPECT_EQ(trisko::RecNo(), 5);
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
}

TEST_F(Widoki, SkrotKlawiszowyNalezyDoSwojegoWidokuIWybieraJegoWorkSpace) {
    Widok& pierwszy = *otworz().lock();
    Widok& drugi = *otworz<InnyWidok>().lock();
    for (Widok* w : {&pierwszy, &drugi}) {
        QApplication::setActiveWindow(testy::widzet(*w));
        // Each round starts away from the view's area, so the recorded pair shows that the
        // shortcut selected it. One entry per view also shows that the key did not reach the other
        // view.
        trisko::Select(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    }
    EXPECT_EQ(pierwszy.akcje, (std::vector<std::pair<int, int>>{{pierwszy.WorkSpace, pierwszy.WorkSpace}}));
    EXPECT_EQ(drugi.akcje, (std::vector<std::pair<int, int>>{{drugi.WorkSpace, drugi.WorkSpace}}));
    trisko::Select(0);
    QTest::mouseClick(testy::fokus(*drugi.drukuj), Qt::LeftButton);
    EXPECT_EQ(drugi.akcje.size(), 2u);
    EXPECT_EQ(trisko::Select(), drugi.WorkSpace);
    drugi.drukuj->disable();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    // The count is still 2 from the key and the click: a disabled button ignores its shortcut as
    // well.
    EXPECT_EQ(drugi.akcje.size(), 2u);
}

// The bar's button shows its key, and Enter on the focused button presses it as a click does.
TEST_F(Widoki, PrzyciskRamkiPokazujeKlawiszIEnterGoNaciska) {
    Widok& w = *otworz().lock();
    QWidget* przycisk = testy::fokus(*w.drukuj);
    EXPECT_EQ(przycisk->toolTip().toStdString(), "Drukuj (F5)");
    QApplication::setActiveWindow(testy::widzet(w));
    przycisk->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), przycisk);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(przycisk, k);
    EXPECT_EQ(w.akcje.size(), 2u);
    // Escape leaves a view open: only dialogs close by it.
    QTest::keyClick(przycisk, Qt::Key_Escape);
    EXPECT_TRUE(w.otwarte());
}

TEST_F(Widoki, RamkaRozmieszczaPrzyciskiWRzedach) {
    Widok& w = *otworz().lock();
    w.Ramka->dlugoscPrzycisku = 140;
    for (const char* c : {"Nowy", "Podgląd", "Zmień", "Filtry", "Notatki", "Usuń"}) w.Ramka->dodaj(c, 10, std::nullopt, {});
    w.Ramka->rozmiesc(5);
    std::vector<Punkt> pozycje;
    for (velmor::PrzyciskRamki* p : w.Ramka->przyciski()) pozycje.push_back(p->currentPos());
    // Seven buttons, counting the one from init. With a width of 140 and a gap of 5 they start at
    // 5, 150, 295, 440 and 585; a sixth at 730 would end at 870, past 795, so it opens a new row.
    // The first row has the larger y, 5 + 30 + 5 = 40, and the bar is 5 + 30 + 5 + 30 + 5 = 75
    // high.
    EXPECT_EQ(pozycje, (std::vector<Punkt>{{5, 40}, {150, 40}, {295, 40}, {440, 40}, {585, 40},
                                           {5, 5}, {150, 5}}));
    EXPECT_EQ(w.Ramka->przyciski()[6]->currentSize(), Rozmiar(140, 30));
    EXPECT_EQ(w.Ramka->currentSize(), Rozmiar(795, 75));
    testy::widzet(w)->resize(900, 500);
    testy::przetworzZdarzenia();
    // At a width of 900 a sixth button would fit in the first row and the seventh would move to x
    // = 5. It stays at 150: a resize does not arrange the buttons again.
    EXPECT_EQ(w.Ramka->przyciski()[6]->currentPos(), Punkt(150, 5));
}

// The host's main window installed: the views without a parent window open inside it.
class WidokiWOknieGlownym : public Widoki {
protected:
    void SetUp() override {
        Widoki::SetUp();
        glowne = std::make_unique<QMainWindow>();
        obszar = new QMdiArea(glowne.get());
        glowne->setCentralWidget(obszar);
        glowne->resize(1400, 900);
        glowne->show();
        velmor::RdzenOkna::ustawOknoGlowne(obszar);
    }
    // The views are closed first, while the area that holds their frames still exists. The area is
    // then unregistered before the main window, which owns it, is deleted.
    void TearDown() override {
        Widoki::TearDown();
        velmor::RdzenOkna::ustawOknoGlowne(nullptr);
        glowne.reset();
    }
    // Null when the view's parent is not an MDI frame, which is how a view opened outside the area
    // would show.
    static QMdiSubWindow* ramka(const velmor::Okno& w) {
        return qobject_cast<QMdiSubWindow*>(testy::widzet(w)->parentWidget());
    }
    void aktywuj(const velmor::Okno& w) {
        obszar->setActiveSubWindow(ramka(w));
        testy::przetworzZdarzenia();
    }

    std::unique_ptr<QMainWindow> glowne;
    // Owned by glowne through Qt's parent link, so it must not be used after glowne is reset.
    QMdiArea* obszar = nullptr;
};

TEST_F(WidokiWOknieGlownym, WidokBezRodzicaJestOknemWObszarzeOknaGlownego) {
    Widok& pierwszy = *otworz().lock();
    Widok& drugi = *otworz<InnyWidok>().lock();
    testy::przetworzZdarzenia();
    for (Widok* w : {&pierwszy, &drugi}) {
        ASSERT_NE(ramka(*w), nullptr);
        EXPECT_TRUE(obszar->subWindowList().contains(ramka(*w)));
        EXPECT_EQ(testy::widzet(*w)->window(), glowne.get());
        EXPECT_TRUE(ramka(*w)->isVisible());
        EXPECT_EQ(ramka(*w)->windowTitle(), "Zestawienie amortyzacji miesięcznej");
        EXPECT_EQ(w->drawingAreaCurrentSize(), Rozmiar(795, 500));
        EXPECT_EQ(w->zmiany, (std::vector<Zmiana>{{Rozmiar(), Rozmiar(795, 500), true}}));
    }
    EXPECT_EQ(velmor::OknoBazowe::znajdz<InnyWidok>(), &drugi);
    drugi.SetTitle("Zestawienie amortyzacji na\rstyczeń");
    EXPECT_EQ(ramka(drugi)->windowTitle(), "Zestawienie amortyzacji na styczeń");
    // A dialog stays a window over the main window.
    velmor::OknoModalne dialog(Rozmiar(300, 200), "Filtry");
    dialog.create();
    // The parent is the main window itself, not the MDI area, so the dialog gets no frame there.
    EXPECT_EQ(testy::widzet(dialog)->parentWidget(), glowne.get());
    EXPECT_TRUE(testy::widzet(dialog)->isWindow());
}

TEST_F(WidokiWOknieGlownym, AktywowanyWidokDostajeFokusISwojeSkroty) {
    Widok& pierwszy = *otworz().lock();
    Widok& drugi = *otworz<InnyWidok>().lock();
    QApplication::setActiveWindow(glowne.get());
    testy::przetworzZdarzenia();
    for (Widok* w : {&pierwszy, &drugi}) {
        Widok* inny = w == &pierwszy ? &drugi : &pierwszy;
        // Opening the views may already have raised the counters, so only the difference made by
        // this activation is compared.
        const int fokusy = w->fokusy;
        const int fokusyInnego = inny->fokusy;
        trisko::Select(0);
        aktywuj(*w);
        EXPECT_EQ(w->fokusy, fokusy + 1);
        EXPECT_EQ(inny->fokusy, fokusyInnego);
        EXPECT_EQ(trisko::Select(), w->WorkSpace);
        EXPECT_TRUE(testy::fokus(*w->Przegladarka)->hasFocus());
        // Moved away a second time, so that the shortcut has to select the area itself and can't
        // profit from the activation before it.
        trisko::Select(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    }
    EXPECT_EQ(pierwszy.akcje, (std::vector<std::pair<int, int>>{{pierwszy.WorkSpace, pierwszy.WorkSpace}}));
    EXPECT_EQ(drugi.akcje, (std::vector<std::pair<int, int>>{{drugi.WorkSpace, drugi.WorkSpace}}));

    // Back from another window, only the active view hears of it.
    QApplication::setActiveWindow(nullptr);
    // Taken while no window is active. The second view was activated last, so it alone should gain
    // one on return.
    const int fokusyPierwszego = pierwszy.fokusy;
    const int fokusyDrugiego = drugi.fokusy;
    QApplication::setActiveWindow(glowne.get());
    testy::przetworzZdarzenia();
    EXPECT_EQ(drugi.fokusy, fokusyDrugiego + 1);
    EXPECT_EQ(pierwszy.fokusy, fokusyPierwszego);

    // The focus given to a view's list, as a view reused from another entry gives it, brings the view up.
    velmor::SetAppFocus(*pierwszy.Przegladarka);
    testy::przetworzZdarzenia();
    EXPECT_EQ(obszar->activeSubWindow(), ramka(pierwszy));
    EXPECT_EQ(trisko::Select(), pierwszy.WorkSpace);
}

TEST_F(WidokiWOknieGlownym, KrzyzykRamkiZamykaWidokIZdejmujeRamke) {
    std::weak_ptr<Widok> slaby = otworz();
    Widok& w = *slaby.lock();
    // A second view stays open to show that closing one frame removes that frame only.
    Widok& zostaje = *otworz<InnyWidok>().lock();
    const int obszarWidoku = w.WorkSpace;
    testy::przetworzZdarzenia();
    // Closes the frame, not the view's widget; the view must still go through its own destroy(),
    // and only once.
    ramka(w)->close();
    EXPECT_EQ(w.zamkniecia, 1);
    EXPECT_FALSE(w.otwarte());
    trisko::Select(obszarWidoku);
    EXPECT_FALSE(trisko::Used());
    testy::przetworzZdarzenia();
    EXPECT_TRUE(slaby.expired());
    EXPECT_EQ(obszar->subWindowList(), (QList<QMdiSubWindow*>{ramka(zostaje)}));
    EXPECT_EQ(velmor::OknoBazowe::znajdz<Widok>(), &zostaje);
}

}  // namespace
