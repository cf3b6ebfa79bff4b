/*
 * Tests the list of fixed-asset documents by seeding the asset and document tables, opening the
 * window on them and checking what deleting, posting, printing and filtering leave behind. A test
 * puts the current record on a document, queues the answer to any question it expects, and then
 * calls a window method or presses a button. Results are read from the window's own work area,
 * from the asset table, from the recorded messages or from the PDF files produced. Helpers that
 * switch work areas restore the previous one, since several tests check that the window's area is
 * still selected after an operation.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/support/SlowaPdf.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/orvik/Ksiega.h"
#include "tests/views/SrodowiskoListyDokumentow.h"
#include "views/PlanDokumentowSrodkowTrwalych.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::edytory;
using testy::kliknij;
using Teksty = std::vector<std::string>;
using V = PlanDokumentowSrodkowTrwalych;

// ST/001 liquidated by an unsettled LT, ST/002 moved from "Hala A" to "Hala B" by an unsettled PT,
// ST/003 bought in 2023 with a settled MT; ST/009 has a PK but no asset record.
class ListaDokumentowWidok : public testy::SrodowiskoListyDokumentow {
protected:
    // Seeds seven documents, and the tests that expect 7 rows, or 6 after a deletion, depend on
    // that number. The year is set before a window is opened, because the window takes its chosen
    // year from it.
    void SetUp() override {
        SrodowiskoListyDokumentow::SetUp();
        runtime::pub().RokKsiegowy = 2025;
        // The asset already carries the liquidation date and basis of its LT, so deleting that LT
        // has something to clear. Its sale flag, amount and place are there for the print array
        // and for checking what a deletion leaves alone.
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"NAZWA", "Tokarka"}, {"NUMER_ZAK", "FV 7"},
                            {"DATA_ZAK", Data::z(3, 2, 2025)}, {"DATA_LIK", Data::z(30, 6, 2025)},
                            {"PODSTAWA", "Sprzedaż"}, {"SPRZEDAZ", true}, {"MIEJSCE", "Biuro"},
                            {"PIECDZIES", true}, {"WART_50", 1234.0}, {"AMORTYZ", 1}, {"ST_AMORT", 10.0},
                            {"WART_POCZ", 5000.0}});
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/002"}, {"NAZWA", "Regał"}, {"MIEJSCE", "Hala B"},
                            {"DATA_ZAK", Data::z(1, 3, 2025)}});
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/003"}, {"NAZWA", "Piec"}, {"DATA_ZAK", Data::z(1, 3, 2023)}});

        dok("OT", "OT 1/2025", "ST/001", {{"WART_POCZ", 5000.0}, {"WART_INWEN", 5000.0}, {"GR_RODZ", "491"}});
        // The three amounts differ on purpose of the checks: column 3 shows WARTOSC, 5000, while
        // posting proposes WART_INWEN, 900. The quotation mark inside GR_RODZ is what the symbol
        // filter rows look for.
        dok("LT", "LT 1/2025", "ST/001",
            {{"DATA_LIK", Data::z(30, 6, 2025)}, {"PODSTAWA", "Sprzedaż"}, {"WART_INWEN", 900.0}, {"GR_RODZ", "8\"02"},
             {"UMORZENIE", 4100.0}, {"WARTOSC", 5000.0}});
        // MIEJSCE_NW equals the place now stored in the asset, and MIEJSCE_ST is the place that
        // deleting this document must bring back.
        dok("PT", "PT 1/2025", "ST/002",
            {{"DATA_ZMIAN", Data::z(2, 4, 2025)}, {"PODSTAWA", "Decyzja 4"}, {"MIEJSCE_ST", "Hala A"},
             {"MIEJSCE_NW", "Hala B"}});
        dok("MT", "MT 1/2025", "ST/003", {{"ROZLICZ", true}, {"WARTOSC", 300.0}});
        dok("PK", "PK 1/2025", "ST/009", {{"ZM_WINWEN", 100.0}, {"GR_RODZ", "801"}});
        dok("OT", "OT 2/2025", "ST/003");
        dok("BO", "BO 1/2025", "ST/002");
    }

    // Appends one document with the four fields they all share, followed by the extra ones. The
    // fixed date lies in 2025, so the documents added here belong to the year the window shows. It
    // writes the document record alone; a matching change in the asset has to be seeded
    // separately.
    void dok(const char* typ, const char* numer, const char* nr, testy::PolaRekordu inne = {}) {
        testy::PolaRekordu p = {{"DOKUMENT", typ}, {"NUMER_DOK", numer}, {"NR_INWEN", nr},
                                {"DATA_DOK", Data::z(10, 5, 2025)}};
        p.insert(p.end(), inne.begin(), inne.end());
        dopiszDo("DOKUMENT", p);
    }

    // Reads the numbers from the window's work area rather than from a fresh copy of the table, so
    // the result reflects the filter and index order in force there.
    Teksty numery() {
        trisko::ZachowajObszar zachowany;
        trisko::Select(widok->WorkSpace);
        return kolumna("NUMER_DOK");
    }
    // A field of an asset of SRODKI.
    std::string srodek(const std::string& cNr, std::string_view cPole) {
        // The guard puts the caller's work area back on return, after the temporary SRODKI area
        // has been closed.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior("SRODKI", 1);
        std::string t;
        // The key is padded to 20 characters to match the indexed number. When the asset is not
        // found the result stays empty, the same as for a blank field, so an empty result alone
        // does not prove that the record exists.
        if (trisko::dbSeek(Value(runtime::PadR(cNr, 20)))) t = runtime::AllTrim(tekstPola(cPole));
        trisko::ZamknijZbior(true);
        return t;
    }
    // Columns are counted from 1 here, so komorka(11) evaluates kolumny()[10] for the current
    // record. Trailing blanks are dropped and leading ones kept.
    std::string komorka(size_t k) {
        return runtime::RTrim(velmor::tekstKomorki(widok->Przegladarka->kolumny()[k - 1].bKomorka()));
    }
};

// Checks the freshly opened window, then opens it again with numeric inventory numbers switched
// on, which changes the sort order behind the fourth column.
TEST_F(ListaDokumentowWidok, KolumnyPrzyciskiIPoczatek) {
    V& w = otworzWidok();
    EXPECT_EQ(testy::widzet(w)->windowTitle().toStdString(), "Dokumenty środków trwałych");
    EXPECT_EQ(w.WybranyRok, 2025);
    // The starting filter holds document type 1 and two empty texts, although no row is ticked
    // yet, which is why all seven documents are listed below.
    EXPECT_EQ(w.Filtr, Value(runtime::Tablica{1, "", ""}));
    ASSERT_EQ(w.Przegladarka->kolumny().size(), 18u);
    EXPECT_EQ(w.Przegladarka->Wiersze, 2);
    const auto& k = w.Przegladarka->kolumny();
    EXPECT_EQ(k[0].cNaglowek, "Numer\rdokumentu");
    EXPECT_EQ(k[7].cNaglowek, "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej");
    EXPECT_EQ(k[17].cNaglowek, "Zmiana wartości\ramortyzacji");
    EXPECT_EQ(k[0].nPorzadek, std::optional<int>(1));
    EXPECT_EQ(k[3].nPorzadek, std::optional<int>(2));
    // These columns have no sort order attached, unlike the document number and the inventory
    // number.
    for (size_t i : {1u, 2u, 4u, 10u, 17u}) EXPECT_FALSE(k[i].nPorzadek) << i;
    EXPECT_EQ(numery().size(), 7u);  // every document of the year

    Teksty aPodpisy;
    for (auto* p : w.Ramka->przyciski())
        aPodpisy.push_back(static_cast<QAbstractButton*>(testy::widzet(*p))->text().toStdString());
    // The order matters beyond this test, as other tests press the buttons by index: 0 prints the
    // document, 1 prints the list, 3 posts and 4 deletes.
    EXPECT_EQ(aPodpisy, (Teksty{"Drukuj dokument", "Drukuj listę", "Filtry", "Księguj", "Usuń"}));
    EXPECT_EQ(w.Ramka->dlugoscPrzycisku, 140);
    // The first window has to be gone before the second is opened, because an open window holds
    // the section until it is destroyed.
    w.destroy();
    testy::przetworzZdarzenia();

    runtime::pub().oFirma.NumerycznyNISt = true;
    V& v = otworzWidok();
    // With the numeric setting the same column sorts by order 3 instead of 2.
    EXPECT_EQ(v.Przegladarka->kolumny()[3].nPorzadek, std::optional<int>(3));
}

// PODSTAWA is one field shared by document types, yet it must appear under liquidation for an LT,
// under change of place for a PT, and in neither column for an OT.
TEST_F(ListaDokumentowWidok, PodstawaTylkoPodSwojaData) {
    otworzWidok();
    struct Wiersz {
        const char* numer;
        const char* kolumna1;
        const char* likwidacja;  // column 11
        const char* zmiana;      // column 15
    };
    for (const Wiersz& r : {Wiersz{"LT 1/2025", "LT LT 1/2025", "Sprzedaż", ""},
                            Wiersz{"PT 1/2025", "PT PT 1/2025", "", "Decyzja 4"},
                            Wiersz{"OT 1/2025", "OT OT 1/2025", "", ""}}) {
        SCOPED_TRACE(r.numer);
        naDokumencie(r.numer);
        EXPECT_EQ(komorka(1), r.kolumna1);
        EXPECT_EQ(komorka(11), r.likwidacja);
        EXPECT_EQ(komorka(15), r.zmiana);
    }
    naDokumencie("LT 1/2025");
    // The amount comes from WARTOSC, 5000, and not from the 900 stored in WART_INWEN of the same
    // LT.
    EXPECT_EQ(komorka(3), "5 000,00");
}

struct Usuniecie {
    const char* numer;
    bool odmowa;  // the refusal message, no question
};

// Lets the test framework name a failing case by its document number instead of dumping the bytes
// of the structure.
void PrintTo(const Usuniecie& u, std::ostream* os) { *os << u.numer; }

class ListaDokumentowUsun : public ListaDokumentowWidok, public ::testing::WithParamInterface<Usuniecie> {};

// Runs one deletion per document type and checks that the outcome is either a refusal or a
// question, not both.
TEST_P(ListaDokumentowUsun, UsuwaTylkoNierozliczoneMTLTPKPT) {
    const Usuniecie& p = GetParam();
    V& w = otworzWidok();
    naDokumencie(p.numer);
    // The answer is queued before Usun because the question is asked inside that call. In a
    // refused case nothing is queued, as no question is expected.
    if (!p.odmowa) komunikaty.odpowiedz(true);
    // Usun returns the window itself whether or not it deleted anything.
    EXPECT_EQ(&w.Usun(), &w);
    const Teksty aNumery = numery();
    const bool lUsuniety = std::find(aNumery.begin(), aNumery.end(), p.numer) == aNumery.end();
    EXPECT_EQ(lUsuniety, !p.odmowa);
    // One of the seven documents disappears after a confirmed deletion; a refusal leaves all
    // seven.
    EXPECT_EQ(aNumery.size(), p.odmowa ? 7u : 6u);
    if (p.odmowa) {
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{V::TekstNieUsuwalny});
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    } else {
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{V::PytanieUsuniecia});
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    }
    // Deletion may have to visit the asset table, but must come back to the window's area.
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
}

// Case names are the first two letters of the number, so "OT 1/2025" becomes "OT". They must be
// unique within the suite, so a second document of a type listed here would need another naming
// rule.
INSTANTIATE_TEST_SUITE_P(ListaDokumentow, ListaDokumentowUsun,
                         ::testing::Values(Usuniecie{"OT 1/2025", true}, Usuniecie{"BO 1/2025", true},
                                           Usuniecie{"MT 1/2025", true},  // settled
                                           Usuniecie{"LT 1/2025", false}, Usuniecie{"PT 1/2025", false},
                                           Usuniecie{"PK 1/2025", false}),
                         [](const auto& info) { return std::string(info.param.numer).substr(0, 2); });

// Deleting a document also takes back what it did to the asset: an LT clears the liquidation date
// and basis, and a PT restores the earlier place.
TEST_F(ListaDokumentowWidok, UsuniecieLTIPTCofaZmianySrodka) {
    V& w = otworzWidok();
    naDokumencie("LT 1/2025");
    // The sale flag is read before the deletion and compared afterwards, since undoing the LT
    // leaves it as it was.
    const std::string cSprzedaz = srodek("ST/001", "SPRZEDAZ");
    komunikaty.odpowiedz(true);
    w.Usun();
    EXPECT_EQ(srodek("ST/001", "DATA_LIK"), "");
    EXPECT_EQ(srodek("ST/001", "PODSTAWA"), "");
    EXPECT_EQ(srodek("ST/001", "SPRZEDAZ"), cSprzedaz);
    EXPECT_EQ(srodek("ST/001", "NAZWA"), "Tokarka");
    EXPECT_EQ(srodek("ST/001", "MIEJSCE"), "Biuro");

    naDokumencie("PT 1/2025");
    komunikaty.odpowiedz(true);
    w.Usun();
    // The place goes from "Hala B" back to the MIEJSCE_ST of the deleted PT.
    EXPECT_EQ(srodek("ST/002", "MIEJSCE"), "Hala A");
    EXPECT_EQ(numery(), (Teksty{"BO 1/2025", "MT 1/2025", "OT 1/2025", "OT 2/2025", "PK 1/2025"}));
}

// ST/002 moved once more, from "Hala B" to "Hala C", after its first change of place; a change of
// place of another asset entered last.
class ListaDokumentowDwieZmianyMiejsca : public ListaDokumentowWidok {
protected:
    // Adds two changes of place to the seven base documents, giving a chain for ST/002 of "Hala
    // A", "Hala B", "Hala C".
    void SetUp() override {
        ListaDokumentowWidok::SetUp();
        dok("PT", "PT 2/2025", "ST/002",
            {{"DATA_ZMIAN", Data::z(20, 4, 2025)}, {"PODSTAWA", "Decyzja 9"}, {"MIEJSCE_ST", "Hala B"},
             {"MIEJSCE_NW", "Hala C"}});
        // ST/003 is seeded without a place and this document does not alter that, so an empty
        // place at the end shows that the asset was left untouched.
        dok("PT", "PT 3/2025", "ST/003", {{"MIEJSCE_ST", "Biuro"}, {"MIEJSCE_NW", "Magazyn"}});
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior("SRODKI", 1);
        ASSERT_TRUE(trisko::dbSeek(Value(runtime::PadR("ST/002", 20))));
        // The record is locked for the write and unlocked before the area is closed. The place is
        // set by hand because dok() does not update the asset.
        ASSERT_TRUE(trisko::RecLock());
        trisko::FieldPut("MIEJSCE", Value("Hala C"));
        trisko::RecUnlock();
        trisko::ZamknijZbior(true);
    }
    // "Usuń" pressed on the document; the question, when one is expected, answered yes.
    void usun(const std::string& cNumer, bool lPytanie) {
        // Earlier messages are dropped first, so the checks after a second call see what that call
        // produced and nothing older.
        komunikaty.wyczysc();
        naDokumencie(cNumer);
        if (lPytanie) komunikaty.odpowiedz(true);
        // Index 4 is the "Usuń" button, so the deletion goes through the button's action and not
        // through a direct call of Usun.
        kliknij(*widok->Ramka->przyciski()[4]);
    }
    // Keeps the PT numbers from the window's current list, in their listed order.
    Teksty zmianyMiejsca() {
        Teksty w;
        for (const std::string& n : numery())
            if (n.starts_with("PT")) w.push_back(n);
        return w;
    }
};

// A change of place can be undone while it is the asset's latest one. Removing PT 1/2025 first
// would put "Hala A" back although PT 2/2025 had since moved the asset to "Hala C".
TEST_F(ListaDokumentowDwieZmianyMiejsca, WczesniejszejNieUsuwaPokiPoNiejJestPozniejsza) {
    otworzWidok();
    usun("PT 1/2025", false);
    // The refusal names PT 2/2025, the later change of the same asset, and not PT 3/2025, which
    // concerns ST/003.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{std::string(V::TekstPozniejszaZmianaMiejsca) + "PT 2/2025."});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_EQ(zmianyMiejsca(), (Teksty{"PT 1/2025", "PT 2/2025", "PT 3/2025"}));
    EXPECT_EQ(srodek("ST/002", "MIEJSCE"), "Hala C");
}

// Deleting from the latest backwards walks the place from "Hala C" to "Hala B" and then to "Hala
// A", as each step restores the MIEJSCE_ST of the document removed.
TEST_F(ListaDokumentowDwieZmianyMiejsca, OdNajpozniejszejCofaMiejscaPoKolei) {
    otworzWidok();
    // The change of place of another asset entered later does not hold the asset's latest one.
    usun("PT 2/2025", true);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{V::PytanieUsuniecia});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_EQ(srodek("ST/002", "MIEJSCE"), "Hala B");
    usun("PT 1/2025", true);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_EQ(srodek("ST/002", "MIEJSCE"), "Hala A");
    EXPECT_EQ(zmianyMiejsca(), Teksty{"PT 3/2025"});
    EXPECT_EQ(srodek("ST/003", "MIEJSCE"), "");
}

// Answering no must leave both the document and the asset as they were.
TEST_F(ListaDokumentowWidok, OdmowaWPytaniuNicNieZmienia) {
    V& w = otworzWidok();
    naDokumencie("LT 1/2025");
    komunikaty.odpowiedz(false);
    w.Usun();
    EXPECT_EQ(numery().size(), 7u);
    EXPECT_EQ(srodek("ST/001", "PODSTAWA"), "Sprzedaż");
}

// Covers the four outcomes of posting: a type that cannot be posted, an OT refused for its
// purchase year, an OT that opens an entry editor at once, and an LT that goes through a menu
// first.
TEST_F(ListaDokumentowWidok, KsiegujOTLTIOdmowaInnych) {
    V& w = otworzWidok();
    // The button is passed to Ksieguj because the LT menu opens at it.
    velmor::Przycisk& oKsieguj = *w.Ramka->przyciski()[3];
    naDokumencie("PT 1/2025");
    w.Ksieguj(oKsieguj);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{V::TekstTylkoOTLT});
    EXPECT_TRUE(edytory().empty());
    komunikaty.wyczysc();

    // Bought in 2023: the posting service refuses it.
    naDokumencie("OT 2/2025");
    // The type is accepted this time, so the refusal comes from the year: ST/003 was bought in
    // 2023 and the accounting year is 2025.
    w.Ksieguj(oKsieguj);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Zakup środka trwałego można zaksięgować jedynie w 2023 roku"});
    EXPECT_TRUE(edytory().empty());
    komunikaty.wyczysc();

    naDokumencie("OT 1/2025");
    w.Ksieguj(oKsieguj);
    ASSERT_EQ(edytory().size(), 1u);
    // The editor is closed and its events processed, so that the count of one editor after the LT
    // refers to the new one.
    edytory()[0]->destroy();
    testy::przetworzZdarzenia();

    // The LT: the posting menu at the button, its first item without a voucher.
    naDokumencie("LT 1/2025");
    // The watcher is set up before Ksieguj so that it is ready when the menu appears; it then
    // presses B to choose the item.
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"),
                               [](QWidget& m) { QTest::keyClick(&m, Qt::Key_B); });
    w.Ksieguj(oKsieguj);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(wybierz.wykonane());
    ASSERT_EQ(edytory().size(), 1u);
    // The proposed amount is the document's WART_INWEN, 900, not its full value of 5000.
    EXPECT_EQ(edytory()[0]->oKwota->PobierzDana(), Value(900.0));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
}

// The print array mixes fields of the document with fields of its asset, so it is checked for an
// OT, for a PT and for a document whose asset does not exist.
TEST_F(ListaDokumentowWidok, TablicaWydrukuZDokumentuISrodka) {
    V& w = otworzWidok();
    naDokumencie("OT 1/2025");
    runtime::Tablica a = w.tablicaWydruku();
    ASSERT_EQ(a.size(), 36u);
    // Slots are numbered from 1 as in the array's own layout. The lambda holds a reference, so
    // after a is assigned again both helpers read the new array.
    auto e = [&a](int i) { return a[static_cast<size_t>(i) - 1]; };
    auto t = [&](int i) { return runtime::RTrim(e(i).tekst()); };
    EXPECT_EQ(t(1), "OT");
    EXPECT_EQ(t(2), "OT 1/2025");
    EXPECT_EQ(e(3), Value(Data::z(10, 5, 2025)));
    EXPECT_EQ(t(4), "FV 7");
    EXPECT_EQ(t(9), "Tokarka");
    EXPECT_EQ(e(12), Value(1.0));
    EXPECT_EQ(e(13), Value(10.0));
    EXPECT_EQ(e(19), Value(Data::z(30, 6, 2025)));  // the asset's, not the document's
    EXPECT_EQ(t(27), "Biuro");
    EXPECT_EQ(e(35), Value(true));
    EXPECT_EQ(e(36), Value(1234.0));
    // These slots stay nil for an OT, which differs from an empty text or a zero.
    for (int i : {6, 16, 17, 18, 28, 29, 30, 31}) EXPECT_TRUE(e(i).isNil()) << i;
    EXPECT_EQ(trisko::Select(), w.WorkSpace);

    // A PT keeps the document's previous place; 35 and 36 stay empty outside an OT.
    naDokumencie("PT 1/2025");
    // Assigning to the same variable is what lets e and t above read the PT's values.
    a = w.tablicaWydruku();
    EXPECT_EQ(t(27), "Hala A");
    EXPECT_EQ(t(34), "Hala B");
    EXPECT_EQ(t(33), "Decyzja 4");
    EXPECT_TRUE(e(35).isNil());
    EXPECT_TRUE(e(36).isNil());

    // The PK's asset is missing: empty asset slots.
    naDokumencie("PK 1/2025");
    a = w.tablicaWydruku();
    // The document's own figures are still filled in when the asset cannot be found.
    EXPECT_EQ(e(22), Value(100.0));
    for (int i : {4, 7, 8, 9, 20, 25, 26, 27}) EXPECT_EQ(e(i), Value("")) << i;
    // The blanks keep the type of their slot: an empty text, an empty date or a zero, instead of
    // nil.
    for (int i : {5, 19}) EXPECT_EQ(e(i), Value(Data())) << i;
    for (int i : {12, 13, 14}) EXPECT_EQ(e(i), Value(0)) << i;
}

// Prints one document and then the whole list through the buttons, and reads the text back from
// the PDFs.
TEST_F(ListaDokumentowWidok, DrukujeFormularzDokumentuIListe) {
    V& w = otworzWidok();
    naDokumencie("PT 1/2025");
    kliknij(*w.Ramka->przyciski()[0]);
    ASSERT_EQ(wydruki().size(), 1u);
    const std::string t = tekstPdf(wydruki()[0]);
    for (const char* s : {"PT 1/2025", "Regał", "Hala A", "Hala B", "Przekazujący", "Przyjmujący", "Sporządził", "Zatwierdził"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
    // No word on the form may be set smaller than 7.9.
    EXPECT_EQ(testy::mniejszeNiz(testy::slowaPdf(wydruki()[0], PDFTOTEXT), 7.9), std::vector<std::string>{});

    kliknij(*w.Ramka->przyciski()[1]);
    // The file list is taken once into a local, so that the begin and end iterators used below
    // belong to the same container.
    const auto pliki = wydruki();
    ASSERT_EQ(pliki.size(), 2u);
    // The list's file is found by the start of its name, since the order in which the two files
    // are returned is not relied on.
    const auto lista = std::find_if(pliki.begin(), pliki.end(), [](const auto& p) {
        return p.filename().string().rfind("DokumentyST", 0) == 0;
    });
    ASSERT_NE(lista, pliki.end());
    const std::string l = tekstPdf(*lista);
    for (const char* s : {"Dokumenty środków trwałych", "OT OT 1/2025", "BO BO 1/2025"})
        EXPECT_NE(l.find(s), std::string::npos) << s;
    EXPECT_NE(l.find("Strona 1 z "), std::string::npos) << l;
    EXPECT_EQ(testy::mniejszeNiz(testy::slowaPdf(*lista, PDFTOTEXT), 7.9), std::vector<std::string>{});
    // Dates a document does not carry print blank.
    EXPECT_EQ(l.find(". ."), std::string::npos) << l;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// A year without documents.
class ListaDokumentowPusta : public ListaDokumentowWidok {
protected:
    // Calls the base set-up directly, passing over the parent's, so none of the seven documents is
    // added. The asset with a blank number is one that a lookup by an empty document's blank
    // number could match.
    void SetUp() override {
        SrodowiskoListyDokumentow::SetUp();
        runtime::pub().RokKsiegowy = 2025;
        dopiszDo("SRODKI", {{"NR_INWEN", ""}, {"NAZWA", "Bez numeru"}});
    }
};

// With no current document, deleting and printing do nothing and stay silent, while posting still
// answers, because a blank type is neither OT nor LT.
TEST_F(ListaDokumentowPusta, PustaListaNicNieUsuwaINieDrukuje) {
    V& w = otworzWidok();
    EXPECT_TRUE(numery().empty());
    w.Usun();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    w.DrukujDokument();
    EXPECT_TRUE(wydruki().empty());
    w.Ksieguj(*w.Ramka->przyciski()[3]);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{V::TekstTylkoOTLT});
}

// The section allows one holder at a time, and an open window is such a holder until it is
// destroyed.
TEST_F(ListaDokumentowWidok, ZajetaSekcjaNieTworzyOkna) {
    ASSERT_TRUE(zablokujSekcje());
    // Creation still returns an object when the section is taken, but it has no browser and is not
    // among the open windows.
    auto o = std::dynamic_pointer_cast<V>(runtime::rejestr().utworz("PlanDokumentowSrodkowTrwalych"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->Przegladarka);
    EXPECT_TRUE(okna<V>().empty());
    zwolnijSekcje();
    V& w = otworzWidok();
    // The failed attempt shows that the open window holds the section; the one after destroy shows
    // that it was given back.
    EXPECT_FALSE(zablokujSekcje());
    w.destroy();
    EXPECT_TRUE(zablokujSekcje());
}

// The two arrays run in parallel: type, start of the inventory number, start of the symbol. A
// value takes part in the filter when the flag at the same position is true.
struct Filtrowanie {
    const char* nazwa;
    runtime::Tablica zaznaczone;
    runtime::Tablica wartosci;
    Teksty numery;  // in index order 1
};

void PrintTo(const Filtrowanie& f, std::ostream* os) { *os << f.nazwa; }

class ListaDokumentowFiltr : public ListaDokumentowWidok, public ::testing::WithParamInterface<Filtrowanie> {};

// Applies the filter directly, without the dialog, and compares the documents that remain together
// with the stored choice.
TEST_P(ListaDokumentowFiltr, FiltrujeZaznaczoneWiersze) {
    const Filtrowanie& p = GetParam();
    V& w = otworzWidok();
    EXPECT_EQ(&w.AktualizujFiltr(Value(p.zaznaczone), Value(p.wartosci)), &w);
    EXPECT_EQ(trisko::Select(), w.WorkSpace);
    EXPECT_EQ(numery(), p.numery);
    // The values are kept as typed.
    EXPECT_EQ(w.Filtr, Value(p.wartosci));
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(p.zaznaczone));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// All seven documents in number order, the expected result whenever a filter excludes nothing.
const Teksty kWszystkie{"BO 1/2025", "LT 1/2025", "MT 1/2025", "OT 1/2025", "OT 2/2025", "PK 1/2025", "PT 1/2025"};

// Types 1 to 6 select BO, OT, MT, LT, PK and PT, and 0 falls back to OT. " ST/00" matches all
// seven, so the leading blank does not count. In TypISymbol the number "ST/9" is unticked and
// ignored, leaving type PK and symbol "801", which starts with "80". The last row would list
// everything if its quotation mark ended the text; it matches nothing.
INSTANTIATE_TEST_SUITE_P(
    ListaDokumentow, ListaDokumentowFiltr,
    ::testing::Values(
        Filtrowanie{"NicNiezaznaczone", {false, false, false}, {4, "X", "Y"}, kWszystkie},
        Filtrowanie{"TypBO", {true, false, false}, {1, "", ""}, {"BO 1/2025"}},
        Filtrowanie{"TypOT", {true, false, false}, {2, "", ""}, {"OT 1/2025", "OT 2/2025"}},
        Filtrowanie{"TypMT", {true, false, false}, {3, "", ""}, {"MT 1/2025"}},
        Filtrowanie{"TypLT", {true, false, false}, {4, "", ""}, {"LT 1/2025"}},
        Filtrowanie{"TypPK", {true, false, false}, {5, "", ""}, {"PK 1/2025"}},
        Filtrowanie{"TypPT", {true, false, false}, {6, "", ""}, {"PT 1/2025"}},
        Filtrowanie{"TypSpozaListy", {true, false, false}, {0, "", ""}, {"OT 1/2025", "OT 2/2025"}},
        Filtrowanie{"PoczatekNumeru", {false, true, false}, {1, " ST/00", ""}, kWszystkie},
        Filtrowanie{"PoczatekNumeru3", {false, true, false}, {1, "ST/003", ""}, {"MT 1/2025", "OT 2/2025"}},
        Filtrowanie{"PustyNumer", {false, true, false}, {1, "", ""}, kWszystkie},
        Filtrowanie{"TypISymbol", {true, false, true}, {5, "ST/9", "80"}, {"PK 1/2025"}},
        // A typed quote stays inside the literal and matches itself.
        Filtrowanie{"CudzyslowWSymbolu", {false, false, true}, {1, "", "8\""}, {"LT 1/2025"}},
        Filtrowanie{"CudzyslowNieKonczyTekstu", {false, false, true}, {1, "", "\")).OR.(.T."}, {}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Takes the dialog through a confirmed choice and then a cancelled one, checking that it reopens
// on what was stored.
TEST_F(ListaDokumentowWidok, OknoFiltruPamietaWyborIOKFiltruje) {
    V& w = otworzWidok();
    // The window is made active first, because the key press goes to the widget that has focus.
    QApplication::setActiveWindow(testy::widzet(w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_TRUE(w.oknoFiltru());
    velmor::OknoModalne& o = *w.oknoFiltru();
    EXPECT_EQ(o.title, "Wybierz filtr");
    EXPECT_EQ(o.drawingAreaCurrentSize(), velmor::Rozmiar(340, 145));
    // Controls are collected in child order. The value fields come in pairs of tick box and value,
    // so 0 and 1 are the type and 2 and 3 the number; among the buttons 0 is "OK" and 1 is
    // "Anuluj".
    std::vector<velmor::KontrolkaWartosci*> pola;
    std::vector<velmor::Przycisk*> przyciski;
    for (velmor::Kontrolka* k : o.drawingArea().childList()) {
        if (auto* p = dynamic_cast<velmor::KontrolkaWartosci*>(k)) pola.push_back(p);
        if (auto* p = dynamic_cast<velmor::Przycisk*>(k)) przyciski.push_back(p);
    }
    ASSERT_EQ(pola.size(), 6u);
    ASSERT_EQ(przyciski.size(), 2u);
    EXPECT_EQ(pola[1]->PobierzDana(), Value(1));
    pola[0]->UstawDana(true);
    pola[1]->UstawDana(6);
    kliknij(*przyciski[0]);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(numery(), Teksty{"PT 1/2025"});
    // The description for the printout mentions the ticked type and leaves out the two unticked
    // rows.
    EXPECT_EQ(w.filtrWydruku(), "Typ dokumentu: PT");

    // Reopened on the stored choice; "Anuluj" changes nothing.
    w.UstawFiltr();
    ASSERT_TRUE(w.oknoFiltru());
    // The old pointers belong to the dialog that has been closed, so the vectors are emptied
    // before the new dialog's controls are collected.
    pola.clear();
    przyciski.clear();
    for (velmor::Kontrolka* k : w.oknoFiltru()->drawingArea().childList()) {
        if (auto* p = dynamic_cast<velmor::KontrolkaWartosci*>(k)) pola.push_back(p);
        if (auto* p = dynamic_cast<velmor::Przycisk*>(k)) przyciski.push_back(p);
    }
    ASSERT_EQ(pola.size(), 6u);
    EXPECT_EQ(pola[0]->PobierzDana(), Value(true));
    EXPECT_EQ(pola[1]->PobierzDana(), Value(6));
    // Unticks the type in the dialog; after "Anuluj" the stored flag must still be true and the
    // list still filtered.
    pola[0]->UstawDana(false);
    kliknij(*przyciski[1]);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(numery(), Teksty{"PT 1/2025"});
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(runtime::Tablica{true, false, false}));
}

// From the keyboard: a number typed into the dialog's field, then Enter until it closes: Enter walks the
// remaining fields and, after the last one, presses "OK".
TEST_F(ListaDokumentowWidok, EnterPrzechodziPolaFiltruIPoOstatnimNaciskaOK) {
    V& w = otworzWidok();
    QApplication::setActiveWindow(testy::widzet(w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_TRUE(w.oknoFiltru());
    std::vector<velmor::KontrolkaWartosci*> pola;
    for (velmor::Kontrolka* k : w.oknoFiltru()->drawingArea().childList())
        if (auto* p = dynamic_cast<velmor::KontrolkaWartosci*>(k)) pola.push_back(p);
    ASSERT_EQ(pola.size(), 6u);
    // The dialog has to be the active window, or the Enter keys below would go to a widget outside
    // it.
    QApplication::setActiveWindow(testy::widzet(*w.oknoFiltru()));
    // Ticks the number row, without which the typed number would not filter anything.
    kliknij(*pola[2]);
    testy::wpisz(*pola[3], "ST/003");
    // The limit of ten presses keeps the test from looping forever if Enter fails to close the
    // dialog. Events are processed after each press so that the condition sees the closing.
    for (int i = 0; i < 10 && w.oknoFiltru(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testy::przetworzZdarzenia();
    }
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(numery(), (Teksty{"MT 1/2025", "OT 2/2025"}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
