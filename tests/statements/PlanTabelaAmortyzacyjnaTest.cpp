/*
 * Tests the annual depreciation table, from its build out of assets, write-offs and documents to
 * its list, filter, printouts and section lock. The fixture creates the view through the runtime
 * registry, which runs the first build; later builds come from calling Tabela or from applying a
 * filter. Results are read from the view's work area, whose selected order and record are shared
 * with the view, so the reading helpers put them back. Unlike the plan, the month columns hold
 * booked amounts only, and the projection enters just the yearly sum. A failed build closes the
 * view and leaves a single message.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QTest>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoPostepu.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using testy::kliknij;
using Kwoty = std::array<double, 12>;
using Teksty = std::vector<std::string>;

constexpr int Rok = testy::PlanAmortyzacjiSrodowisko::Rok;
// Compared in full: the failure tests expect exactly this text, and the busy-section test expects
// any other.
const char* const kNiepowodzenie = "Roczna tabela amortyzacyjna nie mogła zostać utworzona.";

// The assets and write-offs of the plan's tests; the view is the annual table.
class TabelaAmortyzacyjna : public testy::PlanAmortyzacjiSrodowisko {
protected:
    // The view is released first, while the environment it works in still exists; the base class
    // takes that down afterwards.
    void TearDown() override {
        tabela.reset();
        PlanAmortyzacjiSrodowisko::TearDown();
    }

    // Creates the view by its class name, which therefore has to be registered. The fixture's
    // shared pointer keeps the object alive after the view has closed itself, so tests may go on
    // asking the returned reference about a failed build. A second call replaces the pointer held
    // here.
    PlanTabelaAmortyzacyjna& otworzTabele() {
        tabela = std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
        testy::przetworzZdarzenia();
        return *tabela;
    }

    // TABELA in its order 1, from the top: a field of each record.
    std::vector<std::string> kolumnaTabeli(std::string_view pole) const {
        // Brings the previously selected work area back on return. The record and the order inside
        // the view's own area are saved and restored by hand below.
        trisko::ZachowajObszar zachowany;
        trisko::Select(tabela->WorkSpace);
        const int rekord = trisko::RecNo();
        const int porzadek = trisko::IndexOrd();
        // Order 1 sorts by inventory number as text, with the totals record last; expected columns
        // in the tests are written in this sequence.
        trisko::OrdSetFocus(1);
        auto wynik = kolumna(pole);
        // The order goes back first and the record after it, so the view ends up on the record it
        // showed before the reading.
        trisko::OrdSetFocus(porzadek);
        trisko::dbGoto(rekord);
        return wynik;
    }

    // A number of an asset's row (NaN when it has none).
    double liczbaWiersza(const std::string& cNr, const std::string& pole) const {
        trisko::ZachowajObszar zachowany;
        trisko::Select(tabela->WorkSpace);
        const int rekord = trisko::RecNo();
        // NaN fails every EXPECT_NEAR, so an asset missing from the table cannot pass for one with
        // an expected amount of 0.
        double n = std::numeric_limits<double>::quiet_NaN();
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == cNr && !trisko::FieldGet("RAZEM").logiczny()) {
                n = trisko::FieldGet(pole).liczba();
                break;
            }
        trisko::dbGoto(rekord);
        return n;
    }

    // The tables open in any work area, by name.
    static Teksty otwarteZbiory() {
        trisko::ZachowajObszar zachowany;
        Teksty t;
        for (int a = 1; a <= 64; ++a) {
            trisko::Select(a);
            if (trisko::Used()) t.push_back(runtime::Upper(trisko::Alias()));
        }
        return t;
    }

    // The assets the table shows, the totals row left out.
    Teksty numery() const {
        Teksty n = kolumnaTabeli("NR_INWEN");
        // Relies on the totals record being last in order 1. A closed or empty table would give an
        // empty list, which pop_back must not be called on.
        if (!n.empty()) n.pop_back();
        return n;
    }

    // Owns the view for the length of a test; the reading helpers dereference it, so otworzTabele
    // has to come first.
    std::shared_ptr<PlanTabelaAmortyzacyjna> tabela;
};

// --- The build ---

struct RokSrodka {
    const char* nazwa;
    PolaRekordu pola;
    // Several entries may share a month and are added, {3, 60} and {3, 40} giving 100. The last
    // month entered divides the year: up to it the bookings count, after it the projection.
    std::vector<std::pair<int, double>> odpisy;  // month, booked amount
    // Booked amounts plus the projection for the rest of the year. With April as the first month
    // and nothing booked that is 9 × 100 = 900.
    double odpisRoczny;
    Kwoty miesiace;  // booked only
};

// Shows the case by name in failure output; it has to be in the namespace of RokSrodka to be
// found.
void PrintTo(const RokSrodka& p, std::ostream* os) { *os << p.nazwa; }

class TabelaAmortyzacyjnaRok : public TabelaAmortyzacyjna, public ::testing::WithParamInterface<RokSrodka> {};

// The two checks belong together: a projected amount has to appear in ODPIS_ROCZ and must not
// appear in a month column. OdStycznia therefore expects 1200 for the year and zeros in all twelve
// months.
TEST_P(TabelaAmortyzacyjnaRok, OdpisRocznyIZaksiegowaneMiesiace) {
    const auto& p = GetParam();
    srodek("ST/1", p.pola);
    for (const auto& [m, k] : p.odpisy) odpis("ST/1", m, k);
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.otwarte());
    EXPECT_NEAR(liczbaWiersza("ST/1", "ODPIS_ROCZ"), p.odpisRoczny, 0.001);
    // The field names carry two digits, MSC_01 to MSC_12, hence StrZero; the array starts at 0 and
    // the months at 1.
    for (int i = 1; i <= 12; ++i)
        EXPECT_NEAR(liczbaWiersza("ST/1", "MSC_" + runtime::StrZero(i, 2)), p.miesiace[static_cast<size_t>(i - 1)], 0.001)
            << "miesiąc " << i;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// January of the next year as the first month keeps ordinary depreciation out of this year, so the
// one-off amount stands alone in the sum.
const std::string kNastepny = std::to_string(Rok + 1) + "01";

// OstatniaRata: 300 booked and 1000 - 850 = 150 still to go make 450. DwaOdpisyJednegoMiesiaca:
// 100 for March and 9 × 100 from April make 1000. With PROPORCJA each month left counts 3 × 12000
// × 10 % / 12 = 300: ten months from 1 March give 3000, nine after 2 March 2700. TRZY and
// PIECDZIES together give 300.02 + 321.50 = 621.52. JednorazowaZaksiegowana stays at 360, which is
// 30 % of 1200, and is not counted a second time.
INSTANTIATE_TEST_SUITE_P(
    Srodki, TabelaAmortyzacyjnaRok,
    ::testing::Values(
        RokSrodka{"OdStycznia", {}, {}, 1200, {}},
        RokSrodka{"PrzedPierwszymMiesiacem", {{"MIES_NAMOR", std::to_string(Rok) + "04"}}, {}, 900, {}},
        // The month's digits are read whole, a 9 among them too: September to December.
        RokSrodka{"OdWrzesnia", {{"MIES_NAMOR", std::to_string(Rok) + "09"}}, {}, 400, {}},
        RokSrodka{"PustyMiesiacNieWstrzymuje", {{"MIES_NAMOR", ""}}, {}, 1200, {}},
        // Booked to March, U 850: April 100, May the rest (50).
        RokSrodka{"OstatniaRata",
                  {{"WART_INWEN", 1000.0}, {"UMORZENIE", 850.0}},
                  {{1, 100}, {2, 100}, {3, 100}},
                  450,
                  {100, 100, 100}},
        // January and February are computed, January at 0: March 100, April the rest.
        RokSrodka{"ZerowyMiesiacObliczonyLiczySieZero",
                  {{"UMORZENIE", 1000.0}},
                  {{1, 0}, {2, 100}},
                  300,
                  {0, 100}},
        // Computed to March: January and February count as booked (0), April on is projected.
        RokSrodka{"DwaOdpisyJednegoMiesiaca", {}, {{3, 60}, {3, 40}}, 1000, {0, 0, 100}},
        // March, the liquidation month, is still projected; a liquidation next year leaves the whole year.
        RokSrodka{"ZlikwidowanyWRoku", {{"DATA_LIK", Data::z(10, 3, Rok)}}, {{1, 100}, {2, 100}}, 300, {100, 100}},
        RokSrodka{"ZlikwidowanyPozniej", {{"DATA_LIK", Data::z(10, 3, Rok + 1)}}, {{1, 100}}, 1200, {100}},
        RokSrodka{"BezAmortyzacji", {{"BRAK_AMO", true}}, {{2, 40}}, 40, {0, 40}},
        // Months outside the season project nothing.
        RokSrodka{"SezonowyTylkoWSezonie", {{"SEZON", "     TTTT   "}, {"SEZON_M", true}}, {}, 400, {}},
        RokSrodka{"UmorzonyCalkowicie", {{"UMORZENIE", 1200.0}}, {}, 0, {}},
        RokSrodka{"JednorazowaProporcjaOdPierwszego",
                  {{"PROPORCJA", true}, {"WART_INWEN", 12000.0}, {"DATA_PRZ", Data::z(1, 3, Rok)}, {"MIES_NAMOR", kNastepny}},
                  {},
                  3000,
                  {}},
        RokSrodka{"JednorazowaProporcjaOdDrugiego",
                  {{"PROPORCJA", true}, {"WART_INWEN", 12000.0}, {"DATA_PRZ", Data::z(2, 3, Rok)}, {"MIES_NAMOR", kNastepny}},
                  {},
                  2700,
                  {}},
        // One-off amounts add up: 30 % of 1000.05 rounded, then WART_50.
        RokSrodka{"JednorazowaTrzydziesciIPiecdziesiat",
                  {{"TRZY", true}, {"PIECDZIES", true}, {"WART_50", 321.5}, {"WART_INWEN", 1000.05},
                   {"DATA_PRZ", Data::z(5, 6, Rok)}, {"MIES_NAMOR", kNastepny}},
                  {},
                  621.52,
                  {}},
        // A one-off month already booked stays as booked.
        RokSrodka{"JednorazowaZaksiegowana",
                  {{"TRZY", true}, {"DATA_PRZ", Data::z(5, 6, Rok)}, {"MIES_NAMOR", kNastepny}},
                  {{6, 360}},
                  360,
                  {0, 0, 0, 0, 0, 360}}),
    [](const ::testing::TestParamInfo<RokSrodka>& i) { return std::string(i.param.nazwa); });

// Follows two unlike assets through the columns and into the totals row. ST/2 is stored first,
// sets nearly all descriptive fields and begins in July; ST/1 is the default asset.
TEST_F(TabelaAmortyzacyjna, WierszeSrodkowIWierszRazem) {
    srodek("ST/2", {{"NAZWA", "Koparka"}, {"GR_RODZ", "010"}, {"OPIS", "żółta"}, {"NAZWA_SKR", "Dostawca"},
                    {"MIEJSCE", "Plac"}, {"TYP", "K-1"}, {"NR_FABR", "F-77"}, {"PODSTAWA", "umowa"},
                    {"NUMER_ZAK", "FV 12/2024"}, {"DATA_ZAK", Data::z(3, 12, Rok - 1)}, {"WSKAZNIK", 2.0},
                    {"UMORZENIE", 200.0}, {"WART_POCZ", 1000.0}, {"MIES_NAMOR", std::to_string(Rok) + "07"}});
    srodek("ST/1");
    srodek("ST/0", {{"DATA_LIK", Data::z(31, 12, Rok - 1)}});  // liquidated in an earlier year
    // The year's improvements: a modernisation and a detachment; other types are not improvements.
    for (const auto& [typ, kwota] : std::vector<std::pair<const char*, double>>{{"MT", 300}, {"MT", -50}, {"PK", 70}})
        dopiszDo("DOKUMENT", {{"DOKUMENT", typ}, {"NR_INWEN", "ST/2"}, {"WARTOSC", kwota}, {"DATA_DOK", Data::z(1, 2, Rok)}});
    // One booking is enough to make January a computed month for the whole register. ST/1, which
    // has none, therefore loses its January instalment and projects 11 months, not 12.
    odpis("ST/2", 1, 20);
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.otwarte());
    EXPECT_EQ(kolumnaTabeli("NR_INWEN"), (Teksty{"ST/1", "ST/2", ""}));
    // Here the caption of the totals row stands in NUMER_ZAK, and NAZWA stays empty, the other way
    // round from the plan.
    EXPECT_EQ(kolumnaTabeli("NUMER_ZAK"), (Teksty{"", "FV 12/2024", "R A Z E M"}));
    EXPECT_EQ(kolumnaTabeli("NAZWA"), (Teksty{"Środek ST/1", "Koparka", ""}));
    EXPECT_EQ(kolumnaTabeli("RAZEM"), (Teksty{"F", "F", "T"}));
    const std::string cPrzyjecie = std::to_string(Rok - 1) + "1215";
    // Dates come back as eight characters, year, month and day; an empty date is eight spaces and
    // not an empty string.
    EXPECT_EQ(kolumnaTabeli("DATA_ZAK"), (Teksty{"        ", std::to_string(Rok - 1) + "1203", "        "}));
    EXPECT_EQ(kolumnaTabeli("DATA_PRZ"), (Teksty{cPrzyjecie, cPrzyjecie, "        "}));
    // Index 2 is the totals row, whose descriptive fields have to be blank and not carry over the
    // values of the asset written before it.
    for (const char* pole : {"GR_RODZ", "OPIS", "NAZWA_SKR", "MIEJSCE", "TYP", "NR_FABR", "PODSTAWA"})
        EXPECT_EQ(kolumnaTabeli(pole)[2], "") << pole;
    EXPECT_EQ(kolumnaTabeli("OPIS")[1], "żółta");
    EXPECT_EQ(kolumnaTabeli("PODSTAWA")[1], "umowa");
    // Full initial value from WART_POCZ with the year's documents; inventory value less UMORZENIE.
    EXPECT_EQ(kolumnaTabeli("WART_INWEN"), (Teksty{"1200", "1250", "2450"}));
    // For ST/2 the value is 1000 + 300 - 50 = 1250, and less the UMORZENIE of 200 it is 1050. The
    // PK document of 70 counts in neither.
    EXPECT_EQ(kolumnaTabeli("BRUTTO"), (Teksty{"1200", "1050", "2250"}));
    EXPECT_EQ(kolumnaTabeli("ULEPSZENIE"), (Teksty{"0", "250", "250"}));
    EXPECT_EQ(kolumnaTabeli("UMORZENIE"), (Teksty{"0", "200", "200"}));
    // Rate and coefficient are not additive, so the totals row holds 0 for both.
    EXPECT_EQ(kolumnaTabeli("ST_AMORT"), (Teksty{"10", "10", "0"}));
    EXPECT_EQ(kolumnaTabeli("WSKAZNIK"), (Teksty{"1", "2", "0"}));
    // January is computed (ST/2's write-off): ST/1 from February projected (11 × 100); ST/2 January
    // booked, July to December projected (6 × 100).
    EXPECT_EQ(kolumnaTabeli("ODPIS_ROCZ"), (Teksty{"1100", "620", "1720"}));
    EXPECT_EQ(kolumnaTabeli("MSC_01"), (Teksty{"0", "20", "20"}));
    // ST/2 projects 100 for July, yet the column stays 0, because only booked amounts are written
    // to the months.
    EXPECT_EQ(kolumnaTabeli("MSC_07"), (Teksty{"0", "0", "0"}));
    // The totals record is last in every order; the view opens on it.
    trisko::Select(w.WorkSpace);
    EXPECT_TRUE(trisko::FieldGet("RAZEM").logiczny());
    // Each order has to keep the totals record at the end, although its number and date are empty
    // and would by value sort to the front.
    for (int porzadek = 1; porzadek <= 4; ++porzadek) {
        trisko::OrdSetFocus(porzadek);
        trisko::dbGoBottom();
        EXPECT_TRUE(trisko::FieldGet("RAZEM").logiczny()) << porzadek;
    }
    // The progress window must be gone once the build is over.
    EXPECT_TRUE(okna<velmor::OknoPostepu>().empty());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// The build only reads its sources. Their contents are taken before and after two builds, one from
// opening the view and one by the direct call.
TEST_F(TabelaAmortyzacyjna, ZrodlaNiezmienioneIZamkniete) {
    srodek("ST/1");
    odpis("ST/1", 1, 100);
    dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NR_INWEN", "ST/1"}, {"WARTOSC", 10.0}});
    const auto tresc = [this] {
        std::vector<Teksty> t;
        for (const char* zbior : {"SRODKI", "AMORTYZ", "DOKUMENT"}) {
            trisko::Select(trisko::OtworzZbior(zbior));
            t.push_back(kolumna("NR_INWEN"));
            t.push_back(kolumna("WARTOSC"));
            // Each table is closed after reading; left open, it would turn up in the list of open
            // tables checked below.
            trisko::ZamknijZbior(true);
        }
        return t;
    };
    const auto przed = tresc();
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.otwarte());
    trisko::Select(w.WorkSpace);
    EXPECT_TRUE(w.Tabela());
    // Only the view's own work table stays open.
    trisko::Select(w.WorkSpace);
    // The expected name is taken from the file behind the view's own area, so the test does not
    // depend on how the work table is named. This check comes before the second call of tresc,
    // which opens the sources again.
    EXPECT_EQ(otwarteZbiory(), Teksty{runtime::Upper(trisko::OtwartaTabelaObszaru()->sciezka().stem().string())});
    EXPECT_EQ(tresc(), przed);
}

// The sums have to be written as zeros even when no asset contributed to them.
TEST_F(TabelaAmortyzacyjna, PustyRejestrDajeSamWierszRazem) {
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.otwarte());
    EXPECT_EQ(kolumnaTabeli("NUMER_ZAK"), Teksty{"R A Z E M"});
    for (const char* pole : {"WART_INWEN", "BRUTTO", "ODPIS_ROCZ", "UMORZENIE", "ULEPSZENIE", "MSC_01", "MSC_12"})
        EXPECT_EQ(kolumnaTabeli(pole), Teksty{"0"}) << pole;
}

// Tabela may be called again on an open view: it replaces the rows instead of adding to them. The
// filter is taken from FiltrLogiczny at each build, and the totals then cover the selected assets
// only, 1200 for one of the two.
TEST_F(TabelaAmortyzacyjna, KolejnaBudowaZastepujeWierszeAPustyFiltrJeZdejmuje) {
    srodek("ST/1");
    srodek("ST/2", {{"NAZWA", "Koparka"}});
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    // The expression is evaluated on the fields of an asset; the $ operator asks whether the left
    // text occurs within the right one.
    w.FiltrLogiczny = "(.T.).AND.(\"Koparka\" $ AllTrim(FIELD->NAZWA))";
    trisko::Select(w.WorkSpace);
    ASSERT_TRUE(w.Tabela());
    EXPECT_EQ(numery(), Teksty{"ST/2"});
    EXPECT_EQ(kolumnaTabeli("ODPIS_ROCZ").back(), "1200");
    w.FiltrLogiczny = "";
    ASSERT_TRUE(w.Tabela());
    EXPECT_EQ(numery(), (Teksty{"ST/1", "ST/2"}));
    // A direct rebuild leaves the view's area selected and stands on the first record, whereas
    // opening the view ends on the totals row.
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
    EXPECT_EQ(trisko::OrdKeyNo(), 1);  // on the first record
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// DOKUMENT is missing while AMORTYZ is present, so the build breaks off with a table already open.
// The plan reports the underlying error first; this view shows its own message alone.
TEST_F(TabelaAmortyzacyjna, NieudanaBudowaZamykaWidokJednymKomunikatem) {
    srodek("ST/1");
    std::filesystem::remove(katalogRoku(RokBiezacy) / "DOKUMENT.dbf");
    trisko::ZapomnijPolozenia();
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    EXPECT_FALSE(w.otwarte());
    EXPECT_TRUE(okna<PlanTabelaAmortyzacyjna>().empty());
    EXPECT_TRUE(okna<velmor::OknoPostepu>().empty());
    // The error itself is not shown.
    ASSERT_EQ(komunikaty.wszystkie().size(), 1u);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kNiepowodzenie});
    // AMORTYZ, opened before the failure, was closed again, and the list's area with the view.
    EXPECT_TRUE(otwarteZbiory().empty());
}

// A write-off record of a month the year has not (13) is no month of the table: the build refuses it
// rather than leave its amount out of the year's sums.
TEST_F(TabelaAmortyzacyjna, OdpisMiesiacaSpozaRokuNieBudujeTabeli) {
    srodek("ST/1");
    odpis("ST/1", 1, 100);
    // The valid entry for January stands beside it, which shows that one bad record is enough to
    // refuse the whole table.
    odpis("ST/1", 13, 100);
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    EXPECT_FALSE(w.otwarte());
    EXPECT_TRUE(okna<PlanTabelaAmortyzacyjna>().empty());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kNiepowodzenie});
    EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
    EXPECT_TRUE(otwarteZbiory().empty());
}

// The opening succeeds with the default filter. The broken expression then has to make the rebuild
// fail and close the view, because a list shown without the filter would look like a valid answer.
TEST_F(TabelaAmortyzacyjna, NieprawidlowyFiltrNieBudujeBezFiltra) {
    srodek("ST/1");
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    w.FiltrLogiczny = "(.T.).AND.(";
    trisko::Select(w.WorkSpace);
    EXPECT_FALSE(w.Tabela());
    EXPECT_FALSE(w.otwarte());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kNiepowodzenie});
}

// --- The view ---

TEST_F(TabelaAmortyzacyjna, OknoKolumnyIKomorki) {
    srodek("ST/1", {{"WSKAZNIK", 0.0}});
    srodek("ST/2", {{"ST_AMORT", 0.0}, {"WSKAZNIK", 2.5}});
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.Przegladarka);
    EXPECT_EQ(testy::widzet(w)->windowTitle().toStdString(), "Ewidencja środków trwałych oraz roczna tabela amortyzacyjna");
    EXPECT_TRUE(testy::widzet(w)->isVisible());
    EXPECT_EQ(w.cOpcje, "Kartoteka środków trwałych");
    // Seven values, one for each row of the filter dialog. The second is logical, the rest are
    // texts, and code that passes a filter has to keep this layout.
    EXPECT_EQ(w.Filtr, Value(Tablica{"", false, "", "", "", "", ""}));
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(Tablica(7, Value(false))));
    // The neutral start of the expression: each chosen condition is joined to it with .AND., so
    // with nothing chosen it is true for every asset.
    EXPECT_EQ(w.FiltrLogiczny, "(.T.)");
    const auto& k = w.Przegladarka->kolumny();
    // Columns 0 to 20 describe the asset and its yearly amounts, and 21 to 32 are the months. The
    // indices used below rest on this count.
    ASSERT_EQ(k.size(), 33u);
    EXPECT_EQ(w.Przegladarka->Wiersze, 3);
    const std::vector<std::pair<size_t, std::string>> naglowki = {
        {0, "Lp"},
        {2, "Data\rprzyjęcia\rdo użytkowania"},
        {3, "Numer\rdokumentu\rnabycia"},
        {12, "Wartość\rpoczątkowa"},
        {13, "Wartość\rinwentarzowa\r"},
        {15, "Wsp.\rprzeli-\rczeniowy"},
        {18, "Wartość\rulepszenia\r w roku"},
        {20, "Podstawa likwidacji\rlub zbycia"},
        {21, "Styczeń\ramortyzacja"},
        {30, "Październik\ramortyzacja"},
        {32, "Grudzień\ramortyzacja"}};
    for (const auto& [i, n] : naglowki) EXPECT_EQ(k[i].cNaglowek, n) << i;
    EXPECT_EQ(k[15].nSzerokosc, 10);
    EXPECT_EQ(k[1].cTyp, "D");
    EXPECT_EQ(k[3].cTyp, "C");
    EXPECT_EQ(k[16].cTyp, "N");
    for (size_t i = 0; i < k.size(); ++i) {
        // Only three columns sort: 2 by order 4, 4 by order 1 and 5 by order 2. Column 4 would use
        // order 3 if NumerycznyNISt were set.
        const std::optional<int> p = i == 2 ? 4 : i == 4 ? 1 : i == 5 ? 2 : std::optional<int>();
        EXPECT_EQ(k[i].nPorzadek, p) << i;
    }

    // Opens on the totals row.
    trisko::Select(w.WorkSpace);
    EXPECT_TRUE(trisko::FieldGet("RAZEM").logiczny());
    std::vector<Teksty> wiersze;
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
        Teksty t;
        // The cell block reads the current record, so the loop moves the record pointer and then
        // asks each column. Trailing blanks of the fixed-width fields are cut off for the
        // comparison.
        for (size_t i : {0u, 3u, 13u, 14u, 15u, 16u}) t.push_back(runtime::RTrim(velmor::tekstKomorki(k[i].bKomorka())));
        wiersze.push_back(t);
    }
    EXPECT_EQ(wiersze, (std::vector<Teksty>{{"       1", "", "1 200,00", "10,00", "", "1 200,00"},
                                             {"       2", "", "1 200,00", "", "2,5", "1 200,00"},
                                             {"       3", "R A Z E M", "2 400,00", "", "", "2 400,00"}}));
    // The loop has left the area at its end, where the row number has to be empty and not repeat
    // or continue the last one.
    EXPECT_EQ(velmor::tekstKomorki(k[0].bKomorka()), "");  // past the last record
}

// Sorting by the inventory number, and the build's order, follow NumerycznyNISt.
class TabelaAmortyzacyjnaNumery : public TabelaAmortyzacyjna, public ::testing::WithParamInterface<bool> {};

TEST_P(TabelaAmortyzacyjnaNumery, KolumnaNumeruIKolejnoscBudowy) {
    // Has to be set before the view is created, which is when the sorting column is assigned and
    // the records are written.
    runtime::pub().oFirma.NumerycznyNISt = GetParam();
    for (const char* nr : {"10", "9", "100"}) srodek(nr);
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.Przegladarka);
    EXPECT_EQ(w.Przegladarka->kolumny()[4].nPorzadek, std::optional<int>(GetParam() ? 3 : 1));
    trisko::Select(w.WorkSpace);
    // Order 0 shows the records as appended, so this tests the sequence of the build itself, with
    // the totals record at the end.
    trisko::OrdSetFocus(0);
    EXPECT_EQ(kolumna("NR_INWEN"), GetParam() ? (Teksty{"9", "10", "100", ""}) : (Teksty{"10", "100", "9", ""}));
}

INSTANTIATE_TEST_SUITE_P(TakLubNie, TabelaAmortyzacyjnaNumery, ::testing::Bool());

// Row colours: liquidated rows and the totals row, unless the list has no colours.
class TabelaAmortyzacyjnaKolory : public TabelaAmortyzacyjna, public ::testing::WithParamInterface<bool> {};

TEST_P(TabelaAmortyzacyjnaKolory, ZlikwidowaneIRazem) {
    // The option decides whether ColorBlock is set at all, so it is given before the opening; with
    // true the test ends after finding no block.
    runtime::pub().Opcje.tabelaBezKoloru = GetParam();
    srodek("ST/1");
    srodek("ST/2", {{"DATA_LIK", Data::z(1, 5, Rok)}});
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.Przegladarka);
    if (GetParam()) {
        EXPECT_FALSE(w.Przegladarka->ColorBlock);
        return;
    }
    ASSERT_TRUE(w.Przegladarka->ColorBlock);
    trisko::Select(w.WorkSpace);
    // The colours have to stay with their records in another order too; order 4 is the one behind
    // the acceptance date column.
    for (int porzadek : {1, 4}) {
        trisko::OrdSetFocus(porzadek);
        std::vector<Value> kolory;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            const Value c = w.Przegladarka->ColorBlock();
            kolory.push_back(c.isTablica() ? c[2] : Value());
        }
        EXPECT_EQ(kolory, (std::vector<Value>{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79})),
                                              Value(velmor::GraMakeRGBColor({91, 192, 222}))}))
            << porzadek;
    }
}

INSTANTIATE_TEST_SUITE_P(BezKoloruLubNie, TabelaAmortyzacyjnaKolory, ::testing::Bool());

// One printout of the list: the key that starts it, the file it produces and a text that must
// stand in it.
struct WydrukTabeli {
    const char* nazwa;
    Qt::Key klawisz;
    const char* plik;
    const char* tytul;
};

void PrintTo(const WydrukTabeli& p, std::ostream* os) { *os << p.nazwa; }

class TabelaAmortyzacyjnaWydruk : public TabelaAmortyzacyjna, public ::testing::WithParamInterface<WydrukTabeli> {};

// Both printouts have to take the rows left by the filter. Looking for the excluded asset as well
// as the included one shows that they print the list and not the whole register.
TEST_P(TabelaAmortyzacyjnaWydruk, KlawiszDrukujeListeZFiltrem) {
    srodek("ST/1", {{"NAZWA", "Wiertarka"}, {"MIEJSCE", "Hala"}});
    srodek("ST/2", {{"NAZWA", "Koparka"}, {"MIEJSCE", "Plac"}});
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.Ramka);
    // Only row 7 is ticked, so just the value "Hala" counts, and the asset placed in "Plac" drops
    // out.
    w.AktualizujFiltr(Tablica{false, false, false, false, false, false, true}, Tablica{"", false, "", "", "", "", "Hala"});
    velmor::SetAppFocus(*w.Przegladarka);  // as the dialog's "OK" does
    testy::przetworzZdarzenia();
    QTest::keyClick(testy::fokus(*w.Przegladarka), GetParam().klawisz);
    testy::przetworzZdarzenia();
    const auto plik = katalogWydrukow() / GetParam().plik;
    // Comparing the whole list also shows that one key made one file and the other printout was
    // not started.
    ASSERT_EQ(wydruki(), std::vector{plik});
    const std::string t = testy::tekstPdf(plik);
    EXPECT_NE(t.find(GetParam().tytul), std::string::npos) << t;
    EXPECT_NE(t.find("Wiertarka"), std::string::npos) << t;
    EXPECT_EQ(t.find("Koparka"), std::string::npos) << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Przyciski, TabelaAmortyzacyjnaWydruk,
    ::testing::Values(WydrukTabeli{"Ewidencja", Qt::Key_F4, "TabelaA1-0001.pdf", "Ewidencja środków trwałych"},
                      WydrukTabeli{"Tabela", Qt::Key_F5, "TabelaA2-0001.pdf", "Roczna tabela amortyzacyjna"}),
    [](const ::testing::TestParamInfo<WydrukTabeli>& i) { return std::string(i.param.nazwa); });

TEST_F(TabelaAmortyzacyjna, RamkaTrzechPrzyciskowIF6OtwieraFiltr) {
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.Ramka);
    EXPECT_EQ(w.Ramka->dlugoscPrzycisku, 150);
    const auto& p = w.Ramka->przyciski();
    ASSERT_EQ(p.size(), 3u);
    std::vector<int> pomoc;
    // A button may have no help link, or a link without a topic; both are entered as 0 and would
    // fail the comparison without a null pointer being followed.
    for (auto* b : p) pomoc.push_back(b->helplink && b->helplink->temat() ? *b->helplink->temat() : 0);
    EXPECT_EQ(pomoc, (std::vector<int>{566, 567, 580}));
    QTest::keyClick(testy::fokus(*w.Przegladarka), Qt::Key_F6);
    testy::przetworzZdarzenia();
    // The dialog object exists with the view, while its window exists only when open, so the
    // window is what tells whether F6 worked.
    ASSERT_TRUE(w.dialogFiltru().okno());
    EXPECT_EQ(testy::widzet(*w.dialogFiltru().okno())->windowTitle(), "Wybierz filtr");
}

// --- The filter ---

Tablica zaznaczone(std::initializer_list<int> wiersze) {
    Tablica t(7, Value(false));
    for (int w : wiersze) t[static_cast<size_t>(w - 1)] = true;
    return t;
}

// Three assets, chosen so that single conditions overlap: two share the word "Koparka", two share
// the place "Hala", and only A3 has both. A2 is liquidated within the year and so still belongs to
// the table.
class TabelaAmortyzacyjnaFiltr : public TabelaAmortyzacyjna {
protected:
    void SetUp() override {
        TabelaAmortyzacyjna::SetUp();
        srodek("A1", {{"GR_RODZ", "010"}, {"NAZWA", "Koparka"}, {"MIEJSCE", "Plac"}});
        srodek("A2", {{"GR_RODZ", "101"}, {"NAZWA", "Wiertarka \"W\""}, {"MIEJSCE", "Hala"}, {"DATA_LIK", Data::z(5, 5, Rok)}});
        srodek("A3", {{"GR_RODZ", "011"}, {"NAZWA", "Koparka mała"}, {"MIEJSCE", "Hala"}});
    }
};

// One filter as the dialog would hand it over, with the inventory numbers expected afterwards in
// order 1. Ticks and values are separate arrays of seven elements with the same positions.
struct FiltrTabeli {
    const char* nazwa;
    Tablica zaznaczone;
    Tablica wartosci;
    Teksty numery;
};

void PrintTo(const FiltrTabeli& p, std::ostream* os) { *os << p.nazwa; }

class TabelaAmortyzacyjnaFiltrWiersze : public TabelaAmortyzacyjnaFiltr,
                                        public ::testing::WithParamInterface<FiltrTabeli> {};

// The view and the dialog class have to build the same expression from the same input. The filter
// works during the build, by leaving assets out of the work table, so the totals match the rows
// shown.
TEST_P(TabelaAmortyzacyjnaFiltrWiersze, WyrazenieWspolneIPrzebudowa) {
    const auto& p = GetParam();
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.otwarte());
    EXPECT_EQ(&w.AktualizujFiltr(p.zaznaczone, p.wartosci), &w);
    EXPECT_EQ(w.FiltrLogiczny, FiltrAmortyzacjiRocznej::wyrazenie(p.zaznaczone, p.wartosci));
    EXPECT_EQ(numery(), p.numery);
    EXPECT_EQ(w.Filtr, Value(p.wartosci));  // as typed
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(p.zaznaczone));
    trisko::Select(w.WorkSpace);
    EXPECT_EQ(trisko::dbFilter(), "");  // never on the list
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Nic has values but no ticks, and a value without its tick has no effect. Symbol0 finds 010 and
// 011 but not 101, so the symbol is matched from its start. The liquidation row works both ways:
// true gives the liquidated asset, false those in use. NazwaZCudzyslowem checks that quotes in the
// typed text do not break the expression.
INSTANTIATE_TEST_SUITE_P(
    Wiersze, TabelaAmortyzacyjnaFiltrWiersze,
    ::testing::Values(
        FiltrTabeli{"Nic", zaznaczone({}), Tablica{"01", true, "Koparka", "", "", "", ""}, {"A1", "A2", "A3"}},
        FiltrTabeli{"Symbol0", zaznaczone({1}), Tablica{"0", false, "", "", "", "", ""}, {"A1", "A3"}},
        FiltrTabeli{"Zlikwidowane", zaznaczone({2}), Tablica{"", true, "", "", "", "", ""}, {"A2"}},
        FiltrTabeli{"WUzyciu", zaznaczone({2}), Tablica{"", false, "", "", "", "", ""}, {"A1", "A3"}},
        FiltrTabeli{"NazwaZCudzyslowem", zaznaczone({3}), Tablica{"", false, "\"W\"", "", "", "", ""}, {"A2"}},
        FiltrTabeli{"WszystkieMuszaPasowac", zaznaczone({3, 7}), Tablica{"", false, "Koparka", "", "", "", "Hala"},
                    {"A3"}}),
    [](const ::testing::TestParamInfo<FiltrTabeli>& i) { return std::string(i.param.nazwa); });

TEST_F(TabelaAmortyzacyjnaFiltr, PoPrzebudowieKoniecListyWWidokuINoweNumery) {
    // Fifty assets, B10 to B59, to have more rows than the list can show at once; with two digits
    // each, text order equals numeric order.
    for (int i = 10; i < 60; ++i) srodek(std::string("B").append(std::to_string(i)));
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    ASSERT_TRUE(w.otwarte());
    w.AktualizujFiltr(zaznaczone({6}), Tablica{"", false, "", "", "", "B", ""});
    ASSERT_EQ(numery().size(), 50u);
    trisko::Select(w.WorkSpace);
    const int wiersze = w.Przegladarka->rowCount();
    ASSERT_GT(wiersze, 2);
    // Fifty assets and the totals make 51 rows, and the current one stands rowCount - 2 before the
    // end. With 20 visible rows, for instance, that would be row 33.
    EXPECT_EQ(trisko::OrdKeyNo(), 51 - (wiersze - 2));
    // Numeracja is indexed by record number, which starts at 1, so it needs one element more than
    // there are records. The last record is the totals row, numbered 51.
    ASSERT_EQ(w.Numeracja.size(), static_cast<size_t>(trisko::LastRec() + 1));
    EXPECT_EQ(w.Numeracja[static_cast<size_t>(trisko::LastRec())], 51);
    EXPECT_EQ(w.Numeracja[1], 1);
}

TEST_F(TabelaAmortyzacyjnaFiltr, OkPrzebudowujeAAnulujNicNieZmienia) {
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    w.UstawFiltr();
    // The same dialog object serves each opening, so this reference stays valid when its window
    // closes and opens again.
    FiltrAmortyzacjiRocznej& d = w.dialogFiltru();
    ASSERT_TRUE(d.okno());
    d.zaznacznik(7)->UstawDana(true);
    d.pole(7)->UstawDana("Hala");
    // Button 2 cancels: what was typed reaches neither the expression nor the rows.
    kliknij(*d.przycisk(2));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(d.okno());
    EXPECT_EQ(w.FiltrLogiczny, "(.T.)");
    EXPECT_EQ(numery(), (Teksty{"A1", "A2", "A3"}));

    w.UstawFiltr();
    ASSERT_TRUE(d.okno());
    d.zaznacznik(7)->UstawDana(true);
    d.pole(7)->UstawDana("Hala");
    // Button 1 accepts: the ticked row becomes a condition after the neutral (.T.) and the table
    // is rebuilt, here leaving out A1.
    kliknij(*d.przycisk(1));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(d.okno());
    EXPECT_EQ(w.FiltrLogiczny, "(.T.).AND.(\"Hala\" $ AllTrim(FIELD->MIEJSCE))");
    EXPECT_EQ(numery(), (Teksty{"A2", "A3"}));
    EXPECT_TRUE(w.otwarte());
    // Shown again next time.
    w.UstawFiltr();
    // The accepted values come back when the dialog is opened again. The field returns its text
    // padded, hence the RTrim.
    EXPECT_EQ(d.zaznacznik(7)->PobierzDana(), Value(true));
    EXPECT_EQ(runtime::RTrim(d.pole(7)->PobierzDana().tekst()), "Hala");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// The table disappears while the dialog is open, so accepting starts a rebuild that has to fail.
// View and dialog both close, and the user sees one message and not one from each.
TEST_F(TabelaAmortyzacyjnaFiltr, NieudanaPrzebudowaZamykaWidokIDialog) {
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    w.UstawFiltr();
    ASSERT_TRUE(w.dialogFiltru().okno());
    std::filesystem::remove(katalogRoku(RokBiezacy) / "SRODKI.dbf");
    trisko::ZapomnijPolozenia();
    kliknij(*w.dialogFiltru().przycisk(1));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.otwarte());
    EXPECT_FALSE(w.dialogFiltru().okno());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kNiepowodzenie});
    EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
}

// --- The multi-user section, as another process holds it ---

class TabelaAmortyzacyjnaSekcja : public TabelaAmortyzacyjna {
protected:
    // Network mode is switched on after the base SetUp and before any view exists, so that opening
    // one takes the section.
    void SetUp() override {
        TabelaAmortyzacyjna::SetUp();
        runtime::pub().host.wersjaSieciowa = true;
    }
    void TearDown() override {
        zwolnij();
        TabelaAmortyzacyjna::TearDown();
    }
    // Returns at once, with false if the view holds the lock. The separate open makes the two
    // locks conflict although both belong to this process. After a success, zwolnij has to come
    // before the next attempt, since fd_ holds a single descriptor.
    bool zablokuj() {
        const auto plik = runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck";
        fd_ = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        zwolnij();
        return false;
    }
    // May be called with nothing held; closing the descriptor is what frees the lock.
    void zwolnij() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // -1 means that the test holds nothing.
    int fd_ = -1;
};

// The view has to give up before the build: no list, no work area, no window. It may say that the
// section is busy, at most once, but must not report a failed table.
TEST_F(TabelaAmortyzacyjnaSekcja, ZajetaNieBudujeNiczego) {
    ASSERT_TRUE(zablokuj());
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    EXPECT_FALSE(w.Przegladarka);
    EXPECT_EQ(w.WorkSpace, 0);
    EXPECT_TRUE(okna<PlanTabelaAmortyzacyjna>().empty());
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size() <= 1);
    for (const auto& t : komunikaty.teksty(RodzajKomunikatu::Niepowodzenie)) EXPECT_NE(t, kNiepowodzenie);
}

TEST_F(TabelaAmortyzacyjnaSekcja, TrzymanaDoZamknieciaIOddanaPoNieudanejBudowie) {
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    EXPECT_FALSE(zablokuj());
    w.destroy();
    EXPECT_TRUE(zablokuj());
    // Given back so that the next opening gets past the section and fails in the build, as
    // intended here.
    zwolnij();

    std::filesystem::remove(katalogRoku(RokBiezacy) / "SRODKI.dbf");
    trisko::ZapomnijPolozenia();
    otworzTabele();
    EXPECT_TRUE(okna<PlanTabelaAmortyzacyjna>().empty());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kNiepowodzenie});
    // The lock can be taken again, so the failed build has not kept it. The message checked above
    // confirms that the build was really reached.
    EXPECT_TRUE(zablokuj());
}

TEST_F(TabelaAmortyzacyjnaSekcja, OddanaGdyOknoNiePowstalo) {
    // Has to precede the opening. Without a window the view ends silently, and the section it had
    // taken must be free afterwards.
    velmor::Plan::odmawiajOkien(true);
    PlanTabelaAmortyzacyjna& w = otworzTabele();
    EXPECT_FALSE(w.Przegladarka);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_TRUE(zablokuj());
}

}  // namespace
