// The window manager GOkno over the suite's windows, and the main window's entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MenedzerOkien.h"
#include "app/OknoGlowne.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoZalezne.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using testy::RodzajKomunikatu;
using velmor::Rozmiar;

// Gives a window that is already open and therefore counted by the manager. The test owns it and
// can still ask otwarte() after the manager has closed it.
std::unique_ptr<velmor::OknoModalne> otwarte(const std::string& tytul) {
    auto okno = std::make_unique<velmor::OknoModalne>(Rozmiar(200, 80), tytul);
    okno->show();
    return okno;
}

// An edit window: its own close asks about unsaved changes, the close its view uses asks nothing.
class OknoEdycjiTestowe : public velmor::OknoModalne, public velmor::OknoZalezne {
public:
    OknoEdycjiTestowe() : velmor::OknoModalne(Rozmiar(200, 80), "Edycja") { show(); }
    // The question is put just while the window is open, and its answer is ignored. It works as a
    // tell-tale: if the manager closed this window through destroy(), a question would appear
    // among the recorded messages.
    void destroy() override {
        if (otwarte()) trisko::Pytanie("Czy porzucić wprowadzone zmiany?");
        velmor::OknoModalne::destroy();
    }
    // The qualified call goes past the override above, and so past its question.
    void zamknijBezPytan() override { velmor::OknoModalne::destroy(); }
};

class GOknoHosta : public testy::TestGui {
protected:
    testy::SkryptowaneKomunikatyGui komunikaty;
    // Constructing the manager puts it in force as runtime::GOkno(); no separate installation is
    // needed.
    MenedzerOkien menedzer;
};

// What counts is creation, not visibility. A, B and the hidden but created D make three, C was not
// created and is left out, and destroying A leaves two.
TEST_F(GOknoHosta, LiczyOknaUtworzoneINiezamkniete) {
    EXPECT_EQ(&runtime::GOkno(), &menedzer);
    EXPECT_EQ(menedzer.IloscOkien(), 0);
    auto a = otwarte("A");
    auto b = otwarte("B");
    velmor::OknoModalne nieutworzone(Rozmiar(100, 50), "C");
    velmor::OknoModalne ukryte(Rozmiar(100, 50), "D");
    ukryte.create();
    EXPECT_EQ(menedzer.IloscOkien(), 3);
    a->destroy();
    EXPECT_EQ(menedzer.IloscOkien(), 2);
}

TEST_F(GOknoHosta, ZamknijOknaZamykaWszystkieNicNiePytajac) {
    auto a = otwarte("A");
    auto b = otwarte("B");
    std::unique_ptr<velmor::OknoModalne> otwartePrzyZamykaniu;
    // A view closes its edit windows on its way out, another window may open one.
    a->destroyBlok = [&] {
        // Changes the set of windows while the manager is closing it: B is gone before its turn
        // may come, and E appears after the closing began. The manager must neither touch a closed
        // window as if it were open nor leave the new one behind.
        b->destroy();
        otwartePrzyZamykaniu = otwarte("E");
    };
    auto c = otwarte("C");
    OknoEdycjiTestowe edycja;
    // A, B, C and the edit window; E does not exist yet.
    ASSERT_EQ(menedzer.IloscOkien(), 4);
    runtime::GOkno().ZamknijOkna();
    EXPECT_EQ(menedzer.IloscOkien(), 0);
    EXPECT_FALSE(a->otwarte());
    EXPECT_FALSE(b->otwarte());
    EXPECT_FALSE(c->otwarte());
    EXPECT_FALSE(edycja.otwarte());
    // Proves that the block on A's closing really ran; without it the check on E would have no
    // window to look at.
    ASSERT_TRUE(otwartePrzyZamykaniu);
    EXPECT_FALSE(otwartePrzyZamykaniu->otwarte());
    // The edit window's destroy() would have asked, so an empty record shows that it was closed by
    // zamknijBezPytan().
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Written without the fixture, whose own manager would be in force and hide the result.
TEST(GOknoHostaBezInstalacji, ZniszczonyMenedzerNieJestJuzWMocy) {
    { MenedzerOkien menedzer; }
    EXPECT_THROW(runtime::GOkno(), runtime::BladWykonania);
}

// A class published for the test: a window of its own, counted by each factory call.
class WidokTestowy : public runtime::Obiekt, public velmor::OknoModalne {
public:
    // Derives from Obiekt so that the registry can return it, and from OknoModalne so that it has
    // a window the main window can follow.
    WidokTestowy() : velmor::OknoModalne(Rozmiar(200, 80), "Widok testowy") { show(); }
};

class OknoGlowneHosta : public testy::TestGui {
protected:
    void SetUp() override {
        testy::TestGui::SetUp();
        // The factory captures the fixture, while the registry lives on after it, so TearDown has
        // to unregister the name.
        runtime::rejestr().zarejestrujKlase("TestowyWidokHosta", [this](const runtime::Argumenty& a) {
            argumentyWidoku.push_back(a);
            auto w = std::make_shared<WidokTestowy>();
            // A weak pointer, so the fixture does not keep the view alive and a test can see
            // whether the main window does.
            ostatni = w;
            return w;
        });
        // The return type is spelled out because a body that just throws would otherwise be
        // deduced as void.
        runtime::rejestr().zarejestrujKlase("TestowyDialogZBledem", [](const runtime::Argumenty&) -> std::shared_ptr<runtime::Obiekt> {
            throw runtime::BladWykonania("Tabela SRODKI jest uszkodzona.");
        });
        runtime::rejestr().zarejestrujFunkcje("TestowaFunkcjaHosta", [this](const runtime::Argumenty& a) {
            argumentyFunkcji.push_back(a);
            return runtime::Value(true);
        });
    }
    void TearDown() override {
        // "TestowyPozniejszy" is registered by a single test but removed after each one, so the
        // removal must also accept a name that is not registered.
        for (const char* n : {"TestowyWidokHosta", "TestowyDialogZBledem", "TestowaFunkcjaHosta", "TestowyPozniejszy"})
            runtime::rejestr().wyrejestruj(n);
        testy::TestGui::TearDown();
    }

    // The second entry names something SetUp does not register, which gives the tests a disabled
    // entry to start from.
    const std::vector<PunktWejscia> punkty = {
        {"TestowyWidokHosta", "Widok", PunktWejscia::Rodzaj::Widok, {}},
        {"TestowyPozniejszy", "Później", PunktWejscia::Rodzaj::Widok, {}},
        {"TestowyDialogZBledem", "Dialog", PunktWejscia::Rodzaj::Dialog, {}},
        {"TestowaFunkcjaHosta", "Funkcja", PunktWejscia::Rodzaj::Funkcja, {runtime::Value(true)}},
    };
    std::vector<runtime::Argumenty> argumentyWidoku;
    std::vector<runtime::Argumenty> argumentyFunkcji;
    std::weak_ptr<WidokTestowy> ostatni;
    testy::SkryptowaneKomunikatyGui komunikaty;
    MenedzerOkien menedzer;
};

// Built without a list, the main window offers the module's full set of entries. Each action is
// compared with the registry as it stands, so the test holds whether or not a given name is
// registered.
TEST_F(OknoGlowneHosta, WszystkiePunktyModuluDostepneTylkoGdyNazwaZarejestrowana) {
    OknoGlowne okno;
    const std::vector<PunktWejscia>& wszystkie = PunktWejscia::wszystkie();
    ASSERT_EQ(wszystkie.size(), 9u);
    for (const PunktWejscia& p : wszystkie) {
        QAction* a = okno.akcja(p.nazwa);
        ASSERT_NE(a, nullptr) << p.nazwa;
        EXPECT_EQ(a->text().toStdString(), p.opis);
        EXPECT_EQ(a->isEnabled(), runtime::rejestr().zarejestrowana(p.nazwa)) << p.nazwa;
    }
}

TEST_F(OknoGlowneHosta, NazwaZarejestrowanaPozniejWlaczaPunktPoOdswiezeniu) {
    OknoGlowne okno(punkty);
    EXPECT_TRUE(okno.akcja("TestowyWidokHosta")->isEnabled());
    EXPECT_FALSE(okno.akcja("TestowyPozniejszy")->isEnabled());
    runtime::rejestr().zarejestrujFunkcje("TestowyPozniejszy", [](const runtime::Argumenty&) { return runtime::Value(); });
    // The availability is worked out when the window is built and again on this call, so a name
    // registered later needs the refresh.
    okno.odswiezDostepnosc();
    EXPECT_TRUE(okno.akcja("TestowyPozniejszy")->isEnabled());
}

TEST_F(OknoGlowneHosta, WidokTworzonyPoNazwieIZachowanyPokiJegoOknoOtwarte) {
    OknoGlowne okno(punkty);
    okno.akcja("TestowyWidokHosta")->trigger();
    ASSERT_EQ(argumentyWidoku.size(), 1u);
    EXPECT_TRUE(argumentyWidoku[0].empty());
    EXPECT_EQ(okno.zachowaneObiekty(), 1u);
    // Locking works because the main window still holds the object; the weak pointer in the
    // fixture would not have kept it.
    auto pierwszy = ostatni.lock();
    ASSERT_TRUE(pierwszy && pierwszy->otwarte());
    EXPECT_EQ(menedzer.IloscOkien(), 1);

    pierwszy->destroy();
    // Drops the test's own strong reference, which would otherwise keep the closed view alive
    // beside the main window's.
    pierwszy.reset();
    okno.akcja("TestowyWidokHosta")->trigger();
    // The closed one is let go of when the next entry is chosen.
    EXPECT_EQ(okno.zachowaneObiekty(), 1u);
    EXPECT_TRUE(ostatni.lock()->otwarte());
}

TEST_F(OknoGlowneHosta, FunkcjaWywolanaZArgumentamiPunktu) {
    OknoGlowne okno(punkty);
    okno.akcja("TestowaFunkcjaHosta")->trigger();
    ASSERT_EQ(argumentyFunkcji.size(), 1u);
    EXPECT_EQ(argumentyFunkcji[0], (runtime::Argumenty{runtime::Value(true)}));
    // A function's result is a value and not a window, so there is nothing to keep.
    EXPECT_EQ(okno.zachowaneObiekty(), 0u);
}

// The factory's exception stops at the main window, which shows its text as a critical error and
// keeps no object.
TEST_F(OknoGlowneHosta, BladPunktuZgloszonyINicNieZachowane) {
    OknoGlowne okno(punkty);
    okno.akcja("TestowyDialogZBledem")->trigger();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), (std::vector<std::string>{"Tabela SRODKI jest uszkodzona."}));
    EXPECT_EQ(okno.zachowaneObiekty(), 0u);
}

TEST_F(OknoGlowneHosta, ZamkniecieZOtwartymiOknamiPytaIZamykaJeNaTak) {
    OknoGlowne okno(punkty);
    okno.show();
    okno.akcja("TestowyWidokHosta")->trigger();
    // The first close is answered "no": close() returns false and the view stays open. The second
    // is answered "yes". Each attempt asks once, which gives the two questions counted at the end.
    komunikaty.odpowiedz(false);
    EXPECT_FALSE(okno.close());
    EXPECT_EQ(menedzer.IloscOkien(), 1);
    komunikaty.odpowiedz(true);
    EXPECT_TRUE(okno.close());
    EXPECT_EQ(menedzer.IloscOkien(), 0);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), 2u);
}

// An edit window holding what the user typed: its own close asks, and "no" keeps it open.
class OknoZeZmianami : public velmor::OknoModalne, public velmor::OknoZalezne {
public:
    OknoZeZmianami() : velmor::OknoModalne(Rozmiar(200, 80), "Edycja") { show(); }
    void destroy() override {
        // Returning early leaves the window open, and that is how the program can tell the user
        // kept it. A window already closed asks nothing.
        if (otwarte() && !trisko::Pytanie("Czy zamknąć okno bez zapisania wprowadzonych zmian?")) return;
        velmor::OknoModalne::destroy();
    }
    void zamknijBezPytan() override { velmor::OknoModalne::destroy(); }
};

// The program's close with an edit window holding changes: after the program's own question the window
// asks its own, and keeping the window keeps the program and every window open.
struct ZamkniecieZeZmianami {
    const char* nazwa;
    // The answers in the order of the questions: the program's first, the edit window's second.
    // Their count is also the number of questions expected, so a case must not list an answer that
    // will not be used.
    std::vector<bool> odpowiedzi;
    bool zamkniety;
};

void PrintTo(const ZamkniecieZeZmianami& p, std::ostream* os) { *os << p.nazwa; }

class ZamkniecieProgramu : public OknoGlowneHosta, public ::testing::WithParamInterface<ZamkniecieZeZmianami> {};

TEST_P(ZamkniecieProgramu, OknoZeZmianamiPytaIMozeZostac) {
    const auto& p = GetParam();
    OknoGlowne okno(punkty);
    okno.show();
    okno.akcja("TestowyWidokHosta")->trigger();
    // Opened after the view, so two windows are open when the program is asked to close.
    OknoZeZmianami edycja;
    for (bool o : p.odpowiedzi) komunikaty.odpowiedz(o);
    EXPECT_EQ(okno.close(), p.zamkniety);
    EXPECT_EQ(edycja.otwarte(), !p.zamkniety);
    // The count must be zero exactly when the program was allowed to close.
    EXPECT_EQ(menedzer.IloscOkien() == 0, p.zamkniety);
    const std::vector<std::string> pytania = komunikaty.teksty(RodzajKomunikatu::Pytanie);
    ASSERT_FALSE(pytania.empty());
    EXPECT_EQ(pytania[0], "Czy zamknąć wszystkie otwarte okna i zakończyć pracę?");
    EXPECT_EQ(pytania.size(), p.odpowiedzi.size());
    // When the program's own question is answered "no", the edit window is not asked and there is
    // no second entry to read.
    if (pytania.size() > 1) {
        EXPECT_EQ(pytania[1], "Czy zamknąć okno bez zapisania wprowadzonych zmian?");
    }
}

// {true, false} agrees to end the program but keeps the edit window, so the program stays. {true,
// true} closes everything. {false} stops at the first question.
INSTANTIATE_TEST_SUITE_P(OknoGlowneHosta, ZamkniecieProgramu,
                         ::testing::Values(ZamkniecieZeZmianami{"OknoZostajeNaNie", {true, false}, false},
                                           ZamkniecieZeZmianami{"WszystkoZamknieteNaTak", {true, true}, true},
                                           ZamkniecieZeZmianami{"ProgramZostajeNaNie", {false}, false}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(OknoGlowneHosta, ZamkniecieBezOkienNiePyta) {
    OknoGlowne okno(punkty);
    okno.show();
    EXPECT_TRUE(okno.close());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// A list view as the module's are: opened without a parent window, a list over a table, a bar of buttons.
class PlanTestowy : public velmor::Plan {
public:
    void init(const std::filesystem::path& tabela, const std::string& tytul) {
        // If the window is refused, nothing more is built and the object stays without a browse or
        // buttons.
        if (!Init(nullptr, Rozmiar(520, 300), tytul, std::nullopt, 900)) return;
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, velmor::Punkt(10, 57), std::nullopt, tabela);
        // Set before create(), so the browse is built with it.
        Przegladarka->Wiersze = 2;
        Przegladarka->create();
        // Without an argument Select() gives the current work area, so it is read right after the
        // browse has been created and before anything else can select another one.
        WorkSpace = trisko::Select();
        Przegladarka->addColumn(trisko::BlokPola("NR_INWEN", "C"), 12, "Numer\rinwentarzowy", "C");
        Przegladarka->addColumn(trisko::BlokPola("NAZWA", "C"), 40, "Nazwa środka\rtrwałego", "C");
        Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
        Ramka->dodaj("Zamknij", 24, std::nullopt, [this](const runtime::Value&, const runtime::Value&, velmor::Przycisk&) {
            destroy();
        });
        Ramka->rozmiesc();
        // Shown last, once the list and the buttons are in place.
        show();
    }
};

class WidokiHosta : public testy::TestGui {
protected:
    void SetUp() override {
        testy::TestGui::SetUp();
        ASSERT_TRUE(dbf::Tabela::utworz(katalog / "ZBIOR.dbf", {{"NR_INWEN", 'C', 20}, {"NAZWA", 'C', 50}}));
        trisko::OtworzZbior(katalog / "ZBIOR", 0);
        for (const auto& [numer, nazwa] : std::vector<std::pair<const char*, const char*>>{
                 {"ST/1", "Budynek biurowy"}, {"ST/2", "Samochód osobowy"}, {"ST/3", "Koparka gąsienicowa"},
                 {"ST/4", "Komputer przenośny"}}) {
            // Each record is appended, filled and then unlocked, so no lock is left for the views
            // that open the table later.
            trisko::RecAppend();
            trisko::FieldPut("NR_INWEN", numer);
            trisko::FieldPut("NAZWA", nazwa);
            trisko::RecUnlock();
        }
        // Closed so that each view opens the table for itself.
        trisko::ZamknijZbior();
        runtime::rejestr().zarejestrujKlase("TestowyPlanHosta", [this](const runtime::Argumenty&) {
            auto w = std::make_shared<PlanTestowy>();
            // The title carries the order of opening: the first view is "Kartoteka testowa 1", the
            // second "Kartoteka testowa 2". The menu tests rely on these texts.
            w->init(katalog / "ZBIOR", "Kartoteka testowa " + std::to_string(widoki.size() + 1));
            widoki.push_back(w);
            return w;
        });
    }
    void TearDown() override {
        // The views are closed while their table is still open, and the work areas are closed
        // after them. The name is unregistered because its factory captures this fixture.
        menedzer.ZamknijOkna();
        runtime::rejestr().wyrejestruj("TestowyPlanHosta");
        testy::przetworzZdarzenia();
        trisko::ZamknijWszystkieObszary();
        testy::TestGui::TearDown();
    }
    // The main window with two views opened from it.
    void otworzDwa(OknoGlowne& okno) {
        okno.show();
        okno.akcja("TestowyPlanHosta")->trigger();
        okno.akcja("TestowyPlanHosta")->trigger();
        testy::przetworzZdarzenia();
    }
    static QMdiSubWindow* ramka(const velmor::Okno& w) {
        // A view placed in the main window's area has a QMdiSubWindow as its Qt parent. For a view
        // standing anywhere else the cast gives null, which the tests check.
        return qobject_cast<QMdiSubWindow*>(testy::widzet(w)->parentWidget());
    }

    testy::TymczasowyKatalog katalog;
    testy::SkryptowaneKomunikatyGui komunikaty;
    MenedzerOkien menedzer;
    const std::vector<PunktWejscia> punkty = {{"TestowyPlanHosta", "Kartoteka testowa", PunktWejscia::Rodzaj::Widok, {}}};
    std::vector<std::weak_ptr<PlanTestowy>> widoki;
};

TEST_F(WidokiHosta, WidokiOtwarteZOknaGlownegoSaOknamiJegoObszaru) {
    OknoGlowne okno(punkty);
    otworzDwa(okno);
    ASSERT_EQ(widoki.size(), 2u);
    for (const auto& slaby : widoki) {
        auto w = slaby.lock();
        ASSERT_TRUE(w && w->otwarte());
        ASSERT_NE(ramka(*w), nullptr);
        EXPECT_TRUE(okno.obszarWidokow()->subWindowList().contains(ramka(*w)));
        // The nearest top-level window of an embedded view is the main window itself; a view
        // floating on its own would return its own widget.
        EXPECT_EQ(testy::widzet(*w)->window(), &okno);
    }
    EXPECT_EQ(menedzer.IloscOkien(), 2);
    // With two views of the same class open, the search gives the one opened first.
    EXPECT_EQ(velmor::OknoBazowe::znajdz<PlanTestowy>(), widoki[0].lock().get());
    // A dialog opens over the main window, not inside it.
    velmor::OknoModalne dialog(Rozmiar(300, 120), "Filtry");
    dialog.create();
    EXPECT_EQ(testy::widzet(dialog)->parentWidget(), &okno);
    dialog.destroy();

    komunikaty.odpowiedz(true);
    EXPECT_TRUE(okno.close());
    EXPECT_EQ(menedzer.IloscOkien(), 0);
    // The closed views can still be locked here because the main window lets go of them when
    // another entry is chosen, not when they close.
    EXPECT_FALSE(widoki[0].lock()->otwarte());
    EXPECT_FALSE(widoki[1].lock()->otwarte());
    // The frames go with the events that follow the closing, so the list of subwindows is read
    // after these have run.
    testy::przetworzZdarzenia();
    EXPECT_TRUE(okno.obszarWidokow()->subWindowList().isEmpty());
}

TEST_F(WidokiHosta, ZrzutOknaGlownegoZDwomaWidokami) {
    OknoGlowne okno(punkty);
    otworzDwa(okno);
    const std::filesystem::path plik = testy::zapiszZrzut(okno, "okno_glowne_z_dwoma_widokami");
    ASSERT_FALSE(plik.empty());
    // No picture is compared; the size just shows that the file is not empty or a mere header.
    EXPECT_GT(std::filesystem::file_size(plik), 1000u);
}

// --- the Okno menu and Ctrl+F4 ---

std::vector<std::string> pozycjeMenu(QMenu& menu) {
    // The menu is brought up to date on this signal. The test does not open it on the screen, so
    // it sends the signal itself before reading the entries.
    emit menu.aboutToShow();
    std::vector<std::string> pozycje;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        std::string t = a->text().toStdString();
        // Puts each entry into one string, with the shortcut in brackets and a star when checked,
        // for example "&2 Kartoteka testowa 2 *".
        if (!a->shortcut().isEmpty()) t += " [" + a->shortcut().toString().toStdString() + "]";
        if (a->isChecked()) t += " *";
        pozycje.push_back(t);
    }
    return pozycje;
}

// The text must match exactly, with the "&" of the access key. The signal may replace the entries,
// so use the result before the menu is refreshed again. Null means there is no such entry.
QAction* pozycja(QMenu& menu, const std::string& tekst) {
    emit menu.aboutToShow();
    for (QAction* a : menu.actions())
        if (a->text().toStdString() == tekst) return a;
    return nullptr;
}

TEST_F(WidokiHosta, MenuOknoWymieniaOtwarteOknaIAktywujeWybrane) {
    OknoGlowne okno(punkty);
    ASSERT_NE(okno.menuOkna(), nullptr);
    EXPECT_TRUE(okno.menuBar()->actions().contains(okno.menuOkna()->menuAction()));
    EXPECT_EQ(okno.menuOkna()->title().toStdString(), "&Okno");
    // With no window open, the menu holds the close command alone, and that command is disabled.
    EXPECT_EQ(pozycjeMenu(*okno.menuOkna()), std::vector<std::string>{"&Zamknij [Ctrl+F4]"});
    EXPECT_FALSE(okno.akcjaZamknieciaOkna()->isEnabled());

    otworzDwa(okno);
    QMdiArea& obszar = *okno.obszarWidokow();
    auto pierwszy = widoki[0].lock();
    auto drugi = widoki[1].lock();
    // Makes the second view current explicitly, so the star's place does not depend on which view
    // took the focus when opened.
    obszar.setActiveSubWindow(ramka(*drugi));
    // The list stands in parentheses because the preprocessor would otherwise take the commas
    // between its braces for further macro arguments.
    EXPECT_EQ(pozycjeMenu(*okno.menuOkna()),
              (std::vector<std::string>{"&Zamknij [Ctrl+F4]", "&1 Kartoteka testowa 1", "&2 Kartoteka testowa 2 *"}));
    EXPECT_TRUE(okno.akcjaZamknieciaOkna()->isEnabled());

    QAction* wybor = pozycja(*okno.menuOkna(), "&1 Kartoteka testowa 1");
    ASSERT_NE(wybor, nullptr);
    wybor->trigger();
    testy::przetworzZdarzenia();
    EXPECT_EQ(obszar.activeSubWindow(), ramka(*pierwszy));
    EXPECT_EQ(pozycjeMenu(*okno.menuOkna()),
              (std::vector<std::string>{"&Zamknij [Ctrl+F4]", "&1 Kartoteka testowa 1 *", "&2 Kartoteka testowa 2"}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(WidokiHosta, MenuProgramuPokazujeKlawiszZakonczenia) {
    OknoGlowne okno(punkty);
    QMenu* program = nullptr;
    for (QAction* a : okno.menuBar()->actions())
        if (a->menu() && a->menu()->title() == "&Program") program = a->menu();
    ASSERT_NE(program, nullptr);
    const std::vector<std::string> pozycje = pozycjeMenu(*program);
    EXPECT_NE(std::find(pozycje.begin(), pozycje.end(), "&Zakończ [Alt+F4]"), pozycje.end());
}

// Ctrl+F4 closes the view the user works in, maximised or not, and leaves the other one.
class ZamkniecieCtrlF4 : public WidokiHosta, public ::testing::WithParamInterface<bool> {};

TEST_P(ZamkniecieCtrlF4, ZamykaBiezacyWidok) {
    OknoGlowne okno(punkty);
    otworzDwa(okno);
    auto pierwszy = widoki[0].lock();
    auto drugi = widoki[1].lock();
    QMdiArea& obszar = *okno.obszarWidokow();
    obszar.setActiveSubWindow(ramka(*pierwszy));
    // A maximised subwindow is joined to the main window's frame and menu bar, so the key is tried
    // in that state too.
    if (GetParam()) ramka(*pierwszy)->showMaximized();
    // A shortcut works in the active window, and the test cannot count on a window manager to
    // activate this one.
    QApplication::setActiveWindow(&okno);
    testy::przetworzZdarzenia();
    // The key goes where the user's typing would go; if nothing has the focus, it goes to the
    // first view's own widget.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : testy::widzet(*pierwszy);
    QTest::keyClick(cel, Qt::Key_F4, Qt::ControlModifier);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(pierwszy->otwarte());
    EXPECT_TRUE(drugi->otwarte());
    EXPECT_EQ(menedzer.IloscOkien(), 1);
    // The number before the title is the place in the menu and the one after it belongs to the
    // title. The remaining view moves up from "&2" to "&1" but is still "Kartoteka testowa 2", and
    // it becomes the current one.
    EXPECT_EQ(pozycjeMenu(*okno.menuOkna()),
              (std::vector<std::string>{"&Zamknij [Ctrl+F4]", "&1 Kartoteka testowa 2 *"}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(Okno, ZamkniecieCtrlF4, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Zmaksymalizowany" : "Zwykly"; });

}  // namespace
