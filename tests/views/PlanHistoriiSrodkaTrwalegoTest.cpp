/*
 * Tests the PlanHistoriiSrodkaTrwalego view, which gathers one asset's documents and monthly
 * write-offs from the tables of several years into a history table of its own, shows it and prints
 * it. The fixture writes small tables for 2023 to 2025. A test then opens the view and picks an
 * asset, either with a direct call to przygotuj or through the picker window. Results are read
 * back from the view's work area, the cell callbacks of its list, its panel fields and the printed
 * PDF. The reading helpers act on the view held in widok, so that pointer must be set, and must be
 * the intended view, before they are called. Many tests expect the same seven rows for ST/001, so
 * a change to the set-up data touches most expectations below.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/dbf/BezPrawaZapisu.h"
#include "tests/support/SlowaPdf.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoHistorii.h"
#include "views/PlanHistoriiSrodkaTrwalego.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::kliknij;
using Teksty = std::vector<std::string>;

// ST/001 bought in 2023 and carried over to 2025 (2024's opening balance repeats it), ST/002 entered by
// hand in 2025, ST/0010 sharing ST/001's beginning. 2022 has no directory.
class HistoriaSrodka : public testy::HistoriaSrodowisko {
protected:
    // The base set-up runs first because utworz and dopiszDo work in the environment it prepares.
    // With no year given they write the shared asset register; with a year they write that year's
    // tables.
    void SetUp() override {
        HistoriaSrodowisko::SetUp();
        for (int rok : {2023, 2024, 2025}) {
            utworz("DOKUMENT", rok);
            utworz("AMORTYZ", rok);
        }
        utworz("SRODKI");
        // The register's own figures differ on purpose from those in the documents. WART_POCZ
        // 12000 and UMORZENIE 4000 feed the panel's computed value, and NUMER_DOK differs from
        // NUMER_ZAK so a test can tell which of the two is shown.
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"NAZWA", "Tokarka"}, {"NUMER_DOK", "OT 1/2023"},
                            {"NUMER_ZAK", "FV 7"}, {"WART_POCZ", 12000.0}, {"WART_INWEN", 15000.0},
                            {"UMORZENIE", 4000.0}, {"AMORTYZ", 1}});
        // WART_INWEN is left out, so ST/002 has a base of 0 in the register although WART_POCZ is
        // 900. The panel test relies on that difference.
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/002"}, {"NAZWA", "Regał"}, {"WART_POCZ", 900.0}});

        dok(2023, "OT", "OT 1/2023", "ST/001", Data::z(10, 5, 2023), 12000, 0);
        // ST/0010 begins with the whole of ST/001, so a lookup that compares only the beginning
        // would pull this document into the wrong history. It has no register record, yet its
        // history can still be built.
        dok(2023, "OT", "OT 2/2023", "ST/0010", Data::z(11, 5, 2023), 500, 0);
        odpis(2023, "ST/001", 6, 12000, 0, 200);
        odpis(2023, "ST/001", 7, 12000, 200, 0);  // a zero month
        // This month marker carries no asset number. A search for a blank number therefore finds
        // it, and the empty-history test checks that it never becomes a row.
        dopiszDo("AMORTYZ", {{"MSC_AMO", 6}}, 2023);

        // The opening balances of 2024 and 2025 repeat the state already reached, so ST/001's
        // history must leave both out.
        dok(2024, "BO", "BO 1/2024", "ST/001", Data::z(1, 1, 2024), 12000, 200);
        dok(2024, "MT", "MT 1/2024", "ST/001", Data::z(5, 3, 2024), 15000, 200, {{"WARTOSC", 3000.0}});
        // DATA_LIK is filled in here although the document is a PT, so that a test can show the
        // view drops it for this type.
        dok(2024, "PT", "PT 1/2024", "ST/001", Data::z(20, 4, 2024), 15000, 450,
            {{"DATA_ZMIAN", Data::z(21, 4, 2024)}, {"PODSTAWA", "Decyzja 4"}, {"MIEJSCE_ST", "Hala A"},
             {"MIEJSCE_NW", "Hala B"}, {"DATA_LIK", Data::z(1, 1, 2024)}});
        odpis(2024, "ST/001", 3, 15000, 200, 250);

        dok(2025, "BO", "BO 1/2025", "ST/001", Data::z(1, 1, 2025), 15000, 450);
        dok(2025, "PK", "PK 1/2025", "ST/001", Data::z(2, 2, 2025), 15000, 450,
            {{"ZM_WINWEN", 100.0}, {"ZM_WAMORT", -5.0}, {"ZM_WUMORZ", 7.0}});
        // The sale value of 11000 must not lower the panel's value nor appear in WARTOSC or
        // WARTOSC_M of the history row.
        dok(2025, "LT", "LT 1/2025", "ST/001", Data::z(30, 6, 2025), 15000, 4000,
            {{"DATA_LIK", Data::z(30, 6, 2025)}, {"PODSTAWA", "Sprzedaż"}, {"WARTOSC", 11000.0}});
        dok(2025, "BO", "BO 7/2025", "ST/002", Data::z(1, 1, 2025), 900, 100);
    }

    // Writes one document to the given year's table. Fields that only some types use, such as
    // WARTOSC or PODSTAWA, go in inne and are appended after the six common ones.
    void dok(int rok, const char* typ, const char* numer, const char* nr, Data data, double wartInwen,
             double umorzenie, testy::PolaRekordu inne = {}) {
        testy::PolaRekordu p = {{"DOKUMENT", typ},       {"NUMER_DOK", numer},       {"NR_INWEN", nr},
                                {"DATA_DOK", data},      {"WART_INWEN", wartInwen}, {"UMORZENIE", umorzenie}};
        p.insert(p.end(), inne.begin(), inne.end());
        dopiszDo("DOKUMENT", p, rok);
    }
    // Writes one month's write-off. The value arguments run base, accumulated before the month,
    // then the month's own amount, so 12000, 0, 200 leaves 11800.
    void odpis(int rok, const char* nr, int msc, double wartInwen, double umorzenie, double wartosc) {
        dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"MSC_AMO", msc}, {"WART_INWEN", wartInwen},
                             {"UMORZENIE", umorzenie}, {"WARTOSC", wartosc}}, rok);
    }

    // Creates the view by name through the registry, as the program does, and lets pending events
    // run before handing it out. It replaces widok, so a test that needs two views must hold the
    // first one itself.
    PlanHistoriiSrodkaTrwalego& otworzWidok() {
        widok = std::dynamic_pointer_cast<PlanHistoriiSrodkaTrwalego>(
            runtime::rejestr().utworz("PlanHistoriiSrodkaTrwalego"));
        EXPECT_TRUE(widok);
        testy::przetworzZdarzenia();
        return *widok;
    }
    // A field of every HistorST row in date order.
    std::vector<std::string> historia(std::string_view pole) {
        trisko::ZachowajObszar zachowany;
        trisko::Select(widok->WorkSpace);
        // Reading a column moves the record pointer, so the row is remembered and put back.
        // Without this a test could not check afterwards which row the view had left current.
        const int rekord = trisko::RecNo();
        auto w = kolumna(pole);
        for (auto& t : w) t = runtime::RTrim(t);
        trisko::dbGoto(rekord);
        return w;
    }
    // The cell texts of column k (1-based) of every row.
    std::vector<std::string> komorki(size_t k) {
        // Unlike historia, this leaves the view's table past its last row, so a test that cares
        // about the current row must position it again.
        std::vector<std::string> w;
        trisko::ZachowajObszar zachowany;
        trisko::Select(widok->WorkSpace);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            w.push_back(runtime::RTrim(velmor::tekstKomorki(widok->Przegladarka->kolumny()[k - 1].bKomorka())));
            // The cell callback may leave another work area selected. Selecting the view's area
            // again makes dbSkip and Eof act on the history table.
            trisko::Select(widok->WorkSpace);
        }
        return w;
    }
    std::string panel(int n) { return runtime::RTrim(velmor::tekstKomorki(widok->poleZbiornika(n).PobierzDana())); }
    // The picker's buttons in the order they are made: "OK", "Wyszukaj", "Anuluj".
    velmor::Przycisk& przyciskWyboru(const std::string& cPodpis) {
        // The buttons are matched by position, not by their captions, so aPodpisy must follow the
        // order in which the picker creates them. An unknown caption ends in an exception, because
        // a function returning a reference has nothing to give back.
        std::vector<velmor::Przycisk*> aPrzyciski;
        for (velmor::Kontrolka* k : widok->oknoWyboru()->drawingArea().childList())
            if (auto* p = dynamic_cast<velmor::Przycisk*>(k)) aPrzyciski.push_back(p);
        const Teksty aPodpisy{"OK", "Wyszukaj", "Anuluj"};
        EXPECT_EQ(aPrzyciski.size(), 3u);
        for (size_t i = 0; i < aPodpisy.size() && i < aPrzyciski.size(); ++i)
            if (aPodpisy[i] == cPodpis) return *aPrzyciski[i];
        throw std::runtime_error(cPodpis);
    }
    velmor::ProstaPrzegladarka& listaWyboru() {
        for (velmor::Kontrolka* k : widok->oknoWyboru()->drawingArea().childList())
            if (auto* p = dynamic_cast<velmor::ProstaPrzegladarka*>(k)) return *p;
        throw std::runtime_error("lista");
    }

    // "Wybierz", the asset's row in the picker, "OK".
    static void wybierz(PlanHistoriiSrodkaTrwalego& v, const std::string& cNr) {
        // The first button of the frame opens the picker and the second one prints, so a new
        // button placed before them would shift every index used in these tests.
        kliknij(*v.Ramka->przyciski()[0]);
        testy::przetworzZdarzenia();
        ASSERT_TRUE(v.oknoWyboru());
        trisko::Select(v.obszarWyboru());
        // The field is padded to its full width, so it is trimmed before the comparison. The loop
        // stops on the matching record, which is the one that OK takes.
        for (trisko::dbGoTop(); !trisko::Eof() && runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) != cNr;)
            trisko::dbSkip();
        // A fatal assertion leaves only this helper and not the calling test, which goes on with
        // whatever history the view already had.
        ASSERT_FALSE(trisko::Eof()) << cNr;
        velmor::Przycisk* ok = nullptr;
        // The first button among the children is OK. The static helper finds it here by itself
        // because przyciskWyboru works on widok and could not serve a second view.
        for (velmor::Kontrolka* k : v.oknoWyboru()->drawingArea().childList())
            if (auto* p = dynamic_cast<velmor::Przycisk*>(k); p && !ok) ok = p;
        ASSERT_TRUE(ok);
        kliknij(*ok);
        testy::przetworzZdarzenia();
        ASSERT_FALSE(v.oknoWyboru());
    }
    // "Drukuj": the text of the printout it made.
    std::string drukuj(PlanHistoriiSrodkaTrwalego& v) {
        // Printing must add exactly one file, which is why the count is taken before the click.
        // The last entry of wydruki() is then read as the new one, so new printouts have to sort
        // last.
        const size_t przed = wydruki().size();
        kliknij(*v.Ramka->przyciski()[1]);
        testy::przetworzZdarzenia();
        const auto pliki = wydruki();
        EXPECT_EQ(pliki.size(), przed + 1);
        return pliki.empty() ? "" : tekstPdf(pliki.back());
    }
    // The path has to be asked for while the view is open, as it comes from the table in its work
    // area. Tests keep it to check the file after closing.
    static std::filesystem::path plikTabeli(PlanHistoriiSrodkaTrwalego& v) {
        trisko::ZachowajObszar zachowany;
        trisko::Select(v.WorkSpace);
        return trisko::OtwartaTabelaObszaru()->sciezka();
    }

    // The view that historia, komorki, panel and the picker helpers read.
    std::shared_ptr<PlanHistoriiSrodkaTrwalego> widok;
};

// Two views open at once must not share a table, a panel or a printout. The first is kept in a
// local pointer because otworzWidok stores the second in widok.
TEST_F(HistoriaSrodka, DwaOknaHistoriiDwochSrodkow) {
    auto pierwszy = std::dynamic_pointer_cast<PlanHistoriiSrodkaTrwalego>(
        runtime::rejestr().utworz("PlanHistoriiSrodkaTrwalego"));
    ASSERT_TRUE(pierwszy);
    testy::przetworzZdarzenia();
    PlanHistoriiSrodkaTrwalego& drugi = otworzWidok();
    const auto plik1 = plikTabeli(*pierwszy), plik2 = plikTabeli(drugi);
    EXPECT_NE(plik1, plik2);

    wybierz(*pierwszy, "ST/001");
    wybierz(drugi, "ST/002");
    testy::przetworzZdarzenia();  // both lists repaint
    // The swap makes the helpers read the first view for a moment. The second swap must follow
    // before anything is expected of drugi through them.
    std::swap(widok, pierwszy);
    EXPECT_EQ(historia("NUMER_DOK"),
              (Teksty{"OT 1/2023", "Czerwiec", "MT 1/2024", "Marzec", "PT 1/2024", "PK 1/2025", "LT 1/2025"}));
    EXPECT_EQ(panel(3), "Tokarka");
    std::swap(widok, pierwszy);
    EXPECT_EQ(historia("NUMER_DOK"), (Teksty{"BO 7/2025"}));
    EXPECT_EQ(panel(3), "Regał");

    const std::string t1 = drukuj(*pierwszy);
    const std::string t2 = drukuj(drugi);
    EXPECT_NE(t1.find("ST/001 Tokarka"), std::string::npos) << t1;
    for (const char* s : {"OT 1/2023", "PT 1/2024", "LT 1/2025"}) EXPECT_NE(t1.find(s), std::string::npos) << s;
    EXPECT_EQ(t1.find("BO 7/2025"), std::string::npos) << t1;
    EXPECT_NE(t2.find("ST/002 Regał"), std::string::npos) << t2;
    EXPECT_NE(t2.find("BO 7/2025"), std::string::npos) << t2;
    EXPECT_EQ(t2.find("OT 1/2023"), std::string::npos) << t2;

    // Closing one removes its table; the other goes on with its own.
    pierwszy->destroy();
    // The table files are checked after pending events have run, so clean-up that destroy leaves
    // to the event loop is done by then.
    testy::przetworzZdarzenia();
    EXPECT_FALSE(std::filesystem::exists(plik1));
    EXPECT_TRUE(std::filesystem::exists(plik2));
    // The surviving view is made to rebuild, not merely to show its old rows, which proves that it
    // can still write its table after the other one has closed.
    wybierz(drugi, "ST/001");
    EXPECT_EQ(historia("DOKUMENT").size(), 7u);
    drugi.destroy();
    testy::przetworzZdarzenia();
    EXPECT_FALSE(std::filesystem::exists(plik2));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// A year directory without the module's tables, or with one of them, is skipped in what it lacks.
struct RokBezTabel {
    // Also becomes the suffix of the generated test name, so it may hold only letters and digits,
    // and must be unique in the list.
    const char* nazwa;
    int rok;
    std::vector<const char*> usuniete;  // the year's tables removed; none: an empty directory made
    // The document types expected for ST/001, in date order.
    Teksty dokumenty;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RokBezTabel. It puts the case's name in failure messages in place of raw bytes.
void PrintTo(const RokBezTabel& p, std::ostream* os) { *os << p.nazwa; }

class HistoriaRokuBezTabel : public HistoriaSrodka, public ::testing::WithParamInterface<RokBezTabel> {};

// The directory is changed after the set-up has written its tables and before the view opens. For
// a year that already exists create_directories does nothing; it matters for the empty 2022.
TEST_P(HistoriaRokuBezTabel, RokPominiety) {
    const auto& p = GetParam();
    std::filesystem::create_directories(katalogRoku(p.rok));
    for (const char* t : p.usuniete) std::filesystem::remove(katalogRoku(p.rok) / t);
    trisko::ZapomnijPolozenia();
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    wybierz(w, "ST/001");
    EXPECT_EQ(historia("DOKUMENT"), p.dokumenty);
    EXPECT_EQ(panel(3), "Tokarka");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// With 2024 gone the history runs straight from June 2023 to PK 1/2025, and the 2025 opening
// balance is still left out. Without the 2023 documents it starts at June's write-off, and that
// row alone is enough to keep BO 1/2024 out.
INSTANTIATE_TEST_SUITE_P(
    Lata, HistoriaRokuBezTabel,
    ::testing::Values(RokBezTabel{"PustyKatalog", 2022, {}, {"OT", "AM", "MT", "AM", "PT", "PK", "LT"}},
                      RokBezTabel{"BezObuTabel", 2024, {"DOKUMENT.dbf", "AMORTYZ.dbf"}, {"OT", "AM", "PK", "LT"}},
                      RokBezTabel{"BezOdpisow", 2024, {"AMORTYZ.dbf"}, {"OT", "AM", "MT", "PT", "PK", "LT"}},
                      RokBezTabel{"BezDokumentow", 2023, {"DOKUMENT.dbf"}, {"AM", "MT", "AM", "PT", "PK", "LT"}}),
    [](const ::testing::TestParamInfo<RokBezTabel>& i) { return std::string(i.param.nazwa); });

TEST_F(HistoriaSrodka, OdtwarzaDokumentyIOdpisyWszystkichLatWKolejnosciDat) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    // The number is padded to 20 characters, as a full-width key. The trailing spaces are what
    // tell ST/001 from ST/0010.
    w.przygotuj(runtime::PadR("ST/001", 20));
    EXPECT_EQ(historia("DOKUMENT"), (Teksty{"OT", "AM", "MT", "AM", "PT", "PK", "LT"}));
    EXPECT_EQ(historia("NUMER_DOK"),
              (Teksty{"OT 1/2023", "Czerwiec", "MT 1/2024", "Marzec", "PT 1/2024", "PK 1/2025", "LT 1/2025"}));
    // A write-off carries no day of its own and is dated to the last day of its month: month 6 of
    // 2023 gives 20230630. That is why MT of 5 March comes before March's write-off. July 2023,
    // with an amount of 0, gives no row.
    EXPECT_EQ(historia("DATA_DOK"), (Teksty{"20230510", "20230630", "20240305", "20240331", "20240420", "20250202",
                                            "20250630"}));
    // WARTOSC holds only the write-offs, 200 and 250. The 3000 of the MT goes to WARTOSC_M
    // instead, and the 11000 of the LT to neither.
    EXPECT_EQ(historia("WARTOSC"), (Teksty{"0", "200", "0", "250", "0", "0", "0"}));
    EXPECT_EQ(historia("WARTOSC_M"), (Teksty{"0", "0", "3000", "0", "0", "0", "0"}));
    EXPECT_EQ(historia("ZM_WAMORT"), (Teksty{"0", "0", "0", "0", "0", "-5", "0"}));
    EXPECT_EQ(historia("ZM_WUMORZ"), (Teksty{"0", "0", "0", "0", "0", "7", "0"}));
    // A PT keeps its change date, basis and places but never a liquidation date.
    EXPECT_EQ(historia("DATA_ZMIAN")[4], "20240421");
    EXPECT_EQ(historia("DATA_LIK"), (Teksty{"", "", "", "", "", "", "20250630"}));
    EXPECT_EQ(historia("PODSTAWA"), (Teksty{"", "", "", "", "Decyzja 4", "", "Sprzedaż"}));
    EXPECT_EQ(historia("MIEJSCE_NW")[4], "Hala B");
    EXPECT_EQ(historia("MIEJSCE_ST")[4], "Hala A");
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
    EXPECT_EQ(trisko::RecNo(), 1);  // on the first row
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// An opening balance is kept when nothing precedes it: ST/002 has no other document, so BO 7/2025
// is its whole history.
TEST_F(HistoriaSrodka, PierwszyBilansOtwarciaZostajeKolejneNie) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    w.przygotuj(runtime::PadR("ST/002", 20));
    EXPECT_EQ(historia("NUMER_DOK"), (Teksty{"BO 7/2025"}));
    // A rebuild replaces the table.
    w.przygotuj(runtime::PadR("ST/0010", 20));
    EXPECT_EQ(historia("NUMER_DOK"), (Teksty{"OT 2/2023"}));
}

// The value column is computed per row. June 2023 gives 12000 - 0 - 200 = 11800 and March 2024
// gives 15000 - 200 - 250 = 14550, while the PT that follows shows its plain base of 15000.
TEST_F(HistoriaSrodka, KolumnyWartosciIDatyZaleznieOdTypu) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    ASSERT_EQ(w.Przegladarka->kolumny().size(), 14u);
    EXPECT_EQ(w.Przegladarka->Wiersze, 2);
    EXPECT_EQ(w.Przegladarka->kolumny()[0].nPorzadek, std::optional<int>(1));
    EXPECT_EQ(w.Przegladarka->kolumny()[10].cNaglowek, "Data likwidacji lub zbycia\rprzeniesienia");
    w.przygotuj(runtime::PadR("ST/001", 20));
    // AM: base less accumulated less the write-off; other documents: their base.
    EXPECT_EQ(komorki(4), (Teksty{"12 000,00", "11 800,00", "15 000,00", "14 550,00", "15 000,00", "15 000,00",
                                  "15 000,00"}));
    // One column serves two dates: the PT shows its change date and the LT its liquidation date.
    // Rows with neither stay blank.
    EXPECT_EQ(komorki(11), (Teksty{"", "", "", "", "21.04.2024", "", "30.06.2025"}));
    EXPECT_EQ(komorki(7)[2], "3 000,00");
    w.przygotuj(runtime::PadR("ST/002", 20));
    EXPECT_EQ(komorki(4), (Teksty{"800,00"}));  // BO: 900 - 100
}

TEST_F(HistoriaSrodka, ZbiornikZRejestruRokuBezLikwidacji) {
    // The extra MT gives ST/002 a document that would raise its value, so the 0 expected later
    // cannot come from a mere lack of documents.
    dok(2025, "MT", "MT 1/2025", "ST/002", Data::z(1, 3, 2025), 0, 0, {{"WARTOSC", 100.0}});
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    // Empty until an asset is chosen.
    for (int n : {1, 2, 3, 4, 7}) EXPECT_EQ(panel(n), "") << n;
    // Before a choice the numeric fields hold 0 and the date fields an empty date, so each kind is
    // checked by its own type and not as text.
    for (int n : {6, 8, 9, 12}) EXPECT_EQ(w.poleZbiornika(n).PobierzDana().liczba(), 0) << n;
    for (int n : {5, 10, 11}) EXPECT_TRUE(w.poleZbiornika(n).PobierzDana().data().pusta()) << n;
    w.przygotuj(runtime::PadR("ST/001", 20));
    EXPECT_EQ(panel(1), "ST/001");
    EXPECT_EQ(panel(3), "Tokarka");
    EXPECT_EQ(panel(4), "OT 1/2023");  // its own document, not the purchase
    EXPECT_EQ(panel(7), "Liniowa");
    // 12000 + 3000 (MT) + 100 (PK), the LT not subtracted, less 4000.
    EXPECT_DOUBLE_EQ(w.poleZbiornika(6).PobierzDana().liczba(), 11100);
    EXPECT_DOUBLE_EQ(w.poleZbiornika(12).PobierzDana().liczba(), 4000);
    // A base of 0 shows 0 whatever the documents.
    w.przygotuj(runtime::PadR("ST/002", 20));
    EXPECT_DOUBLE_EQ(w.poleZbiornika(6).PobierzDana().liczba(), 0);
    // A change of focus leaves the panel alone.
    trisko::Select(w.WorkSpace);
    // Moving the row and giving the view focus stands for a user's return to the window. The panel
    // must still describe the chosen asset.
    trisko::dbGoTop();
    w.SetInputFocus();
    EXPECT_EQ(panel(1), "ST/002");
}

// Months 13, 14 and 15 cannot be turned into a date. The two bad rows of 2023 give one message
// between them, 2025 gives its own, and 2024 gives none.
TEST_F(HistoriaSrodka, BledyOdczytuZglaszaneRazNaRok) {
    odpis(2023, "ST/001", 13, 1, 1, 1);
    odpis(2023, "ST/001", 14, 1, 1, 1);
    odpis(2025, "ST/001", 15, 1, 1, 1);
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    w.przygotuj(runtime::PadR("ST/001", 20));
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              (Teksty{"Proszę przeindeksować dane roku 2023", "Proszę przeindeksować dane roku 2025"}));
    // The good rows are all there; an abandoned one keeps what was written before the error.
    EXPECT_EQ(historia("DOKUMENT").size(), 7u);
}

// The history is filled first, so the empty result for 1999 shows that a rebuild clears old rows
// and not just that none were added.
TEST_F(HistoriaSrodka, RokPrzed2000IPustyNumerDajaPustaHistorie) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    w.przygotuj(runtime::PadR("ST/001", 20));
    runtime::pub().RokKsiegowy = 1999;
    w.przygotuj(runtime::PadR("ST/001", 20));
    EXPECT_TRUE(historia("DOKUMENT").empty());
    // The year goes back to 2025 before the blank number is tried; otherwise the empty history
    // would say nothing about the number.
    runtime::pub().RokKsiegowy = 2025;
    // A blank number matches the month markers and stops at the end of each table.
    w.przygotuj(std::string(20, ' '));
    EXPECT_TRUE(historia("DOKUMENT").empty());
    EXPECT_EQ(panel(1), "");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(HistoriaSrodka, OtwarcieNieOdtwarzaTabeliAWyborJa) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    w.przygotuj(runtime::PadR("ST/001", 20));
    w.destroy();
    testy::przetworzZdarzenia();
    PlanHistoriiSrodkaTrwalego& v = otworzWidok();
    EXPECT_EQ(testy::widzet(v)->windowTitle().toStdString(), "Historia środka trwałego");
    EXPECT_TRUE(historia("DOKUMENT").empty());  // its own table: nothing of the closed view's asset
    EXPECT_EQ(panel(1), "");
    ASSERT_EQ(v.Ramka->przyciski().size(), 2u);

    // The key press goes to the focused widget, and Qt has one only when a window is active.
    // Without this line focusWidget() could be null.
    QApplication::setActiveWindow(testy::widzet(v));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(v.oknoWyboru());
    velmor::OknoModalne& o = *v.oknoWyboru();
    EXPECT_EQ(o.title, "Wybierz środek trwały");
    EXPECT_EQ(o.drawingAreaCurrentSize(), velmor::Rozmiar(700, 480));
    EXPECT_EQ(przyciskWyboru("OK").currentPos(), velmor::Punkt(190, 10));
    EXPECT_EQ(przyciskWyboru("Anuluj").currentPos(), velmor::Punkt(410, 10));
    EXPECT_EQ(listaWyboru().kolumny().size(), 4u);
    // The area number is kept now because the picker is gone after OK, and the test still has to
    // see that its table was closed.
    const int nObszar = v.obszarWyboru();
    trisko::Select(nObszar);
    EXPECT_EQ(trisko::RecNo(), 1);
    // One step from the first record reaches ST/002, so the result shows that OK takes the current
    // row and not simply the first.
    trisko::dbSkip();
    kliknij(przyciskWyboru("OK"));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(v.oknoWyboru());
    trisko::Select(nObszar);
    EXPECT_FALSE(trisko::Used());  // the picker's SRODKI closed
    EXPECT_EQ(historia("NUMER_DOK"), (Teksty{"BO 7/2025"}));
    EXPECT_EQ(panel(3), "Regał");
}

// Cancelling must close the picker's table and leave both history and panel empty. Choosing a row
// directly in the list must do the same as OK.
TEST_F(HistoriaSrodka, AnulujIWyborWierszaWPickerze) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    w.wybierzST();
    int nObszar = w.obszarWyboru();
    kliknij(przyciskWyboru("Anuluj"));
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoWyboru());
    trisko::Select(nObszar);
    EXPECT_FALSE(trisko::Used());
    EXPECT_TRUE(historia("DOKUMENT").empty());
    EXPECT_EQ(panel(1), "");

    // The option is set before the picker is opened again, and changes the sort orders given to
    // the list's first and third columns.
    runtime::pub().oFirma.NumerycznyNISt = true;
    w.wybierzST();
    EXPECT_EQ(listaWyboru().kolumny()[0].nPorzadek, std::optional<int>(3));
    EXPECT_EQ(listaWyboru().kolumny()[2].nPorzadek, std::optional<int>(2));
    nObszar = w.obszarWyboru();
    listaWyboru().itemSelected();
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoWyboru());
    EXPECT_EQ(historia("DOKUMENT").size(), 7u);
    EXPECT_EQ(panel(1), "ST/001");
}

TEST_F(HistoriaSrodka, DrukujeHistorieWybranegoSrodka) {
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    w.przygotuj(runtime::PadR("ST/001", 20));
    kliknij(*w.Ramka->przyciski()[1]);
    // This is fatal because the lines below read that very file. Comparing the whole list also
    // proves that one click makes one printout.
    ASSERT_EQ(wydruki(), std::vector{katalogWydrukow() / "HistoriaST-0001.pdf"});
    const std::string t = tekstPdf(katalogWydrukow() / "HistoriaST-0001.pdf");
    EXPECT_NE(t.find("Historia środka trwałego"), std::string::npos) << t;
    EXPECT_NE(t.find("ST/001 Tokarka"), std::string::npos) << t;
    for (const char* s : {"OT 1/2023", "Czerwiec", "PT 1/2024", "Hala B", "LT 1/2025"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
    EXPECT_LT(t.find("OT 1/2023"), t.find("LT 1/2025"));
    EXPECT_NE(t.find("Strona 1 z "), std::string::npos) << t;
    // No word on the printout may be set in type smaller than 7.9, so the expected list is empty.
    EXPECT_EQ(testy::mniejszeNiz(testy::slowaPdf(katalogWydrukow() / "HistoriaST-0001.pdf", PDFTOTEXT), 7.9),
              std::vector<std::string>{});
    // Every amount in the money form, the computed value column as the field columns beside it; rows
    // without a date of liquidation or change leave the cell blank.
    for (const char* s : {"14 550,00", "15 000,00", "3 000,00", "4 000,00", "-5,00"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    // A bare 14550 would mean that the computed column skipped the money format, and a lone pair
    // of dots that an empty date was printed with its separators.
    for (const char* s : {"14550", "15000", "11800", ". ."}) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// A refused view is still an object, but with no window and a null Przegladarka, so callers must
// ask otwarte() before they use it.
TEST_F(HistoriaSrodka, ZajetaSekcjaNieTworzyWidoku) {
    ASSERT_TRUE(zablokujSekcje());
    // The object comes back without a window.
    auto odmowiony =
        std::dynamic_pointer_cast<PlanHistoriiSrodkaTrwalego>(runtime::rejestr().utworz("PlanHistoriiSrodkaTrwalego"));
    ASSERT_TRUE(odmowiony);
    EXPECT_FALSE(odmowiony->otwarte());
    EXPECT_EQ(odmowiony->Przegladarka, nullptr);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(okna<PlanHistoriiSrodkaTrwalego>().empty());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Inny użytkownik pracuje w tej części systemu (Środki trwałe)."});
    zwolnijSekcje();
    PlanHistoriiSrodkaTrwalego& w = otworzWidok();
    // An open view holds the section's lock, so a second attempt fails until destroy has released
    // it.
    EXPECT_FALSE(zablokujSekcje());
    w.destroy();
    EXPECT_TRUE(zablokujSekcje());
}

}  // namespace

// Past years on a read-only share: the history reads their tables as it reads writable ones, and writes
// nothing into them.
TEST_F(HistoriaSrodka, LataArchiwalneTylkoDoOdczytu) {
    // The set-up's writes leave no file open: each is opened anew, as in a later session.
    trisko::PulaZbiorow::zwolnijNieuzywane();
    // Reads the file in binary mode so that every byte counts in the comparison, with no
    // translation of line ends.
    const auto zawartosc = [](const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // Only the two past years are protected. The current year, 2025, stays writable.
    std::vector<std::filesystem::path> archiwum;
    for (int rok : {2023, 2024})
        for (const char* plik : {"DOKUMENT.dbf", "AMORTYZ.dbf"}) archiwum.push_back(katalogRoku(rok) / plik);
    std::vector<std::string> przed;
    for (const auto& p : archiwum) przed.push_back(zawartosc(p));
    {
        // The guard lasts to the end of this block, so opening the view and building the history
        // both happen while the files are protected.
        testy::BezPrawaZapisu tylkoDoOdczytu(archiwum);
        PlanHistoriiSrodkaTrwalego& w = otworzWidok();
        w.przygotuj(runtime::PadR("ST/001", 20));
        EXPECT_EQ(historia("DOKUMENT"), (Teksty{"OT", "AM", "MT", "AM", "PT", "PK", "LT"}));
        EXPECT_EQ(historia("NUMER_DOK")[2], "MT 1/2024");
        EXPECT_TRUE(komunikaty.wszystkie().empty());
    }
    // The contents are compared by index, so przed must keep the order of archiwum. A changed
    // header byte would fail here even if every row still read correctly.
    for (size_t i = 0; i < archiwum.size(); ++i) EXPECT_EQ(zawartosc(archiwum[i]), przed[i]) << archiwum[i];
}
