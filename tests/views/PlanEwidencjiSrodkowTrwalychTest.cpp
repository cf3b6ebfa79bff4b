// The register "Kartoteka środków trwałych" opened the way the host opens it: its list and computed
// cells, the row colours, the bar and its menus, and the operations behind them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/EdycjaSrodkaTrwalego.h"
#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/ModernizacjaSrodkaTrwalego.h"
#include "documents/PodgladSrodkaTrwalego.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleOpisu.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/support/trisko/BlokadaInnegoProcesu.h"
#include "tests/support/trisko/InnyUzytkownikSekcji.h"
#include "suite/velmor/OknoPostepu.h"
#include "tests/support/SlowaPdf.h"
#include "tests/support/velmor/PostepWTrakcie.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoKartoteki.h"
#include "views/PlanEwidencjiSrodkowTrwalych.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using K = PlanEwidencjiSrodkowTrwalych;
using Teksty = std::vector<std::string>;

// Record 1 carried from 2024, record 2 entered this year with its "OT", record 3 liquidated, record 4
// entered this year with an "MT" as its first document.
class KartotekaSrodowisko : public testy::SrodowiskoKartoteki {
protected:
    // The base fixture is set up first because the helpers below write into its tables. The method
    // names go into runtime::pub() before a view exists. The AMORTYZ codes are not plain positions
    // in that list: record 1 holds 1 and shows the second name, "Liniowa", while record 2 holds 4
    // and shows the fourth, "Jednorazowa".
    void SetUp() override {
        SrodowiskoKartoteki::SetUp();
        runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa"};
        runtime::Tablica aMiesiace;
        // The names stand in the locative because the refusals read "w miesiącu listopadzie 2025".
        // Their order gives the month: number 11 picks the eleventh entry.
        for (const char* m : {"styczniu", "lutym", "marcu", "kwietniu", "maju", "czerwcu", "lipcu", "sierpniu",
                              "wrześniu", "październiku", "listopadzie", "grudniu"})
            aMiesiace.push_back(Value(m));
        runtime::pub().MiesiacE = aMiesiace;
        // The order of these four calls fixes the record numbers 1 to 4 that the tests pass to
        // naRekordzie and pole. Tests that need more assets append them, so the next one is record
        // 5; an asset put in between would move the expectations to other rows.
        srodek("ST/001", {{"DATA_DOK", Data::z(1, 1, 2024)}, {"AMORTYZ", 1}, {"MIES_OA", 100.0}});
        srodek("ST/002", {{"DATA_DOK", Data::z(3, 3, 2025)}, {"AMORTYZ", 4}, {"UMORZENIE", 12000.0}, {"MIES_OA", 50.0}});
        srodek("ST/003", {{"DATA_DOK", Data::z(3, 3, 2025)}, {"AMORTYZ", 0}, {"MIES_OA", 75.0}, {"DATA_LIK", Data::z(30, 4, 2025)}});
        srodek("ST/004", {{"DATA_DOK", Data::z(3, 4, 2025)}, {"UWAGI", "Stare notatki"}});
        // For ST/002 the "OT" has to come before the "MT", since the editing test expects the
        // purchase window for it, while ST/004, with an "MT" alone, is refused. ST/005 has a
        // document but no asset yet; the deletion test adds the asset and also checks that this
        // document survives the removal of ST/002.
        dokument("OT", "ST/002");
        dokument("MT", "ST/002");
        dokument("MT", "ST/004");
        dokument("OT", "ST/005");
    }
    // Appends an asset made of the defaults followed by the caller's fields. A field given again
    // stands twice in the list with the caller's value later, and the tests count on the later
    // one: ST/002 has UMORZENIE 1000 from the defaults, then 12000, and is meant to be written off
    // in full.
    void srodek(const char* cNr, testy::PolaRekordu inne) {
        testy::PolaRekordu p = {{"NR_INWEN", cNr},        {"NAZWA", std::string("Środek ") + cNr},
                                {"WART_POCZ", 12000.0},   {"WART_INWEN", 12000.0},
                                {"UMORZENIE", 1000.0},    {"ST_AMORT", 20.0},
                                {"DATA_PRZ", Data::z(10, 1, 2024)}};
        p.insert(p.end(), inne.begin(), inne.end());
        dopiszDo("SRODKI", p);
    }
    void dokument(const char* cTyp, const char* cNr) {
        dopiszDo("DOKUMENT", {{"DOKUMENT", cTyp}, {"NR_INWEN", cNr}, {"DATA_DOK", Data::z(3, 3, 2025)}});
    }
    // "Drukuj" of the register, earlier printouts removed first: the text of the one PDF it writes.
    std::string drukujRejestr(K& w) {
        for (const auto& p : wydruki()) std::filesystem::remove(p);
        // Leaves the list's work area before the click, so the printout has to select the
        // register's area for itself instead of relying on what the test selected last.
        trisko::Select(0);
        // Position 3 is "Drukuj" in the order of captions that BudowaListyIPaska checks. A button
        // inserted before it would send this click elsewhere.
        QTest::mouseClick(testy::fokus(*w.Ramka->przyciski()[3]), Qt::LeftButton);
        const auto pliki = wydruki();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns a string. The next line therefore guards the empty list
        // itself.
        EXPECT_EQ(pliki.size(), 1u);
        return pliki.empty() ? std::string() : tekstPdf(pliki[0]);
    }
    // The view on record n of its list.
    K& naRekordzie(int n) {
        // Uses the view already open and opens one only when there is none, so settings a test
        // changes must be set before its first call. The argument is a record number of the table,
        // not a position in the filtered list.
        K& w = widok ? *widok : otworz();
        trisko::Select(w.WorkSpace);
        trisko::dbGoto(n);
        return w;
    }
    // The text of column k of the current record, counted from 1: komorka(15) reads kolumny()[14].
    // The block is evaluated on the selected area, hence the Select first. Only trailing blanks
    // are cut, so a right-aligned number keeps its leading ones.
    std::string komorka(size_t k) {
        trisko::Select(widok->WorkSpace);
        return runtime::RTrim(velmor::tekstKomorki(widok->Przegladarka->kolumny()[k - 1].bKomorka()));
    }
    // Reads one field of a table through an area of its own, so that the view's area and its
    // current record are left alone. ZamknijZbior takes no area number, which is why the area
    // opened here is selected again just before it, and the guard then brings back the caller's
    // area.
    std::vector<std::string> kolumnaTabeli(const char* cTabela, const char* cPole) {
        trisko::ZachowajObszar z;
        const int n = trisko::OtworzZbior(cTabela);
        auto w = kolumna(cPole);
        for (auto& t : w) t = runtime::RTrim(t);
        trisko::Select(n);
        trisko::ZamknijZbior(true);
        return w;
    }
    // Reads a field straight from the list's own area and leaves that area on nRekord. The next
    // operation of the view starts from this record, so a test that checks one row and acts on
    // another has to call naRekordzie in between.
    Value pole(int nRekord, const char* cPole) {
        trisko::Select(widok->WorkSpace);
        trisko::dbGoto(nRekord);
        return trisko::FieldGet(cPole);
    }
    // The default number, ST/009, belongs to no asset of the fixture. The month rules are thus
    // tested on the last month computed in the table as a whole, whichever asset the row belongs
    // to.
    void odpisMiesiaca(int nMiesiac, const char* cNr = "ST/009") {
        dopiszDo("AMORTYZ", {{"NR_INWEN", cNr}, {"MSC_AMO", nMiesiac}});
    }
    std::vector<std::string> podpisy() const {
        std::vector<std::string> w;
        for (const auto* p : widok->Ramka->przyciski()) w.push_back(tekstPrzycisku(*p));
        return w;
    }
    // Gives an empty text for a control whose widget is not a Qt button, so callers can compare
    // captions without checking the kind of widget first.
    static std::string tekstPrzycisku(const velmor::Kontrolka& k) {
        auto* b = qobject_cast<QAbstractButton*>(testy::widzet(k));
        return b ? b->text().toStdString() : std::string();
    }
    // The titles of the open document and card windows.
    Teksty oknaDokumentow() const {
        Teksty w;
        for (auto* o : okna<velmor::OknoEdycji>()) w.push_back(o->title);
        return w;
    }
};

// Pins the positions the other tests rely on: 21 columns, the order of the ten buttons, and the
// starting filter. Changing any of them means going through the numeric indexes used further down,
// such as button 3 for "Drukuj" and cell 18 for the inventory value.
TEST_F(KartotekaSrodowisko, BudowaListyIPaska) {
    K& w = otworz();
    EXPECT_EQ(testy::widzet(w)->windowTitle().toStdString(), "Kartoteka środków trwałych");
    const auto& k = w.Przegladarka->kolumny();
    ASSERT_EQ(k.size(), 21u);
    EXPECT_EQ(w.Przegladarka->Wiersze, 3);
    EXPECT_EQ(k[0].cNaglowek, "Lp");
    EXPECT_EQ(k[5].cNaglowek, "Nie\ramortyzowany\rw tej chwili");
    EXPECT_TRUE(k[5].lZnacznik);
    EXPECT_EQ(k[6].cNaglowek, "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej");
    EXPECT_EQ(k[20].cNaglowek, "Data likwidacji\rlub zbycia");
    // The sort order behind each of the first eight columns; nullopt marks a column that has none.
    // The fifth column takes order 1 here and order 3 once NumerycznyNISt is set, which the end of
    // the test checks on a second view opened after the change.
    const std::optional<int> porzadki[] = {std::nullopt, 5, 6, std::nullopt, 1, std::nullopt, 4, 2};
    for (size_t i = 0; i < std::size(porzadki); ++i) EXPECT_EQ(k[i].nPorzadek, porzadki[i]) << i;
    for (size_t i = 8; i < 21; ++i) EXPECT_FALSE(k[i].nPorzadek) << i;
    EXPECT_EQ(podpisy(), (Teksty{"Nowy", "Podgląd", "Zmień", "Drukuj", "Filtry", "Notatki", "Nie amort.", "Księguj", "Usuń",
                                 "Likwiduj"}));
    // The list opens on its last row, the panel filled from it.
    trisko::Select(w.WorkSpace);
    EXPECT_EQ(trisko::RecNo(), 4);
    EXPECT_EQ(runtime::RTrim(velmor::tekstKomorki(w.poleZbiornika(1).PobierzDana())), "ST/004");
    // An unused filter still has a value in each of its eight slots, and their types matter: the
    // second is a number, the third a logical value, the rest are texts. KartotekaFiltr::wartosci
    // builds on the same defaults.
    EXPECT_EQ(w.Filtr, Value(runtime::Tablica{"", 0, false, "", "", "", "", ""}));
    EXPECT_TRUE(komunikaty.wszystkie().empty());

    runtime::pub().oFirma.NumerycznyNISt = true;
    K& v = otworz();
    EXPECT_EQ(v.Przegladarka->kolumny()[4].nPorzadek, std::optional<int>(3));
}

TEST_F(KartotekaSrodowisko, KomorkiLiczoneIKolorWiersza) {
    K& w = otworz();
    // The block answers with a pair, the first half empty and the second the red. For a row
    // without a colour it answers with an empty Value instead of a pair.
    const Value czerwony(runtime::Tablica{Value(), Value(velmor::GraMakeRGBColor({217, 83, 79}))});
    struct Wiersz {
        int rekord;
        const char* rodzaj;
        double odpis;
        bool kolor;
    };
    // Record 2 has 50 in MIES_OA yet is expected to show 0,00: its method code is 4 and its
    // UMORZENIE of 12000 equals its WART_INWEN. Record 3 still shows its 75,00 although it is
    // liquidated, and it is the one row here that is coloured.
    for (const Wiersz& r : {Wiersz{1, "Liniowa", 100.0, false}, Wiersz{2, "Jednorazowa", 0.0, false},
                            Wiersz{3, "Brak", 75.0, true}}) {
        SCOPED_TRACE(r.rekord);
        naRekordzie(r.rekord);
        EXPECT_EQ(komorka(1), runtime::Str(r.rekord, 8));
        EXPECT_EQ(komorka(15), r.rodzaj);
        EXPECT_EQ(komorka(18), trisko::FormatKwoty(r.odpis));
        trisko::Select(w.WorkSpace);
        EXPECT_EQ(w.Przegladarka->ColorBlock(), r.kolor ? czerwony : Value());
    }
    // A running number of 0, a record beyond the numbering, and the row past the last.
    naRekordzie(2);
    // Numeracja is indexed by record number, so entry 2 belongs to record 2. A 0 there gives an
    // empty cell, as for a row the filter hides. Cutting the vector to two entries leaves indexes
    // 0 and 1, which puts record 2 beyond the numbering, and the cell shows "..." instead of
    // reading past the end.
    w.Numeracja[2] = 0;
    EXPECT_EQ(komorka(1), "");
    w.Numeracja.resize(2);
    EXPECT_EQ(komorka(1), "...");
    trisko::Select(w.WorkSpace);
    trisko::dbGoBottom();
    // One skip after the last record puts the area past the end, where there is no asset to
    // compute from; both computed cells have to stay blank there.
    trisko::dbSkip();
    EXPECT_EQ(komorka(1), "");
    EXPECT_EQ(komorka(15), "");

    runtime::pub().Opcje.tabelaBezKoloru = true;
    K& v = otworz();
    // The block itself is missing here, unlike above, where it exists and answers with an empty
    // Value for an uncoloured row.
    EXPECT_FALSE(v.Przegladarka->ColorBlock);
}

// Checks the three function keys through the menus they raise. Each menu is closed with Escape, so
// nothing is chosen, and the check after the loop confirms that no document window was opened on
// the way.
TEST_F(KartotekaSrodowisko, KlawiszeOtwierajaMenuZPozycjami) {
    K& w = otworz();
    struct Menu {
        Qt::Key klawisz;
        QStringList pozycje;
    };
    const Menu menu[] = {
        {Qt::Key_F2, {"Bilans otwarcia (wprowadź dokument &BO)", "Zakup środka trwałego (wprowadź dokument &OT)"}},
        {Qt::Key_F4,
         {"Modernizacja środka trwałego (wprowadź dokument &MT)", "Korekta wartości środka trwałego (wprowadź dokument &PK)",
          "Zmiana miejsca użytkowania (wprowadź dokument P&T)", "&Edycja środka trwałego"}},
        {Qt::Key_F8, {"&Likwidacja środka trwałego (wprowadź dokument LT)", "&Usunięcie środka trwałego"}}};
    for (const Menu& m : menu) {
        QStringList pozycje;
        // The watcher is made before the key press because it waits for a QMenu to be shown and
        // acts on it then. It reads the items and sends Escape from inside that moment; wykonane()
        // tells afterwards whether a menu came up at all.
        testy::GdyPokazane zamknij(testy::GdyPokazane::klasa("QMenu"), [&](QWidget& q) {
            for (const QAction* a : q.actions()) pozycje << a->text();
            QTest::keyClick(&q, Qt::Key_Escape);
        });
        // focusWidget() is null while no widget of the application has the focus, so the view's
        // window is made active first. The key then goes to whatever holds the focus, as it would
        // for a user.
        QApplication::setActiveWindow(testy::widzet(w));
        QTest::keyClick(QApplication::focusWidget(), m.klawisz);
        testy::przetworzZdarzenia();
        EXPECT_TRUE(zamknij.wykonane()) << m.klawisz;
        EXPECT_EQ(pozycje, m.pozycje);
    }
    EXPECT_TRUE(oknaDokumentow().empty());
    // The accelerator letter picks the item: "OT" opens the purchase window for a new asset.
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& q) { QTest::keyClick(&q, Qt::Key_O); });
    w.NowyMenu(*w.Ramka->przyciski()[0]);
    testy::przetworzZdarzenia();
    EXPECT_EQ(oknaDokumentow(), Teksty{"OT - zakup środka trwałego"});
}

// One case of the month rule. The window opens when the accounting month is later than the last
// month computed: 11 and 12 open it, 11 and 11 or 3 and 1 do not. A "%" in komunikat stands for
// the document type and is filled in by the test.
struct RegulaOkresu {
    const char* nazwa;
    int ostatni;   // last month computed, 0: none
    int biezacy;   // accounting month
    const char* komunikat;  // empty: the window opens
};

class KartotekaOkres : public KartotekaSrodowisko, public ::testing::WithParamInterface<RegulaOkresu> {};

// Runs the rule for a "BO", which brings in a new asset, and for a "PT", which concerns the
// current one, because both must obey it alike.
TEST_P(KartotekaOkres, RegulyMiesiecyNowegoDokumentu) {
    const auto& p = GetParam();
    // With 0 no row is written, so the case tests an empty write-off table and not a row for month
    // 0.
    if (p.ostatni > 0) odpisMiesiaca(p.ostatni);
    runtime::pub().MiesiacKsiegowy = p.biezacy;
    K& w = naRekordzie(1);
    for (const char* cDok : {"BO", "PT"}) {
        SCOPED_TRACE(cDok);
        komunikaty.wyczysc();
        EXPECT_EQ(&w.Nowy(cDok), &w);
        testy::przetworzZdarzenia();
        // Puts the type in place of "%": the December text becomes "Nie można wprowadzić dokumentu
        // BO, ..." in the first round and "... PT, ..." in the second. A text without "%" passes
        // through unchanged.
        const std::string cOczekiwany = runtime::StrTran(p.komunikat, "%", cDok);
        if (cOczekiwany.empty()) {
            EXPECT_TRUE(komunikaty.wszystkie().empty());
            EXPECT_EQ(oknaDokumentow().size(), 1u);
        } else {
            EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{cOczekiwany});
            EXPECT_TRUE(oknaDokumentow().empty());
        }
        // Closes what this round opened without asking, so that the window count and the recorded
        // messages of the next document type start from nothing.
        for (auto* o : okna<velmor::OknoEdycji>()) o->zamknijBezPytan();
        testy::przetworzZdarzenia();
    }
}

// The refusal names two months: the last one computed, in the locative, and the first one allowed.
// After month 3 it says "marcu" and then "Kwiecień". Month 12 has no following month in the year,
// so that case has its own text and is refused whatever accounting month is chosen.
INSTANTIATE_TEST_SUITE_P(
    KartotekaMiesiace, KartotekaOkres,
    ::testing::Values(
        RegulaOkresu{"NicNieNaliczono", 0, 1, ""}, RegulaOkresu{"PoOstatnim", 11, 12, ""},
        RegulaOkresu{"TenSamMiesiac", 11, 11,
                     "Ostatnia amortyzacja środków trwałych była w miesiącu listopadzie 2025. Dokument może zostać "
                     "utworzony dopiero w następnym miesiącu.\rWybierz miesiąc księgowy Grudzień 2025 lub późniejszy."},
        RegulaOkresu{"PrzedOstatnim", 3, 1,
                     "Ostatnia amortyzacja środków trwałych była w miesiącu marcu 2025. Dokument może zostać "
                     "utworzony dopiero w następnym miesiącu.\rWybierz miesiąc księgowy Kwiecień 2025 lub późniejszy."},
        RegulaOkresu{"NastepnyPoOstatnim", 3, 4, ""},
        RegulaOkresu{"Grudzien", 12, 12, "Nie można wprowadzić dokumentu %, gdyż wykonano amortyzację za grudzień"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A liquidated asset refuses "MT", "LT" and "PT" in silence, with neither a window nor a message.
// A "PK" is still possible, but only after the user confirms it.
TEST_F(KartotekaSrodowisko, DokumentyZlikwidowanegoIKorekta) {
    K& w = naRekordzie(3);
    for (const char* cDok : {"MT", "LT", "PT"}) w.Nowy(cDok);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(oknaDokumentow().empty());
    EXPECT_TRUE(komunikaty.wszystkie().empty());

    // The answers are used up in order: the first "PK" is declined and opens nothing, the second
    // is accepted and opens the correction. Both calls must ask, which the count of two questions
    // shows.
    komunikaty.odpowiedz(false).odpowiedz(true);
    w.Nowy("PK");
    EXPECT_TRUE(oknaDokumentow().empty());
    w.Nowy("PK");
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), (Teksty{K::pytanieKorekty(), K::pytanieKorekty()}));
    EXPECT_NE(K::pytanieKorekty().find("\r ~SKREŚLONY~ \r\rCzy chcesz"), std::string::npos);
    EXPECT_EQ(oknaDokumentow(), Teksty{"PK - korekta wartości"});

    // The control case: the same "MT" on an asset in use opens its window, so the silence above
    // comes from the liquidation and not from the call.
    naRekordzie(1);
    w.Nowy("MT");
    testy::przetworzZdarzenia();
    EXPECT_EQ(okna<ModernizacjaSrodkaTrwalego>().size(), 1u);
}

// Three ways out of one command. An asset dated in 2024 opens its card, one of this year whose
// first document is "OT" opens that purchase for editing, and one of this year that begins with an
// "MT" is refused with TekstEdycji.
TEST_F(KartotekaSrodowisko, EdycjaWybieraOknoWedlugRokuIDokumentu) {
    struct Przypadek {
        int rekord;
        const char* okno;  // the class expected, or empty for the refusal
    };
    for (const Przypadek& p : {Przypadek{1, "karta"}, Przypadek{2, "zakup"}, Przypadek{4, ""}}) {
        SCOPED_TRACE(p.rekord);
        komunikaty.wyczysc();
        K& w = naRekordzie(p.rekord);
        w.Edytuj();
        testy::przetworzZdarzenia();
        const std::string r = p.okno;
        EXPECT_EQ(okna<EdycjaSrodkaTrwalego>().size(), r == "karta" ? 1u : 0u);
        EXPECT_EQ(okna<ZakupSrodkaTrwalego>().size(), r == "zakup" ? 1u : 0u);
        if (r.empty())
            EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{K::TekstEdycji});
        else
            EXPECT_EQ(oknaDokumentow(), Teksty{"Edycja środka trwałego"});
        for (auto* o : okna<velmor::OknoEdycji>()) o->zamknijBezPytan();
        testy::przetworzZdarzenia();
        // Choosing the window must not move the list: the current record has to be the one the
        // user stood on, in the accepted cases and in the refused one.
        trisko::Select(w.WorkSpace);
        EXPECT_EQ(trisko::RecNo(), p.rekord);
    }
    // A write-off of this year sends an asset of this year to the card.
    odpisMiesiaca(1, "ST/002");
    naRekordzie(2).Edytuj();
    testy::przetworzZdarzenia();
    EXPECT_EQ(okna<EdycjaSrodkaTrwalego>().size(), 1u);
    naRekordzie(2).Podglad();
    testy::przetworzZdarzenia();
    EXPECT_EQ(okna<PodgladSrodkaTrwalego>().size(), 1u);
}

// The return value of Usun does not say whether the asset was removed. It is true for the refusal
// by TekstUsuniecia, for a declined question and for a real removal, and false when write-offs are
// found. The tests therefore look at the tables and the messages as well.
TEST_F(KartotekaSrodowisko, UsuniecieZDokumentamiIOdmowy) {
    // DATA_OAM is what sets this asset apart: with that date filled in, the refusal comes at once
    // and no question is asked.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/005"}, {"DATA_OAM", Data::z(31, 1, 2025)}});
    K& w = naRekordzie(5);
    EXPECT_TRUE(w.Usun());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{K::TekstUsuniecia});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());

    komunikaty.wyczysc();
    komunikaty.odpowiedz(false);
    naRekordzie(2);
    EXPECT_TRUE(w.Usun());
    EXPECT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN").size(), 5u);

    odpisMiesiaca(1, "ST/004");
    komunikaty.wyczysc();
    komunikaty.odpowiedz(true);
    // The area is set to 0 before and after naRekordzie, so Usun starts with the list's area not
    // selected. It has to find the asset of record 4 by itself and leave area 0 selected when it
    // returns.
    trisko::Select(0);
    naRekordzie(4);
    trisko::Select(0);
    EXPECT_FALSE(w.Usun());
    EXPECT_EQ(trisko::Select(), 0);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{K::TekstNaliczonejAmortyzacji});
    EXPECT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN").size(), 5u);

    // wyczysc() comes before the new answer, so the question counted below is the one of this
    // removal alone.
    komunikaty.wyczysc();
    komunikaty.odpowiedz(true);
    naRekordzie(2);
    EXPECT_TRUE(w.Usun());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{K::PytanieUsuniecia});
    EXPECT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN"), (Teksty{"ST/001", "ST/003", "ST/004", "ST/005"}));
    // Both documents of ST/002, the "OT" and the "MT", are gone with the asset. Those of the other
    // numbers stay, so the removal goes by the inventory number.
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "NR_INWEN"), (Teksty{"ST/004", "ST/005"}));
}

TEST_F(KartotekaSrodowisko, PrzelaczenieAmortyzacji) {
    K& w = naRekordzie(1);
    // No, yes, yes: the flag stays off, goes on, then goes off again. The question follows the
    // present state of the flag, so the first two calls ask about switching depreciation off and
    // the third about switching it back on.
    komunikaty.odpowiedz(false).odpowiedz(true).odpowiedz(true);
    w.zmianaAmortyzacji();
    EXPECT_FALSE(pole(1, "BRAK_AMO").logiczny());
    w.zmianaAmortyzacji();
    EXPECT_TRUE(pole(1, "BRAK_AMO").logiczny());
    w.zmianaAmortyzacji();
    EXPECT_FALSE(pole(1, "BRAK_AMO").logiczny());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              (Teksty{K::PytanieWylaczenia, K::PytanieWylaczenia, K::PytanieWlaczenia}));
}

TEST_F(KartotekaSrodowisko, NotatkiPokazujaIZapisuja) {
    K& w = naRekordzie(4);
    w.notatkis();
    ASSERT_TRUE(w.oknoNotatek());
    EXPECT_EQ(w.oknoNotatek()->title, "Notatki");
    EXPECT_EQ(w.cTabelaNaglowkaDokumentu, Value("SRODKI"));
    ASSERT_TRUE(w.Notatki);
    EXPECT_EQ(runtime::RTrim(w.Notatki->getData()), "Stare notatki");
    // Looks the button up afresh on each call, because "Anuluj" closes the window and the second
    // notatkis() makes a new one with new controls. An unknown caption throws, which fails the
    // test with the caption as its message and avoids a null reference.
    auto przycisk = [&](const char* cPodpis) -> velmor::Przycisk& {
        for (auto* k : w.oknoNotatek()->drawingArea().childList())
            if (auto* p = dynamic_cast<velmor::Przycisk*>(k); p && tekstPrzycisku(*p) == cPodpis) return *p;
        throw std::runtime_error(cPodpis);
    };
    // The text is changed before "Anuluj" so that the old notes in UWAGI prove the change was
    // dropped; without it a cancel that saved would look the same.
    w.Notatki->setData(Value("Odrzucone"));
    QTest::mouseClick(testy::fokus(przycisk("Anuluj")), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoNotatek());
    EXPECT_EQ(runtime::RTrim(pole(4, "UWAGI").tekst()), "Stare notatki");

    w.notatkis();
    w.Notatki->setData(Value("Nowe notatki"));
    QTest::mouseClick(testy::fokus(przycisk("OK")), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoNotatek());
    EXPECT_EQ(runtime::RTrim(pole(4, "UWAGI").tekst()), "Nowe notatki");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace

namespace {

// Filter rows 1 to 8 as AktualizujFiltr takes them.
struct PrzypadekFiltru {
    const char* nazwa;
    // Rows count from 1. By the cases below, 1 is the beginning of GR_RODZ, 2 the method code, 3
    // whether the asset is liquidated, 4 the name, 5 TYP, 6 NR_FABR, 7 the inventory number and 8
    // MIEJSCE. The ticks and values are built from this one list, so a row is given here only when
    // it is ticked.
    std::vector<std::pair<size_t, Value>> wiersze;  // the ticked rows and their values
    Teksty widoczne;
    char separatorDaty = '.';  // the setting's date separator
};

class KartotekaFiltr : public KartotekaSrodowisko, public ::testing::WithParamInterface<PrzypadekFiltru> {
protected:
    // Adds records 5 and 6 after the four of the base fixture. The two share the word "Wózek" in
    // the name but differ in place, so one condition finds both and two together find one; the
    // quotes in the first name exercise the building of the filter text.
    void SetUp() override {
        KartotekaSrodowisko::SetUp();
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/005"}, {"NAZWA", "Wózek \"Mały\""}, {"GR_RODZ", "012"}, {"AMORTYZ", 1},
                            {"TYP", "W-2"}, {"MIEJSCE", "Magazyn"}, {"NR_FABR", "F100"}});
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/006"}, {"NAZWA", "Wózek duży"}, {"GR_RODZ", "491"}, {"MIEJSCE", "Hala"}});
    }
    // Fills the rows given over the defaults of an unused filter. Rows count from 1 and the C++
    // array from 0, hence i - 1: row 4, the name, goes to v[3].
    static Value wartosci(const std::vector<std::pair<size_t, Value>>& w) {
        runtime::Tablica v{"", 0, false, "", "", "", "", ""};
        for (const auto& [i, x] : w) v[i - 1] = x;
        return Value(v);
    }
    static Value zaznaczenia(const std::vector<std::pair<size_t, Value>>& w) {
        runtime::Tablica z(8, Value(false));
        for (const auto& p : w) z[p.first - 1] = Value(true);
        return Value(z);
    }
    // The inventory numbers the list shows, in its order and filter.
    Teksty widoczne() {
        trisko::ZachowajObszar z;
        trisko::Select(widok->WorkSpace);
        // Walking the list moves its current record, so the number is kept and restored. The area
        // guard alone looks after which area is selected, and w.Filtr or the message checks that
        // follow see the view as it was.
        const int n = trisko::RecNo();
        Teksty w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) w.push_back(runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()));
        trisko::dbGoto(n);
        return w;
    }
};

TEST_P(KartotekaFiltr, ZaznaczoneWierszeOgraniczajaListe) {
    const auto& p = GetParam();
    runtime::pub().Opcje.separatorDaty = p.separatorDaty;
    K& w = otworz();
    w.AktualizujFiltr(zaznaczenia(p.wiersze), wartosci(p.wiersze));
    EXPECT_EQ(widoczne(), p.widoczne) << w.ustawionyFiltr();
    // " 0 " is compared here with its blanks although the filter matched "012" by the bare 0: the
    // trimming belongs to the expression and must not reach the text shown again to the user.
    EXPECT_EQ(w.Filtr, wartosci(p.wiersze));  // the texts as typed
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// An empty text in a ticked row restricts nothing. The name and inventory number match anywhere in
// the field, as "/005" finds ST/005. Ticked rows are joined by "and": "Wózek" fits records 5 and
// 6, and "Hala" leaves ST/006. The text with quotes and .T. has to be compared as plain text;
// taken as part of the expression it could let rows through, so the expected list is empty.
INSTANTIATE_TEST_SUITE_P(
    KartotekaWiersze, KartotekaFiltr,
    ::testing::Values(
        PrzypadekFiltru{"BezZaznaczen", {}, {"ST/001", "ST/002", "ST/003", "ST/004", "ST/005", "ST/006"}},
        PrzypadekFiltru{"SymbolOdZera", {{1, Value(" 0 ")}}, {"ST/005"}},
        PrzypadekFiltru{"PustySymbol", {{1, Value("")}}, {"ST/001", "ST/002", "ST/003", "ST/004", "ST/005", "ST/006"}},
        PrzypadekFiltru{"Liniowa", {{2, Value(1)}}, {"ST/001", "ST/005"}},
        PrzypadekFiltru{"Zlikwidowane", {{3, Value(true)}}, {"ST/003"}},
        PrzypadekFiltru{"WUzytkowaniu", {{3, Value(false)}}, {"ST/001", "ST/002", "ST/004", "ST/005", "ST/006"}},
        // The date separator is a setting: a quote or an apostrophe stands in the filter as a literal's text.
        PrzypadekFiltru{"ZlikwidowaneSeparatorCudzyslow", {{3, Value(true)}}, {"ST/003"}, '"'},
        PrzypadekFiltru{"WUzytkowaniuSeparatorCudzyslow", {{3, Value(false)}},
                        {"ST/001", "ST/002", "ST/004", "ST/005", "ST/006"}, '"'},
        PrzypadekFiltru{"ZlikwidowaneSeparatorApostrof", {{3, Value(true)}}, {"ST/003"}, '\''},
        PrzypadekFiltru{"NazwaZCudzyslowem", {{4, Value("\"Mały\"")}}, {"ST/005"}},
        PrzypadekFiltru{"CudzyslowNieOtwieraWyrazenia", {{4, Value("\")+(\".T.")}}, {}},
        PrzypadekFiltru{"WszystkieMuszaPasowac", {{4, Value("Wózek")}, {8, Value("Hala")}}, {"ST/006"}},
        PrzypadekFiltru{"TypFabrycznyNumer", {{5, Value("W-")}, {6, Value("F1")}, {7, Value("/005")}}, {"ST/005"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(KartotekaSrodowisko, DialogFiltruPokazujeIZatwierdzaWybor) {
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/005"}, {"NAZWA", "Wózek"}, {"AMORTYZ", 2}});
    K& w = otworz();
    // Opens the dialog and returns its controls. The pointers belong to this window and are of no
    // use once "OK" or "Anuluj" has closed it, which is why k is fetched again for each round.
    auto dialog = [&] {
        w.UstawFiltr();
        EXPECT_TRUE(w.oknoFiltru());
        return w.oknoFiltru()->drawingArea().childList();
    };
    auto kliknij = [&](const std::vector<velmor::Kontrolka*>& k, size_t n) {
        QTest::mouseClick(testy::fokus(*k[n]), Qt::LeftButton);
        testy::przetworzZdarzenia();
    };
    // Made top to bottom: rows 4, 5, 6, 7, 8, 1, 2, 3, tick box then value, then "OK" and "Anuluj".
    auto k = dialog();
    // Eight rows of two controls and two buttons make 18. By the order of creation, k[0] and k[1]
    // are row 4, k[6] and k[7] row 7, k[12] and k[13] row 2, k[16] is "OK" and k[17] "Anuluj".
    ASSERT_EQ(k.size(), 18u);
    EXPECT_EQ(w.oknoFiltru()->title, "Wybierz filtr");
    EXPECT_EQ(k[0]->currentPos(), velmor::Punkt(10, 260));
    EXPECT_EQ(k[13]->currentPos(), velmor::Punkt(270, 20));
    EXPECT_EQ(k[12]->helplink->temat(), std::optional<int>(516));
    EXPECT_EQ(k[16]->currentPos(), velmor::Punkt(120, 10));
    auto* oNazwa = dynamic_cast<velmor::KontrolkaWartosci*>(k[1]);
    auto* oRodzaj = dynamic_cast<velmor::KontrolkaWartosci*>(k[13]);
    ASSERT_TRUE(oNazwa && oRodzaj);
    EXPECT_EQ(oRodzaj->PobierzDana(), Value(1));  // the method code 0 shown as the first item
    dynamic_cast<velmor::KontrolkaWartosci*>(k[0])->UstawDana(Value(true));
    oNazwa->UstawDana(Value("Wóz"));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[12])->UstawDana(Value(true));
    oRodzaj->UstawDana(Value(3));
    kliknij(k, 17);  // "Anuluj"
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(w.ZaznaczonyFiltr, Value(runtime::Tablica(8, Value(false))));
    // An empty expression means that no filter was ever confirmed. After "OK" with nothing ticked
    // it is "(.T.)" instead, as the end of the test shows, so the two states can be told apart.
    EXPECT_EQ(w.ustawionyFiltr(), "");

    k = dialog();
    EXPECT_EQ(dynamic_cast<velmor::KontrolkaWartosci*>(k[0])->PobierzDana(), Value(false));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[0])->UstawDana(Value(true));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[1])->UstawDana(Value("Wóz"));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[12])->UstawDana(Value(true));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[13])->UstawDana(Value(3));
    kliknij(k, 16);  // "OK"
    EXPECT_FALSE(w.oknoFiltru());
    // The list shows items from 1 while the field holds codes from 0, so item 3 is stored as code
    // 2, the one ST/005 has. Indexes on this Value count from 1: Filtr[2] is row 2 and Filtr[4]
    // the name.
    EXPECT_EQ(w.Filtr[2], Value(2.0));
    EXPECT_EQ(runtime::RTrim(w.Filtr[4].tekst()), "Wóz");
    trisko::Select(w.WorkSpace);
    EXPECT_EQ(runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()), "ST/005");
    // ST/005 is record 5 and the only row left, so it gets running number 1, while record 1 is
    // hidden and gets 0. Once the filter is cleared below, record 1 has number 1 again.
    EXPECT_EQ(w.Numeracja[5], 1);
    EXPECT_EQ(w.Numeracja[1], 0);

    // Shown again as confirmed; "OK" with nothing ticked clears the filter.
    k = dialog();
    EXPECT_EQ(runtime::RTrim(dynamic_cast<velmor::KontrolkaWartosci*>(k[1])->PobierzDana().tekst()), "Wóz");
    EXPECT_EQ(dynamic_cast<velmor::KontrolkaWartosci*>(k[13])->PobierzDana(), Value(3));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[0])->UstawDana(Value(false));
    dynamic_cast<velmor::KontrolkaWartosci*>(k[12])->UstawDana(Value(false));
    kliknij(k, 16);
    EXPECT_EQ(w.ustawionyFiltr(), "(.T.)");
    EXPECT_EQ(w.Numeracja[1], 1);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace

namespace {

// The texts the list shows in the row of an inventory number, as the user sees them on screen; with
// kliknij the user clicks the row.
Teksty wierszListy(K& w, const std::string& cNr, bool kliknij = false) {
    testy::przetworzZdarzenia();
    auto* tabela = qobject_cast<QTableView*>(testy::fokus(*w.Przegladarka));
    EXPECT_TRUE(tabela);
    if (!tabela) return {};
    const QAbstractItemModel& m = *tabela->model();
    // Searches the rows the table's model holds at this moment. A number outside them ends in
    // ADD_FAILURE, which is why a test may have to scroll the list before it calls this.
    for (int r = 0; r < m.rowCount(); ++r) {
        Teksty t;
        for (int k = 0; k < m.columnCount(); ++k) t.push_back(runtime::RTrim(m.index(r, k).data().toString().toStdString()));
        // Cell 4 is the inventory number, and the length is tested first so that a shorter row is
        // passed over without reading beyond it. Cells count from 0 here, unlike in komorka.
        if (t.size() <= 4 || t[4] != cNr) continue;
        if (kliknij) {
            // A table view takes mouse events through its viewport, and visualRect gives
            // coordinates in that viewport. The click goes to the middle of the name cell, index
            // 6.
            QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, tabela->visualRect(m.index(r, 6)).center());
            testy::przetworzZdarzenia();
        }
        return t;
    }
    ADD_FAILURE() << cNr;
    return {};
}

// What a field of the detail panel shows.
std::string tekstPanelu(K& w, int nSlot) {
    auto* e = qobject_cast<QLineEdit*>(testy::fokus(w.poleZbiornika(nSlot)));
    EXPECT_TRUE(e) << nSlot;
    return e ? e->text().toStdString() : std::string();
}

struct KwotyKartoteki {
    bool ukryjZero;
    const char* umorzenie;  // "Dotychczasowe umorzenie" of an asset with none
};

// gtest prints the parameter of a failed case with this operator, so the report names the setting
// in words.
std::ostream& operator<<(std::ostream& os, const KwotyKartoteki& k) {
    return os << (k.ukryjZero ? "zera ukryte" : "zera pokazane");
}

class KartotekaKwoty : public KartotekaSrodowisko, public ::testing::WithParamInterface<KwotyKartoteki> {
protected:
    // The inventory value is computed, not stored: for ST/010 it is 1013374.17 - 221193.72 =
    // 792180.45. ST/011 has an UMORZENIE of exactly 0, the one amount whose look depends on
    // ukryjWartoscZero, which is set here before the test opens the view.
    void SetUp() override {
        KartotekaSrodowisko::SetUp();
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/010"},      {"NAZWA", "Koparka"},         {"WART_POCZ", 1013374.17},
                            {"WART_INWEN", 1013374.17},  {"UMORZENIE", 221193.72},     {"ST_AMORT", 2.5},
                            {"WSKAZNIK", 1.0},           {"MIES_OA", 1972.5},          {"AMORTYZ", 1},
                            {"DATA_ZAK", Data::z(2, 1, 2024)}, {"DATA_PRZ", Data::z(10, 1, 2024)}});
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/011"}, {"NAZWA", "Regał"}, {"WART_POCZ", 7150.0},
                            {"WART_INWEN", 7150.0}, {"UMORZENIE", 0.0}, {"ST_AMORT", 20.0},
                            {"WSKAZNIK", 2.0}, {"MIES_OA", 119.17}, {"AMORTYZ", 2}});
        runtime::pub().Opcje.ukryjWartoscZero = GetParam().ukryjZero;
    }
};

// Amounts as "1 013 374,17", rates with their decimals, empty dates blank: on screen and on paper alike.
TEST_P(KartotekaKwoty, ListaIWydrukPoPolsku) {
    K& w = otworz();
    const Teksty koparka = wierszListy(w, "ST/010");
    ASSERT_EQ(koparka.size(), 21u);
    EXPECT_EQ(koparka[1], "02.01.2024");
    EXPECT_EQ(koparka[13], "1 013 374,17");
    EXPECT_EQ(koparka[15], "2,50");
    EXPECT_EQ(koparka[16], "1,0");
    EXPECT_EQ(koparka[17], "1 972,50");
    EXPECT_EQ(koparka[18], "792 180,45");
    EXPECT_EQ(koparka[19], "221 193,72");
    EXPECT_EQ(koparka[20], "");
    const Teksty regal = wierszListy(w, "ST/011");
    ASSERT_EQ(regal.size(), 21u);
    EXPECT_EQ(regal[1], "");
    EXPECT_EQ(regal[13], "7 150,00");
    EXPECT_EQ(regal[15], "20,00");
    EXPECT_EQ(regal[16], "2,0");
    EXPECT_EQ(regal[17], "119,17");
    EXPECT_EQ(regal[19], GetParam().umorzenie);
    // The detail panel of the row the user clicks.
    wierszListy(w, "ST/010", true);
    // The panel must agree with the row: slots 6, 12, 8 and 9 show what cells 18, 19, 15 and 16
    // showed for the same asset above. The click has to come first, since the register opens on
    // its last record, ST/011.
    EXPECT_EQ(tekstPanelu(w, 6), "792 180,45");
    EXPECT_EQ(tekstPanelu(w, 12), "221 193,72");
    EXPECT_EQ(tekstPanelu(w, 8), "2,50");
    EXPECT_EQ(tekstPanelu(w, 9), "1,0");

    trisko::Select(0);
    QTest::mouseClick(testy::fokus(*w.Ramka->przyciski()[3]), Qt::LeftButton);
    const auto pliki = wydruki();
    ASSERT_EQ(pliki.size(), 1u);
    const std::string t = tekstPdf(pliki[0]);
    for (const char* s : {"1 013 374,17", "792 180,45", "221 193,72", "1 972,50", "2,50", "7 150,00", "119,17", "20,00"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    // These are the raw spellings that must not reach the paper: no grouping of thousands, a
    // decimal point instead of the comma, and an empty date printed as its bare separators.
    for (const char* s : {"1013374", "1972.5", "7150 ", "2.5", ". ."}) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(Kartoteka, KartotekaKwoty,
                         ::testing::Values(KwotyKartoteki{false, "0,00"}, KwotyKartoteki{true, ""}));

TEST_F(KartotekaSrodowisko, DrukujeListeZFiltrem) {
    K& w = otworz();
    // Index 2 is row 3 in both arrays, the choice of liquidated assets, with the value true. The
    // paper must hold ST/003 alone of the two numbers checked and also name the filter in words.
    runtime::Tablica z(8, Value(false)), v{"", 0, true, "", "", "", "", ""};
    z[2] = Value(true);
    w.AktualizujFiltr(Value(z), Value(v));
    trisko::Select(0);
    QTest::mouseClick(testy::fokus(*w.Ramka->przyciski()[3]), Qt::LeftButton);
    const auto pliki = wydruki();
    ASSERT_EQ(pliki.size(), 1u);
    const std::string t = tekstPdf(pliki[0]);
    EXPECT_NE(t.find("ST/003"), std::string::npos) << t;
    EXPECT_EQ(t.find("ST/001"), std::string::npos) << t;
    EXPECT_NE(t.find("Zlikwidowane lub zbyte środki trwałe: tak"), std::string::npos) << t;
    EXPECT_NE(t.find("Rok obrachunkowy " + std::to_string(runtime::pub().RokKsiegowy)), std::string::npos) << t;
    EXPECT_NE(t.find("Strona 1 z "), std::string::npos) << t;
    EXPECT_EQ(testy::mniejszeNiz(testy::slowaPdf(pliki[0], PDFTOTEXT), 7.9), std::vector<std::string>{});
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace

namespace {

TEST_F(KartotekaSrodowisko, ZablokowanyRekordNieGubiNotatek) {
    runtime::pub().host.wersjaSieciowa = true;
    // Nothing open when the other process starts, so that the two share no open file.
    trisko::PulaZbiorow::zamknijWszystkie();
    // Held by pointer so that the other process can be ended in the middle of the test. It keeps
    // record 4 locked until inny.reset() below.
    auto inny = std::make_unique<testy::BlokadaInnegoProcesu>(4);
    K& w = naRekordzie(4);
    w.notatkis();
    ASSERT_TRUE(w.Notatki);
    w.Notatki->setData(Value("Nowe notatki"));
    // The button is looked up once and clicked twice. That works because a failed save leaves the
    // same window open, which the test asserts before the second click.
    velmor::Przycisk* oOk = nullptr;
    for (auto* k : w.oknoNotatek()->drawingArea().childList())
        if (auto* p = dynamic_cast<velmor::Przycisk*>(k); p && tekstPrzycisku(*p) == "OK") oOk = p;
    ASSERT_TRUE(oOk);
    QTest::mouseClick(testy::fokus(*oOk), Qt::LeftButton);
    testy::przetworzZdarzenia();
    // After the refused save three things must hold: the message was given, the window still has
    // the typed text, and the field still has the old one. The user can then try again without
    // typing the notes anew.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{K::TekstBlokadyNotatek});
    ASSERT_TRUE(w.oknoNotatek());
    EXPECT_EQ(runtime::RTrim(w.Notatki->getData()), "Nowe notatki");
    EXPECT_EQ(runtime::RTrim(pole(4, "UWAGI").tekst()), "Stare notatki");
    // The depreciation switch writes nothing either, and says nothing more.
    komunikaty.odpowiedz(true);
    w.zmianaAmortyzacji();
    EXPECT_FALSE(pole(4, "BRAK_AMO").logiczny());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);

    // With the lock gone, the same click on the same window saves the text and closes it.
    inny.reset();
    QTest::mouseClick(testy::fokus(*oOk), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoNotatek());
    EXPECT_EQ(runtime::RTrim(pole(4, "UWAGI").tekst()), "Nowe notatki");
}

// Two users, two processes: while another user's program works in the section, opening the register
// is refused with who works there and with what, beside the system's text. Once that program has
// ended the register opens, and the section's file names this user and the register for the next one.
TEST_F(KartotekaSrodowisko, DrugiUzytkownikWieKtoPracujeWKartotece) {
    runtime::pub().host.wersjaSieciowa = true;
    // The buffer starts as zeros and gethostname gets one byte less than its size, so the name
    // ends with a zero even if it had to be cut.
    char stanowisko[256] = {};
    ::gethostname(stanowisko, sizeof stanowisko - 1);
    {
        // The inner block sets how long the other user's program lives: it ends at the closing
        // brace, before the register is opened again below.
        testy::InnyUzytkownikSekcji anna("anna", {"Dokumenty środków trwałych"});
        auto odrzucony = std::dynamic_pointer_cast<K>(runtime::rejestr().utworz("PlanEwidencjiSrodkowTrwalych"));
        testy::przetworzZdarzenia();
        // A refusal may give no object or one that was not opened; either is accepted. What has to
        // be exact is the message that follows.
        EXPECT_TRUE(!odrzucony || !odrzucony->otwarte());
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
                  Teksty{std::string("Inny użytkownik pracuje w tej części systemu (Środki trwałe).\rPracuje w niej "
                                     "użytkownik „anna” (stanowisko ") +
                         stanowisko + "), otwarte: Dokumenty środków trwałych."});
    }
    komunikaty.wyczysc();
    runtime::pub().host.uzytkownik = "jan";
    otworz();
    EXPECT_TRUE(widok->otwarte());
    std::ifstream plik(runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck");
    const std::string zapis((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the beginning, so this tests that the file starts
    // with these two lines. The line breaks around the "otwarte" entry below make that one match a
    // whole line.
    EXPECT_EQ(zapis.rfind("uzytkownik=jan\nstanowisko=" + std::string(stanowisko) + "\n", 0), 0u) << zapis;
    EXPECT_NE(zapis.find("\notwarte=Kartoteka środków trwałych\n"), std::string::npos) << zapis;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace

namespace {

// The printout walks the register with its progress window up while the rest of the program handles
// its events; the initial values count the documents of every year there is, a year without a
// directory between them, and a document added after one printout counts in the next.
TEST_F(KartotekaSrodowisko, WydrukZPostepemLiczyDokumentyKazdegoRoku) {
    // The table of 2023 has to exist before a document is appended to it. Its "MT" of 500 lifts
    // the start value of ST/001 from 12000 to 12500, and less the UMORZENIE of 1000 the inventory
    // value is 11500.
    utworz("DOKUMENT", 2023);
    dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NR_INWEN", "ST/001"}, {"DATA_DOK", Data::z(5, 5, 2023)}, {"WARTOSC", 500.0}},
             2023);
    K& w = otworz();
    auto drukuj = [&] {
        // Made before the click so that it is in place while the printout runs. After the return
        // the progress window must be gone as well.
        testy::PostepWTrakcie wTrakcie;
        std::string t = drukujRejestr(w);
        EXPECT_TRUE(wTrakcie.obsluzonePodczasPostepu);
        EXPECT_TRUE(wTrakcie.modalny);
        EXPECT_TRUE(okna<velmor::OknoPostepu>().empty());
        return t;
    };
    std::string t = drukuj();
    for (const char* s : {"12 500,00", "11 500,00"}) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;

    // The correction adds 250 to the 12500 of the first printout: 12750, and 11750 after the
    // write-offs. The old amount must be absent, which shows that the sums are made anew for each
    // printout.
    dopiszDo("DOKUMENT", {{"DOKUMENT", "PK"}, {"NR_INWEN", "ST/001"}, {"DATA_DOK", Data::z(2, 6, RokBiezacy)}, {"ZM_WINWEN", 250.0}});
    t = drukuj();
    for (const char* s : {"12 750,00", "11 750,00"}) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_EQ(t.find("12 500,00"), std::string::npos) << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// In the network version too the printout reads the documents once, as they stand when it begins: a
// document another station adds to the file between two printouts counts in the next one.
TEST_F(KartotekaSrodowisko, WydrukWSieciLiczyDokumentInnegoStanowiska) {
    runtime::pub().host.wersjaSieciowa = true;
    K& w = otworz();
    // The first printout sets the starting point and gives the program a chance to keep what it
    // has read; the amounts with the extra 250 must not be there yet.
    std::string t = drukujRejestr(w);
    for (const char* s : {"12 000,00", "11 000,00"}) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    for (const char* s : {"12 250,00", "11 250,00"}) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;

    // The other station writes the file itself, count and change counter included.
    const auto plik = trisko::ZnajdzTabele(runtime::pub().KatalogDanych, "DOKUMENT");
    ASSERT_TRUE(plik.ok() && !plik.wartosc().empty());
    // Goes through dbf::Tabela and not through a work area, so the register's own areas are not
    // told of the change and have to notice it in the file.
    auto inna = dbf::Tabela::otworz(plik.wartosc());
    ASSERT_TRUE(inna.ok()) << inna.blad().komunikat;
    dbf::Tabela& d = *inna.wartosc();
    dbf::Rekord r(d);
    ASSERT_TRUE(r.ustawTekst(*d.indeksPola("DOKUMENT"), "PK").ok());
    ASSERT_TRUE(r.ustawTekst(*d.indeksPola("NR_INWEN"), "ST/001").ok());
    ASSERT_TRUE(r.ustawDate(*d.indeksPola("DATA_DOK"), Data::z(2, 6, RokBiezacy)).ok());
    ASSERT_TRUE(r.ustawLiczbe(*d.indeksPola("ZM_WINWEN"), 250.0).ok());
    ASSERT_TRUE(d.dopisz(r).ok());
    // Lets go of the table before the second printout, so that the printout meets a file the other
    // station has finished with.
    inna.wartosc().reset();

    t = drukujRejestr(w);
    for (const char* s : {"12 250,00", "11 250,00"}) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace

namespace {

// The printout's start values against the screen's, on a register whose assets have documents of several
// years: an "MT", a "PK" of the initial value and an "LT" in past years and this one, a document dated in
// another year than its directory's, deleted documents, a year with no table of documents, and a number
// that begins another one.
struct WydrukWartosci {
    const char* opis;
    bool sieciowa;
    const char* filtr;  // "Numer inwentarzowy" in the filter dialog; none: no filter
    std::vector<std::string> widoczne;
};

std::ostream& operator<<(std::ostream& os, const WydrukWartosci& w) { return os << w.opis; }

class KartotekaWydrukWartosci : public testy::SrodowiskoKartoteki,
                                public ::testing::WithParamInterface<WydrukWartosci> {
protected:
    // "ST/10" is the beginning of "ST/101", so sums gathered by a loose match of numbers would mix
    // the two. The "MT" of 5000 and of 4000 are deleted right after being written, and the one for
    // ST/999 has no asset; none of them may show in a value.
    void SetUp() override {
        SrodowiskoKartoteki::SetUp();
        runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa"};
        for (int rok : {2022, 2023, 2024}) utworz("DOKUMENT", rok);
        katalogRoku(2021);
        srodek("ST/10", 3000.0);
        srodek("ST/101", 10000.0);
        srodek("ST/102", 5000.0);
        srodek("ST/103", 8000.0);
        for (const char* n : {"ST/201", "ST/202", "ST/203", "ST/204"}) srodek(n, 12000.0);
        dokument(2022, "PK", "ST/102", 250.0);
        dokument(2023, "MT", "ST/101", 1000.0);
        dokument(2023, "LT", "ST/101", 300.0);
        usun(2023, dokument(2023, "MT", "ST/102", 4000.0));
        dokument(2024, "PK", "ST/101", -500.0);
        // Stored with the documents of 2024 but dated in 2023. Its 200 is part of the expected 11
        // 400,00, so it must count once, in whichever year it is looked for.
        dokument(2024, "MT", "ST/101", 200.0, Data::z(30, 12, 2023));
        dokument(RokBiezacy, "OT", "ST/101", 10000.0);
        dokument(RokBiezacy, "MT", "ST/101", 700.0);
        usun(RokBiezacy, dokument(RokBiezacy, "MT", "ST/101", 5000.0));
        dokument(RokBiezacy, "LT", "ST/101", 100.0);
        dokument(RokBiezacy, "PT", "ST/101", 900.0);
        dokument(RokBiezacy, "MT", "ST/10", 111.0);
        dokument(RokBiezacy, "MT", "ST/999", 50.0);
    }
    void srodek(const char* cNr, double nWartosc) {
        dopiszDo("SRODKI", {{"NR_INWEN", cNr},      {"NAZWA", std::string("Środek ") + cNr},
                            {"WART_POCZ", nWartosc}, {"WART_INWEN", nWartosc},
                            {"UMORZENIE", 1000.0},   {"ST_AMORT", 20.0},
                            {"MIES_OA", 100.0},      {"AMORTYZ", 1},
                            {"DATA_PRZ", Data::z(10, 1, 2021)}});
    }
    // An "MT" or "LT" carries its amount in WARTOSC, a "PK" in ZM_WINWEN (the other field holds a decoy).
    int dokument(int rok, const char* cTyp, const char* cNr, double nKwota, std::optional<Data> dData = std::nullopt) {
        const bool lKorekta = std::string(cTyp) == "PK";
        return dopiszDo("DOKUMENT",
                        {{"DOKUMENT", cTyp},
                         {"NR_INWEN", cNr},
                         {"DATA_DOK", dData.value_or(Data::z(3, 3, rok))},
                         {"WARTOSC", lKorekta ? 7777.0 : nKwota},
                         {"ZM_WINWEN", lKorekta ? nKwota : 6666.0}},
                        rok);
    }
    // Opens the table of the given year by its path, deletes the record and closes the area again;
    // the guard restores the caller's area. The number comes from dokument for the same year.
    void usun(int rok, int nRekord) {
        trisko::ZachowajObszar z;
        const int n = trisko::OtworzZbior(katalogRoku(rok) / "DOKUMENT");
        trisko::dbGoto(nRekord);
        trisko::UsunRekord();
        trisko::Select(n);
        trisko::ZamknijZbior(true);
    }
    // The filter dialog filled as the user fills it: "Numer inwentarzowy" ticked with the text, "OK".
    void filtruj(K& w, const char* cNumer) {
        QTest::mouseClick(testy::fokus(*w.Ramka->przyciski()[4]), Qt::LeftButton);
        testy::przetworzZdarzenia();
        ASSERT_TRUE(w.oknoFiltru());
        const auto k = w.oknoFiltru()->drawingArea().childList();
        ASSERT_EQ(k.size(), 18u);
        // k[6] and k[7] are the tick and the text of row 7. A cast to a reference throws if the
        // control is of another kind, so a changed layout stops the test here. The ASSERTs,
        // however, leave only this helper, and the calling test goes on.
        dynamic_cast<velmor::KontrolkaWartosci&>(*k[6]).UstawDana(Value(true));
        dynamic_cast<velmor::KontrolkaWartosci&>(*k[7]).UstawDana(Value(cNumer));
        QTest::mouseClick(testy::fokus(*k[16]), Qt::LeftButton);
        testy::przetworzZdarzenia();
        ASSERT_FALSE(w.oknoFiltru());
    }
    // The printout's lines that name the asset (a wide table repeats the number on each of its pages).
    static std::string linieSrodka(const std::string& cTekst, const std::string& cNr) {
        std::string w;
        std::istringstream s(cTekst);
        // Blanks are put round the line and round the number, so whole words are compared: " ST/10
        // " is not found in " ST/101 ... ", and a number at the start or end of a line still
        // matches.
        for (std::string l; std::getline(s, l);)
            if ((" " + l + " ").find(" " + cNr + " ") != std::string::npos) w += l + "\n";
        return w;
    }
};

// Start value, monthly write-off and inventory value of each asset as the register's own rules make them.
struct Wartosci {
    const char* cNr;
    const char* cPoczatkowa;
    const char* cOdpis;
    const char* cInwentarzowa;
};
// For ST/101 the "MT" and "PK" of all years go into the start value: 10000 + 1000 - 500 + 200 +
// 700 = 11400. The "LT" amounts lower only the inventory value: 11400 - 300 - 100 - 1000 of
// UMORZENIE = 10000. "OT" and "PT" add nothing. ST/102 is 5000 + 250 = 5250, then 4250; ST/10 is
// 3000 + 111 = 3111, then 2111.
const Wartosci kWartosci[] = {{"ST/10", "3 111,00", "100,00", "2 111,00"},
                              {"ST/101", "11 400,00", "100,00", "10 000,00"},
                              {"ST/102", "5 250,00", "100,00", "4 250,00"},
                              {"ST/103", "8 000,00", "100,00", "7 000,00"},
                              {"ST/201", "12 000,00", "100,00", "11 000,00"}};

TEST_P(KartotekaWydrukWartosci, WydrukPokazujeWartosciEkranu) {
    runtime::pub().host.wersjaSieciowa = GetParam().sieciowa;
    K& w = otworz();
    if (GetParam().filtr) filtruj(w, GetParam().filtr);
    // The register opens on its last page: the user goes to the top.
    w.Przegladarka->keyboard(velmor::klawisz::Home);
    std::map<std::string, Teksty> ekran;
    for (const Wartosci& s : kWartosci) {
        const bool widoczny = std::ranges::count(GetParam().widoczne, s.cNr) > 0;
        if (!widoczny) continue;
        const Teksty wiersz = wierszListy(w, s.cNr);
        ASSERT_EQ(wiersz.size(), 21u) << s.cNr;
        EXPECT_EQ(wiersz[13], s.cPoczatkowa) << s.cNr;
        EXPECT_EQ(wiersz[17], s.cOdpis) << s.cNr;
        EXPECT_EQ(wiersz[18], s.cInwentarzowa) << s.cNr;
        // Keeps the row as it stood on screen, so the paper is compared with the screen itself and
        // not a second time with the table of constants.
        ekran[s.cNr] = wiersz;
    }

    trisko::Select(0);
    QTest::mouseClick(testy::fokus(*w.Ramka->przyciski()[3]), Qt::LeftButton);
    const auto pliki = wydruki();
    ASSERT_EQ(pliki.size(), 1u);
    const std::string t = tekstPdf(pliki[0]);
    for (const Wartosci& s : kWartosci) {
        const std::string linie = linieSrodka(t, s.cNr);
        // An asset without a screen row is one the filter hides, and its number may not stand on
        // any line of the printout.
        if (!ekran.contains(s.cNr)) {
            EXPECT_EQ(linie, "") << s.cNr << "\n" << t;
            continue;
        }
        // Cells 13, 17 and 18 are the start value, the monthly write-off and the inventory value.
        // They are sought in the asset's own lines, so an equal amount of another asset cannot
        // satisfy the check.
        for (size_t k : {13u, 17u, 18u}) EXPECT_NE(linie.find(ekran[s.cNr][k]), std::string::npos) << s.cNr << " " << k << "\n" << linie;
    }
    EXPECT_EQ(linieSrodka(t, "ST/999"), "");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Has to name every asset of kWartosci, since one left out would be expected to be missing from
// the printout. ST/202 to ST/204 are in the register but have no expected values, so they are not
// listed.
const std::vector<std::string> kWszystkie = {"ST/10", "ST/101", "ST/102", "ST/103", "ST/201"};

// "ST/10" as a filter text also fits ST/101, ST/102 and ST/103, while "ST/101" leaves one asset.
// The same three cases run with and without the network setting, because the printed values must
// not depend on it.
INSTANTIATE_TEST_SUITE_P(
    Kartoteka, KartotekaWydrukWartosci,
    ::testing::Values(WydrukWartosci{"bez_filtra", false, nullptr, kWszystkie},
                      WydrukWartosci{"filtr_wielu", false, "ST/10", {"ST/10", "ST/101", "ST/102", "ST/103"}},
                      WydrukWartosci{"filtr_jednego", false, "ST/101", {"ST/101"}},
                      WydrukWartosci{"siec_bez_filtra", true, nullptr, kWszystkie},
                      WydrukWartosci{"siec_filtr_wielu", true, "ST/10", {"ST/10", "ST/101", "ST/102", "ST/103"}},
                      WydrukWartosci{"siec_filtr_jednego", true, "ST/101", {"ST/101"}}),
    [](const auto& i) { return std::string(i.param.opis); });

}  // namespace
