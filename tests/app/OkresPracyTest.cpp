// The working period chosen from the main window: its dialog, the open windows closed first, the next
// year's directory made from the Program menu, the opening balance and the register's refusal in it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Aplikacja.h"
#include "app/OknoGlowne.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "tests/app/HostDemonstracyjny.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace {

namespace fs = std::filesystem;
using testy::RodzajKomunikatu;
using Teksty = std::vector<std::string>;

// The tests compare message lists whole and in order, so this text has to match the program's
// question character for character, Polish letters and final question mark included.
const char* const kZamknijOkna = "Przed zmianą okresu pracy należy zamknąć wszystkie okna. Czy chcesz to zrobić teraz?";
const char* const kOknaBilansu =
    "Należy zamknąć wszystkie okna, aby wykonać Bilans Otwarcia Środków Trwałych na następny rok. Czy chcesz to "
    "zrobić teraz?";
// The \r characters are part of the expected text. The year 2026 is written out because the host
// starts in 2025 and the opening balance is made for the year after it.
const char* const kPytanieBilansu =
    "Utworzenie Bilansu Otwarcia na rok 2026 spowoduje utratę wcześniej wprowadzonych danych Środków Trwałych "
    "dotyczących roku 2026.\rZalecane jest wykonanie wcześniej kopii bezpieczeństwa.\r\rCzy utworzyć Bilans "
    "Otwarcia na 2026 rok?";

const char* const kRokNiezalozony =
    "Nie został założony 2026 rok.\rRok można założyć poleceniem „Załóż rok 2026” w menu Program.";

// The host started on the demonstration data of March 2025.
class OkresPracyHosta : public testy::HostUruchamiany {
protected:
    // The command a refusal names („…” w menu …), found in the main window's menu by its caption as shown.
    QAction* polecenieZOdmowy(const std::string& odmowa) const {
        // Cuts the command out from between the Polish quotation marks. The marks take several
        // bytes in UTF-8, so the opening one is skipped by its string size and not by 1. The text
        // must hold both marks and "w menu "; from kRokNiezalozony this gives "Załóż rok 2026".
        const size_t od = odmowa.find("„") + std::string("„").size();
        const std::string polecenie = odmowa.substr(od, odmowa.find("”") - od);
        const size_t wMenu = odmowa.find("w menu ") + std::string("w menu ").size();
        // The menu's name ends at the last full stop, hence rfind: the message has an earlier one,
        // after "2026 rok", which find would hit first. Here the result is "Program".
        const std::string menu = odmowa.substr(wMenu, odmowa.rfind('.') - wMenu);
        QAction* znalezione = nullptr;
        for (QAction* m : okno().menuBar()->actions()) {
            // Captions carry a mnemonic ampersand, as in "Załóż &rok 2026", which the message
            // leaves out. It is removed from a copy, so the real caption stays as it was. Entries
            // without a submenu are skipped.
            if (!m->menu() || QString(m->menu()->title()).remove('&').toStdString() != menu) continue;
            for (QAction* a : m->menu()->actions())
                if (QString(a->text()).remove('&').toStdString() == polecenie) znalezione = a;
        }
        // An ASSERT cannot be used in a function that returns a value, so a missing command is
        // recorded here and null still goes back. Callers assert on the pointer before they
        // trigger it.
        EXPECT_NE(znalezione, nullptr) << menu << " / " << polecenie;
        return znalezione;
    }
    // Reads the label of the running main window, so uruchom() has to come first.
    std::string stan() const { return okno().findChild<QLabel*>("StanPracy")->text().toStdString(); }

    // Program, "Okres pracy...": the year typed over, the month picked with the arrow keys, then OK
    // (or Anuluj).
    void wybierzOkres(int rok, int miesiac, bool zatwierdz = true) {
        // The handler is set up before the action is triggered, because the dialog it waits for
        // appears only as a result of that action. It captures by reference and is used only while
        // this method runs.
        testy::GdyPokazane wypelnij(testy::GdyPokazane::tytul("Okres pracy"), [&](QWidget& w) {
            auto* poleRoku = w.findChild<QSpinBox*>("Rok");
            auto* poleMiesiaca = w.findChild<QComboBox*>("Miesiac");
            ASSERT_TRUE(poleRoku && poleMiesiaca);
            // What the dialog proposes is recorded before anything is typed, so a test can check
            // the starting values separately from the ones it enters.
            pokazanyRok = poleRoku->value();
            pokazanyMiesiac = poleMiesiaca->currentText().toStdString();
            pokazaneMiesiace = poleMiesiaca->count();
            poleRoku->setFocus();
            // With the old year selected, the typed digits replace it; otherwise they would be
            // added to the digits already there.
            poleRoku->selectAll();
            QTest::keyClicks(poleRoku, QString::number(rok));
            poleMiesiaca->setFocus();
            // Home goes to the first month whatever was selected, then each Down moves one
            // further: for month 5, four presses lead from January to May. The result does not
            // depend on the month proposed.
            QTest::keyClick(poleMiesiaca, Qt::Key_Home);
            for (int m = 1; m < miesiac; ++m) QTest::keyClick(poleMiesiaca, Qt::Key_Down);
            for (auto* przycisk : w.findChildren<QPushButton*>())
                if (przycisk->text() == (zatwierdz ? "OK" : "Anuluj")) QTest::mouseClick(przycisk, Qt::LeftButton);
        });
        okno().akcjaOkresu()->trigger();
        testy::przetworzZdarzenia();
        // Fails when the dialog never came up, which would otherwise look like a period left
        // unchanged.
        EXPECT_TRUE(wypelnij.wykonane());
    }
    void otworzKartoteke() {
        okno().akcja("PlanEwidencjiSrodkowTrwalych")->trigger();
        testy::przetworzZdarzenia();
    }
    // The register's "Nowy", and "OT" picked from its menu by its letter.
    void nowyOT() {
        // The register must be the active window in the MDI area, so otworzKartoteke() is called
        // before this.
        QMdiSubWindow* kartoteka = okno().obszarWidokow()->activeSubWindow();
        ASSERT_NE(kartoteka, nullptr);
        QAbstractButton* nowy = nullptr;
        for (auto* b : kartoteka->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().startsWith("Nowy")) nowy = b;
        ASSERT_NE(nowy, nullptr);
        // The menu opens in answer to the click below, so the key press for it is prepared first.
        testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& m) { QTest::keyClick(&m, Qt::Key_O); });
        QTest::mouseClick(nowy, Qt::LeftButton);
        testy::przetworzZdarzenia();
        EXPECT_TRUE(wybierz.wykonane());
    }
    static bool otwarteOknoOT() {
        // Goes through all widgets and not only top-level ones, since a document window may sit
        // inside the main window's MDI area. Hidden widgets do not count.
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible() && w->windowTitle() == "OT - zakup środka trwałego") return true;
        return false;
    }
    // A month computed in the year: its marker in AMORTYZ.
    static void policzonyMiesiac(int miesiac) {
        // The table is looked for in the current data directory, so the host must be running and
        // its working year is the one marked.
        trisko::OtworzZbior(runtime::pub().KatalogDanych / "AMORTYZ", 0);
        trisko::RecAppend();
        trisko::FieldPut("MSC_AMO", miesiac);
        trisko::RecUnlock();
        trisko::ZamknijZbior();
    }
    // The names come back in the fixed order of this list, whatever the order on disk, so the
    // result can be compared directly. A table that is not found is left out.
    static Teksty tabeleRoku(const fs::path& katalogRoku) {
        Teksty nazwy;
        for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
            auto plik = trisko::ZnajdzTabele(katalogRoku, tabela);
            if (plik && !plik.wartosc().empty()) nazwy.push_back(tabela);
        }
        return nazwy;
    }
    // Gives -1 when the table is missing or does not open, which keeps that case apart from 0, a
    // table that exists and is empty.
    static int rekordy(const fs::path& katalogRoku, const char* tabela) {
        auto plik = trisko::ZnajdzTabele(katalogRoku, tabela);
        if (!plik || plik.wartosc().empty()) return -1;
        auto t = dbf::Tabela::otworz(plik.wartosc());
        return t ? static_cast<int>(t.wartosc()->liczbaRekordow()) : -1;
    }

    // Filled by the latest wybierzOkres() call; they stay 0 and empty until the dialog has been
    // shown.
    int pokazanyRok = 0;
    std::string pokazanyMiesiac;
    int pokazaneMiesiace = 0;
};

TEST_F(OkresPracyHosta, OknoGlownePokazujeOkresIDialogGoProponuje) {
    uruchom();
    EXPECT_EQ(okno().akcjaOkresu()->text().toStdString(), "&Okres pracy...");
    EXPECT_EQ(okno().akcjaZalozeniaRoku()->text().toStdString(), "Załóż &rok 2026");
    EXPECT_NE(stan().find("Rok księgowy: 2025   Miesiąc: Marzec"), std::string::npos) << stan();
    // The dialog is cancelled here, so this call serves to read the proposed values and to show
    // that the month stays at 3.
    wybierzOkres(2025, 3, false);
    EXPECT_EQ(pokazanyRok, 2025);
    EXPECT_EQ(pokazanyMiesiac, "Marzec");
    EXPECT_EQ(pokazaneMiesiace, 12);
    EXPECT_EQ(runtime::pub().MiesiacKsiegowy, 3);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty());
}

// One row of the table below. When zmieniony is false, the expected period is the starting one,
// March 2025, and the row's rok and miesiac are only what the user tried to choose.
struct ZmianaOkresu {
    const char* nazwa;
    bool kartotekaOtwarta;
    std::optional<bool> zamknacOkna;  // the answer to the question, when one is expected
    int rok, miesiac;
    bool zmieniony;
    // Must not be null, because the test reads its first character to tell whether a refusal is
    // expected.
    const char* odmowa;  // empty: none
};

class ZmianaOkresuHosta : public OkresPracyHosta, public ::testing::WithParamInterface<ZmianaOkresu> {};

TEST_P(ZmianaOkresuHosta, ZDialoguOkresuPracy) {
    const ZmianaOkresu& c = GetParam();
    uruchom();
    if (c.kartotekaOtwarta) otworzKartoteke();
    const int okna = runtime::GOkno().IloscOkien();
    ASSERT_EQ(okna, c.kartotekaOtwarta ? 1 : 0);
    // The answer is queued before the dialog is used, because the question comes up while
    // wybierzOkres() is still running.
    if (c.zamknacOkna) komunikaty.odpowiedz(*c.zamknacOkna);
    wybierzOkres(c.rok, c.miesiac);

    // Whole lists are compared, so an unexpected or repeated question fails the case just as a
    // missing one does.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), c.zamknacOkna ? Teksty{kZamknijOkna} : Teksty{});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), *c.odmowa ? Teksty{c.odmowa} : Teksty{});
    const runtime::Publiczne& p = runtime::pub();
    const int rok = c.zmieniony ? c.rok : 2025;
    const int miesiac = c.zmieniony ? c.miesiac : 3;
    EXPECT_EQ(p.RokKsiegowy, rok);
    EXPECT_EQ(p.MiesiacKsiegowy, miesiac);
    // Joining an empty path adds the closing separator, so the expected value ends in "2025/" and
    // not "2025".
    EXPECT_EQ(p.KatalogDanych, katalog / "dane" / std::to_string(rok) / "");
    // Months count from 1 and this array from 0: March, month 3, is element 2.
    EXPECT_NE(stan().find("Rok księgowy: " + std::to_string(rok) + "   Miesiąc: " + p.MiesiacE[miesiac - 1].tekst()),
              std::string::npos)
        << stan();
    EXPECT_EQ(okno().windowTitle().toStdString(), "Środki trwałe - Firma demonstracyjna - rok " + std::to_string(rok));
    // The views of the period left are gone once the period changed; refused, they stay.
    EXPECT_EQ(runtime::GOkno().IloscOkien(), c.zmieniony ? 0 : okna);
}

// Two rows have the register open and still expect no question: choosing the same period does
// nothing, and a year that was not made is refused before any window is asked about.
INSTANTIATE_TEST_SUITE_P(
    Okres, ZmianaOkresuHosta,
    ::testing::Values(
        ZmianaOkresu{"MiesiacBezOkien", false, std::nullopt, 2025, 5, true, ""},
        ZmianaOkresu{"MiesiacZamykaKartotekePoZgodzie", true, true, 2025, 12, true, ""},
        ZmianaOkresu{"KartotekaZostajeGdyUzytkownikOdmawia", true, false, 2025, 6, false, ""},
        ZmianaOkresu{"TenSamOkresNicNieRobi", true, std::nullopt, 2025, 3, false, ""},
        ZmianaOkresu{"RokNiezalozonyOdmowiony", true, std::nullopt, 2027, 1, false,
                     "Nie został założony 2027 rok.\rRok można założyć poleceniem „Załóż rok 2027” w menu Program."}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(OkresPracyHosta, ZalozRokTworzyPusteTabeleIPracaWNim) {
    uruchom();
    const fs::path rok2026 = katalog / "dane" / "2026";
    ASSERT_FALSE(fs::exists(rok2026));
    okno().akcjaZalozeniaRoku()->trigger();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
              Teksty{"Założono 2026 rok: katalog " + (rok2026 / "").string() +
                     " z pustymi tabelami środków trwałych, dokumentów i amortyzacji.\rŚrodki trwałe roku 2025 "
                     "przeniesie do niego Bilans otwarcia na następny rok podatkowy."});
    EXPECT_EQ(tabeleRoku(rok2026), (Teksty{"SRODKI", "DOKUMENT", "AMORTYZ"}));
    for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) EXPECT_EQ(rekordy(rok2026, tabela), 0) << tabela;
    // The working period is still 2025.
    EXPECT_EQ(runtime::pub().RokKsiegowy, 2025);

    // Made once: a second time refuses and keeps what is there.
    komunikaty.wyczysc();
    // The working year is still 2025, so the command still stands for 2026 and meets the directory
    // it has just made.
    okno().akcjaZalozeniaRoku()->trigger();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Rok 2026 jest już założony: " + (rok2026 / "").string()});
    EXPECT_EQ(tabeleRoku(rok2026), (Teksty{"SRODKI", "DOKUMENT", "AMORTYZ"}));

    // Cleared so that the empty lists checked at the end speak only of the change to 2026 and the
    // opening of the register there.
    komunikaty.wyczysc();
    wybierzOkres(2026, 1);
    EXPECT_EQ(runtime::pub().KatalogDanych, (rok2026 / "").string());
    EXPECT_EQ(okno().windowTitle().toStdString(), "Środki trwałe - Firma demonstracyjna - rok 2026");
    // The command follows the working year: it offered 2026 while the work was in 2025, and now
    // offers 2027.
    EXPECT_EQ(okno().akcjaZalozeniaRoku()->text().toStdString(), "Załóż &rok 2027");
    otworzKartoteke();
    EXPECT_EQ(runtime::GOkno().IloscOkien(), 1);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty());
}

// The opening balance from the main window with the register open: it offers to close it, as the
// withdrawal does, and then needs the next year made.
struct BilansZOkna {
    const char* nazwa;
    bool rokZalozony;
    bool zamknacOkna;
    Teksty pytania;
    Teksty odmowy;
    Teksty powiadomienia;
};

class BilansZOknaGlownego : public OkresPracyHosta, public ::testing::WithParamInterface<BilansZOkna> {};

TEST_P(BilansZOknaGlownego, PytaOOknaIMowiCoZrobil) {
    const BilansZOkna& c = GetParam();
    uruchom();
    const fs::path rok2026 = katalog / "dane" / "2026";
    if (c.rokZalozony) {
        okno().akcjaZalozeniaRoku()->trigger();
        // Making the year leaves its own notification, which would otherwise be counted among
        // those of the opening balance.
        komunikaty.wyczysc();
    }
    otworzKartoteke();
    ASSERT_EQ(runtime::GOkno().IloscOkien(), 1);
    // Answers are queued in the order of the questions: first closing the windows, then creating
    // the balance. The second is added only for a row that expects both questions.
    komunikaty.odpowiedz(c.zamknacOkna);
    if (c.pytania.size() > 1) komunikaty.odpowiedz(true);
    okno().akcja("BILANSOTWARCIASRODKOWTRWALYCH")->trigger();
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), c.pytania);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), c.odmowy);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie), c.powiadomienia);
    // Agreeing closes the register even when the balance is then refused, as in the row
    // RokNiezalozony: the windows are dealt with before the year is checked.
    EXPECT_EQ(runtime::GOkno().IloscOkien(), c.zamknacOkna ? 0 : 1);
    // A refused balance must not create the year's directory as a side effect.
    EXPECT_EQ(fs::exists(rok2026), c.rokZalozony);
    if (c.rokZalozony) {
        EXPECT_EQ(tabeleRoku(rok2026), (Teksty{"SRODKI", "DOKUMENT", "AMORTYZ"}));
    }
}

// In OknaZostawione the user keeps the windows open, and the command ends there with no second
// question, refusal or notification.
INSTANTIATE_TEST_SUITE_P(
    Bilans, BilansZOknaGlownego,
    ::testing::Values(
        BilansZOkna{"RokZalozonyOknaZamkniete", true, true, {kOknaBilansu, kPytanieBilansu}, {},
                    {"Bilans otwarcia środków trwałych został utworzony."}},
        BilansZOkna{"OknaZostawione", true, false, {kOknaBilansu}, {}, {}},
        BilansZOkna{"RokNiezalozony", false, true, {kOknaBilansu}, {kRokNiezalozony}, {}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A year without its directory chosen in the period dialog: the refusal names the command that makes the
// year, the user finds it in the menu as named, and the same choice goes through after it.
TEST_F(OkresPracyHosta, OdmowaOkresuProwadziDoPoleceniaZakladajacegoRok) {
    uruchom();
    wybierzOkres(2026, 1);
    ASSERT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kRokNiezalozony});
    // The refusal leaves both the working year and the disk as they were, so the directory found
    // later can only come from the menu command.
    EXPECT_EQ(runtime::pub().RokKsiegowy, 2025);
    EXPECT_FALSE(fs::exists(katalog / "dane" / "2026"));

    QAction* zalozRok = polecenieZOdmowy(kRokNiezalozony);
    ASSERT_NE(zalozRok, nullptr);
    komunikaty.wyczysc();
    zalozRok->trigger();
    ASSERT_TRUE(fs::exists(katalog / "dane" / "2026"));

    komunikaty.wyczysc();
    wybierzOkres(2026, 1);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_EQ(runtime::pub().RokKsiegowy, 2026);
    EXPECT_EQ(runtime::pub().MiesiacKsiegowy, 1);
    EXPECT_EQ(runtime::pub().KatalogDanych, katalog / "dane" / "2026" / "");
}

// The refusal names the command that makes the year, and where it is: the user finds it in the menu as
// named, and the opening balance goes through after it.
TEST_F(OkresPracyHosta, OdmowaBilansuProwadziDoPoleceniaZakladajacegoRok) {
    uruchom();
    // No view is open in this test, so the question about closing windows does not come up and the
    // missing year is reported at once.
    okno().akcja("BILANSOTWARCIASRODKOWTRWALYCH")->trigger();
    testy::przetworzZdarzenia();
    ASSERT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{kRokNiezalozony});

    QAction* znalezione = polecenieZOdmowy(kRokNiezalozony);
    ASSERT_NE(znalezione, nullptr);
    komunikaty.wyczysc();
    znalezione->trigger();
    ASSERT_TRUE(fs::exists(katalog / "dane" / "2026"));

    komunikaty.wyczysc();
    // One answer is enough: with no window open, only the question about creating the balance is
    // asked.
    komunikaty.odpowiedz(true);
    okno().akcja("BILANSOTWARCIASRODKOWTRWALYCH")->trigger();
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{kPytanieBilansu});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
              Teksty{"Bilans otwarcia środków trwałych został utworzony."});
}

// January left as the working month after computing up to March: the register refuses a document and
// names the month to choose; chosen from the main window, the document opens.
TEST_F(OkresPracyHosta, OdmowaKartotekiNazywaMiesiacKtoryWybracWOknieGlownym) {
    // Set before uruchom(), because the host takes its starting period from these settings.
    ustawienia.miesiac = 1;
    uruchom();
    // The last computed month is 3, so the earliest month allowed for a document is April, the one
    // the refusal names. The marker is written before the register is opened.
    policzonyMiesiac(3);
    otworzKartoteke();
    nowyOT();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Ostatnia amortyzacja środków trwałych była w miesiącu Marzec 2025. Dokument może zostać "
                     "utworzony dopiero w następnym miesiącu.\rWybierz miesiąc księgowy Kwiecień 2025 lub "
                     "późniejszy."});
    EXPECT_FALSE(otwarteOknoOT());

    komunikaty.wyczysc();
    // The register is still open from the refused attempt, so changing the month asks about
    // closing it; this is the answer.
    komunikaty.odpowiedz(true);
    wybierzOkres(2025, 4);
    EXPECT_EQ(runtime::pub().MiesiacKsiegowy, 4);
    // The change of period closed the register, so it has to be opened again before "Nowy" can be
    // clicked.
    otworzKartoteke();
    nowyOT();
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_TRUE(otwarteOknoOT());
}

}  // namespace
