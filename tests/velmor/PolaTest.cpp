/*
 * Drives the entry controls of a modal window as a user would, with key presses, clicks and a
 * paste, and compares what the editor shows with the value the control returns. A control is built
 * on the window's drawing area, given a value or typed into through the Qt widget that
 * testy::fokus finds, and then read back with PobierzDana. The two sides often differ by design:
 * text is shown trimmed but returned padded, amounts are shown in Polish notation but returned as
 * plain numbers. Parameterised suites carry the typing cases, and their structs hold the input
 * next to the expected result.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/XbpStaticScalable.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

// Every test gets a fresh 400 by 200 window. Controls made with new are given the drawing area as
// parent and are not deleted by the tests, so their references must not be used once okno is
// reset.
class Pola : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(400, 200), "Pola");
        okno->create();
    }
    // The window goes before the base fixture is torn down. Clearing the clock keeps a date fixed
    // by one test from reaching the next.
    void TearDown() override {
        okno.reset();
        Data::ustawZegar(nullptr);
        TestGui::TearDown();
    }
    velmor::Kontrolka* obszar() { return &okno->drawingArea(); }
    static void pisz(const velmor::Kontrolka& k, const QString& tekst) { QTest::keyClicks(testy::fokus(k), tekst); }
    // Characters beyond ASCII, as a keyboard layout gives them.
    static void piszZnaki(const velmor::Kontrolka& k, const QString& tekst) {
        // The key code is 0 and the character travels in the event's text, which is what the line
        // edit inserts. The loop goes by UTF-16 units, so a character that needs two of them, such
        // as an emoji, would arrive as two events.
        for (const QChar z : tekst) {
            QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
            QApplication::sendEvent(testy::fokus(k), &wcisniety);
        }
    }

    std::unique_ptr<velmor::OknoModalne> okno;
};

TEST_F(Pola, TekstNieDluzszyNizDlugoscIDopelnionyOdstepami) {
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(100, 20), 4))->create();
    pisz(pole, "123456");
    // Six keys are pressed in a field of length 4: 5 and 6 are refused, and the first four stay.
    EXPECT_EQ(pole.PobierzDana(), Value("1234"));
    EXPECT_EQ(pole.bufferLength(), 4);
    pole.UstawDana("");
    // An emptied field counts as having no value, yet it still returns its full length in blanks.
    // Code that looks for a missing value has to ask brakWartosci rather than compare with an
    // empty string.
    EXPECT_TRUE(pole.brakWartosci());
    EXPECT_EQ(pole.PobierzDana(), Value("    "));

    auto& bezDlugosci = (new velmor::PoleTekstowe(obszar(), Punkt(10, 40), Rozmiar(100, 20)))->create();
    bezDlugosci.UstawDana("ab");
    // Without a length there is nothing to pad to, so the text comes back as it was set.
    EXPECT_EQ(bezDlugosci.PobierzDana(), Value("ab"));
}

TEST_F(Pola, DluzszyTekstZKoduPokazanyCalyAUzytkownikMozeGoTylkoSkrocic) {
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(100, 20), 4))->create();
    // Seven characters go into a field of length 4. The limit binds typing and not UstawDana, so a
    // longer stored value is not cut merely by being shown.
    pole.UstawDana("Łódź123");
    EXPECT_EQ(pole.getData(), "Łódź123");
    pisz(pole, "x");
    EXPECT_EQ(pole.editBuffer(), "Łódź123");
    // End puts the caret behind the last character, so that Backspace removes the 3. The six
    // characters left are still over the limit of 4, and shortening is accepted all the same.
    QTest::keyClick(testy::fokus(pole), Qt::Key_End);
    QTest::keyClick(testy::fokus(pole), Qt::Key_Backspace);
    EXPECT_EQ(pole.editBuffer(), "Łódź12");
}

// A stored value padded to the field's length: the field opens on its start, without the padding, and
// the user adds at its end; the value comes back padded.
struct Wypelniony {
    const char* nazwa;
    const char* zapisany;  // stored padded to the length
    const char* dopisany;
    const char* wynik;  // comes back padded
};

std::ostream& operator<<(std::ostream& os, const Wypelniony& w) { return os << w.nazwa; }

class WypelnionyDoDlugosci : public Pola, public ::testing::WithParamInterface<Wypelniony> {};

TEST_P(WypelnionyDoDlugosci, OtwartyOdPoczatkuIDopisywanyNaKoncu) {
    const Wypelniony& w = GetParam();
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(80, 20), 30))->create();
    auto& drugie = (new velmor::PoleTekstowe(obszar(), Punkt(10, 40), Rozmiar(80, 20), 30))->create();
    // Builds the value as a table would hold it: "Magazyn" has 7 characters and gets 23 blanks.
    // The 30 here must stay equal to the length given to both fields above.
    const auto dopelniony = [](const std::string& t) { return t + runtime::Space(30 - static_cast<long>(runtime::Len(t))); };
    pole.UstawDana(dopelniony(w.zapisany));
    okno->show();
    auto* edycja = static_cast<QLineEdit*>(testy::fokus(pole));
    // The editor holds the bare text while PobierzDana returns it padded, so the padding is added
    // on reading and is no part of what the user edits.
    EXPECT_EQ(edycja->text().toStdString(), w.zapisany);
    EXPECT_EQ(pole.PobierzDana(), Value(dopelniony(w.zapisany)));
    testy::kliknij(pole);
    // The click may leave the caret anywhere in the text, and End moves it behind the last
    // character shown. Were the padding in the editor, the caret would stand after 30 characters
    // and the typing would be refused.
    QTest::keyClick(edycja, Qt::Key_End);
    testy::piszKlawiszami(pole, QString::fromUtf8(w.dopisany));
    EXPECT_EQ(pole.PobierzDana(), Value(dopelniony(w.wynik)));
    // Leaving the field keeps what was typed.
    testy::kliknij(drugie);
    EXPECT_EQ(pole.PobierzDana(), Value(dopelniony(w.wynik)));
}

// "Koparka gąsienicowa" has 19 characters and " z osprzętem" 12, 31 together, so the closing m
// does not fit in 30. In the case "Pusty" the stored value is 30 blanks, and typing starts from an
// empty editor.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, WypelnionyDoDlugosci,
    ::testing::Values(Wypelniony{"Miejsce", "Plac budowy", " nr 2", "Plac budowy nr 2"},
                      // The length holds: the last character is refused.
                      Wypelniony{"Nazwa", "Koparka gąsienicowa", " z osprzętem", "Koparka gąsienicowa z osprzęte"},
                      Wypelniony{"Pusty", "", "Magazyn", "Magazyn"}),
    [](const ::testing::TestParamInfo<Wypelniony>& i) { return std::string(i.param.nazwa); });

TEST_F(Pola, ZnakSpozaStronyKodowej852OdrzuconyZKomunikatemPrzyPolu) {
    testy::SkryptowaneKomunikatyGui komunikaty;
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(100, 20), 10))->create();
    // Code page 852 has ł, ą and ü but no euro sign. The refusal drops that one character, and
    // typing goes on behind it.
    piszZnaki(pole, QString::fromUtf8("zł€ąü"));
    EXPECT_EQ(pole.editBuffer(), "złąü");
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::ShowHelp),
              std::vector<std::string>{"Znaku „€” nie można zapisać w danych programu."});
}

// One case: zostaje is the text left in the editor, znak the refused character as the message
// quotes it.
struct ZnakSpoza {
    const char* nazwa;
    const char* wpisane;  // each element one key, as a keyboard layout gives it
    const char* zostaje;
    const char* znak;
};

std::ostream& operator<<(std::ostream& os, const ZnakSpoza& z) { return os << z.nazwa; }

class ZnakSpozaStrony : public Pola, public ::testing::WithParamInterface<ZnakSpoza> {};

// Every character the tables' code page lacks is refused the same way, with the tooltip at the field.
TEST_P(ZnakSpozaStrony, OdrzuconyZPodpowiedziaPrzyPolu) {
    const ZnakSpoza& z = GetParam();
    testy::SkryptowaneKomunikatyGui komunikaty;
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(100, 20), 25))->create();
    testy::piszKlawiszami(pole, QString::fromUtf8(z.wpisane));
    EXPECT_EQ(pole.editBuffer(), z.zostaje);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::ShowHelp),
              std::vector<std::string>{std::string("Znaku „") + z.znak + "” nie można zapisać w danych programu."});
    // A refused character never enters the text, so the field is not left marked as wrong.
    EXPECT_FALSE(pole.bladWartosci());
}

// The blank before Ж is kept, since the refusal touches nothing typed earlier. The emoji takes two
// UTF-16 units but must give one message, and α refused at the very start does not stop the B
// after it.
INSTANTIATE_TEST_SUITE_P(Pola, ZnakSpozaStrony,
                         ::testing::Values(ZnakSpoza{"Cyrylica", "Hala Ж", "Hala ", "Ж"},
                                           ZnakSpoza{"Emoji", "Hala😀", "Hala", "😀"},
                                           ZnakSpoza{"Grecka", "αB", "B", "α"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Pola, WklejonyTekstNieDluzszyNizPole) {
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(100, 20), 25))->create();
    QApplication::clipboard()->setText("Decyzja zarządu nr 12/2025 z dnia 3 marca");
    QTest::keyClick(testy::fokus(pole), Qt::Key_V, Qt::ControlModifier);
    // The clipboard text has 41 characters and the field takes 25. The check sets just the upper
    // bound, and it counts characters through QString because ą takes two bytes in UTF-8.
    EXPECT_LE(QString::fromStdString(pole.editBuffer()).size(), 25);
    pisz(pole, "Decyzja zarzadu nr 12/2025 z dnia");
    // The result has the typed "zarzadu" and not the pasted "zarządu", so nothing of the paste is
    // left in it. Of the 33 typed characters the first 25 stay, which ends the text at "12/202".
    EXPECT_EQ(pole.editBuffer(), "Decyzja zarzadu nr 12/202");
    EXPECT_FALSE(pole.bladWartosci());
}

TEST_F(Pola, ZaznaczenieTekstuOdJedynki) {
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(10, 10), Rozmiar(100, 20), 10))->create();
    pole.UstawDana("abcdef");
    // Positions count from 1 and the end is exclusive: 2 to 5 covers characters 2, 3 and 4, which
    // is "bcd".
    pole.setMarked({2, 5});
    EXPECT_EQ(pole.queryMarked(), std::make_pair(2, 5));
    EXPECT_EQ(static_cast<QLineEdit*>(testy::fokus(pole))->selectedText(), "bcd");
}

// cyfry limits the digits before the decimal sign, dziesietne those after it, and ujemne tells
// whether a minus is taken. The three go to Ustaw in this order.
struct Wpisanie {
    int cyfry;
    int dziesietne;
    bool ujemne;
    const char* wpisane;
    double wartosc;
};

std::ostream& operator<<(std::ostream& os, const Wpisanie& w) {
    return os << w.cyfry << "," << w.dziesietne << "," << w.ujemne << " '" << w.wpisane << "'";
}

class WpisywanieKwoty : public Pola, public ::testing::WithParamInterface<Wpisanie> {};

TEST_P(WpisywanieKwoty, ZnakiPozaCyframiIMiejscamiPoPrzecinkuOdrzucone) {
    const Wpisanie& w = GetParam();
    auto* pole = new velmor::PoleZlotowki(obszar(), Punkt(10, 10), Rozmiar(100, 20));
    pole->Ustaw(w.cyfry, w.dziesietne, w.ujemne).create();
    // Selects what the new field already shows, so that the first accepted key replaces it instead
    // of being added to it.
    QTest::keyClick(testy::fokus(*pole), Qt::Key_A, Qt::ControlModifier);
    pisz(*pole, w.wpisane);
    EXPECT_EQ(pole->PobierzDana(), Value(w.wartosc));
}

// A refused key is skipped and the rest still counts. With three digits "1000" loses its last 0
// and gives 100; with two decimals "99.999" gives 99.99, cut and not rounded. With no decimals the
// point in "1.5" is dropped and the digits join to 15. A minus that is not allowed leaves 5.
INSTANTIATE_TEST_SUITE_P(Pola, WpisywanieKwoty,
                         ::testing::Values(Wpisanie{3, 2, false, "100.00", 100}, Wpisanie{3, 2, false, "1000", 100},
                                           Wpisanie{3, 2, false, "99.999", 99.99}, Wpisanie{3, 2, false, "12,34", 12.34},
                                           Wpisanie{3, 2, false, "-5", 5}, Wpisanie{10, 2, true, "-5.5", -5.5},
                                           Wpisanie{3, 4, false, "50.1234", 50.1234}, Wpisanie{2, 0, false, "1.5", 15},
                                           Wpisanie{10, 2, false, "1a2", 12}));

TEST_F(Pola, KwotaZaokraglanaDoSwoichMiejscJednaProceduraSystemu) {
    auto* pole = new velmor::PoleZlotowki(obszar(), Punkt(10, 10), Rozmiar(100, 20));
    pole->Ustaw(10, 2, true).create();
    // 2.675 and 1.005 are stored in binary slightly below the written number, so rounding the raw
    // double would give 2.67 and 1.00. The expected 2.68 and 1.01 follow the decimal reading. The
    // tie at -0.125 goes away from zero, to -0.13.
    for (const auto& [dana, oczekiwana] : std::vector<std::pair<double, double>>{
             {1077.9225, 1077.92}, {2.675, 2.68}, {1.005, 1.01}, {-0.125, -0.13}}) {
        pole->UstawDana(dana);
        EXPECT_EQ(pole->PobierzDana(), Value(oczekiwana)) << dana;
    }
    // An empty value is read back as the number 0, so an amount field does not tell "nothing" from
    // zero.
    pole->UstawDana(Value());
    EXPECT_EQ(pole->PobierzDana(), Value(0));
}

TEST_F(Pola, KwotaZJednostkaIWartosciaSprzedUstaw) {
    auto* procent = new velmor::PoleZlotowki(obszar(), Punkt(10, 10), Rozmiar(80, 20), "%");
    // The value is set before Ustaw and create, and neither of the two may lose or reset it.
    procent->UstawDana(12.5);
    procent->Ustaw(3, 2, false).create();
    EXPECT_EQ(procent->PobierzDana(), Value(12.5));
    const auto napisy = testy::widzet(*procent)->findChildren<QLabel*>();
    ASSERT_EQ(napisy.size(), 1);
    EXPECT_EQ(napisy.front()->text(), "%");
    auto* liczba = new velmor::PoleLiczby(obszar(), Punkt(10, 40), Rozmiar(40, 20));
    // No create() is called on this field, and its editor still shows the value, with the one
    // decimal that Ustaw asked for.
    liczba->Ustaw(1, 1, false).UstawDana(1);
    EXPECT_EQ(static_cast<QLineEdit*>(testy::fokus(*liczba))->text(), "1,0");
}

struct KwotaWPolu {
    const char* wpisane;
    double wartosc;
    const char* pokazane;  // once the user has left the field
};

std::ostream& operator<<(std::ostream& os, const KwotaWPolu& k) { return os << "'" << k.wpisane << "'"; }

class PrzecinekIKropka : public Pola, public ::testing::WithParamInterface<KwotaWPolu> {};

// Either decimal sign is taken; the field shows the amount as a Polish desk writes it.
TEST_P(PrzecinekIKropka, KwotaWpisanaIPokazanaPoPolsku) {
    const KwotaWPolu& k = GetParam();
    auto* pole = new velmor::PoleZlotowki(obszar(), Punkt(10, 10), Rozmiar(140, 20));
    // Without Ustaw the field keeps its own limits, which take at least seven digits before the
    // decimal sign and two after it.
    pole->create();
    auto* edycja = static_cast<QLineEdit*>(testy::fokus(*pole));
    QTest::keyClick(edycja, Qt::Key_A, Qt::ControlModifier);
    pisz(*pole, k.wpisane);
    // The value is right while the text is still as typed. Return then rewrites the text, and the
    // second reading shows that the rewriting did not change the amount.
    EXPECT_EQ(pole->PobierzDana(), Value(k.wartosc));
    QTest::keyClick(edycja, Qt::Key_Return);
    EXPECT_EQ(edycja->text().toStdString(), k.pokazane);
    EXPECT_EQ(pole->PobierzDana(), Value(k.wartosc));
}

// Whichever sign is typed, the text ends up with a decimal comma, thousands set apart and two
// decimals: "0.5" becomes "0,50". In "12,3.4" the comma has already opened the decimals, so the
// point is dropped and 4 becomes the second decimal.
INSTANTIATE_TEST_SUITE_P(Pola, PrzecinekIKropka,
                         ::testing::Values(KwotaWPolu{"1234,56", 1234.56, "1 234,56"},
                                           KwotaWPolu{"1234.56", 1234.56, "1 234,56"},
                                           KwotaWPolu{"1 234,5", 1234.5, "1 234,50"},
                                           KwotaWPolu{"1013374.17", 1013374.17, "1 013 374,17"},
                                           KwotaWPolu{"0.5", 0.5, "0,50"}, KwotaWPolu{"7150", 7150, "7 150,00"},
                                           KwotaWPolu{"12,3.4", 12.34, "12,34"}));

TEST_F(Pola, LiczbyZKoduPokazanePoPolsku) {
    auto* kwota = new velmor::PoleZlotowki(obszar(), Punkt(10, 10), Rozmiar(140, 20));
    kwota->Ustaw(10, 2, true).create();
    auto* stawka = new velmor::PoleZlotowki(obszar(), Punkt(10, 40), Rozmiar(80, 20), "%");
    stawka->Ustaw(3, 2, false).create();
    auto* rok = new velmor::PoleLiczby(obszar(), Punkt(10, 70), Rozmiar(60, 20));
    // A number field with no decimals shows 2025 undivided, unlike the amount field, which would
    // set the thousands apart. A year depends on that.
    rok->Ustaw(4, 0, false).create();
    auto tekst = [](const velmor::Kontrolka& k) {
        return static_cast<QLineEdit*>(testy::fokus(k))->text().toStdString();
    };
    for (const auto& [dana, pokazana] : std::vector<std::pair<double, const char*>>{
             {123456.78, "123 456,78"}, {1013374.17, "1 013 374,17"}, {-2767.5, "-2 767,50"}, {0, "0,00"}}) {
        kwota->UstawDana(dana);
        EXPECT_EQ(tekst(*kwota), pokazana);
        EXPECT_EQ(kwota->PobierzDana(), Value(dana));
    }
    stawka->UstawDana(2.5);
    EXPECT_EQ(tekst(*stawka), "2,50");
    rok->UstawDana(2025);
    EXPECT_EQ(tekst(*rok), "2025");
    EXPECT_EQ(rok->PobierzDana(), Value(2025));
}

TEST_F(Pola, NowePoleDatyPokazujeDzis) {
    // The clock is fixed before the field is built, because a new field takes today's date without
    // being asked.
    Data::ustawZegar([] { return Data::z(7, 11, 2025); });
    // This field lives on the stack, so it is destroyed at the end of the test, while the window
    // it stands on still exists.
    velmor::PoleDaty pole(obszar(), Punkt(10, 10));
    EXPECT_EQ(pole.PobierzDana(), Value(Data::z(7, 11, 2025)));
    // The parts count from 1: day, month, year.
    EXPECT_EQ(pole.Pole(1).PobierzDana(), Value(7));
    EXPECT_EQ(pole.Pole(3).PobierzDana(), Value(2025));
}

TEST_F(Pola, WylaczonePoleDatyZWlaczonymSamymDniem) {
    auto& pole = (new velmor::PoleDaty(obszar(), Punkt(10, 10)))->create();
    pole.disable();
    // The order matters: disabling the whole field takes its three parts along, so the day has to
    // be enabled afterwards. The field as a whole still counts as disabled.
    pole.Pole(1).enable();
    EXPECT_FALSE(pole.isEnabled());
    EXPECT_TRUE(pole.Pole(1).isEnabled());
    EXPECT_FALSE(pole.Pole(2).isEnabled());
    EXPECT_FALSE(pole.Pole(3).isEnabled());
    okno->show();
    // Qt treats a widget as disabled when any of its ancestors is, so this also proves that the
    // widgets around the day were left enabled.
    EXPECT_TRUE(testy::fokus(pole.Pole(1))->isEnabled());
    EXPECT_FALSE(testy::fokus(pole.Pole(2))->isEnabled());
}

TEST_F(Pola, CzesciDatyUstawianeOsobnoIDataNiemozliwaPusta) {
    auto& pole = (new velmor::PoleDaty(obszar(), Punkt(10, 10)))->create();
    pole.UstawDana(Data::z(31, 1, 2024));
    // Changing one part makes a new date with the other two: 31.01 becomes 31.03. With "02" the
    // parts read 31 February, which no calendar has, and the field returns an empty date instead
    // of moving to a near one.
    pole.Pole(2).setData("03");
    EXPECT_EQ(pole.PobierzDana(), Value(Data::z(31, 3, 2024)));
    pole.Pole(2).setData("02");
    EXPECT_EQ(pole.PobierzDana(), Value(Data()));
    pole.UstawDana(Data());
    EXPECT_EQ(pole.Pole(1).editBuffer(), "");
    EXPECT_EQ(pole.PobierzDana(), Value(Data()));
}

TEST_F(Pola, ListaRozwijanaOdJedynkiIZeroBezPozycji) {
    auto& lista = (new velmor::PoleZwijane(obszar(), Punkt(20, -70), Rozmiar(150, 150)))->create();
    EXPECT_EQ(lista.PobierzDana(), Value(0));
    lista.addItem("Styczeń").addItem("Luty");
    EXPECT_EQ(lista.numItems(), 2);
    // Adding items selects none of them, and the value stays 0 until one is chosen.
    EXPECT_EQ(lista.PobierzDana(), Value(0));
    EXPECT_EQ(lista.pobierzZawartosc(), "");
    lista.UstawDana(2);
    EXPECT_EQ(lista.pobierzZawartosc(), "Luty");
    // With two items, position 3 is out of range and clears the selection instead of keeping
    // "Luty".
    lista.UstawDana(3);
    EXPECT_EQ(lista.PobierzDana(), Value(0));
    // An item is selected first, so that clear() has a selection to drop along with the items.
    lista.UstawDana(1);
    lista.clear();
    EXPECT_EQ(lista.numItems(), 0);
    EXPECT_EQ(lista.PobierzDana(), Value(0));
}

TEST_F(Pola, ItemSelectedTylkoPoWyborzeUzytkownika) {
    auto& lista = (new velmor::PoleZwijane(obszar(), Punkt(20, -70), Rozmiar(150, 150)))->create();
    lista.addItem("Styczeń").addItem("Luty");
    std::vector<Value> wybrane;
    // The block reads the list itself, so it also checks that the new position is already in place
    // when the block runs.
    lista.itemSelected = [&] { wybrane.push_back(lista.PobierzDana()); };
    lista.UstawDana(1);
    okno->show();
    QTest::keyClick(testy::fokus(lista), Qt::Key_Down);
    QTest::keyClick(testy::fokus(lista), Qt::Key_Up);
    // Position 1 set from code adds no entry, though the block was already attached. Down gives 2
    // and Up gives 1.
    EXPECT_EQ(wybrane, (std::vector<Value>{2, 1}));
}

TEST_F(Pola, SelectedZNowymStanemTylkoPoKliknieciu) {
    auto& pole = (new velmor::PoleZaznaczenia(obszar(), Punkt(10, 10), "Sezonowo"))->create("Zaznacz jeśli sezonowo");
    std::vector<bool> stany;
    // An entry is true when the argument and the value read from the field are both true, so a
    // block called before the value changed would show up as false.
    pole.selected = [&](bool zaznaczone) { stany.push_back(zaznaczone && pole.PobierzDana().logiczny()); };
    pole.UstawDana(false, false);
    okno->show();
    QTest::mouseClick(testy::fokus(pole), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(stany, std::vector<bool>{true});
    EXPECT_EQ(pole.helplink->podpowiedz(), "Zaznacz jeśli sezonowo");
}

TEST_F(Pola, WymaganeRysujeCzerwonaGwiazdkeRazNaRodzicuZaPolem) {
    auto& pole = (new velmor::PoleTekstowe(obszar(), Punkt(100, 50), Rozmiar(100, 20), 20))->create();
    const size_t przed = obszar()->childList().size();
    // The second call must find the star already there: the parent gains one child, not two.
    pole.wymagane().wymagane();
    ASSERT_EQ(obszar()->childList().size(), przed + 1);
    auto* gwiazdka = dynamic_cast<velmor::XbpStaticScalable*>(obszar()->childList().back());
    ASSERT_NE(gwiazdka, nullptr);
    // Right of the field and level with its top, clear of a label on its left.
    EXPECT_EQ(gwiazdka->currentPos().x, 202);
    EXPECT_EQ(gwiazdka->currentPos().y + gwiazdka->currentSize().wysokosc, 70);
    EXPECT_EQ(gwiazdka->caption, "*");
    auto* napis = static_cast<QLabel*>(testy::widzet(*gwiazdka));
    EXPECT_EQ(napis->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

}  // namespace
