// The window manager GOkno over the suite's windows, and the main window's entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/MenedzerOkien.h"
#include "app/OknoGlowne.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoZalezne.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace {

using testy::RodzajKomunikatu;
using velmor::Rozmiar;

std::unique_ptr<velmor::OknoModalne> otwarte(const std::string& tytul) {
    auto okno = std::make_unique<velmor::OknoModalne>(Rozmiar(200, 80), tytul);
    okno->show();
    return okno;
}

// An edit window: its own close asks about unsaved changes, the close its view uses asks nothing.
class OknoEdycjiTestowe : public velmor::OknoModalne, public velmor::OknoZalezne {
public:
    OknoEdycjiTestowe() : velmor::OknoModalne(Rozmiar(200, 80), "Edycja") { show(); }
    void destroy() override {
        if (otwarte()) trisko::Pytanie("Czy porzucić wprowadzone zmiany?");
        velmor::OknoModalne::destroy();
    }
    void zamknijBezPytan() override { velmor::OknoModalne::destroy(); }
};

class GOknoHosta : public testy::TestGui {
protected:
    testy::SkryptowaneKomunikatyGui komunikaty;
    MenedzerOkien menedzer;
};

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
        b->destroy();
        otwartePrzyZamykaniu = otwarte("E");
    };
    auto c = otwarte("C");
    OknoEdycjiTestowe edycja;
    ASSERT_EQ(menedzer.IloscOkien(), 4);
    runtime::GOkno().ZamknijOkna();
    EXPECT_EQ(menedzer.IloscOkien(), 0);
    EXPECT_FALSE(a->otwarte());
    EXPECT_FALSE(b->otwarte());
    EXPECT_FALSE(c->otwarte());
    EXPECT_FALSE(edycja.otwarte());
    ASSERT_TRUE(otwartePrzyZamykaniu);
    EXPECT_FALSE(otwartePrzyZamykaniu->otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST(GOknoHostaBezInstalacji, ZniszczonyMenedzerNieJestJuzWMocy) {
    { MenedzerOkien menedzer; }
    EXPECT_THROW(runtime::GOkno(), runtime::BladWykonania);
}

// A class published for the test: a window of its own, counted by each factory call.
class WidokTestowy : public runtime::Obiekt, public velmor::OknoModalne {
public:
    WidokTestowy() : velmor::OknoModalne(Rozmiar(200, 80), "Widok testowy") { show(); }
};

class OknoGlowneHosta : public testy::TestGui {
protected:
    void SetUp() override {
        testy::TestGui::SetUp();
        runtime::rejestr().zarejestrujKlase("TestowyWidokHosta", [this](const runtime::Argumenty& a) {
            argumentyWidoku.push_back(a);
            auto w = std::make_shared<WidokTestowy>();
            ostatni = w;
            return w;
        });
        runtime::rejestr().zarejestrujKlase("TestowyDialogZBledem", [](const runtime::Argumenty&) -> std::shared_ptr<runtime::Obiekt> {
            throw runtime::BladWykonania("Tabela SRODKI jest uszkodzona.");
        });
        runtime::rejestr().zarejestrujFunkcje("TestowaFunkcjaHosta", [this](const runtime::Argumenty& a) {
            argumentyFunkcji.push_back(a);
            return runtime::Value(true);
        });
    }
    void TearDown() override {
        for (const char* n : {"TestowyWidokHosta", "TestowyDialogZBledem", "TestowaFunkcjaHosta", "TestowyPozniejszy"})
            runtime::rejestr().wyrejestruj(n);
        testy::TestGui::TearDown();
    }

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
    okno.odswiezDostepnosc();
    EXPECT_TRUE(okno.akcja("TestowyPozniejszy")->isEnabled());
}

TEST_F(OknoGlowneHosta, WidokTworzonyPoNazwieIZachowanyPokiJegoOknoOtwarte) {
    OknoGlowne okno(punkty);
    okno.akcja("TestowyWidokHosta")->trigger();
    ASSERT_EQ(argumentyWidoku.size(), 1u);
    EXPECT_TRUE(argumentyWidoku[0].empty());
    EXPECT_EQ(okno.zachowaneObiekty(), 1u);
    auto pierwszy = ostatni.lock();
    ASSERT_TRUE(pierwszy && pierwszy->otwarte());
    EXPECT_EQ(menedzer.IloscOkien(), 1);

    pierwszy->destroy();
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
    EXPECT_EQ(okno.zachowaneObiekty(), 0u);
}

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
    komunikaty.odpowiedz(false);
    EXPECT_FALSE(okno.close());
    EXPECT_EQ(menedzer.IloscOkien(), 1);
    komunikaty.odpowiedz(true);
    EXPECT_TRUE(okno.close());
    EXPECT_EQ(menedzer.IloscOkien(), 0);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), 2u);
}

TEST_F(OknoGlowneHosta, ZamkniecieBezOkienNiePyta) {
    OknoGlowne okno(punkty);
    okno.show();
    EXPECT_TRUE(okno.close());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
