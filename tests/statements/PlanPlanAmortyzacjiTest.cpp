/*
 * Tests the yearly depreciation plan from stored records to screen and paper: assets, booked
 * write-offs and documents are written through the shared fixture, the view is opened, and its
 * work table, columns, messages or printed PDF are read back. Opening the view runs the build, so
 * records, options and lock state have to be prepared before otworzPlan is called. The cell and
 * colour blocks read the current record of the selected work area, which the tests therefore
 * select and move themselves. Later suites cover row colours, failed builds and the exclusive
 * section held in network mode.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using Kwoty = std::array<double, 12>;
using Teksty = std::vector<std::string>;

// The dates and MIES_NAMOR values in the cases are computed from this year, so that "this year",
// "last year" and "next year" keep their relation to the year the fixture works in.
constexpr int Rok = testy::PlanAmortyzacjiSrodowisko::Rok;

class PlanAmortyzacji : public testy::PlanAmortyzacjiSrodowisko {};

// One projection case: fields laid over the fixture's default asset, its bookings and the twelve
// amounts expected. An empty pola leaves the default, which is worth 1200 and loses 100 a month.
struct PrognozaSrodka {
    const char* nazwa;
    PolaRekordu pola;
    // Entries of one month add up: {3, 100} and {3, 5} make 105 for March. The last month present
    // also marks where booking ends and projection begins, so an entry such as {2, 0} matters
    // although it carries no money.
    std::vector<std::pair<int, double>> odpisy;  // month, booked amount
    // Index 0 is January. Up to the last booked month these are booked sums, 0 where a month has
    // no entry; the months after it are projected.
    Kwoty miesiace;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of PrognozaSrodka. It makes a failing case show its name instead of a dump of the structure.
void PrintTo(const PrognozaSrodka& p, std::ostream* os) { *os << p.nazwa; }

class PlanAmortyzacjiPrognoza : public testy::PlanAmortyzacjiSrodowisko,
                                public ::testing::WithParamInterface<PrognozaSrodka> {};

// What is left to project is the value less UMORZENIE; the year's bookings are not subtracted
// again. PoZaksiegowanych has 1200 - 900 = 300 left, so April to June get 100 each and July
// nothing. OstatniaRata has 1200 - 950 = 250 left, so May and June get 100 and July the last 50.
TEST_P(PlanAmortyzacjiPrognoza, MiesiaceZaksiegowaneIPrognozowane) {
    const auto& p = GetParam();
    srodek("ST/1", p.pola);
    for (const auto& [m, k] : p.odpisy) odpis("ST/1", m, k);
    PlanPlanAmortyzacji& w = otworzPlan();
    // An ASSERT, because the months below are read from the view's work table and mean nothing if
    // the build has closed the view.
    ASSERT_TRUE(w.otwarte());
    const Kwoty m = miesiacePlanu("ST/1");
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(m[i], p.miesiace[i], 0.001) << "miesiąc " << i + 1;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

const std::string kNamor = std::to_string(Rok) + "01";

// The one-off cases begin ordinary depreciation next year, so only the month of acceptance gets an
// amount. With PROPORCJA it is 3 × 1200 × 20 % / 12 = 60 for each month left: acceptance on 2
// March counts from April, 9 × 60 = 540, on 1 March from March itself, 10 × 60 = 600, and WART_50
// is then passed over. Without it TRZY gives 30 %, so 1000.05 yields 300.015, rounded to 300.02,
// and PIECDZIES gives WART_50 as it stands. GoogleTest needs the names from the lambda to be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Srodki, PlanAmortyzacjiPrognoza,
    ::testing::Values(
        PrognozaSrodka{"OdStycznia", {}, {}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        PrognozaSrodka{"PrzedPierwszymMiesiacem",
                       {{"MIES_NAMOR", std::to_string(Rok) + "04"}},
                       {},
                       {0, 0, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        PrognozaSrodka{"PustyMiesiacNieWstrzymuje", {{"MIES_NAMOR", ""}}, {},
                       {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        // Booked to March: from April on, the running depreciation starts at UMORZENIE.
        PrognozaSrodka{"PoZaksiegowanych",
                       {{"UMORZENIE", 900.0}},
                       {{1, 90}, {2, 95}, {3, 100}, {3, 5}},
                       {90, 95, 105, 100, 100, 100, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"OstatniaRata",
                       {{"UMORZENIE", 950.0}},
                       {{4, 100}},
                       {0, 0, 0, 100, 100, 100, 50, 0, 0, 0, 0, 0}},
        // February is computed: its 0 counts as booked, March on is projected.
        PrognozaSrodka{"ZeroPoOstatnimZostaje", {}, {{1, 100}, {2, 0}}, {100, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        // Depreciated up to and including its liquidation month; a liquidation next year leaves the
        // whole year in use.
        PrognozaSrodka{"ZlikwidowanyWRoku",
                       {{"DATA_LIK", Data::z(10, 3, Rok)}},
                       {{1, 100}, {2, 100}},
                       {100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"ZlikwidowanyPozniej", {{"DATA_LIK", Data::z(10, 3, Rok + 1)}}, {{1, 100}}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        PrognozaSrodka{"BezAmortyzacji", {{"BRAK_AMO", true}}, {{2, 40}}, {0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"Sezonowy",
                       {{"SEZON", "     TTTT   "}, {"SEZON_M", true}},
                       {},
                       {0, 0, 0, 0, 0, 100, 100, 100, 100, 0, 0, 0}},
        PrognozaSrodka{"SezonBezMiesiecy", {{"SEZON", "NNNNNNNNNNNN"}}, {}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        // One-off: first month of depreciation in the next year, the amount in the month of acceptance.
        PrognozaSrodka{"JednorazowaProporcjaOdDrugiego",
                       {{"PROPORCJA", true}, {"TRZY", true}, {"ST_AMORT", 20.0},
                        {"DATA_PRZ", Data::z(2, 3, Rok)}, {"MIES_NAMOR", std::to_string(Rok + 1) + "01"}},
                       {},
                       {0, 0, 540, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"JednorazowaProporcjaOdPierwszego",
                       {{"PROPORCJA", true}, {"PIECDZIES", true}, {"WART_50", 777.0}, {"ST_AMORT", 20.0},
                        {"DATA_PRZ", Data::z(1, 3, Rok)}, {"MIES_NAMOR", std::to_string(Rok + 1) + "01"}},
                       {},
                       {0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"JednorazowaTrzydziesci",
                       {{"TRZY", true}, {"WART_INWEN", 1000.05}, {"DATA_PRZ", Data::z(5, 6, Rok)},
                        {"MIES_NAMOR", std::to_string(Rok + 1) + "01"}},
                       {},
                       {0, 0, 0, 0, 0, 300.02, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"JednorazowaPiecdziesiat",
                       {{"PIECDZIES", true}, {"WART_50", 321.5}, {"DATA_PRZ", Data::z(5, 6, Rok)},
                        {"MIES_NAMOR", std::to_string(Rok + 1) + "01"}},
                       {},
                       {0, 0, 0, 0, 0, 321.5, 0, 0, 0, 0, 0, 0}},
        PrognozaSrodka{"UmorzonyCalkowicie", {{"UMORZENIE", 1200.0}}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<PrognozaSrodka>& i) { return std::string(i.param.nazwa); });

TEST_F(PlanAmortyzacji, WierszeSrodkowIWierszRazem) {
    // ST/2 is stored before ST/1, so the expected order of rows can only come from the sorting and
    // not from the order of entry.
    srodek("ST/2", {{"NAZWA", "Koparka"}, {"GR_RODZ", "010"}, {"OPIS", "żółta"}, {"NAZWA_SKR", "Dostawca"},
                    {"MIEJSCE", "Plac"}, {"TYP", "K-1"}, {"NR_FABR", "F-77"}, {"PODSTAWA", "umowa"},
                    {"UMORZENIE", 200.0}, {"WART_POCZ", 1000.0}});
    srodek("ST/1");
    srodek("ST/0", {{"DATA_LIK", Data::z(31, 12, Rok - 1)}});  // liquidated in an earlier year
    // A modernisation raises both values.
    dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NR_INWEN", "ST/2"}, {"WARTOSC", 300.0}, {"DATA_DOK", Data::z(1, 2, Rok)}});
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.otwarte());
    EXPECT_EQ(kolumnaPlanu("NR_INWEN"), (Teksty{"ST/1", "ST/2", ""}));
    // The totals row has no inventory number and is recognised by its RAZEM flag; its caption
    // stands in NAZWA.
    EXPECT_EQ(kolumnaPlanu("NAZWA"), (Teksty{"Środek ST/1", "Koparka", "R A Z E M"}));
    EXPECT_EQ(kolumnaPlanu("RAZEM"), (Teksty{"F", "F", "T"}));
    EXPECT_EQ(kolumnaPlanu("PODSTAWA"), (Teksty{"", "umowa", ""}));
    EXPECT_EQ(kolumnaPlanu("NR_FABR"), (Teksty{"", "F-77", ""}));
    // WART_INWEN: 1200 - 200 + 300; BRUTTO: 1000 + 300 - 200. The totals row: the sum of BRUTTO in both.
    EXPECT_EQ(kolumnaPlanu("WART_INWEN"), (Teksty{"1200", "1300", "2300"}));
    EXPECT_EQ(kolumnaPlanu("BRUTTO"), (Teksty{"1200", "1100", "2300"}));
    EXPECT_EQ(kolumnaPlanu("MSC_10"), (Teksty{"100", "100", "200"}));
    // The projection runs on 1200 - 200 = 1000, ten instalments of 100 from January to October.
    // The modernisation of 300 raises the value columns but adds no instalments.
    EXPECT_EQ(kolumnaPlanu("MSC_12"), (Teksty{"100", "0", "100"}));  // ST/2 done in October
    // Rates are not summed: the totals row holds 0 here, while the amount columns hold sums.
    EXPECT_EQ(kolumnaPlanu("ST_AMORT"), (Teksty{"10", "10", "0"}));
    // The totals record is last in every order; the view opens on it.
    trisko::Select(w.WorkSpace);
    EXPECT_TRUE(trisko::FieldGet("RAZEM").logiczny());
    // An empty number would by its value sort ahead of ST/1, so each order has to place the totals
    // record last by other means. A change to the index keys that loses this shows up here.
    for (int porzadek = 1; porzadek <= 4; ++porzadek) {
        trisko::OrdSetFocus(porzadek);
        trisko::dbGoBottom();
        EXPECT_TRUE(trisko::FieldGet("RAZEM").logiczny()) << porzadek;
    }
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// With no assets the build still succeeds and writes the totals record, with zeros for its sums.
TEST_F(PlanAmortyzacji, PustyRejestrDajeSamWierszRazem) {
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.otwarte());
    EXPECT_EQ(kolumnaPlanu("NAZWA"), Teksty{"R A Z E M"});
    EXPECT_EQ(kolumnaPlanu("BRUTTO"), Teksty{"0"});
    EXPECT_EQ(kolumnaPlanu("MSC_01"), Teksty{"0"});
}

// ST/1 has a zero coefficient and ST/2 a zero rate, so that each of the two columns is seen once
// with a value and once with a zero, which is displayed as an empty cell.
TEST_F(PlanAmortyzacji, OknoKolumnyIKomorki) {
    srodek("ST/1", {{"WSKAZNIK", 0.0}});
    srodek("ST/2", {{"ST_AMORT", 0.0}, {"WSKAZNIK", 2.5}});
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.Przegladarka);
    EXPECT_EQ(testy::widzet(w)->windowTitle().toStdString(), "Plan amortyzacji na rok " + std::to_string(Rok));
    EXPECT_TRUE(testy::widzet(w)->isVisible());
    const auto& k = w.Przegladarka->kolumny();
    // Twelve descriptive columns come first, then the months: January is column 12 and December
    // column 23. The size is asserted before the fixed indices below are used.
    ASSERT_EQ(k.size(), 24u);
    EXPECT_EQ(w.Przegladarka->Wiersze, 3);
    EXPECT_EQ(k[0].cNaglowek, "Lp");
    EXPECT_EQ(k[3].cNaglowek, "Symbol klasyfikacji\rśrodka\rtrwałego");
    EXPECT_EQ(k[9].cNaglowek, "Wartość\rinwentarzowa.");
    EXPECT_EQ(k[11].cNaglowek, "Wsp.\rprzel.\r");
    EXPECT_EQ(k[12].cNaglowek, "Styczeń");
    EXPECT_EQ(k[21].cNaglowek, "Październik");
    EXPECT_EQ(k[23].cNaglowek, "Grudzień");
    // Column 1 is sortable too, but its order depends on NumerycznyNISt and is checked in
    // PlanAmortyzacjiNumery.
    EXPECT_EQ(k[2].nPorzadek, std::optional<int>(2));
    for (size_t i = 3; i < k.size(); ++i) EXPECT_FALSE(k[i].nPorzadek.has_value()) << i;

    trisko::Select(w.WorkSpace);
    // This has to be checked before the loop below, which moves the record pointer.
    EXPECT_TRUE(trisko::FieldGet("RAZEM").logiczny());  // at the end of the list
    std::vector<Teksty> wiersze;
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        Teksty t;
        // bKomorka takes no record; it reads the current record of the selected area. That is why
        // the area is selected first and the loop moves through it with dbSkip.
        for (size_t i : {0u, 9u, 10u, 11u, 12u}) t.push_back(velmor::tekstKomorki(k[i].bKomorka()));
        wiersze.push_back(t);
    }
    EXPECT_EQ(wiersze, (std::vector<Teksty>{{"       1", "1 200,00", "10,00", "", "100,00"},
                                             {"       2", "1 200,00", "", "2,5", "100,00"},
                                             {"       3", "2 400,00", "", "", "200,00"}}));
}

// Sorting by the inventory number follows NumerycznyNISt.
class PlanAmortyzacjiNumery : public testy::PlanAmortyzacjiSrodowisko, public ::testing::WithParamInterface<bool> {};

TEST_P(PlanAmortyzacjiNumery, KolumnaNumeruSortujePorzadkiemNumeracji) {
    // Set before the view is opened, since both the sorting column and the order of the build are
    // fixed at that time.
    runtime::pub().oFirma.NumerycznyNISt = GetParam();
    // These three numbers tell the two orders apart: as text they sort 10, 100, 9, as numbers 9,
    // 10, 100.
    for (const char* nr : {"10", "9", "100"}) srodek(nr);
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.Przegladarka);
    EXPECT_EQ(w.Przegladarka->kolumny()[1].nPorzadek, std::optional<int>(GetParam() ? 3 : 1));
    // The build visits the assets in the same order, so the records follow it.
    trisko::Select(w.WorkSpace);
    // Order 0 switches the indexes off and gives the records as they were appended; the empty
    // number at the end is the totals record, written last.
    trisko::OrdSetFocus(0);
    EXPECT_EQ(kolumna("NR_INWEN"), GetParam() ? (Teksty{"9", "10", "100", ""}) : (Teksty{"10", "100", "9", ""}));
}

INSTANTIATE_TEST_SUITE_P(TakLubNie, PlanAmortyzacjiNumery, ::testing::Bool());

// Row colours: liquidated rows and the totals row, unless the list has no colours.
class PlanAmortyzacjiKolory : public testy::PlanAmortyzacjiSrodowisko, public ::testing::WithParamInterface<bool> {};

TEST_P(PlanAmortyzacjiKolory, ZlikwidowaneIRazem) {
    runtime::pub().Opcje.tabelaBezKoloru = GetParam();
    srodek("ST/1");
    // Liquidated within the year, so the asset is still listed; one liquidated in an earlier year
    // would have no row to colour.
    srodek("ST/2", {{"DATA_LIK", Data::z(1, 5, Rok)}});
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.Przegladarka);
    if (GetParam()) {
        EXPECT_FALSE(w.Przegladarka->ColorBlock);
        return;
    }
    ASSERT_TRUE(w.Przegladarka->ColorBlock);
    std::vector<Value> kolory;
    trisko::Select(w.WorkSpace);
    // Running through two orders shows that the colour goes with the record and not with a fixed
    // position in the list.
    for (int porzadek : {1, 2}) {
        trisko::OrdSetFocus(porzadek);
        kolory.clear();
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            // The block answers for the current record: an array whose element 2 is compared as
            // the colour, or something other than an array for a row left uncoloured.
            const Value c = w.Przegladarka->ColorBlock();
            kolory.push_back(c.isTablica() ? c[2] : Value());
        }
        EXPECT_EQ(kolory, (std::vector<Value>{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79})),
                                              Value(velmor::GraMakeRGBColor({91, 192, 222}))}))
            << porzadek;
    }
}

INSTANTIATE_TEST_SUITE_P(BezKoloruLubNie, PlanAmortyzacjiKolory, ::testing::Bool());

TEST_F(PlanAmortyzacji, PrzyciskiIDrukF4) {
    srodek("ST/1", {{"NAZWA", "Wiertarka"}, {"ST_AMORT", 2.5}, {"WSKAZNIK", 1.5}});
    PlanPlanAmortyzacji& w = otworzPlan();
    ASSERT_TRUE(w.Ramka);
    const auto& p = w.Ramka->przyciski();
    ASSERT_EQ(p.size(), 2u);
    // The key goes to the widget that holds the focus within the list, as a typed key would, and
    // the events are processed before the output folder is looked at.
    QTest::keyClick(testy::fokus(*w.Przegladarka), Qt::Key_F4);
    testy::przetworzZdarzenia();
    ASSERT_EQ(wydruki(), std::vector{katalogWydrukow() / "Plan-0001.pdf"});
    const std::string t = testy::tekstPdf(katalogWydrukow() / "Plan-0001.pdf");
    EXPECT_NE(t.find("Plan amortyzacji"), std::string::npos) << t;
    EXPECT_NE(t.find("Wiertarka"), std::string::npos) << t;
    // pdftotext closes up the spaced letters.
    EXPECT_TRUE(t.find("R A Z E M") != std::string::npos || t.find("RAZEM") != std::string::npos) << t;
    // Amounts in the money form, the rate and the coefficient with their decimals.
    for (const char* s : {"1 200,00", "100,00", "2,50", "1,5"}) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    // The forms with a decimal point or without grouping must be absent as well: finding "2,50"
    // alone would not exclude that a raw "2.5" was printed somewhere else.
    for (const char* s : {"2.5", "1.5", "1200"}) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// otworzPlan returns its reference even when the view has closed itself, so the state can still be
// asked. Two messages are expected in this order: the critical error of the missing table, then
// the plain notice that the plan could not be created.
TEST_F(PlanAmortyzacji, NieudanaBudowaZamykaWidokZKomunikatem) {
    srodek("ST/1");
    std::filesystem::remove(katalogRoku(RokBiezacy) / "AMORTYZ.dbf");
    trisko::ZapomnijPolozenia();
    PlanPlanAmortyzacji& w = otworzPlan();
    EXPECT_FALSE(w.otwarte());
    EXPECT_TRUE(okna<PlanPlanAmortyzacji>().empty());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{"Plan amortyzacji nie może zostać utworzony."});
    // The error itself was reported first.
    ASSERT_FALSE(komunikaty.wszystkie().empty());
    EXPECT_EQ(komunikaty.wszystkie().front().rodzaj, RodzajKomunikatu::BladKrytyczny);
}

// The multi-user section as another process holds it.
class PlanAmortyzacjiSekcja : public testy::PlanAmortyzacjiSrodowisko {
protected:
    // The flag is set after the base SetUp and before any view is opened; the tests of this suite
    // expect the section to be taken when a view opens.
    void SetUp() override {
        PlanAmortyzacjiSrodowisko::SetUp();
        runtime::pub().host.wersjaSieciowa = true;
    }
    // The descriptor is closed first, so that no lock outlives the test and the base class takes
    // down its environment afterwards.
    void TearDown() override {
        zwolnij();
        PlanAmortyzacjiSrodowisko::TearDown();
    }
    // Tries to take the section without waiting. An flock belongs to the open file description, so
    // this second open collides with the view's lock even inside one process. Call zwolnij before
    // trying again after a success, because fd_ is overwritten.
    bool zablokuj() {
        // The name has to be that of the file the view locks; under another name the two locks
        // would never meet.
        const auto plik = runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck";
        // Reading is enough for flock, and O_CREAT covers the case that no view has made the file
        // yet. O_CLOEXEC keeps a started program from inheriting the descriptor and with it the
        // lock.
        fd_ = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        zwolnij();
        return false;
    }
    // Closing the descriptor gives the lock back. The reset to -1 allows repeated calls, as when a
    // test has released it and TearDown does so again.
    void zwolnij() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// With the section taken elsewhere the view stops before it claims a work area or creates a list.
// A failure message may appear, but not one that speaks of the plan, since no build was tried.
TEST_F(PlanAmortyzacjiSekcja, ZajetaNieBudujeNiczego) {
    srodek("ST/1");
    ASSERT_TRUE(zablokuj());
    PlanPlanAmortyzacji& w = otworzPlan();
    EXPECT_FALSE(w.Przegladarka);
    EXPECT_EQ(w.WorkSpace, 0);
    EXPECT_TRUE(okna<PlanPlanAmortyzacji>().empty());
    for (const auto& t : komunikaty.teksty(RodzajKomunikatu::Niepowodzenie))
        EXPECT_EQ(t.find("Plan amortyzacji"), std::string::npos) << t;
}

TEST_F(PlanAmortyzacjiSekcja, TrzymanaDoZamknieciaIOddanaPoNieudanejBudowie) {
    PlanPlanAmortyzacji& w = otworzPlan();
    EXPECT_FALSE(zablokuj());
    w.destroy();
    EXPECT_TRUE(zablokuj());
    // Without this the next opening would find the section busy and never reach the failing build
    // that is to be tested.
    zwolnij();

    std::filesystem::remove(katalogRoku(RokBiezacy) / "SRODKI.dbf");
    trisko::ZapomnijPolozenia();
    otworzPlan();
    // Success here shows that the failed build has released the section; a lock left behind would
    // keep the plan closed to other stations.
    EXPECT_TRUE(zablokuj());
}

TEST_F(PlanAmortyzacjiSekcja, OddanaGdyOknoNiePowstalo) {
    // Refusing windows has to be switched on before the opening. The view then ends without a list
    // and without a message, and must still release the section.
    velmor::Plan::odmawiajOkien(true);
    PlanPlanAmortyzacji& w = otworzPlan();
    EXPECT_FALSE(w.Przegladarka);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_TRUE(zablokuj());
}

}  // namespace
