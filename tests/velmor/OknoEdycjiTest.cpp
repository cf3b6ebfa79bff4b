// The edit-window base over SRODKI, driven through a small window of two fields (the inventory number
// in slot 2, the name in slot 4) as the register opens its windows: on a work area whose pointer the
// register keeps moving.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoEdycji.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::OknoEdycji;
using velmor::PoleTekstowe;
using velmor::Punkt;
using Lista = std::vector<std::string>;

// Used both by the rule in OknoProby and by the expectations, so the two cannot drift apart.
const char* const TekstBrakuNumeru = "Pole numeru inwentarzowego środka trwałego nie zostało wypełnione";

// One call of a hook or of a button callback, as the window saw it.
struct Wywolanie {
    std::string nazwa;
    bool naObszarze;  // WorkSpace selected
    int rekord;       // 0 on the empty record past the last
    bool trzyma;      // the area holds the record's lock
    // Read from the save button alone, which stands for the whole row.
    bool przyciskiWlaczone;
    // Lets a test compare a complete course of calls, with the state at each one, in a single
    // expectation.
    bool operator==(const Wywolanie&) const = default;
};

using Przebieg = std::vector<Wywolanie>;

// GoogleTest prints mismatches through this. A save hook on a locked record 2 reads
// "ZapiszZmiany@2 zablokowany"; the other area and enabled buttons are mentioned only when they
// occur.
std::ostream& operator<<(std::ostream& os, const Wywolanie& w) {
    return os << w.nazwa << "@" << w.rekord << (w.naObszarze ? "" : " (inny obszar)")
              << (w.trzyma ? " zablokowany" : "") << (w.przyciskiWlaczone ? " przyciski" : "");
}

// The smallest window that fills in the base's hooks. Each hook first notes its call in przebieg,
// then does its work; three of them also run a function the test may have put in, which is how
// tests add controls, close the window or make a save fail at an exact moment.
class OknoProby : public OknoEdycji {
public:
    OknoEdycji& TworzPola() override {
        zapisz("TworzPola");
        // Inside this class Rozmiar is the base's member, so the type has to be written
        // velmor::Rozmiar. The size set here is the one the window opens with.
        Rozmiar = {740, 160};
        // Taken while the fields are being made, to show that the button row already has its place
        // at that time.
        y3 = Przycisk[3]->currentPos().y;
        // create() returns the control by reference, and its address goes into the slot. Slots 1
        // and 3 are left out; a test relies on 3 being empty.
        Pole[2] = &(new PoleTekstowe(&drawingArea(), Punkt(10, 120), velmor::Rozmiar(200, 20), 20))->create();
        Pole[4] = &(new PoleTekstowe(&drawingArea(), Punkt(10, 90), velmor::Rozmiar(380, 20), 50))->create();
        // Runs after the window's own fields are in place, so a test can add further slots and
        // buttons.
        if (wTworzPola) wTworzPola(*this);
        return *this;
    }
    // Reads whatever record the selected area stands on, so it depends on the base having selected
    // WorkSpace and gone to the window's record first.
    OknoEdycji& WypelnijPola() override {
        zapisz("WypelnijPola");
        pole(2).UstawDana(trisko::FieldGet("NR_INWEN"));
        pole(4).UstawDana(trisko::FieldGet("NAZWA"));
        return *this;
    }
    // Both sides lose their trailing spaces, since stored texts may be padded to the field's
    // width. Only slots 2 and 4 are compared: a test that fills slot 5 or 6 and expects a save
    // must change one of these as well, or the window closes as unchanged.
    bool SaZmiany() override {
        zapisz("SaZmiany");
        return pokazane(2) != runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) ||
               pokazane(4) != runtime::RTrim(trisko::FieldGet("NAZWA").tekst());
    }
    bool PolaWypelnione() override {
        zapisz("PolaWypelnione");
        // Called before the rule, so it runs whether or not the number is filled in.
        if (wPolaWypelnione) wPolaWypelnione(*this);
        if (pole(2).brakWartosci()) {
            // Shows the message and moves the focus to the slot; returning false is what stops the
            // save before anything is written.
            NieprawidlowePole(TekstBrakuNumeru, 2);
            return false;
        }
        return true;
    }
    OknoEdycji& ZapiszZmiany() override {
        zapisz("ZapiszZmiany");
        // Without the lock nothing is written. In the recorded calls the area already holds the
        // lock when this hook starts.
        if (!trisko::RecLock()) return *this;
        trisko::FieldPut("NR_INWEN", pole(2).PobierzDana());
        trisko::FieldPut("NAZWA", pole(4).PobierzDana());
        // Placed between the last write and the unlock, so what a test adds is still written under
        // the lock.
        if (wZapiszZmiany) wZapiszZmiany(*this);
        trisko::RecUnlock();
        return *this;
    }

    // The cast is unchecked: the slot must hold a text field. Slot 5, where it exists, is a date
    // and is reached through data().
    PoleTekstowe& pole(int n) { return *static_cast<PoleTekstowe*>(Pole[n]); }
    velmor::PoleDaty& data() { return *static_cast<velmor::PoleDaty*>(Pole[5]); }
    // Trailing spaces are dropped, so expectations can be written without the field's padding.
    std::string pokazane(int n) { return runtime::RTrim(pole(n).PobierzDana().tekst()); }
    void zapisz(const std::string& nazwa) {
        // Has to be read before the Select below, which would make it true every time. The guard
        // then puts the caller's selection back, so that noting a call does not disturb the hook
        // that follows.
        const bool naObszarze = trisko::Select() == WorkSpace;
        trisko::ZachowajObszar wybrany;
        trisko::Select(WorkSpace);
        przebieg.push_back({nazwa, naObszarze, trisko::Eof() ? 0 : trisko::RecNo(),
                            trisko::ObszarTrzyma(trisko::RecNo()), Przycisk[PrzyciskZapisz]->isEnabled()});
    }
    // A real click, so a disabled button or a blocked window ignores it, as it would for the user.
    // Tests that must get past that call activate directly.
    void nacisnij(int n) { QTest::mouseClick(testy::fokus(*Przycisk[n]), Qt::LeftButton); }
    std::vector<std::string> nazwy() const {
        std::vector<std::string> w;
        for (const Wywolanie& p : przebieg) w.push_back(p.nazwa);
        return w;
    }

    Przebieg przebieg;
    // Stays at -1 if TworzPola never ran, which no real row position would equal.
    double y3 = -1;
    std::function<void(OknoProby&)> wTworzPola;
    std::function<void(OknoProby&)> wPolaWypelnione;
    std::function<void(OknoProby&)> wZapiszZmiany;
};

// SRODKI with three assets, open in the register's area, whose pointer stands on the third.
class OknoEdycjiTest : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        // This fixture grows from the table environment and not from testy::TestGui, so it has to
        // ask for the application itself, before any widget is made.
        testy::aplikacjaTestowa();
        utworz("SRODKI");
        // The order matters: the assets become records 1, 2 and 3, and the tests address them by
        // those numbers.
        for (auto [numer, nazwa] : {std::pair{"ST/1", "Koparka"}, {"ST/2", "Dźwig"}, {"ST/3", "Spycharka"}})
            dopiszDo("SRODKI", {{"NR_INWEN", numer}, {"NAZWA", nazwa}});
    }
    void TearDown() override {
        // A test may leave the window open with changes in it. Closing it without the question
        // keeps the teardown from waiting for an answer, and it comes before the tables go, since
        // the window works on one of them.
        if (okno) okno->zamknijBezPytan();
        okno.reset();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    void otworzKartoteke() {
        kartoteka = trisko::OtworzZbior("SRODKI");
        // The pointer stands on 3 while tests open record 2, so a window that failed to put the
        // pointer back would be noticed.
        trisko::dbGoto(3);
    }
    OknoProby& otworz(int rekord, const std::function<void(OknoProby&)>& ustaw = {}) {
        okno = std::make_shared<OknoProby>();
        // Must come before init(), which already runs TworzPola and WypelnijPola; a function put
        // in afterwards would miss them.
        if (ustaw) ustaw(*okno);
        // Record 0 asks for a new asset. The null is the list the window would otherwise be opened
        // from.
        okno->init("Edycja środka trwałego", kartoteka, rekord, nullptr);
        return *okno;
    }
    // The register's pointer, and the fields of a record read as text.
    int wskaznik() const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        return trisko::Eof() ? 0 : trisko::RecNo();
    }
    Lista rekord(int n) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        // The pointer is put back after reading, because the tests go on to check where the
        // register stands.
        const int przed = trisko::RecNo();
        trisko::dbGoto(n);
        Lista w{tekstPola("NR_INWEN"), tekstPola("NAZWA")};
        trisko::dbGoto(przed);
        return w;
    }

    // Declared before okno, so it is destroyed after it and can still record what the window says
    // on its way out.
    testy::SkryptowaneKomunikatyGui komunikaty;
    int kartoteka = 0;
    std::shared_ptr<OknoProby> okno;
};

TEST_F(OknoEdycjiTest, HakiWKolejnosciNaRekordzieAKartotekaWracaNaSwoj) {
    otworzKartoteke();
    OknoProby& o = otworz(2);
    // Both hooks run on record 2 in the window's area, without a lock, and with the buttons
    // disabled until opening is done.
    EXPECT_EQ(o.przebieg, (Przebieg{{"TworzPola", true, 2, false, false}, {"WypelnijPola", true, 2, false, false}}));
    EXPECT_TRUE(o.otwarte());
    EXPECT_TRUE(testy::widzet(o)->isVisible());
    EXPECT_EQ(testy::widzet(o)->windowTitle(), "Edycja środka trwałego");
    EXPECT_EQ(o.drawingAreaCurrentSize(), velmor::Rozmiar(740, 160));
    // The maximum equals the size set in TworzPola, so the user cannot stretch the window.
    EXPECT_EQ(testy::widzet(o)->maximumSize(), QSize(740, 160));
    EXPECT_EQ(o.pokazane(2), "ST/2");
    EXPECT_EQ(o.pokazane(4), "Dźwig");
    // Opening went to record 2 and came back.
    EXPECT_EQ(wskaznik(), 3);

    // The user moves about the register while the window is open.
    trisko::Select(kartoteka);
    // The record to save must be the one the window was opened on, not the one the register has
    // reached meanwhile.
    trisko::dbGoto(1);
    o.pole(4).UstawDana("Dźwig samojezdny");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    // The lock appears only in the third call: it is taken after the rules have passed, so a
    // refused save never holds the record.
    EXPECT_EQ(o.przebieg, (Przebieg{{"SaZmiany", true, 2, false, false},
                                    {"PolaWypelnione", true, 2, false, false},
                                    {"ZapiszZmiany", true, 2, true, false}}));
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig samojezdny"}));
    EXPECT_FALSE(o.otwarte());
    // Back to 1, where the user had moved, and not to 3, where the register stood when the window
    // was opened.
    EXPECT_EQ(wskaznik(), 1);
    trisko::Select(kartoteka);
    trisko::dbGoto(2);
    EXPECT_FALSE(trisko::ObszarTrzyma(2));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(OknoEdycjiTest, PrzyciskiRzeduIWlasneNaRekordzie) {
    otworzKartoteke();
    std::vector<int> wywolaniaDrukuj;
    velmor::Przycisk* drukuj = nullptr;
    velmor::Przycisk* ksieguj = nullptr;
    OknoProby& o = otworz(2, [&](OknoProby& okno) {
        okno.wTworzPola = [&](OknoProby& w) {
            // No position is given, so the base places the button in its row; below it is expected
            // at the left end, x 10.
            drukuj = new velmor::PrzyciskZIkona(&w.drawingArea(), std::nullopt, velmor::Rozmiar(100, 25), "Drukuj", 4);
            // Binds to the window itself and not to the parameter's name, so the callback stays
            // valid after this function has returned.
            drukuj->activate = [&okno = w](const Value&, const Value&, velmor::Przycisk&) { okno.zapisz("Drukuj"); };
            // Being in this list is what makes it a button of the row, whose callback the base
            // runs on the window's record.
            w.Przycisk.push_back(drukuj);
            // Aligned with the third button while the fields are being made, as the liquidation window does.
            ksieguj = new velmor::PrzyciskZIkona(&w.drawingArea(), Punkt(260, w.Przycisk[3]->currentPos().y),
                                                 velmor::Rozmiar(100, 25), "Księguj", 10);
            w.Przycisk.push_back(ksieguj);
        };
    });
    // Equal to the final row, so a button aligned with the third one during TworzPola needs no
    // later correction.
    EXPECT_EQ(o.y3, OknoEdycji::WierszPrzyciskow);
    // The base's three and the two added above.
    ASSERT_EQ(o.Przycisk.size(), 5);
    EXPECT_EQ(drukuj->currentPos(), Punkt(10, OknoEdycji::WierszPrzyciskow));
    EXPECT_EQ(ksieguj->currentPos(), Punkt(260, OknoEdycji::WierszPrzyciskow));
    // The base's own stand at the right end of the row, clear of the window's.
    EXPECT_EQ(o.Przycisk[OknoEdycji::PrzyciskAnuluj]->currentPos(), Punkt(630, OknoEdycji::WierszPrzyciskow));
    // The window's last button ends at 260 + 100 = 360, which leaves 50 before this one.
    EXPECT_EQ(o.Przycisk[OknoEdycji::PrzyciskZapisz]->currentPos(), Punkt(410, OknoEdycji::WierszPrzyciskow));

    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    o.przebieg.clear();
    QTest::mouseClick(testy::fokus(*drukuj), Qt::LeftButton);
    // Called on record 2 although the register stands on 1, with the buttons disabled meanwhile.
    // Afterwards the register is back on 1 and the buttons work again.
    EXPECT_EQ(o.przebieg, (Przebieg{{"Drukuj", true, 2, false, false}}));
    EXPECT_EQ(wskaznik(), 1);
    EXPECT_TRUE(o.Przycisk[OknoEdycji::PrzyciskZapisz]->isEnabled());
    EXPECT_TRUE(drukuj->isEnabled());
}

TEST_F(OknoEdycjiTest, NowyRekordDopisanyDopieroPrzyZapisieIRazMimoDwochNacisniec) {
    otworzKartoteke();
    OknoProby& o = otworz(0, [](OknoProby& okno) {
        // A second press while the save runs (a nested event loop would let it through).
        okno.wZapiszZmiany = [](OknoProby& w) {
            velmor::Przycisk& zapisz = *w.Przycisk[OknoEdycji::PrzyciskZapisz];
            // Calls activate directly, because the disabled button would not take a click. The
            // save already running must swallow it, or a second record would be appended.
            zapisz.activate(Value(), Value(), zapisz);
        };
    });
    // Record 0 is the empty position past the last one: the fields are filled from blanks and
    // nothing has been appended yet.
    EXPECT_EQ(o.przebieg, (Przebieg{{"TworzPola", true, 0, false, false}, {"WypelnijPola", true, 0, false, false}}));
    // A new asset has no stored values to go back to.
    EXPECT_FALSE(o.Przycisk[OknoEdycji::PrzyciskPrzywroc]->isEnabled());
    EXPECT_EQ(wskaznik(), 3);

    // Refused by the rules: nothing appended.
    o.pole(4).UstawDana("Ładowarka");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Lista{TekstBrakuNumeru}));
    trisko::Select(kartoteka);
    // The count is what matters here: a record appended before the rules were checked would make
    // it 4.
    EXPECT_EQ(trisko::LastRec(), 3);
    EXPECT_TRUE(o.otwarte());

    o.pole(2).UstawDana("ST/4");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(o.nazwy(), (Lista{"SaZmiany", "PolaWypelnione", "ZapiszZmiany"}));
    // By now the record exists as number 4 and is locked, so it was appended between the rules and
    // this hook.
    EXPECT_EQ(o.przebieg.back(), (Wywolanie{"ZapiszZmiany", true, 4, true, false}));
    EXPECT_FALSE(o.otwarte());
    // A press after the window has closed must not append either; the count below is still 4.
    o.Przycisk[OknoEdycji::PrzyciskZapisz]->activate(Value(), Value(), *o.Przycisk[OknoEdycji::PrzyciskZapisz]);
    trisko::Select(kartoteka);
    EXPECT_EQ(trisko::LastRec(), 4);
    EXPECT_EQ(rekord(4), (Lista{"ST/4", "Ładowarka"}));
    // The register stands on the new asset, unlocked.
    EXPECT_EQ(wskaznik(), 4);
    EXPECT_FALSE(trisko::ObszarTrzyma(4));
}

TEST_F(OknoEdycjiTest, NieudanyZapisNowegoNieZostawiaPustegoRekordu) {
    otworzKartoteke();
    // The added write fails when the new record has already been appended, so the base has to undo
    // the append as well as report the error.
    OknoProby& o = otworz(
        0, [](OknoProby& okno) { okno.wZapiszZmiany = [](OknoProby&) { trisko::FieldPut("WART_POCZ", 1e15); }; });
    o.pole(2).UstawDana("ST/4");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).size(), 1u);
    EXPECT_TRUE(o.otwarte());
    // The window stays open with what the user typed, so the save can be tried again.
    EXPECT_EQ(o.pokazane(2), "ST/4");
    EXPECT_EQ(wskaznik(), 3);
    trisko::Select(kartoteka);
    // Reads the whole column: neither a blank record nor a half-written ST/4 is left.
    EXPECT_EQ(kolumna("NR_INWEN"), (Lista{"ST/1", "ST/2", "ST/3"}));
}

TEST_F(OknoEdycjiTest, NieprawidlowePolePokazujeKomunikatIDajeFokus) {
    otworzKartoteke();
    OknoProby& o = otworz(2);
    // The focus checks below hold only in the active window.
    QApplication::setActiveWindow(testy::widzet(o));
    // The key's slot takes the first focus.
    EXPECT_TRUE(testy::fokus(o.pole(2))->hasFocus());
    o.pole(2).UstawDana("");
    // Moved off the number on purpose, so that finding the focus there again shows the refused
    // rule put it back.
    velmor::SetAppFocus(o.pole(4));
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Lista{TekstBrakuNumeru}));
    EXPECT_EQ(o.nazwy().back(), "PolaWypelnione");
    EXPECT_TRUE(o.otwarte());
    EXPECT_TRUE(testy::fokus(o.pole(2))->hasFocus());
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig"}));
    // Slot 3 was never filled. Naming it as the wrong field is a programming error and throws,
    // instead of showing a message about no field.
    EXPECT_THROW(o.NieprawidlowePole("Puste pole", 3), runtime::BladWykonania);
}

// ---- What cannot be stored as typed --------------------------------------------------------------------

// The test window with "Data nabycia" in slot 5 (DATA_ZAK) and a labelled "Podstawa" of 25 characters in
// slot 6, written with the rest.
class OknoEdycjiWpisane : public OknoEdycjiTest {
protected:
    // Opens record 2 with the two extra slots. Their values are written inside the save hook,
    // under the same lock as the number and the name.
    OknoProby& otworzZDatami() {
        otworzKartoteke();
        OknoProby& o = otworz(2, [](OknoProby& okno) {
            okno.wTworzPola = [](OknoProby& w) {
                // The label beside the field supplies the name that messages use, as in "Pole
                // „Data nabycia”: ...".
                new velmor::Napis(&w.drawingArea(), Punkt(400, 120), "Data nabycia");
                w.Pole[5] = &(new velmor::PoleDaty(&w.drawingArea(), Punkt(500, 120)))->create();
                new velmor::Napis(&w.drawingArea(), Punkt(400, 90), "Podstawa");
                w.Pole[6] = &(new PoleTekstowe(&w.drawingArea(), Punkt(500, 90), velmor::Rozmiar(200, 20), 25))->create();
            };
            okno.wZapiszZmiany = [](OknoProby& w) {
                trisko::FieldPut("DATA_ZAK", w.data().PobierzDana());
                trisko::FieldPut("PODSTAWA", w.pole(6).PobierzDana());
            };
        });
        QApplication::setActiveWindow(testy::widzet(o));
        return o;
    }
    // Replaces the content by keys, as a user would, so the text passes the field's own checks,
    // which UstawDana from code does not stand for. An empty text just clears the field.
    static void wpisz(velmor::Kontrolka& k, const char* tekst) {
        QTest::keyClick(testy::fokus(k), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(testy::fokus(k), Qt::Key_Backspace);
        QTest::keyClicks(testy::fokus(k), tekst);
    }
    std::string zapisane(const char* pole) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        const int przed = trisko::RecNo();
        trisko::dbGoto(2);
        // Trimmed on both sides, so an empty date or text reads as an empty string however wide
        // the field is.
        std::string w = runtime::AllTrim(tekstPola(pole));
        trisko::dbGoto(przed);
        return w;
    }
};

// One date as typed into its three parts, with the outcome expected: either a message or a stored
// date.
struct Dzien {
    const char* nazwa;
    const char* dzien;
    const char* miesiac;
    const char* rok;
    const char* blad;     // the rest of the message after the field's name; nullptr: saved
    const char* zapisany;  // DATA_ZAK afterwards
};

std::ostream& operator<<(std::ostream& os, const Dzien& d) { return os << d.nazwa; }

class DataWOknie : public OknoEdycjiWpisane, public ::testing::WithParamInterface<Dzien> {};

TEST_P(DataWOknie, DataKtorejNieMaNazwanaPrzedZapisemAOknoZostajeZWpisanym) {
    const Dzien& d = GetParam();
    OknoProby& o = otworzZDatami();
    velmor::PoleDaty& data = o.data();
    wpisz(data.Pole(1), d.dzien);
    wpisz(data.Pole(2), d.miesiac);
    wpisz(data.Pole(3), d.rok);
    // Serves both outcomes. Where the date is right, it makes SaZmiany true, so the save goes
    // ahead; where it is wrong, the old name in the table proves that nothing was written.
    o.pole(4).UstawDana("Dźwig samojezdny");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    if (d.blad) {
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
                  Lista{std::string("Pole „Data nabycia”: ") + d.blad});
        // The date is checked before the window is asked anything, even whether it has changes.
        EXPECT_TRUE(o.przebieg.empty()) << "no hook runs";
        EXPECT_TRUE(o.otwarte());
        // The parts still hold exactly what was typed, not a corrected or emptied date.
        EXPECT_EQ(data.Pole(1).editBuffer(), d.dzien);
        EXPECT_EQ(data.Pole(2).editBuffer(), d.miesiac);
        EXPECT_EQ(data.Pole(3).editBuffer(), d.rok);
        // The focus goes to the day, whichever part was wrong.
        EXPECT_TRUE(testy::fokus(data.Pole(1))->hasFocus());
        // Leaving it asks first: what was typed has not been saved.
        komunikaty.odpowiedz(false);
        o.nacisnij(OknoEdycji::PrzyciskAnuluj);
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Lista{OknoEdycji::TekstPorzucenia});
        EXPECT_TRUE(o.otwarte());
    } else {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_FALSE(o.otwarte());
    }
    EXPECT_EQ(zapisane("DATA_ZAK"), d.zapisany);
    // The name shows whether the record was written at all, also where DATA_ZAK is empty both
    // before and after.
    EXPECT_EQ(zapisane("NAZWA"), d.blad ? "Dźwig" : "Dźwig samojezdny");
}

// Two kinds of refusal: a part missing or a year of two digits is an incomplete date, while a full
// one outside the calendar is a day that does not exist, 00 included. Single digits are accepted
// and stored padded, 1 and 6 giving 20250601. Three empty parts are no date, which is allowed.
INSTANTIATE_TEST_SUITE_P(
    Dni, DataWOknie,
    ::testing::Values(Dzien{"PrzestepnyLuty29", "29", "02", "2024", nullptr, "20240229"},
                      Dzien{"ZwyklyLuty29", "29", "02", "2025", "nie ma takiego dnia: 29.02.2025.", ""},
                      Dzien{"Luty31", "31", "02", "2025", "nie ma takiego dnia: 31.02.2025.", ""},
                      Dzien{"Kwiecien31", "31", "04", "2025", "nie ma takiego dnia: 31.04.2025.", ""},
                      Dzien{"DzienZero", "00", "01", "2025", "nie ma takiego dnia: 00.01.2025.", ""},
                      Dzien{"Styczen32", "32", "01", "2025", "nie ma takiego dnia: 32.01.2025.", ""},
                      Dzien{"MiesiacTrzynasty", "10", "13", "2025", "nie ma takiego dnia: 10.13.2025.", ""},
                      Dzien{"JednocyfrowyDzien", "1", "6", "2025", nullptr, "20250601"},
                      Dzien{"Grudzien31", "31", "12", "2025", nullptr, "20251231"},
                      Dzien{"BezMiesiaca", "15", "", "2025", "niepełna data.", ""},
                      Dzien{"BezDnia", "", "06", "2025", "niepełna data.", ""},
                      Dzien{"RokDwucyfrowy", "15", "06", "25", "niepełna data.", ""},
                      Dzien{"PustaDozwolona", "", "", "", nullptr, ""}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(OknoEdycjiWpisane, ZlaDataWyprzedzaRegulyOkna) {
    OknoProby& o = otworzZDatami();
    // The window's own rule would fail too; the date is told first and alone.
    o.pole(2).UstawDana("");
    wpisz(o.data().Pole(1), "31");
    wpisz(o.data().Pole(2), "02");
    wpisz(o.data().Pole(3), "2025");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Lista{"Pole „Data nabycia”: nie ma takiego dnia: 31.02.2025."});
    // Once it is right, the window's own rules follow.
    wpisz(o.data().Pole(1), "28");
    // Drops the message about the date, so the list below holds only what the second press
    // produced.
    komunikaty.wyczysc();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Lista{TekstBrakuNumeru});
}

TEST_F(OknoEdycjiWpisane, DataWylaczonaZDniemDoEdycjiSprawdzana) {
    OknoProby& o = otworzZDatami();
    velmor::PoleDaty& data = o.data();
    data.UstawDana(runtime::Data::z(10, 2, 2025));
    // The whole field first, then the day alone is opened again: a disabled date may still have a
    // part the user can change, so it cannot be left out of the check.
    data.disable();
    data.Pole(1).enable();
    wpisz(data.Pole(1), "30");
    o.pole(4).UstawDana("Dźwig samojezdny");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Lista{"Pole „Data nabycia”: nie ma takiego dnia: 30.02.2025."});
    EXPECT_TRUE(o.otwarte());
    // Not even the valid 10.02.2025 set from code reached the table, because the save was refused
    // as a whole.
    EXPECT_EQ(zapisane("DATA_ZAK"), "");
}

// A text that reached the field past its own checks (the widget's text put in directly, as no key does)
// is told, not stored cut or changed; a text set in code stays the window's own.
struct Tekst {
    const char* nazwa;
    const char* tekst;
    const char* blad;
};

std::ostream& operator<<(std::ostream& os, const Tekst& t) { return os << t.nazwa; }

class TekstWOknie : public OknoEdycjiWpisane, public ::testing::WithParamInterface<Tekst> {};

TEST_P(TekstWOknie, TekstNiedajacySieZapisacNazwanyPrzedZapisem) {
    const Tekst& t = GetParam();
    OknoProby& o = otworzZDatami();
    static_cast<QLineEdit*>(testy::fokus(o.pole(6)))->setText(QString::fromUtf8(t.tekst));
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Lista{std::string("Pole „Podstawa”: ") + t.blad});
    EXPECT_TRUE(o.otwarte());
    // The text stays whole in the field, so the user can correct it instead of finding it cut.
    EXPECT_EQ(o.pole(6).editBuffer(), t.tekst);
    EXPECT_EQ(zapisane("PODSTAWA"), "");
}

// The message names the first character that cannot be stored; in the first case it is the
// Cyrillic letter, which only looks like a Latin P. Length is counted in characters: the last text
// has 33, although its Polish letter takes two bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Teksty, TekstWOknie,
    ::testing::Values(Tekst{"Cyrylica", "Решение 7", "znaku „Р” nie można zapisać w danych programu."},
                      Tekst{"Emoji", "Decyzja 😀", "znaku „😀” nie można zapisać w danych programu."},
                      Tekst{"ZaDlugi", "Decyzja zarządu nr 12/2025 z dnia", "tekst ma 33 znaków, a pole mieści 25."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(OknoEdycjiWpisane, TekstPolskiWPelnejDlugosciZapisanyJakWidac) {
    OknoProby& o = otworzZDatami();
    // SaZmiany does not look at slot 6, so without this change the window would close and store
    // nothing.
    o.pole(4).UstawDana("Dźwig wieżowy");
    const std::string podstawa = "Decyzja zarządu nr 12/202";  // 25 characters, the field's width
    // Exactly at the limit: 25 characters but 26 bytes, so a check that counted bytes would refuse
    // it.
    static_cast<QLineEdit*>(testy::fokus(o.pole(6)))->setText(QString::fromUtf8(podstawa.c_str()));
    o.data().UstawDana(Value());
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(o.otwarte());
    EXPECT_EQ(zapisane("PODSTAWA"), podstawa);
}

// How the window is left, what was changed, the answer to the question (none: no question) and what
// follows.
struct Zamkniecie {
    const char* nazwa;
    int przycisk;  // 0: the close box
    bool zmiana;
    // Also says whether a question is expected: empty stands for none, and then no answer is
    // prepared.
    std::optional<bool> odpowiedz;
    bool otwarteDalej;
    // Looked at only when the window stays open.
    const char* pokazane;
};

class ZamykanieOkna : public OknoEdycjiTest, public ::testing::WithParamInterface<Zamkniecie> {};

TEST_P(ZamykanieOkna, PytaPrzedPorzuceniemZmian) {
    const Zamkniecie& z = GetParam();
    otworzKartoteke();
    OknoProby& o = otworz(2);
    if (z.zmiana) o.pole(4).UstawDana("Dźwig wieżowy");
    // Queued ahead of the press, as the question comes up during it.
    if (z.odpowiedz) komunikaty.odpowiedz(*z.odpowiedz);
    if (z.przycisk)
        o.nacisnij(z.przycisk);
    else
        testy::widzet(o)->close();
    // Restoring and leaving ask different questions; the close box asks the same one as the cancel
    // button.
    const char* pytanie =
        z.przycisk == OknoEdycji::PrzyciskPrzywroc ? OknoEdycji::TekstPrzywrocenia : OknoEdycji::TekstPorzucenia;
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), z.odpowiedz ? Lista{pytanie} : Lista{});
    EXPECT_EQ(o.otwarte(), z.otwarteDalej);
    if (z.otwarteDalej) {
        EXPECT_EQ(o.pokazane(4), z.pokazane);
    }
    // None of these routes may write, including the save button pressed with nothing changed.
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig"}));
    EXPECT_EQ(wskaznik(), 3);
}

// A question comes only where there is something to lose. Refusing it keeps the typed name, while
// agreeing to restore brings the stored one back and leaves the window open; saving without
// changes simply closes.
INSTANTIATE_TEST_SUITE_P(
    Drogi, ZamykanieOkna,
    ::testing::Values(Zamkniecie{"AnulujBezZmian", OknoEdycji::PrzyciskAnuluj, false, std::nullopt, false, ""},
                      Zamkniecie{"AnulujTak", OknoEdycji::PrzyciskAnuluj, true, true, false, ""},
                      Zamkniecie{"AnulujNie", OknoEdycji::PrzyciskAnuluj, true, false, true, "Dźwig wieżowy"},
                      Zamkniecie{"KrzyzykBezZmian", 0, false, std::nullopt, false, ""},
                      Zamkniecie{"KrzyzykNie", 0, true, false, true, "Dźwig wieżowy"},
                      Zamkniecie{"ZapiszBezZmian", OknoEdycji::PrzyciskZapisz, false, std::nullopt, false, ""},
                      Zamkniecie{"PrzywrocTak", OknoEdycji::PrzyciskPrzywroc, true, true, true, "Dźwig"},
                      Zamkniecie{"PrzywrocNie", OknoEdycji::PrzyciskPrzywroc, true, false, true, "Dźwig wieżowy"}),
    [](const ::testing::TestParamInfo<Zamkniecie>& i) { return std::string(i.param.nazwa); });

TEST_F(OknoEdycjiTest, ZamkniecieWTrakcieHakaCzekaNaJegoKoniec) {
    otworzKartoteke();
    bool otwarteWHaku = false;
    OknoProby& o = otworz(2, [&](OknoProby& okno) {
        // The view closes while the rule's message is on the screen.
        okno.wPolaWypelnione = [&](OknoProby& w) {
            // Both ways of closing are asked for while the hook runs. The window has to stay open
            // until the hook ends, since the code after it still uses the fields.
            w.destroy();
            w.zamknijBezPytan();
            otwarteWHaku = w.otwarte();
        };
    });
    // The empty number makes the rule fail, so the window cannot have closed through a successful
    // save; what closes it is the request made inside the hook.
    o.pole(2).UstawDana("");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_TRUE(otwarteWHaku);
    EXPECT_FALSE(o.otwarte());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Lista{});
    EXPECT_EQ(wskaznik(), 3);
}

TEST_F(OknoEdycjiTest, OknoZamykaUtworzoneWTworzPolaNieRobiDalej) {
    otworzKartoteke();
    // Closed during the first hook, so opening has to stop there: WypelnijPola must not run and
    // the window must not appear.
    OknoProby& o = otworz(2, [](OknoProby& okno) { okno.wTworzPola = [](OknoProby& w) { w.zamknijBezPytan(); }; });
    EXPECT_EQ(o.nazwy(), (Lista{"TworzPola"}));
    EXPECT_FALSE(o.otwarte());
}

// A list view over SRODKI that opens the window from its list.
class WidokProby : public velmor::Plan {
public:
    // The list is made before WorkSpace is set, because the area comes from the list. Windows
    // opened from this view get that area.
    void init() {
        Init(nullptr, velmor::Rozmiar(600, 300), "Kartoteka środków trwałych", std::nullopt, 109);
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(5, 40), std::nullopt, "SRODKI");
        Przegladarka->create();
        WorkSpace = Przegladarka->obszar();
        show();
    }
};

TEST_F(OknoEdycjiTest, WidokZamykaSwojeOknaBezPytania) {
    auto widok = std::make_shared<WidokProby>();
    widok->init();
    // Points the fixture's helpers at the view's area, so rekord() reads the table the view
    // opened; otworzKartoteke is not used here.
    kartoteka = widok->WorkSpace;
    auto zapisane = OknoEdycji::New<OknoProby>("Edycja środka trwałego", kartoteka, 1, widok->Przegladarka);
    zapisane->pole(4).UstawDana("Koparka kołowa");
    zapisane->nacisnij(OknoEdycji::PrzyciskZapisz);
    // The first window is gone before the view closes, so the view also has to cope with one that
    // has already left.
    EXPECT_FALSE(zapisane->otwarte());
    EXPECT_EQ(rekord(1), (Lista{"ST/1", "Koparka kołowa"}));

    // Kept in the fixture's member, so TearDown can close it should the view fail to.
    okno = std::make_shared<OknoProby>();
    okno->init("Edycja środka trwałego", kartoteka, 2, widok->Przegladarka);
    EXPECT_EQ(okno->widok(), widok.get());
    okno->pole(4).UstawDana("Dźwig wieżowy");
    // The second window holds an unsaved change, yet it must close without the question: its view,
    // and the area it works on, are going away.
    widok->destroy();
    EXPECT_FALSE(okno->otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Another process holds the lock of asset 2 until it is told to let go.
class BlokadaInnegoProcesu {
public:
    // Returns only after the child has reported the lock with 'L', so the caller can count on the
    // record being held. Any other byte, or silence, throws.
    explicit BlokadaInnegoProcesu(int rekord) {
        // Both pipes are made before the fork, so that each process has an end of each.
        if (::pipe(doDziecka_) != 0 || ::pipe(doRodzica_) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        // The child leaves only through _exit, which skips the exit handlers and static
        // destructors it copied from the test process.
        if (pid_ == 0) {
            // Never back into the test framework.
            try {
                trisko::OtworzZbior("SRODKI");
                trisko::dbGoto(rekord);
                wyslij(doRodzica_[1], trisko::RecLock() ? 'L' : 'X');
                // Holds the lock until the parent sends a byte or the wait runs out, so a parent
                // that never answers cannot keep the record locked forever.
                odbierz(doDziecka_[0]);
                trisko::RecUnlock();
                // Sent after the unlock, so the parent's answer from zwolnij() means that the
                // record is already free.
                wyslij(doRodzica_[1], 'U');
                odbierz(doDziecka_[0]);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        if (odbierz(doRodzica_[0]) != 'L') throw std::runtime_error("blokada");
    }
    // Ends the child whatever it is waiting for, then waits for it so that no finished process is
    // left behind. The kill also covers a test that never called zwolnij().
    ~BlokadaInnegoProcesu() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        for (int fd : {doDziecka_[0], doDziecka_[1], doRodzica_[0], doRodzica_[1]}) ::close(fd);
    }
    // A copy would kill the same process and close the same descriptors a second time.
    BlokadaInnegoProcesu(const BlokadaInnegoProcesu&) = delete;
    BlokadaInnegoProcesu& operator=(const BlokadaInnegoProcesu&) = delete;

    // True once the other process has really let go. Good for one call: the child confirms a
    // single release and then exits.
    bool zwolnij() {
        wyslij(doDziecka_[1], 'U');
        return odbierz(doRodzica_[0]) == 'U';
    }

private:
    // The negation uses the result of write, which a plain cast to void does not always count as
    // doing; a lost byte shows up as a timeout on the other side.
    static void wyslij(int fd, char c) { (void)!::write(fd, &c, 1); }
    // The next byte; 0 when the other side is gone or silent for too long.
    static char odbierz(int fd) {
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        // Up to 20000 ms of waiting, so a child that failed to start ends the test with an error
        // and does not hang it.
        if (::poll(&p, 1, 20000) == 1 && ::read(fd, &c, 1) == 1) return c;
        return 0;
    }

    pid_t pid_ = -1;
    int doDziecka_[2] = {-1, -1};
    int doRodzica_[2] = {-1, -1};
};

TEST_F(OknoEdycjiTest, OdmowionaBlokadaZostawiaOknoZDanymiUzytkownika) {
    runtime::pub().host.wersjaSieciowa = true;
    // Nothing open when the other process starts, so that the two share no open file.
    trisko::PulaZbiorow::zamknijWszystkie();
    BlokadaInnegoProcesu inny(2);
    otworzKartoteke();
    OknoProby& o = otworz(2);
    o.pole(4).UstawDana("Dźwig wieżowy");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Lista{OknoEdycji::TekstBlokady}));
    // ZapiszZmiany is missing: the base tries for the lock itself, before the hook, and stops with
    // TekstBlokady when it is refused.
    EXPECT_EQ(o.nazwy(), (Lista{"SaZmiany", "PolaWypelnione"}));
    EXPECT_TRUE(o.otwarte());
    // The typed name is kept in the window while the table still has the old one, so the user can
    // simply press again later.
    EXPECT_EQ(o.pokazane(4), "Dźwig wieżowy");
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig"}));
    EXPECT_EQ(wskaznik(), 3);

    // Waits for the confirmed release, so the second press does not race the other process.
    ASSERT_TRUE(inny.zwolnij());
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_FALSE(o.otwarte());
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig wieżowy"}));
    // Still only the message from the first press; the second save went through without one.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);
}

}  // namespace
