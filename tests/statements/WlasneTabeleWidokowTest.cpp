// The plan and the annual table open side by side, as the host opens them: each view builds, filters,
// shows and prints its own rows, whatever the others do, and closing a view removes its work table.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "statements/PlanPlanAmortyzacji.h"
#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

namespace fs = std::filesystem;
using runtime::Value;
using testy::kliknij;
using Teksty = std::vector<std::string>;

// Five assets in two places; each view is opened through the host's registry.
class WlasneTabele : public testy::PlanAmortyzacjiSrodowisko {
protected:
    // The base environment is set up first, because srodek and odpis add to the data it prepares.
    // A1 and A4 stand in Plac and the other three in Hala, so a filter on either place gives lists
    // of different length, and rows of one view that turn up in another show at once.
    void SetUp() override {
        PlanAmortyzacjiSrodowisko::SetUp();
        srodek("A1", {{"NAZWA", "Koparka"}, {"MIEJSCE", "Plac"}, {"DATA_ZAK", runtime::Data::z(3, 2, Rok - 1)}});
        srodek("A2", {{"NAZWA", "Wiertarka"}, {"MIEJSCE", "Hala"}});
        srodek("A3", {{"NAZWA", "Tokarka"}, {"MIEJSCE", "Hala"}});
        srodek("A4", {{"NAZWA", "Spycharka"}, {"MIEJSCE", "Plac"}, {"DATA_ZAK", runtime::Data::z(4, 5, Rok - 1)}});
        srodek("A5", {{"NAZWA", "Frezarka"}, {"MIEJSCE", "Hala"}});
        odpis("A1", 6, 100);
    }
    // The views are let go while the environment they were opened in still stands; the base tears
    // it down afterwards.
    void TearDown() override {
        widoki.clear();
        PlanAmortyzacjiSrodowisko::TearDown();
    }

    template <class T>
    T& otworz(const char* cKlasa) {
        // T has to be the class that cKlasa names: for an object of another type the cast gives
        // null and the check below fails.
        auto w = std::dynamic_pointer_cast<T>(runtime::rejestr().utworz(cKlasa));
        testy::przetworzZdarzenia();
        EXPECT_TRUE(w && w->otwarte());
        // The shared pointer kept here is what keeps the returned reference valid until TearDown.
        // Later openings may move the vector's elements, but not the views they point to.
        widoki.push_back(w);
        return *w;
    }

    // The list's cells of one column, every row from the top, as the view paints them.
    static Teksty komorki(WidokAmortyzacjiRocznej& w, size_t k) {
        Teksty t;
        // Reading a list must not disturb it: the work area is guarded for the scope, and the row
        // the table stood on is noted before the walk and put back after it.
        trisko::ZachowajObszar zachowany;
        trisko::Select(w.WorkSpace);
        const auto polozenie = trisko::ZapamietajPolozenie();
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            t.push_back(runtime::AllTrim(velmor::tekstKomorki(w.Przegladarka->kolumny()[k].bKomorka())));
            // The cell's block may leave another work area selected, while Eof and dbSkip act on
            // the current one. Selecting the view's area again keeps the loop stepping through its
            // own table.
            trisko::Select(w.WorkSpace);
        }
        trisko::PrzywrocPolozenie(polozenie);
        return t;
    }
    // Column numbers count from 0. The asset's name is in column 2 of the plan but in column 5 of
    // the annual table, so each view needs its own helper.
    static Teksty nazwyPlanu(WidokAmortyzacjiRocznej& w) { return komorki(w, 2); }
    static Teksty nazwyTabeli(WidokAmortyzacjiRocznej& w) { return komorki(w, 5); }

    // The path is read from the table open in the view's work area, so it has to be asked for
    // while the view is open. A test that checks the file after closing must store the path
    // beforehand.
    static fs::path plikTabeli(WidokAmortyzacjiRocznej& w) {
        trisko::ZachowajObszar zachowany;
        trisko::Select(w.WorkSpace);
        return trisko::OtwartaTabelaObszaru()->sciezka();
    }


    // "Filtry", the place of use ticked and typed, "OK".
    static void filtrujMiejsce(WidokAmortyzacjiRocznej& w, const std::string& cMiejsce) {
        // In both views the filter button is the last of the frame, so one helper serves both
        // although they have different numbers of print buttons.
        kliknij(*w.Ramka->przyciski().back());
        testy::przetworzZdarzenia();
        FiltrAmortyzacjiRocznej& d = w.dialogFiltru();
        // A failed ASSERT leaves this helper only; the calling test runs on and fails again at its
        // own comparisons.
        ASSERT_TRUE(d.okno());
        // The tick box and the text field of one condition share an index, 7 for the place of use.
        d.zaznacznik(7)->UstawDana(true);
        d.pole(7)->UstawDana(cMiejsce);
        kliknij(*d.przycisk(1));
        testy::przetworzZdarzenia();
        ASSERT_FALSE(d.okno());
    }

    // A print button of the view (0: the first): the text of the printout it made.
    std::string drukuj(WidokAmortyzacjiRocznej& w, size_t nPrzycisk) {
        // The new printout is found by comparing the lists before and after the click, so its file
        // name need not be known. If none appeared the text is empty, and the first word expected
        // by zawiera fails.
        const auto przed = wydruki();
        kliknij(*w.Ramka->przyciski()[nPrzycisk]);
        testy::przetworzZdarzenia();
        const auto po = wydruki();
        EXPECT_EQ(po.size(), przed.size() + 1);
        for (const auto& p : po)
            if (std::find(przed.begin(), przed.end(), p) == przed.end()) return testy::tekstPdf(p);
        return "";
    }

    // This is a plain substring search over the whole text: order and repetition are not checked.
    // A failure shows the word and the full text.
    static void zawiera(const std::string& t, const Teksty& jest, const Teksty& brak) {
        for (const auto& s : jest) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
        for (const auto& s : brak) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
    }

    // Holds each view made by otworz, in order of opening, including those a test has already
    // closed.
    std::vector<std::shared_ptr<velmor::Plan>> widoki;
};

// The names follow the order in which SetUp adds the assets, and the last entry is the plan's
// totals row. The annual table leaves the name blank in its last row, so its expected lists end
// with an empty string instead.
const Teksty kWszystkie = {"Koparka", "Wiertarka", "Tokarka", "Spycharka", "Frezarka", "R A Z E M"};
// The two place lists carry no totals row, because they serve as words to find, or to miss, in
// printouts.
const Teksty kHala = {"Wiertarka", "Tokarka", "Frezarka"};
const Teksty kPlac = {"Koparka", "Spycharka"};

TEST_F(WlasneTabele, PlanITabelaRocznaObokSiebie) {
    PlanPlanAmortyzacji& plan = otworz<PlanPlanAmortyzacji>("PlanPlanAmortyzacji");
    PlanTabelaAmortyzacyjna& tabela = otworz<PlanTabelaAmortyzacyjna>("PlanTabelaAmortyzacyjna");
    EXPECT_NE(plikTabeli(plan), plikTabeli(tabela));

    // The annual table narrowed to one place: the plan keeps all its rows and its projected July.
    filtrujMiejsce(tabela, "Plac");
    EXPECT_EQ(nazwyTabeli(tabela), (Teksty{"Koparka", "Spycharka", ""}));
    EXPECT_EQ(nazwyPlanu(plan), kWszystkie);
    // Five assets at 100,00 give 500,00 in the totals row. Had the other view's filter for Plac
    // reached the plan, there would be two assets and a total of 200,00.
    EXPECT_EQ(komorki(plan, 18), (Teksty{"100,00", "100,00", "100,00", "100,00", "100,00", "500,00"}));  // July

    // The plan narrowed to the other place: the annual table keeps its own rows and purchase dates.
    filtrujMiejsce(plan, "Hala");
    EXPECT_EQ(nazwyPlanu(plan), (Teksty{"Wiertarka", "Tokarka", "Frezarka", "R A Z E M"}));
    EXPECT_EQ(nazwyTabeli(tabela), (Teksty{"Koparka", "Spycharka", ""}));
    const Teksty daty = komorki(tabela, 1);
    // The size is asserted because the next lines index the vector. It is two assets and the last
    // row.
    ASSERT_EQ(daty.size(), 3u);
    EXPECT_EQ(daty[0], "03.02." + std::to_string(Rok - 1));
    EXPECT_EQ(daty[1], "04.05." + std::to_string(Rok - 1));
    // The condition starts from .T. and the ticked field is joined to it with .AND.; $ is the
    // xBase test for "is contained in", so the typed text may be just a part of the place.
    EXPECT_EQ(tabela.FiltrLogiczny, "(.T.).AND.(\"Plac\" $ AllTrim(FIELD->MIEJSCE))");
    EXPECT_EQ(plan.FiltrLogiczny, "(.T.).AND.(\"Hala\" $ AllTrim(FIELD->MIEJSCE))");

    // Each prints what it shows.
    zawiera(drukuj(plan, 0), kHala, kPlac);
    // The annual table has two print buttons, and both have to follow its filter.
    zawiera(drukuj(tabela, 0), kPlac, kHala);
    zawiera(drukuj(tabela, 1), kPlac, kHala);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(WlasneTabele, DwaPlanyZRoznymiFiltrami) {
    PlanPlanAmortyzacji& pierwszy = otworz<PlanPlanAmortyzacji>("PlanPlanAmortyzacji");
    filtrujMiejsce(pierwszy, "Hala");
    // Opened after the first plan was filtered, the second must still start with every asset.
    PlanPlanAmortyzacji& drugi = otworz<PlanPlanAmortyzacji>("PlanPlanAmortyzacji");
    EXPECT_EQ(nazwyPlanu(drugi), kWszystkie);
    filtrujMiejsce(drugi, "Plac");
    testy::przetworzZdarzenia();  // both lists repaint
    EXPECT_EQ(nazwyPlanu(pierwszy), (Teksty{"Wiertarka", "Tokarka", "Frezarka", "R A Z E M"}));
    EXPECT_EQ(nazwyPlanu(drugi), (Teksty{"Koparka", "Spycharka", "R A Z E M"}));
    // The running numbers and the totals row are each list's own.
    EXPECT_EQ(komorki(pierwszy, 0), (Teksty{"1", "2", "3", "4"}));
    // The totals row is numbered too: two assets end at 3 here, three assets at 4 in the first
    // plan.
    EXPECT_EQ(komorki(drugi, 0), (Teksty{"1", "2", "3"}));
    zawiera(drukuj(pierwszy, 0), kHala, kPlac);
    zawiera(drukuj(drugi, 0), kPlac, kHala);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// A view whose build fails is gone with its table; the one beside it keeps its own.
TEST_F(WlasneTabele, NieudanaBudowaNieZostawiaTabeli) {
    PlanPlanAmortyzacji& plan = otworz<PlanPlanAmortyzacji>("PlanPlanAmortyzacji");
    // The plan is already built at this point, so only the annual table opened next meets the
    // missing file.
    fs::remove(katalogRoku(RokBiezacy) / "DOKUMENT.dbf");
    trisko::ZapomnijPolozenia();
    // The registry is called directly because otworz expects an open view. Here the object must
    // exist yet report that it is not open.
    auto tabela = std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(tabela);
    EXPECT_FALSE(tabela->otwarte());
    EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie),
              Teksty{"Roczna tabela amortyzacyjna nie mogła zostać utworzona."});
    // The working directory must hold exactly one file, the plan's table; a leftover of the failed
    // build would make the list longer.
    std::vector<fs::path> pliki;
    for (const auto& p : fs::directory_iterator(runtime::pub().host.katalogRoboczy)) pliki.push_back(p.path());
    EXPECT_EQ(pliki, std::vector{plikTabeli(plan)});
    EXPECT_EQ(nazwyPlanu(plan), kWszystkie);
}


// One case: the classes are opened in the order of klasy, and zamykany is the index in that list,
// from 0, of the view to close. nazwa becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Zamykanie {
    const char* nazwa;
    std::vector<const char*> klasy;
    size_t zamykany;
};

// GoogleTest finds this function by its name and argument type and shows the case by name instead
// of dumping its bytes.
void PrintTo(const Zamykanie& p, std::ostream* os) { *os << p.nazwa; }

class WlasneTabeleZamykanie : public WlasneTabele, public ::testing::WithParamInterface<Zamykanie> {};

TEST_P(WlasneTabeleZamykanie, ZamkniecieUsuwaTabeleWidoku) {
    std::vector<WidokAmortyzacjiRocznej*> w;
    // The two classes meet in their common base. The cast on one branch gives the conditional a
    // single pointer type.
    for (const char* k : GetParam().klasy)
        w.push_back(std::string(k) == "PlanPlanAmortyzacji"
                        ? static_cast<WidokAmortyzacjiRocznej*>(&otworz<PlanPlanAmortyzacji>(k))
                        : &otworz<PlanTabelaAmortyzacyjna>(k));
    std::vector<fs::path> pliki;
    for (auto* v : w) {
        pliki.push_back(plikTabeli(*v));
        EXPECT_TRUE(fs::exists(pliki.back())) << pliki.back();
    }
    for (size_t i = 0; i < pliki.size(); ++i)
        for (size_t j = i + 1; j < pliki.size(); ++j) EXPECT_NE(pliki[i], pliki[j]);

    WidokAmortyzacjiRocznej& zamykany = *w[GetParam().zamykany];
    zamykany.destroy();
    // The view's object outlives its window because widoki still holds it, so it can be asked
    // below whether it is open.
    testy::przetworzZdarzenia();
    EXPECT_FALSE(zamykany.otwarte());
    for (size_t i = 0; i < w.size(); ++i) {
        // The file must be gone for the closed view and present for the rest: with the middle of
        // three closed, files 0 and 2 remain.
        EXPECT_EQ(fs::exists(pliki[i]), i != GetParam().zamykany) << pliki[i];
        if (i == GetParam().zamykany) continue;
        // The others still show, rebuild and print their rows.
        EXPECT_EQ(komorki(*w[i], 0).size(), 6u);
        filtrujMiejsce(*w[i], "Hala");
        EXPECT_EQ(komorki(*w[i], 0).size(), 4u);
    }
    // A view opened now takes a table of its own again.
    PlanPlanAmortyzacji& nowy = otworz<PlanPlanAmortyzacji>("PlanPlanAmortyzacji");
    EXPECT_EQ(nazwyPlanu(nowy), kWszystkie);
    // The closed view is left out, so the new one may take over its former path.
    for (size_t i = 0; i < w.size(); ++i)
        if (i != GetParam().zamykany) {
            EXPECT_NE(plikTabeli(nowy), plikTabeli(*w[i]));
        }
    // This list includes the view closed earlier, which gets destroy a second time.
    for (auto& v : widoki) v->destroy();
    testy::przetworzZdarzenia();
    for (const auto& p : pliki) EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Widoki, WlasneTabeleZamykanie,
    ::testing::Values(Zamykanie{"PlanPrzyTabeli", {"PlanPlanAmortyzacji", "PlanTabelaAmortyzacyjna"}, 0},
                      Zamykanie{"TabelaPrzyPlanie", {"PlanPlanAmortyzacji", "PlanTabelaAmortyzacyjna"}, 1},
                      Zamykanie{"SrodkowyZTrzech",
                                {"PlanTabelaAmortyzacyjna", "PlanPlanAmortyzacji", "PlanTabelaAmortyzacyjna"},
                                1}),
    [](const ::testing::TestParamInfo<Zamykanie>& i) { return std::string(i.param.nazwa); });

}  // namespace

namespace {

// Inside the host's main window, whose windows take the focus in turn as the progress window comes and
// goes: every build stays on its own table.
class WlasneTabeleWOknieGlownym : public WlasneTabele {
protected:
    // The main window is registered before a test opens its first view.
    void SetUp() override {
        WlasneTabele::SetUp();
        obszar = std::make_unique<QMdiArea>();
        obszar->resize(1200, 800);
        obszar->show();
        velmor::RdzenOkna::ustawOknoGlowne(obszar.get());
    }
    // The order matters: the views go first, then the registered raw pointer is cleared, and only
    // then is the window it points to deleted.
    void TearDown() override {
        WlasneTabele::TearDown();
        velmor::RdzenOkna::ustawOknoGlowne(nullptr);
        obszar.reset();
    }
    std::unique_ptr<QMdiArea> obszar;
};

TEST_F(WlasneTabeleWOknieGlownym, KazdaBudowaNaSwojejTabeli) {
    PlanPlanAmortyzacji& plan = otworz<PlanPlanAmortyzacji>("PlanPlanAmortyzacji");
    PlanTabelaAmortyzacyjna& tabela = otworz<PlanTabelaAmortyzacyjna>("PlanTabelaAmortyzacyjna");
    EXPECT_EQ(nazwyPlanu(plan), kWszystkie);
    EXPECT_EQ(nazwyTabeli(tabela), (Teksty{"Koparka", "Wiertarka", "Tokarka", "Spycharka", "Frezarka", ""}));
    // Each filter rebuilds one view while the other is open, and both lists are compared again
    // after the second rebuild.
    filtrujMiejsce(tabela, "Plac");
    EXPECT_EQ(nazwyTabeli(tabela), (Teksty{"Koparka", "Spycharka", ""}));
    filtrujMiejsce(plan, "Hala");
    EXPECT_EQ(nazwyPlanu(plan), (Teksty{"Wiertarka", "Tokarka", "Frezarka", "R A Z E M"}));
    EXPECT_EQ(nazwyTabeli(tabela), (Teksty{"Koparka", "Spycharka", ""}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
