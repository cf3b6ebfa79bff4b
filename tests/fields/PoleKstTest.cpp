// The classification-symbol field in a small window, over the project's classification file, with a
// number control standing for the value panel's rate. The lists are driven as the user would.
#include "fields/PoleKst.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/Przegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/core/PlikKst.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

// Plays the user against a PoleKst: keys and clicks go to the Qt widgets inside it, and the modal
// lists it opens are answered by WyborZListy objects. Such an object must exist before the key or
// click that opens its list, because that call returns only after the list has closed. Afterwards
// a test compares the code in the field, the rate in the linked number control and the recorded
// help texts. The two bZmiana callbacks of the fixture collect changes in vectors, which shows
// both that a change was reported and how often.
constexpr const char* TytulKodow = "Wybierz symbol klasyfikacji środków trwałych";
// The second list has a title of its own, so answers for both lists can wait at the same time
// without being mixed up.
constexpr const char* TytulDoprecyzowania =
    "Doprecyzuj klasyfikacje środka trwałego w celu określenia stawki amortyzacyjnej";

// The rate comes in as finished text, decimal comma included: "4,5" yields a message with "4,5%".
std::string podpowiedz(const std::string& stawka) {
    return "Zmieniono stawkę amortyzacji na " + stawka + "% na podstawie wybranego KŚT";
}

// What the user does in a list when it shows: picks the row whose first column shows the text, or,
// with none, presses "Anuluj". The first column's text of the row the list opened on is kept.
class WyborZListy {
public:
    // The callback captures this and runs only when the titled window shows, so the object has to
    // stay alive until then. An empty wiersz means cancelling.
    WyborZListy(const char* tytul, std::optional<std::string> wiersz)
        : gdy_(testy::GdyPokazane::tytul(tytul), [this, wiersz](QWidget& w) {
              QApplication::setActiveWindow(&w);
              // Leads back from the Qt widget to the window object that owns it, whose children
              // give access to the list and the buttons.
              velmor::Okno& okno = *velmor::RdzenOkna::oknoWidzetu(&w);
              const auto& dzieci = okno.drawingArea().childList();
              // The list window's children are taken by position: 0 is the list, 1 the confirming
              // button, 2 "Anuluj".
              auto& lista = dynamic_cast<velmor::Przegladarka&>(*dzieci.at(0));
              const QAbstractItemModel& model = *static_cast<QTableView*>(testy::fokus(lista))->model();
              // nPos counts rows from 1 and the Qt model from 0, hence the minus one here and the
              // plus one when a row is picked. It is read before any row is chosen, so it keeps
              // the row the list opened on.
              naPoczatku = model.data(model.index(lista.nPos() - 1, 0)).toString().toStdString();
              velmor::Kontrolka* przycisk = dzieci.at(2);
              if (wiersz) {
                  // The row is found by the exact text of its first column and selected through
                  // nPos; no click on the row itself is needed.
                  for (int r = 0; r < model.rowCount(); ++r)
                      if (model.data(model.index(r, 0)).toString().toStdString() == *wiersz) lista.nPos(r + 1);
                  przycisk = dzieci.at(1);
              }
              QTest::mouseClick(testy::fokus(*przycisk), Qt::LeftButton);
              // A list that stayed open would keep its modal loop running and the test would hang.
              // The failure is recorded without leaving the callback, so destroy() still runs and
              // ends the loop.
              if (okno.otwarte()) {
                  ADD_FAILURE() << "the list is still open";
                  okno.destroy();
              }
          }) {}

    // Also used the other way round: false proves that a list did not open.
    bool pokazana() const { return gdy_.wykonane(); }
    // Stays empty if the list never shows. It is declared before gdy_, so it is constructed before
    // the callback is registered and destroyed after it.
    std::string naPoczatku;

private:
    testy::GdyPokazane gdy_;
};

// Holds the field between two text controls for the focus tests, and a rate control that is not
// linked to the field until a test does so.
class PoleKstTest : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        // The classification file is put in place before the field that works from it is built.
        plik.zainstalujPrawdziwy();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(420, 120), "Dane środka trwałego");
        okno->create();
        // The three controls are created in the order przed, pole, za, and the Tab test relies on
        // the focus moving in that order.
        przed = new velmor::PoleTekstowe(&okno->drawingArea(), Punkt(10, 80), Rozmiar(100, 20), 20);
        przed->create(525);
        pole = new PoleKst(&okno->drawingArea(), Punkt(130, 80), Rozmiar(150, 20));
        pole->create(526);
        za = new velmor::PoleTekstowe(&okno->drawingArea(), Punkt(300, 80), Rozmiar(100, 20), 20);
        za->create(527);
        stawka = new velmor::PoleLiczby(&okno->drawingArea(), Punkt(130, 20), Rozmiar(60, 20));
        stawka->Ustaw(3, 2);
        stawka->create(551);
        // Only the new value is kept; the callback of the field below also keeps the previous one.
        stawka->bZmiana = [this](const Value&, const Value& biezaca) { zmianyStawki.push_back(biezaca); };
        pole->bZmiana = [this](const Value& poprzednia, const Value& biezaca) {
            zmianyPola.push_back({poprzednia, biezaca});
        };
        okno->show();
        QApplication::setActiveWindow(testy::widzet(*okno));
    }
    void TearDown() override {
        // Checked here so that every test also fails on an unexpected error message, whatever else
        // it looks at.
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty());
        // The callbacks write into vectors of this fixture, so the window is destroyed while these
        // still exist.
        okno.reset();
        TestGui::TearDown();
    }

    // The text is the field's first child and the button its second. The reference cast throws if
    // the first child is of another type, so a changed order shows at once.
    velmor::PoleTekstowe& wnetrze() const { return dynamic_cast<velmor::PoleTekstowe&>(*pole->childList().at(0)); }
    velmor::Kontrolka& przycisk() const { return *pole->childList().at(1); }
    QWidget* fokusOkna() const { return testy::widzet(*okno)->focusWidget(); }
    // Returns only after the lists opened by the click have been answered.
    void kliknijPrzycisk() const { QTest::mouseClick(testy::fokus(przycisk()), Qt::LeftButton); }
    std::vector<std::string> podpowiedzi() const { return komunikaty.teksty(RodzajKomunikatu::ShowHelp); }

    testy::PlikKst plik;
    testy::SkryptowaneKomunikatyGui komunikaty;
    std::unique_ptr<velmor::OknoModalne> okno;
    velmor::PoleTekstowe* przed = nullptr;
    PoleKst* pole = nullptr;
    velmor::PoleTekstowe* za = nullptr;
    velmor::PoleLiczby* stawka = nullptr;
    std::vector<Value> zmianyStawki;
    std::vector<std::pair<Value, Value>> zmianyPola;
};

// The button is a 20-wide box at the right edge and the text fills the rest after a gap of 1: in a
// width of 150 the button starts at 130 and the text is 129 wide.
TEST_F(PoleKstTest, UkladTekstuIPrzyciskuPrzyBudowieIPoZmianieRozmiaru) {
    EXPECT_EQ(pole->currentSize(), Rozmiar(150, 20));
    EXPECT_EQ(wnetrze().currentPos(), Punkt(1, 0));
    // The text ends where the button begins.
    EXPECT_EQ(wnetrze().currentSize(), Rozmiar(129, 15));
    // Four characters is the width of a symbol, which is why shorter codes come back padded with
    // blanks.
    EXPECT_EQ(wnetrze().bufferLength(), 4);
    EXPECT_FALSE(wnetrze().border());
    EXPECT_EQ(przycisk().currentPos(), Punkt(130, 0));
    EXPECT_EQ(przycisk().currentSize(), Rozmiar(20, 20));
    // Neither the frame nor the button is a Tab stop; only the inner text is.
    EXPECT_FALSE(pole->tabStop());
    EXPECT_FALSE(przycisk().tabStop());
    ASSERT_TRUE(przycisk().helplink);
    EXPECT_EQ(przycisk().helplink->podpowiedz(), "Wybierz symbol klasyfikacji środków trwałych z listy");
    ASSERT_TRUE(pole->helplink);
    EXPECT_EQ(pole->helplink->temat(), 526);

    pole->setPos(Punkt(120, 70));
    EXPECT_EQ(pole->currentPos(), Punkt(120, 70));
    EXPECT_EQ(wnetrze().currentSize(), Rozmiar(129, 15)) << "moving resizes nothing";

    // The same rule at 200 wide: button at 180, text 179. The text's height is 4 less than the
    // field's after a resize (24 gives 20, 22 gives 18), but 5 less when built (20 gives 15).
    pole->setSize(Rozmiar(200, 24));
    EXPECT_EQ(pole->currentSize(), Rozmiar(200, 24));
    EXPECT_EQ(wnetrze().currentSize(), Rozmiar(179, 20));
    EXPECT_EQ(wnetrze().currentPos(), Punkt(1, 0));
    EXPECT_EQ(przycisk().currentPos(), Punkt(180, 0));

    pole->setPosAndSize(Punkt(130, 80), Rozmiar(160, 22));
    EXPECT_EQ(pole->currentPos(), Punkt(130, 80));
    EXPECT_EQ(wnetrze().currentSize(), Rozmiar(139, 18));
    EXPECT_EQ(przycisk().currentPos(), Punkt(140, 0));

    pole->setSize(std::nullopt);
    EXPECT_EQ(pole->currentSize(), Rozmiar(160, 22)) << "no size: the current one";
    EXPECT_EQ(wnetrze().currentSize(), Rozmiar(139, 18));
}

TEST_F(PoleKstTest, WartoscToTekstWnetrzaBezBZmianyZKodu) {
    pole->UstawDana("491");
    // Values are padded to the four characters of the text, while editBuffer gives the text
    // without the padding.
    EXPECT_EQ(pole->PobierzDana(), Value("491 "));
    EXPECT_EQ(wnetrze().PobierzDana(), Value("491 "));
    EXPECT_EQ(pole->editBuffer(), "491");
    EXPECT_EQ(pole->getData(), "491 ");
    // An empty Value clears the text to four blanks.
    pole->setData(Value());
    EXPECT_EQ(pole->PobierzDana(), Value("    "));
    // Setting the value from code is silent; only the user's input reports a change.
    EXPECT_TRUE(zmianyPola.empty());

    SetAppFocus(*pole);
    QTest::keyClicks(testy::fokus(wnetrze()), "80");
    EXPECT_EQ(pole->PobierzDana(), Value("80  "));
    // Asserted because back() on an empty vector is undefined. Only the last report is compared,
    // so the number of reports while typing is left open.
    ASSERT_FALSE(zmianyPola.empty());
    EXPECT_EQ(zmianyPola.back().second, Value("80  ")) << "typing is the user's edit of the field";
}

TEST_F(PoleKstTest, FokusPolaTrafiaDoTekstuARamkaWyglądaNaAktywna) {
    int fokusRamki = 0;
    int utrataRamki = 0;
    pole->setInputFocusBlok = [&] { ++fokusRamki; };
    pole->killInputFocusBlok = [&] { ++utrataRamki; };
    velmor::SetAppFocus(*pole);
    EXPECT_EQ(fokusOkna(), testy::fokus(wnetrze()));
    // Gaining focus must be reported at least once, while losing it below must be reported exactly
    // once.
    EXPECT_GE(fokusRamki, 1);
    velmor::SetAppFocus(*za);
    EXPECT_EQ(utrataRamki, 1);
}

// Keys are sent to the widget that has the focus at that moment. The second Tab must jump from the
// text to the next control, past the button.
TEST_F(PoleKstTest, TabZatrzymujeSieWTekscieAleNieNaPrzycisku) {
    velmor::SetAppFocus(*przed);
    QTest::keyClick(testy::fokus(*przed), Qt::Key_Tab);
    EXPECT_EQ(fokusOkna(), testy::fokus(wnetrze()));
    QTest::keyClick(testy::fokus(wnetrze()), Qt::Key_Tab);
    EXPECT_EQ(fokusOkna(), testy::fokus(*za));
}

// One key and whether it opens the list of codes.
struct Klawisz {
    const char* nazwa;
    Qt::Key klawisz;
    bool otwieraListe;
};

void PrintTo(const Klawisz& k, std::ostream* os) { *os << k.nazwa; }

class KlawiszePolaKst : public PoleKstTest, public ::testing::WithParamInterface<Klawisz> {};

TEST_P(KlawiszePolaKst, StrzalkiOtwierajaListeInneKlawiszeNie) {
    pole->UstawDana("41");
    velmor::SetAppFocus(*pole);
    // Prepared for every key. For one that opens nothing it stays unused, which pokazana() then
    // confirms.
    WyborZListy lista(TytulKodow, std::nullopt);
    QTest::keyClick(testy::fokus(wnetrze()), GetParam().klawisz);
    EXPECT_EQ(lista.pokazana(), GetParam().otwieraListe);
    if (GetParam().otwieraListe) {
        EXPECT_EQ(lista.naPoczatku, "41") << "the list opens on the code shown";
    }
    // The list is cancelled, so the code is unchanged whether or not it opened, and no help text
    // appears.
    EXPECT_EQ(pole->PobierzDana(), Value("41  "));
    EXPECT_TRUE(podpowiedzi().empty());
}

// Up and Down open the list; Enter and Left represent keys that must not.
INSTANTIATE_TEST_SUITE_P(Klawisze, KlawiszePolaKst,
                         ::testing::Values(Klawisz{"Gora", Qt::Key_Up, true}, Klawisz{"Dol", Qt::Key_Down, true},
                                           Klawisz{"Enter", Qt::Key_Return, false},
                                           Klawisz{"Lewo", Qt::Key_Left, false}),
                         [](const ::testing::TestParamInfo<Klawisz>& i) { return std::string(i.param.nazwa); });

// A code picked in the list and, for an item with refinements, what the user does in the second list
// (nullptr: that list must not open; "": closed with "Anuluj").
struct Wybor {
    const char* nazwa;
    const char* kod;
    const char* doprecyzowanie;
    double stawka;
    const char* pokazana;
};

void PrintTo(const Wybor& w, std::ostream* os) { *os << w.nazwa; }

class WyborKodu : public PoleKstTest, public ::testing::WithParamInterface<Wybor> {};

TEST_P(WyborKodu, KodIStawkaTrafiajaDoPolIPodpowiedzi) {
    const Wybor& w = GetParam();
    // The leading blank tests the trimming: the list must find "41", while the field still reports
    // " 41 " as its previous value.
    pole->UstawDana(" 41");
    // 7.5 is none of the rates expected below, so every case is a real change of the rate. Setting
    // it from code reports nothing, which leaves exactly one report from the choice.
    stawka->UstawDana(7.5);
    pole->oPoleStawkiAmortyzacji = stawka;
    WyborZListy kody(TytulKodow, std::string(w.kod));
    std::optional<std::string> wiersz;
    // The pointer is tested before its first character. Both nullptr and "" leave wiersz empty;
    // the difference between a list that must not open and one that is cancelled is checked
    // through pokazana().
    if (w.doprecyzowanie && *w.doprecyzowanie) wiersz = w.doprecyzowanie;
    // Both answers are ready before the click, since the second list opens while that click is
    // still being handled.
    WyborZListy doprecyzowanie(TytulDoprecyzowania, wiersz);
    kliknijPrzycisk();

    ASSERT_TRUE(kody.pokazana());
    EXPECT_EQ(kody.naPoczatku, "41") << "the code shown, trimmed, is where the list opens";
    EXPECT_EQ(doprecyzowanie.pokazana(), w.doprecyzowanie != nullptr);
    // The code is stored padded, so "4" becomes "4" with three blanks.
    EXPECT_EQ(pole->PobierzDana(), Value(runtime::PadR(w.kod, 4)));
    EXPECT_EQ(stawka->PobierzDana(), Value(w.stawka));
    EXPECT_EQ(zmianyStawki, std::vector<Value>{Value(w.stawka)});
    EXPECT_EQ(podpowiedzi(), std::vector<std::string>{podpowiedz(w.pokazana)});
    EXPECT_EQ(fokusOkna(), testy::fokus(wnetrze())) << "the focus is back in the text";
    ASSERT_EQ(zmianyPola.size(), 1u);
    // The change is reported once, with the old text as it stood, not trimmed.
    EXPECT_EQ(zmianyPola[0].first, Value(" 41 "));
}

// Codes of different lengths take their rate directly. Code 803 has refinements and ends in three
// ways: a refinement gives 14, "Inne" gives 20, and closing the second list gives 0 while the code
// 803 stays chosen.
INSTANTIATE_TEST_SUITE_P(
    Kody, WyborKodu,
    ::testing::Values(Wybor{"Grupa", "4", nullptr, 10, "10"}, Wybor{"Podgrupa", "80", nullptr, 20, "20"},
                      Wybor{"Wyszczegolnienie", "410", nullptr, 14, "14"},
                      Wybor{"ObiektInzynierii", "2", nullptr, 4.5, "4,5"},
                      Wybor{"Doprecyzowanie", "803",
                            "Maszyny biurowe piszące, liczące i licząco-piszące; Dalekopisy do maszyn matematycznych",
                            14, "14"},
                      Wybor{"Inne", "803", "Inne", 20, "20"},
                      Wybor{"DoprecyzowanieZamkniete", "803", "", 0, "0"}),
    [](const ::testing::TestParamInfo<Wybor>& i) { return std::string(i.param.nazwa); });

// The rate control is linked and set to 7.5, so an unwanted write to it would show here.
TEST_F(PoleKstTest, ListaZamknietaBezWyboruNiczegoNieZmienia) {
    pole->UstawDana("41");
    stawka->UstawDana(7.5);
    pole->oPoleStawkiAmortyzacji = stawka;
    WyborZListy kody(TytulKodow, std::nullopt);
    kliknijPrzycisk();
    ASSERT_TRUE(kody.pokazana());
    EXPECT_EQ(pole->PobierzDana(), Value("41  "));
    EXPECT_EQ(stawka->PobierzDana(), Value(7.5));
    EXPECT_TRUE(zmianyStawki.empty());
    EXPECT_TRUE(zmianyPola.empty());
    EXPECT_TRUE(podpowiedzi().empty());
}

TEST_F(PoleKstTest, BezPolaStawkiWyborZmieniaTylkoKod) {
    WyborZListy kody(TytulKodow, std::string("803"));
    // An answer is prepared even though the second list must not open; if it did, it would be
    // answered and the check below would fail without a hang.
    WyborZListy doprecyzowanie(TytulDoprecyzowania, std::string("Inne"));
    kliknijPrzycisk();
    ASSERT_TRUE(kody.pokazana());
    EXPECT_FALSE(doprecyzowanie.pokazana()) << "no rate is asked for without a rate control";
    EXPECT_EQ(pole->PobierzDana(), Value("803 "));
    // The unlinked control keeps its initial zero.
    EXPECT_EQ(stawka->PobierzDana(), Value(0.0));
    EXPECT_TRUE(podpowiedzi().empty());
}

TEST_F(PoleKstTest, TenSamKodPonownieZapisujeStawkeIPodpowiedzBezBZmianyStawki) {
    pole->UstawDana("4");
    stawka->UstawDana(3.0);
    // Without a callback on the rate control the write must still go through, from 3 to 10.
    stawka->bZmiana = nullptr;
    pole->oPoleStawkiAmortyzacji = stawka;
    WyborZListy kody(TytulKodow, std::string("4"));
    kliknijPrzycisk();
    ASSERT_TRUE(kody.pokazana());
    EXPECT_EQ(kody.naPoczatku, "4");
    EXPECT_EQ(pole->PobierzDana(), Value("4   "));
    EXPECT_EQ(stawka->PobierzDana(), Value(10.0));
    EXPECT_EQ(podpowiedzi(), std::vector<std::string>{podpowiedz("10")});
    EXPECT_TRUE(zmianyPola.empty()) << "the same code is no change of the field";
}

// Both levels are checked, the flags of the controls and the state of their Qt widgets, since the
// user meets only the latter.
TEST_F(PoleKstTest, DisableIEnablePrzelaczajaPrzyciskTekstIRamke) {
    pole->disable();
    EXPECT_FALSE(pole->isEnabled());
    EXPECT_FALSE(wnetrze().isEnabled());
    EXPECT_FALSE(przycisk().isEnabled());
    EXPECT_FALSE(testy::fokus(wnetrze())->isEnabled());
    EXPECT_FALSE(testy::fokus(przycisk())->isEnabled());
    pole->enable();
    EXPECT_TRUE(pole->isEnabled());
    EXPECT_TRUE(wnetrze().isEnabled());
    EXPECT_TRUE(przycisk().isEnabled());
    EXPECT_TRUE(testy::fokus(wnetrze())->isEnabled());
    EXPECT_TRUE(testy::fokus(przycisk())->isEnabled());
}

TEST_F(PoleKstTest, DestroyZdejmujeTekstPrzyciskIRamke) {
    // The references are taken before destroy(), because the helpers look the children up in the
    // field's list. The control objects outlive destroy() and report status 0.
    velmor::PoleTekstowe& tekst = wnetrze();
    velmor::Kontrolka& guzik = przycisk();
    pole->destroy();
    EXPECT_EQ(tekst.status(), 0);
    EXPECT_EQ(guzik.status(), 0);
    EXPECT_EQ(pole->status(), 0);
}

}  // namespace
