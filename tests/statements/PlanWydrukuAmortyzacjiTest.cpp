/*
 * Opens the monthly depreciation statement on the fixture's small register and checks what the
 * window then shows. Most tests follow one path: open the view, change the month, the user filter
 * or a program setting, then read the filtered rows back as texts and compare them with the title
 * and the selected month. The view works on its own table area, so a test that reads fields or the
 * filter directly selects that area first. Further groups cover the layout of the month bar and
 * the frozen columns, the lock that keeps two users out of one section, and the printed PDF.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/Ramka.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "tests/statements/SrodowiskoZestawienia.h"
#include "tests/support/SlowaPdf.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/ListaNaEkranie.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using testy::kliknij;
using Teksty = std::vector<std::string>;

class Zestawienie : public testy::SrodowiskoZestawienia {
protected:
    // Read from the Qt widget, so the tests compare the title the user sees and not a value stored
    // in the view.
    static std::string tytul(const PlanWydrukuAmortyzacji& w) {
        return testy::widzet(w)->windowTitle().toStdString();
    }
};

// One month with what the view must show for it. In numery "-" stands for the month's marker
// record, and an empty list means that the month has no records at all.
struct MiesiacZestawienia {
    int miesiac;
    Teksty numery;
    const char* tytul;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failure would print the raw bytes of the struct.
void PrintTo(const MiesiacZestawienia& p, std::ostream* os) { *os << "miesiąc " << p.miesiac; }

class MiesiacWidoku : public Zestawienie, public ::testing::WithParamInterface<MiesiacZestawienia> {};

TEST_P(MiesiacWidoku, PokazujeTylkoOdpisyMiesiacaITytulNazywaMiesiac) {
    const auto& p = GetParam();
    PlanWydrukuAmortyzacji& w = otworzWidok();
    ASSERT_TRUE(w.Przegladarka);
    w.ustawMiesiac(p.miesiac);
    EXPECT_EQ(w.WybranyMiesiac, p.miesiac);
    EXPECT_EQ(numery(w), p.numery);
    EXPECT_EQ(tytul(w), p.tytul);
    trisko::Select(w.WorkSpace);
    // dbFilter() answers for the selected area, hence the Select just before. For month 3 the text
    // is "(FIELD->MSC_AMO==3).AND..T."; with no user filter set, the second term is the constant
    // .T.
    EXPECT_EQ(trisko::dbFilter(), "(FIELD->MSC_AMO==" + std::to_string(p.miesiac) + ").AND..T.");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Four different cases: the marker with five assets, assets without a marker, the marker alone,
// and a month with no rows, where the title must change all the same.
INSTANTIATE_TEST_SUITE_P(
    Miesiace, MiesiacWidoku,
    ::testing::Values(MiesiacZestawienia{3, {"-", "ST/001", "ST/002", "ST/003", "ST/004", "ST/005"},
                                         "Zestawienie amortyzacji na marzec"},
                      MiesiacZestawienia{4, {"ST/001", "ST/002"}, "Zestawienie amortyzacji na kwiecień"},
                      MiesiacZestawienia{2, {"-"}, "Zestawienie amortyzacji na luty"},
                      MiesiacZestawienia{11, {}, "Zestawienie amortyzacji na listopad"}),
    [](const ::testing::TestParamInfo<MiesiacZestawienia>& i) { return "Miesiac" + std::to_string(i.param.miesiac); });

TEST_F(Zestawienie, OtwieraSieNaMiesiacuKsiegowymIKonczyListeNaOstatnimWierszu) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    EXPECT_EQ(w.WybranyMiesiac, Miesiac);
    EXPECT_EQ(tytul(w), "Zestawienie amortyzacji na marzec");
    EXPECT_TRUE(testy::widzet(w)->isVisible());
    trisko::Select(w.WorkSpace);
    // Opening leaves the record pointer on the last row that passes the filter. The field comes
    // back padded to its fixed width, so it is trimmed before the comparison.
    EXPECT_EQ(runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()), "ST/005");
    EXPECT_EQ(w.Przegladarka->kolumny().size(), 9u);
    EXPECT_EQ(w.Przegladarka->Wiersze, 3);
    EXPECT_EQ(w.Przegladarka->kolumny()[7].cNaglowek, "Odpis\rzaliczany\rdo KUP");
}

TEST_F(Zestawienie, KomorkiWierszyZLiczbaPorzadkowaKwotamiIOdpisemKup) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    const auto r = wiersze(w);
    ASSERT_EQ(r.size(), 6u);
    // Row 0 is the marker record, so the first asset carries the running number 2. The texts keep
    // the padding of their table fields, and the trailing blanks are part of the comparison.
    EXPECT_EQ(r[1], (Teksty{"2", "ST/001              ", "741 ", runtime::PadR("Samochód osobowy", 50), "90 000,00",
                            "3 000,00", "1 500,00", "1 000,00", "Liniowa"}));
    EXPECT_EQ(r[2][7], "100,00");  // half of 200.00
    EXPECT_EQ(r[5][0], "6");
    // A negative write-off keeps its sign and passes whole into the deductible column, unlike row
    // 1, where only 1 000,00 of 1 500,00 is deductible.
    EXPECT_EQ(r[5][6], "-10,00");
    EXPECT_EQ(r[5][7], "-10,00");
    EXPECT_EQ(r[5][8], "Jednorazowa");
}

// The month's marker record shows as an empty row; its deductible amount hides with the zeros.
class ZnacznikMiesiaca : public Zestawienie, public ::testing::WithParamInterface<bool> {};

TEST_P(ZnacznikMiesiaca, JestWierszemBezTekstowZZeramiIRodzajemBrak) {
    const bool ukryj = GetParam();
    runtime::pub().Opcje.ukryjWartoscZero = ukryj;
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.ustawMiesiac(2);
    const auto r = wiersze(w);
    ASSERT_EQ(r.size(), 1u);
    const Teksty& z = r[0];
    EXPECT_EQ(z[0], "1");
    for (size_t k : {1u, 2u, 3u}) EXPECT_EQ(runtime::AllTrim(z[k]), "") << k;
    for (size_t k : {4u, 5u, 6u}) EXPECT_EQ(runtime::AllTrim(z[k]), ukryj ? "" : "0,00") << k;
    // Compared without trimming, unlike the amounts above: when zeros are hidden this cell holds
    // exactly one blank.
    EXPECT_EQ(z[7], ukryj ? " " : "0,00");
    EXPECT_EQ(z[8], "Brak");
}

INSTANTIATE_TEST_SUITE_P(ZeraUkryteLubNie, ZnacznikMiesiaca, ::testing::Bool());

TEST_F(Zestawienie, RekordDopisanyPoNumeracjiNieMaLiczbyPorzadkowej) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    // Added behind the back of the open view: the record passes the month filter at once, but no
    // running number has been assigned to it yet, so its cell shows "...".
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/006"}, {"MSC_AMO", Miesiac}});
    const auto r = wiersze(w);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[6][0], "...");
    // Choosing the month that is already selected must still renumber the rows; a shortcut for an
    // unchanged month would leave "..." in place of 7.
    w.ustawMiesiac(Miesiac);
    EXPECT_EQ(wiersze(w)[6][0], "7");
}

struct KodRodzaju {
    int kod;
    const char* rodzaj;
};

void PrintTo(const KodRodzaju& p, std::ostream* os) { *os << "kod " << p.kod; }

class RodzajAmortyzacji : public Zestawienie, public ::testing::WithParamInterface<KodRodzaju> {};

TEST_P(RodzajAmortyzacji, PodpisKoduZListyAlboNieznany) {
    // The register has no write-offs in month 7, so this record is the only row of that month and
    // can be read below as row 0.
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/009"}, {"MSC_AMO", 7}, {"AMORTYZ", GetParam().kod}});
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.ustawMiesiac(7);
    trisko::Select(w.WorkSpace);
    // rodzajAmortyzacji() describes the current record, so the pointer must stand on the added
    // row; under the month filter the top is that row.
    trisko::dbGoTop();
    EXPECT_EQ(w.rodzajAmortyzacji(), GetParam().rodzaj);
    EXPECT_EQ(wiersze(w)[0][8], GetParam().rodzaj);
}

// Codes 0, 3 and 4 have captions of their own, while 5 and 9 lie outside the list and must fall
// back to "Nieznany" instead of failing.
INSTANTIATE_TEST_SUITE_P(Kody, RodzajAmortyzacji,
                         ::testing::Values(KodRodzaju{0, "Brak"}, KodRodzaju{3, "Jednorazowa"},
                                           KodRodzaju{4, "Proporcjonalna"}, KodRodzaju{5, "Nieznany"},
                                           KodRodzaju{9, "Nieznany"}),
                         [](const ::testing::TestParamInfo<KodRodzaju>& i) { return "Kod" + std::to_string(i.param.kod); });

// Numeric inventory numbers: the view's order and the order of sorting by column 2.
class NumeryNumeryczne : public Zestawienie, public ::testing::WithParamInterface<bool> {};

TEST_P(NumeryNumeryczne, WybierajaPorzadekWidokuIKolumnyNumeru) {
    // Set before the window opens, because the orders checked below are those the view has right
    // after it is built.
    runtime::pub().oFirma.NumerycznyNISt = GetParam();
    PlanWydrukuAmortyzacji& w = otworzWidok();
    trisko::Select(w.WorkSpace);
    EXPECT_EQ(trisko::IndexOrd(), GetParam() ? 3 : 1);
    // With numeric numbers the view and column 2 share order 3. Otherwise the view runs in order 1
    // while a sort by the column uses order 4.
    EXPECT_EQ(w.Przegladarka->kolumny()[1].nPorzadek, std::optional<int>(GetParam() ? 3 : 4));
    for (size_t k = 0; k < w.Przegladarka->kolumny().size(); ++k)
        EXPECT_EQ(w.Przegladarka->kolumny()[k].nPorzadek.has_value(), k == 1) << k;
    // The numbers of the register sort alike in both modes, so the setting must not change the
    // sequence of rows.
    EXPECT_EQ(numery(w), (Teksty{"-", "ST/001", "ST/002", "ST/003", "ST/004", "ST/005"}));
}

INSTANTIATE_TEST_SUITE_P(TakLubNie, NumeryNumeryczne, ::testing::Bool());

TEST_F(Zestawienie, PrzyciskMiesiacaPrzelaczaWidok) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    const auto& przyciski = w.Pasek->childList();
    ASSERT_EQ(przyciski.size(), 12u);
    // Two rows of six: January to June above July to December.
    EXPECT_EQ(przyciski[0]->currentPos(), velmor::Punkt(7, 40));
    // Buttons are placed every 126 units: 7 + 5 * 126 = 637. The vertical coordinate grows
    // upwards, so the row at 40 lies above the row at 8.
    EXPECT_EQ(przyciski[5]->currentPos(), velmor::Punkt(637, 40));
    EXPECT_EQ(przyciski[6]->currentPos(), velmor::Punkt(7, 8));
    EXPECT_EQ(przyciski[11]->currentPos(), velmor::Punkt(637, 8));
    EXPECT_EQ(przyciski[11]->currentSize(), velmor::Rozmiar(125, 25));
    // The list counts from zero, so index 3 is April, month 4.
    kliknij(*przyciski[3]);
    EXPECT_EQ(w.WybranyMiesiac, 4);
    EXPECT_EQ(tytul(w), "Zestawienie amortyzacji na kwiecień");
    EXPECT_EQ(numery(w), (Teksty{"ST/001", "ST/002"}));
}

// At a desktop font of 12 pt the statement fits a screen 1280 wide: the user goes right with the arrow key
// to the last column, and the running number and the inventory number of each row stay in view.
TEST_F(Zestawienie, PrzyDuzejCzcionceListaPrzewijaSieWBokZNumeramiNaWidoku) {
    const QFont czcionka = QApplication::font();
    QFont duza = czcionka;
    duza.setPointSize(12);
    QApplication::setFont(duza);
    // The font belongs to the whole application. The destructor puts it back even when a failed
    // ASSERT leaves the test early, so later tests are not laid out with the large font.
    struct Przywroc {
        QFont f;
        ~Przywroc() { QApplication::setFont(f); }
    } przywroc{czcionka};
    PlanWydrukuAmortyzacji& w = otworzWidok();
    ASSERT_TRUE(w.Przegladarka);
    testy::przetworzZdarzenia();
    EXPECT_LE(testy::widzet(w)->width(), 1280);

    QTableView& glowny = testy::tabelaListy(*w.Przegladarka);
    QTableView* zamrozony = nullptr;
    // The list consists of two table views under one parent, the main one and the one with the
    // frozen columns; the one that is not the main view is the frozen one.
    for (QTableView* t : glowny.parentWidget()->findChildren<QTableView*>())
        if (t != &glowny) zamrozony = t;
    ASSERT_NE(zamrozony, nullptr);
    QScrollBar& wBok = *glowny.horizontalScrollBar();
    // A precondition of the test: with nothing to scroll, the key loop below would end at once and
    // prove nothing.
    ASSERT_GT(wBok.maximum(), 0) << "the columns are wider than the window";
    glowny.setFocus();
    // The limit of 50 presses ends the loop even if the arrow key does not move the view; the
    // check of the scroll bar then fails instead of the test hanging.
    for (int i = 0; i < 50 && wBok.value() < wBok.maximum(); ++i) QTest::keyClick(&glowny, Qt::Key_Right);
    testy::przetworzZdarzenia();
    EXPECT_EQ(wBok.value(), wBok.maximum());
    // The last column in the main view, the two identifying ones beside it, each heading whole.
    const int ostatnia = glowny.model()->columnCount() - 1;
    // The position counts from the left edge of the viewport, so position plus width is the
    // column's right edge, which must not lie beyond the visible area.
    EXPECT_LE(glowny.columnViewportPosition(ostatnia) + glowny.columnWidth(ostatnia), glowny.viewport()->width());
    EXPECT_TRUE(zamrozony->isVisible());
    for (int k : {0, 1}) {
        EXPECT_FALSE(zamrozony->isColumnHidden(k)) << k;
        EXPECT_LE(zamrozony->columnViewportPosition(k) + zamrozony->columnWidth(k), zamrozony->viewport()->width()) << k;
    }
    // These are the texts on the screen, so the marker record appears as an empty string and not
    // as the "-" that numery() puts in its place.
    EXPECT_EQ(testy::wierszeListy(*w.Przegladarka, 1), (Teksty{"", "ST/001", "ST/002", "ST/003", "ST/004", "ST/005"}));
    EXPECT_TRUE(testy::obcieteNaglowki(*w.Przegladarka).empty());
}

TEST_F(Zestawienie, PasekMiesiecyWysrodkowanyUGoryTakzePoZmianieRozmiaru) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    // For a window of 795 by 500 this gives x = 397.5 - 385 = 12.5 and y = 500 - 72 - 5 = 423.
    // Since y is measured from the bottom, the bar stays 5 units below the top edge.
    EXPECT_EQ(w.Pasek->currentPos(), velmor::Punkt(795 / 2.0 - 385, 500 - 72 - 5));
    testy::widzet(w)->resize(900, 600);
    // The bar is moved while the resize events are handled; without this step the old position
    // could still be read.
    testy::przetworzZdarzenia();
    EXPECT_EQ(w.Pasek->currentPos(), velmor::Punkt(450 - 385, 600 - 72 - 5));
}

TEST_F(Zestawienie, OtworzBezOtwartegoOknaOtwieraNoweNaMiesiacu) {
    // Called by class and method name through the registry, with the month in the argument list,
    // so the test also covers the registration of the method.
    runtime::rejestr().wywolajMetodeKlasy("PlanWydrukuAmortyzacji", "otworz", {4});
    testy::przetworzZdarzenia();
    const auto otwarte = okna<PlanWydrukuAmortyzacji>();
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0]->WybranyMiesiac, 4);
    EXPECT_EQ(tytul(*otwarte[0]), "Zestawienie amortyzacji na kwiecień");
    EXPECT_EQ(velmor::OknoBazowe::znajdz<PlanWydrukuAmortyzacji>(), otwarte[0]);
}

TEST_F(Zestawienie, OtworzPrzelaczaOtwarteOknoIZostawiaFiltrUzytkownika) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    // The first array switches conditions on and the second holds their values at the same
    // positions: here only the second condition is active, with the value 1.
    w.AktualizujFiltr(runtime::Tablica{false, true, false}, runtime::Tablica{"", 1, false});
    const std::string filtr = w.UstawionyFiltr;
    runtime::rejestr().wywolajMetodeKlasy("PlanWydrukuAmortyzacji", "otworz", {4});
    testy::przetworzZdarzenia();
    EXPECT_EQ(okna<PlanWydrukuAmortyzacji>(), std::vector<PlanWydrukuAmortyzacji*>{&w});
    EXPECT_EQ(w.WybranyMiesiac, 4);
    EXPECT_EQ(w.UstawionyFiltr, filtr);
    EXPECT_EQ(numery(w), (Teksty{"ST/001", "ST/002"}));
    // Back in March the unfiltered view would show six rows. Two rows prove that the user's filter
    // is still applied and that not just its text was kept.
    w.ustawMiesiac(Miesiac);
    EXPECT_EQ(numery(w), (Teksty{"ST/001", "ST/002"}));  // code 1 only
}

TEST_F(Zestawienie, ZamknieteOknoNieJestPrzelaczaneLeczOtwieraneNowe) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.destroy();
    PlanWydrukuAmortyzacji::otworz(4);
    testy::przetworzZdarzenia();
    const auto otwarte = okna<PlanWydrukuAmortyzacji>();
    ASSERT_EQ(otwarte.size(), 1u);
    // The comparison of addresses means something only while the closed view object still exists;
    // otherwise the new one could get the same address.
    EXPECT_NE(otwarte[0], &w);
    EXPECT_EQ(otwarte[0]->WybranyMiesiac, 4);
}

TEST_F(Zestawienie, MiesiacSpozaRokuToBladProgramu) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    // The month is rejected before anything changes, so the selected month and its six rows stay
    // as they were.
    EXPECT_THROW(w.ustawMiesiac(13), runtime::BladWykonania);
    EXPECT_EQ(w.WybranyMiesiac, Miesiac);
    EXPECT_EQ(numery(w).size(), 6u);
}

// The multi-user section "Środki trwałe" as another process would hold it: its lock file locked
// through a descriptor of the test's own.
class SekcjaZestawienia : public Zestawienie {
protected:
    void SetUp() override {
        Zestawienie::SetUp();
        // Set after the base SetUp, so nothing done there can reset the flag before a test opens
        // the window.
        runtime::pub().host.wersjaSieciowa = true;
    }
    void TearDown() override {
        // Runs before the base cleans up, so a lock still held at the end of a test does not reach
        // the next one.
        zwolnij();
        Zestawienie::TearDown();
    }
    // An flock lock belongs to the open file description, so a second open() in the same process
    // competes with the view's lock just as another process would. LOCK_NB makes a busy lock
    // return false at once instead of waiting. Call it only when this fixture holds no lock,
    // because fd_ is overwritten.
    bool zablokuj() {
        // The name must equal the one the program uses for this section; with another name the two
        // locks would sit on different files and never meet.
        const auto plik = runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck";
        fd_ = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        // Closes the descriptor of the failed attempt, so fd_ is -1 again and a later attempt
        // starts afresh.
        zwolnij();
        return false;
    }
    void zwolnij() {
        // Closing the descriptor also gives up the lock. Resetting fd_ to -1 lets TearDown call
        // this again after a test without closing a foreign descriptor.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

TEST_F(SekcjaZestawienia, ZajetaNieBudujeOknaAOtworzNicNiePokazuje) {
    ASSERT_TRUE(zablokuj());
    PlanWydrukuAmortyzacji& w = otworzWidok();
    EXPECT_FALSE(w.Przegladarka);
    EXPECT_EQ(w.WorkSpace, 0);
    EXPECT_FALSE(w.Pasek);
    EXPECT_FALSE(w.otwarte());
    PlanWydrukuAmortyzacji::otworz(4);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(okna<PlanWydrukuAmortyzacji>().empty());
    // Only the section tells why, once for each attempt.
    const auto teksty = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    // Two copies of one text, one for otworzWidok() and one for otworz(4). The next check counts
    // messages of all kinds, so no other message may accompany them.
    EXPECT_EQ(teksty, Teksty(2, "Inny użytkownik pracuje w tej części systemu (Środki trwałe)."));
    EXPECT_EQ(komunikaty.wszystkie().size(), 2u);
}

TEST_F(SekcjaZestawienia, TrzymanaPrzezOtwarteOknoIOddanaPrzyZamknieciu) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    EXPECT_FALSE(zablokuj());
    w.destroy();
    // A repeated close must do no harm, and the section must be free afterwards.
    w.destroy();
    EXPECT_TRUE(zablokuj());
}

TEST_F(SekcjaZestawienia, OddanaGdyOknoNiePowstalo) {
    // The window is refused although the section itself is free, so this covers the path on which
    // a section already taken has to be given back, without any message.
    velmor::Plan::odmawiajOkien(true);
    PlanWydrukuAmortyzacji& w = otworzWidok();
    EXPECT_FALSE(w.Przegladarka);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_TRUE(zablokuj());
}

TEST_F(SekcjaZestawienia, TabelaKtorejNieMaNieZostawiaOknaAniSekcji) {
    // Removed before the view opens, so building it ends in an exception; neither a half-built
    // window nor the section's lock may be left behind.
    std::filesystem::remove(katalogRoku(RokBiezacy) / "AMORTYZ.dbf");
    trisko::ZapomnijPolozenia();
    EXPECT_THROW(otworzWidok(), runtime::BladWykonania);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(okna<PlanWydrukuAmortyzacji>().empty());
    EXPECT_TRUE(zablokuj());
}

TEST_F(Zestawienie, DrukujDrukujeWierszeFiltruZTytulemMiesiaca) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.AktualizujFiltr(runtime::Tablica{false, false, true}, runtime::Tablica{"", 0, true});
    auto& przyciski = w.Ramka->przyciski();
    ASSERT_EQ(przyciski.size(), 3u);
    // The middle one of the three frame buttons prints.
    kliknij(*przyciski[1]);
    ASSERT_EQ(wydruki(), std::vector{katalogWydrukow() / "AM-0001.pdf"});
    const std::string t = testy::tekstPdf(katalogWydrukow() / "AM-0001.pdf");
    EXPECT_NE(t.find("Zestawienie amortyzacji miesięcznej"), std::string::npos) << t;
    // The year comes from the public variables, so the expected text follows the accounting year
    // of the fixture.
    EXPECT_NE(t.find("Zestawienie amortyzacji na marzec " + std::to_string(runtime::pub().RokKsiegowy)), std::string::npos) << t;
    EXPECT_NE(t.find("Rok obrachunkowy " + std::to_string(runtime::pub().RokKsiegowy)), std::string::npos) << t;
    EXPECT_NE(t.find("Strona 1 z 1"), std::string::npos) << t;
    // Lists the words of the page set smaller than 7.9; an empty result means the print has not
    // been shrunk below that size.
    EXPECT_EQ(testy::mniejszeNiz(testy::slowaPdf(katalogWydrukow() / "AM-0001.pdf", PDFTOTEXT), 7.9),
              std::vector<std::string>{});
    // The printout names the active filter condition, so a reader can tell that the rows are a
    // selection.
    EXPECT_NE(t.find("Kwota amortyzacji #0"), std::string::npos) << t;
    for (const char* widoczny : {"Samochód osobowy", "Koparka", "Regał"}) EXPECT_NE(t.find(widoczny), std::string::npos) << widoczny;
    for (const char* ukryty : {"Wiertarka", "Serwer"}) EXPECT_EQ(t.find(ukryty), std::string::npos) << ukryty;
    // Compares offsets in the extracted text: the asset ST/001 must be printed before the
    // excavator, as in the view.
    EXPECT_LT(t.find("Samochód osobowy"), t.find("Koparka"));
    EXPECT_NE(t.find("1 750,00"), std::string::npos) << t;  // the write-offs
    EXPECT_NE(t.find("1 150,00"), std::string::npos) << t;  // their deductible parts
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Zestawienie, ZrzutEkranu) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    testy::przetworzZdarzenia();
    const std::filesystem::path plik = testy::zapiszZrzut(w, "PlanWydrukuAmortyzacji");
    // Only the existence and the size of the picture are checked, not its content, so a change in
    // appearance does not fail this test.
    ASSERT_FALSE(plik.empty());
    EXPECT_GT(std::filesystem::file_size(plik), 0u);
}

}  // namespace
