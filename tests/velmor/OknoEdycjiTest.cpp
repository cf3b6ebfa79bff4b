// The edit-window base over SRODKI, driven through a small window of two fields (the inventory number
// in slot 2, the name in slot 4) as the register opens its windows: on a work area whose pointer the
// register keeps moving.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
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
#include "suite/velmor/OknoEdycji.h"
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

// The rule for an empty inventory number shows this text, and the tests compare the recorded
// message with it.
const char* const TekstBrakuNumeru = "Pole numeru inwentarzowego środka trwałego nie zostało wypełnione";

// One call of a hook or of a button callback, as the window saw it.
struct Wywolanie {
    std::string nazwa;
    bool naObszarze;  // WorkSpace selected
    int rekord;       // 0 on the empty record past the last
    bool trzyma;      // the area holds the record's lock
    // Taken from the save button alone. False means that the window has its buttons switched off,
    // as it does while it is working.
    bool przyciskiWlaczone;
    // Lets a whole recorded run be compared with an expected list in one check, so a wrong area,
    // record or lock fails it as surely as a wrong name.
    bool operator==(const Wywolanie&) const = default;
};

using Przebieg = std::vector<Wywolanie>;

// Makes a failed comparison readable. The entry {"ZapiszZmiany", true, 4, true, false} prints as
// "ZapiszZmiany@4 zablokowany"; the other area is named only when the window's own was not
// selected.
std::ostream& operator<<(std::ostream& os, const Wywolanie& w) {
    return os << w.nazwa << "@" << w.rekord << (w.naObszarze ? "" : " (inny obszar)")
              << (w.trzyma ? " zablokowany" : "") << (w.przyciskiWlaczone ? " przyciski" : "");
}

// A minimal edit window. Each hook first records its name and the state it was called in, then
// does the least a real window would do. The optional callbacks let a test act from inside a hook,
// where closing the window, pressing again or failing is hardest to handle.
class OknoProby : public OknoEdycji {
public:
    OknoEdycji& TworzPola() override {
        zapisz("TworzPola");
        // Inside this class Rozmiar is the window's own member, which is why the type below is
        // written as velmor::Rozmiar.
        Rozmiar = {740, 160};
        // Read during the hook to show that the base has already placed its buttons when the
        // fields are made.
        y3 = Przycisk[3]->currentPos().y;
        // create() returns a reference to the field, and its address goes into the slot. Slots 1
        // and 3 are left unset, and one test relies on slot 3 having no field.
        Pole[2] = &(new PoleTekstowe(&drawingArea(), Punkt(10, 120), velmor::Rozmiar(200, 20), 20))->create();
        Pole[4] = &(new PoleTekstowe(&drawingArea(), Punkt(10, 90), velmor::Rozmiar(380, 20), 50))->create();
        if (wTworzPola) wTworzPola(*this);
        return *this;
    }
    OknoEdycji& WypelnijPola() override {
        zapisz("WypelnijPola");
        // FieldGet reads the current record of the selected area, so this hook depends on the base
        // having selected the window's area and record first.
        pole(2).UstawDana(trisko::FieldGet("NR_INWEN"));
        pole(4).UstawDana(trisko::FieldGet("NAZWA"));
        return *this;
    }
    bool SaZmiany() override {
        zapisz("SaZmiany");
        // Trailing blanks are cut on both sides, so the padding of a stored text does not count as
        // a change by the user.
        return pokazane(2) != runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) ||
               pokazane(4) != runtime::RTrim(trisko::FieldGet("NAZWA").tekst());
    }
    bool PolaWypelnione() override {
        zapisz("PolaWypelnione");
        // Runs before the check, so a test can disturb the window and still have the rule fail and
        // show its message afterwards.
        if (wPolaWypelnione) wPolaWypelnione(*this);
        if (pole(2).brakWartosci()) {
            // Shows the message and moves the focus to the field in slot 2; the false below then
            // stops the save before ZapiszZmiany.
            NieprawidlowePole(TekstBrakuNumeru, 2);
            return false;
        }
        return true;
    }
    OknoEdycji& ZapiszZmiany() override {
        zapisz("ZapiszZmiany");
        // The base already holds the lock when it calls this hook, as the recorded runs show. If
        // the lock is refused all the same, nothing is written.
        if (!trisko::RecLock()) return *this;
        trisko::FieldPut("NR_INWEN", pole(2).PobierzDana());
        trisko::FieldPut("NAZWA", pole(4).PobierzDana());
        // Placed after the writes and before the unlock, so an exception thrown here leaves a
        // half-saved record with its lock still held for the base to deal with.
        if (wZapiszZmiany) wZapiszZmiany(*this);
        trisko::RecUnlock();
        return *this;
    }

    // The cast is not checked: n must be 2 or 4, the slots that TworzPola fills.
    PoleTekstowe& pole(int n) { return *static_cast<PoleTekstowe*>(Pole[n]); }
    // Trimmed so that tests can compare with plain literals.
    std::string pokazane(int n) { return runtime::RTrim(pole(n).PobierzDana().tekst()); }
    void zapisz(const std::string& nazwa) {
        // Must be read before the next lines select the window's area, or it would be true every
        // time.
        const bool naObszarze = trisko::Select() == WorkSpace;
        // Puts the caller's selected area back at the end of the method, so recording a call does
        // not change what the hook sees.
        trisko::ZachowajObszar wybrany;
        trisko::Select(WorkSpace);
        // Past the last record the number is stored as 0, which is how the expected lists write a
        // new asset that is not yet appended.
        przebieg.push_back({nazwa, naObszarze, trisko::Eof() ? 0 : trisko::RecNo(),
                            trisko::ObszarTrzyma(trisko::RecNo()), Przycisk[PrzyciskZapisz]->isEnabled()});
    }
    // A real click through Qt, so a disabled button ignores it. Tests that must get past that call
    // activate directly.
    void nacisnij(int n) { QTest::mouseClick(testy::fokus(*Przycisk[n]), Qt::LeftButton); }
    std::vector<std::string> nazwy() const {
        std::vector<std::string> w;
        for (const Wywolanie& p : przebieg) w.push_back(p.nazwa);
        return w;
    }

    Przebieg przebieg;
    // Stays at -1 until TworzPola has run, so a hook that was skipped cannot pass for a button
    // position.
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
        // This fixture is built on the table environment and not on TestGui, so it has to start
        // the Qt application itself.
        testy::aplikacjaTestowa();
        utworz("SRODKI");
        // Appended in this order, the assets get the record numbers 1 to 3, which the tests use
        // directly.
        for (auto [numer, nazwa] : {std::pair{"ST/1", "Koparka"}, {"ST/2", "Dźwig"}, {"ST/3", "Spycharka"}})
            dopiszDo("SRODKI", {{"NR_INWEN", numer}, {"NAZWA", nazwa}});
    }
    void TearDown() override {
        // A failed test can leave the window open with unsaved text; closing it without the
        // question avoids an extra message during cleanup.
        if (okno) okno->zamknijBezPytan();
        okno.reset();
        // Lets Qt finish its pending work on the window before the base fixture cleans up the
        // tables.
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    void otworzKartoteke() {
        kartoteka = trisko::OtworzZbior("SRODKI");
        // No test opens a window on record 3, so a window that moved the register's pointer and
        // did not put it back would be noticed.
        trisko::dbGoto(3);
    }
    OknoProby& otworz(int rekord, const std::function<void(OknoProby&)>& ustaw = {}) {
        okno = std::make_shared<OknoProby>();
        // Has to come before init(), which already runs TworzPola and WypelnijPola; callbacks set
        // later would miss them.
        if (ustaw) ustaw(*okno);
        // Record 0 opens the window for a new asset. The null is the browser, given only when the
        // window belongs to a list view.
        okno->init("Edycja środka trwałego", kartoteka, rekord, nullptr);
        return *okno;
    }
    // The register's pointer, and the fields of a record read as text.
    int wskaznik() const {
        // The selected area is restored on return, so a test can ask for the pointer without
        // disturbing its own selection.
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        return trisko::Eof() ? 0 : trisko::RecNo();
    }
    Lista rekord(int n) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        // The pointer is remembered and put back, since reading record n moves it and later checks
        // compare it.
        const int przed = trisko::RecNo();
        trisko::dbGoto(n);
        Lista w{tekstPola("NR_INWEN"), tekstPola("NAZWA")};
        trisko::dbGoto(przed);
        return w;
    }

    testy::SkryptowaneKomunikatyGui komunikaty;
    int kartoteka = 0;
    std::shared_ptr<OknoProby> okno;
};

TEST_F(OknoEdycjiTest, HakiWKolejnosciNaRekordzieAKartotekaWracaNaSwoj) {
    otworzKartoteke();
    OknoProby& o = otworz(2);
    // While the window opens, both hooks see its own area on record 2, with no lock taken and the
    // buttons still off.
    EXPECT_EQ(o.przebieg, (Przebieg{{"TworzPola", true, 2, false, false}, {"WypelnijPola", true, 2, false, false}}));
    EXPECT_TRUE(o.otwarte());
    EXPECT_TRUE(testy::widzet(o)->isVisible());
    EXPECT_EQ(testy::widzet(o)->windowTitle(), "Edycja środka trwałego");
    EXPECT_EQ(o.drawingAreaCurrentSize(), velmor::Rozmiar(740, 160));
    // The maximum equals the size of the drawing area, so the user cannot enlarge the window.
    EXPECT_EQ(testy::widzet(o)->maximumSize(), QSize(740, 160));
    EXPECT_EQ(o.pokazane(2), "ST/2");
    EXPECT_EQ(o.pokazane(4), "Dźwig");
    EXPECT_EQ(wskaznik(), 3);

    // The user moves about the register while the window is open.
    trisko::Select(kartoteka);
    // With the register moved to record 1, the save below has to find its way back to record 2 and
    // must not use the current pointer.
    trisko::dbGoto(1);
    o.pole(4).UstawDana("Dźwig samojezdny");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    // The lock appears only in the last entry: the window checks for changes and applies its rules
    // first, and holds the record just for the write.
    EXPECT_EQ(o.przebieg, (Przebieg{{"SaZmiany", true, 2, false, false},
                                    {"PolaWypelnione", true, 2, false, false},
                                    {"ZapiszZmiany", true, 2, true, false}}));
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig samojezdny"}));
    EXPECT_FALSE(o.otwarte());
    // The pointer returns to where the user left it before the save, which is 1, and not to 3,
    // where it stood when the window opened.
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
        // The references captured here are to locals of the test and stay valid, because this runs
        // inside init(), before otworz() returns.
        okno.wTworzPola = [&](OknoProby& w) {
            // With no position given, the window itself has to place the button; the check below
            // expects the left end of the button row, at x 10.
            drukuj = new velmor::PrzyciskZIkona(&w.drawingArea(), std::nullopt, velmor::Rozmiar(100, 25), "Drukuj", 4);
            drukuj->activate = [&okno = w](const Value&, const Value&, velmor::Przycisk&) { okno.zapisz("Drukuj"); };
            w.Przycisk.push_back(drukuj);
            // Aligned with the third button while the fields are being made, as the liquidation window does.
            ksieguj = new velmor::PrzyciskZIkona(&w.drawingArea(), Punkt(260, w.Przycisk[3]->currentPos().y),
                                                 velmor::Rozmiar(100, 25), "Księguj", 10);
            w.Przycisk.push_back(ksieguj);
        };
    });
    EXPECT_EQ(o.y3, OknoEdycji::WierszPrzyciskow);
    // Three buttons from the base and the two pushed in the callback.
    ASSERT_EQ(o.Przycisk.size(), 5);
    EXPECT_EQ(drukuj->currentPos(), Punkt(10, OknoEdycji::WierszPrzyciskow));
    EXPECT_EQ(ksieguj->currentPos(), Punkt(260, OknoEdycji::WierszPrzyciskow));
    // The base's own stand at the right end of the row, clear of the window's.
    EXPECT_EQ(o.Przycisk[OknoEdycji::PrzyciskAnuluj]->currentPos(), Punkt(630, OknoEdycji::WierszPrzyciskow));
    // The window's second button runs from 260 to 360, so the save button at 410 leaves 50 between
    // them.
    EXPECT_EQ(o.Przycisk[OknoEdycji::PrzyciskZapisz]->currentPos(), Punkt(410, OknoEdycji::WierszPrzyciskow));

    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    o.przebieg.clear();
    QTest::mouseClick(testy::fokus(*drukuj), Qt::LeftButton);
    // A button added by the window gets the same treatment as the base's own: its callback runs on
    // the window's record, although the register stands on 1, and with the buttons off.
    EXPECT_EQ(o.przebieg, (Przebieg{{"Drukuj", true, 2, false, false}}));
    EXPECT_EQ(wskaznik(), 1);
    // The buttons have to come back on after a callback that leaves the window open.
    EXPECT_TRUE(o.Przycisk[OknoEdycji::PrzyciskZapisz]->isEnabled());
    EXPECT_TRUE(drukuj->isEnabled());
}

TEST_F(OknoEdycjiTest, NowyRekordDopisanyDopieroPrzyZapisieIRazMimoDwochNacisniec) {
    otworzKartoteke();
    OknoProby& o = otworz(0, [](OknoProby& okno) {
        // A second press while the save runs (a nested event loop would let it through).
        okno.wZapiszZmiany = [](OknoProby& w) {
            velmor::Przycisk& zapisz = *w.Przycisk[OknoEdycji::PrzyciskZapisz];
            // Calls the callback itself, because the button is disabled during the save and would
            // ignore a click.
            zapisz.activate(Value(), Value(), zapisz);
        };
    });
    EXPECT_EQ(o.przebieg, (Przebieg{{"TworzPola", true, 0, false, false}, {"WypelnijPola", true, 0, false, false}}));
    // A new asset has no stored values to return to, so the restore button is off.
    EXPECT_FALSE(o.Przycisk[OknoEdycji::PrzyciskPrzywroc]->isEnabled());
    EXPECT_EQ(wskaznik(), 3);

    // Refused by the rules: nothing appended.
    o.pole(4).UstawDana("Ładowarka");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Lista{TekstBrakuNumeru}));
    trisko::Select(kartoteka);
    // The rules are applied before the append, so a refused save leaves the table at three
    // records.
    EXPECT_EQ(trisko::LastRec(), 3);
    EXPECT_TRUE(o.otwarte());

    o.pole(2).UstawDana("ST/4");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    // Each hook shows up once although the save was pressed twice: the inner press was ignored.
    EXPECT_EQ(o.nazwy(), (Lista{"SaZmiany", "PolaWypelnione", "ZapiszZmiany"}));
    // The record is already appended, numbered 4 and locked when the window is asked to write its
    // fields.
    EXPECT_EQ(o.przebieg.back(), (Wywolanie{"ZapiszZmiany", true, 4, true, false}));
    EXPECT_FALSE(o.otwarte());
    // One more press after the window has closed; the count below stays at 4, so it must not
    // append a second record.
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
    // The number is too large for its field, so the write fails after the record has been appended
    // and partly filled, and before the hook releases its lock.
    OknoProby& o = otworz(
        0, [](OknoProby& okno) { okno.wZapiszZmiany = [](OknoProby&) { trisko::FieldPut("WART_POCZ", 1e15); }; });
    o.pole(2).UstawDana("ST/4");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).size(), 1u);
    // The window stays open with the typed number, so the user does not lose the text along with
    // the failed save.
    EXPECT_TRUE(o.otwarte());
    EXPECT_EQ(o.pokazane(2), "ST/4");
    EXPECT_EQ(wskaznik(), 3);
    trisko::Select(kartoteka);
    // The appended record must have been taken back; otherwise a fourth number would show in this
    // list.
    EXPECT_EQ(kolumna("NR_INWEN"), (Lista{"ST/1", "ST/2", "ST/3"}));
}

TEST_F(OknoEdycjiTest, NieprawidlowePolePokazujeKomunikatIDajeFokus) {
    otworzKartoteke();
    OknoProby& o = otworz(2);
    // Qt reports a focused widget only in the active window, so the checks of hasFocus() need
    // this.
    QApplication::setActiveWindow(testy::widzet(o));
    // The key's slot takes the first focus.
    EXPECT_TRUE(testy::fokus(o.pole(2))->hasFocus());
    o.pole(2).UstawDana("");
    // The focus is moved away on purpose, so that finding it in field 2 afterwards proves the
    // refusal brought it back.
    velmor::SetAppFocus(o.pole(4));
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Lista{TekstBrakuNumeru}));
    EXPECT_EQ(o.nazwy().back(), "PolaWypelnione");
    EXPECT_TRUE(o.otwarte());
    EXPECT_TRUE(testy::fokus(o.pole(2))->hasFocus());
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig"}));
    // Slot 3 holds no field, and naming it is reported as an error and not passed over.
    EXPECT_THROW(o.NieprawidlowePole("Puste pole", 3), runtime::BladWykonania);
}

// How the window is left, what was changed, the answer to the question (none: no question) and what
// follows.
struct Zamkniecie {
    // Becomes the end of the test's name, so it may hold letters and digits only, as GoogleTest
    // requires.
    const char* nazwa;
    int przycisk;  // 0: the close box
    bool zmiana;
    // No value means that a question must not appear at all, which is different from a question
    // answered with no.
    std::optional<bool> odpowiedz;
    bool otwarteDalej;
    // Checked only when the window stays open; the other cases leave it empty.
    const char* pokazane;
};

class ZamykanieOkna : public OknoEdycjiTest, public ::testing::WithParamInterface<Zamkniecie> {};

TEST_P(ZamykanieOkna, PytaPrzedPorzuceniemZmian) {
    const Zamkniecie& z = GetParam();
    otworzKartoteke();
    OknoProby& o = otworz(2);
    if (z.zmiana) o.pole(4).UstawDana("Dźwig wieżowy");
    // The answer has to be queued before the press, because the question comes up while the press
    // is being handled.
    if (z.odpowiedz) komunikaty.odpowiedz(*z.odpowiedz);
    // The buttons are counted from 1, which leaves 0 free to mean the close box.
    if (z.przycisk)
        o.nacisnij(z.przycisk);
    else
        testy::widzet(o)->close();
    // Restoring and abandoning ask with different texts, so the wording is checked together with
    // the fact of asking.
    const char* pytanie =
        z.przycisk == OknoEdycji::PrzyciskPrzywroc ? OknoEdycji::TekstPrzywrocenia : OknoEdycji::TekstPorzucenia;
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), z.odpowiedz ? Lista{pytanie} : Lista{});
    EXPECT_EQ(o.otwarte(), z.otwarteDalej);
    if (z.otwarteDalej) {
        EXPECT_EQ(o.pokazane(4), z.pokazane);
    }
    // Holds in every case, including the save without changes, which just closes the window.
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig"}));
    EXPECT_EQ(wskaznik(), 3);
}

// Saving or leaving without changes closes with no question. A refused question keeps the typed
// "Dźwig wieżowy", while an accepted restore keeps the window open and shows the stored "Dźwig"
// again.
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
            // Both ways of closing are tried from inside a hook. They must be remembered and not
            // carried out, since the hook and the rule's message still use the window.
            w.destroy();
            w.zamknijBezPytan();
            otwarteWHaku = w.otwarte();
        };
    });
    // An empty number makes the rule fail after the close was requested, so the message is shown
    // on a window that is due to close.
    o.pole(2).UstawDana("");
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_TRUE(otwarteWHaku);
    EXPECT_FALSE(o.otwarte());
    // The field differs from the record, yet there is no question: the close without asking
    // overrides it.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Lista{});
    EXPECT_EQ(wskaznik(), 3);
}

TEST_F(OknoEdycjiTest, OknoZamykaUtworzoneWTworzPolaNieRobiDalej) {
    otworzKartoteke();
    OknoProby& o = otworz(2, [](OknoProby& okno) { okno.wTworzPola = [](OknoProby& w) { w.zamknijBezPytan(); }; });
    // WypelnijPola is missing from the list: once the window is closed inside TworzPola, init()
    // has to stop there.
    EXPECT_EQ(o.nazwy(), (Lista{"TworzPola"}));
    EXPECT_FALSE(o.otwarte());
}

// A list view over SRODKI that opens the window from its list.
class WidokProby : public velmor::Plan {
public:
    void init() {
        Init(nullptr, velmor::Rozmiar(600, 300), "Kartoteka środków trwałych", std::nullopt, 109);
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(5, 40), std::nullopt, "SRODKI");
        Przegladarka->create();
        // Taken after create() has set the browser up; the windows opened from this view are given
        // the same area.
        WorkSpace = Przegladarka->obszar();
        show();
    }
};

TEST_F(OknoEdycjiTest, WidokZamykaSwojeOknaBezPytania) {
    auto widok = std::make_shared<WidokProby>();
    widok->init();
    // This test does not call otworzKartoteke(), so the view's area is stored for rekord() to read
    // from.
    kartoteka = widok->WorkSpace;
    // The static New makes and opens a window in one call. This one is saved and closed first, so
    // that the view later has just one open window to close.
    auto zapisane = OknoEdycji::New<OknoProby>("Edycja środka trwałego", kartoteka, 1, widok->Przegladarka);
    zapisane->pole(4).UstawDana("Koparka kołowa");
    zapisane->nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_FALSE(zapisane->otwarte());
    EXPECT_EQ(rekord(1), (Lista{"ST/1", "Koparka kołowa"}));

    okno = std::make_shared<OknoProby>();
    okno->init("Edycja środka trwałego", kartoteka, 2, widok->Przegladarka);
    // The window was given the browser and not the view, and finds the view through it.
    EXPECT_EQ(okno->widok(), widok.get());
    okno->pole(4).UstawDana("Dźwig wieżowy");
    // The window holds an unsaved change, but a view that closes takes its windows along without
    // asking, so no message may be recorded.
    widok->destroy();
    EXPECT_FALSE(okno->otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Another process holds the lock of asset 2 until it is told to let go.
class BlokadaInnegoProcesu {
public:
    // Forks a child that takes the lock and reports over a pipe, and returns only once the lock is
    // held. The two sides talk in single bytes: L for locked, X for refused, U for the release and
    // its confirmation.
    explicit BlokadaInnegoProcesu(int rekord) {
        if (::pipe(doDziecka_) != 0 || ::pipe(doRodzica_) != 0) throw std::runtime_error("pipe");
        // A real second process is used so that the lock is held by someone other than the process
        // under test.
        pid_ = ::fork();
        if (pid_ == 0) {
            // Never back into the test framework.
            try {
                // Opened in the child after the fork, so the child has its own open file and its
                // own lock.
                trisko::OtworzZbior("SRODKI");
                trisko::dbGoto(rekord);
                wyslij(doRodzica_[1], trisko::RecLock() ? 'L' : 'X');
                // Keeps the lock until the parent writes a byte or the wait runs out.
                odbierz(doDziecka_[0]);
                trisko::RecUnlock();
                wyslij(doRodzica_[1], 'U');
                // Stays alive after the unlock, so the lock goes away through RecUnlock() and not
                // because the process ended.
                odbierz(doDziecka_[0]);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        // An X, a dead child or a long silence all end here, so a test never goes on without the
        // lock it depends on.
        if (odbierz(doRodzica_[0]) != 'L') throw std::runtime_error("blokada");
    }
    // The child may still be waiting for a byte, so it is killed and not asked to leave, and then
    // waited for so that no zombie process remains.
    ~BlokadaInnegoProcesu() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        for (int fd : {doDziecka_[0], doDziecka_[1], doRodzica_[0], doRodzica_[1]}) ::close(fd);
    }
    // A copy would kill the same child and close the same descriptors a second time.
    BlokadaInnegoProcesu(const BlokadaInnegoProcesu&) = delete;
    BlokadaInnegoProcesu& operator=(const BlokadaInnegoProcesu&) = delete;

    // Returns true only after the child has confirmed the unlock, so the next save cannot race
    // with it.
    bool zwolnij() {
        wyslij(doDziecka_[1], 'U');
        return odbierz(doRodzica_[0]) == 'U';
    }

private:
    // The odd cast and negation silence the warning about an unused result. A failed write shows
    // up as a missing answer on the reading side.
    static void wyslij(int fd, char c) { (void)!::write(fd, &c, 1); }
    // The next byte; 0 when the other side is gone or silent for too long.
    static char odbierz(int fd) {
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        // Waits at most 20000 ms, so a hung child fails the test after 20 seconds and does not
        // block it for good.
        if (::poll(&p, 1, 20000) == 1 && ::read(fd, &c, 1) == 1) return c;
        return 0;
    }

    pid_t pid_ = -1;
    // One pipe for each direction; index 0 is the reading end and index 1 the writing end.
    int doDziecka_[2] = {-1, -1};
    int doRodzica_[2] = {-1, -1};
};

TEST_F(OknoEdycjiTest, OdmowionaBlokadaZostawiaOknoZDanymiUzytkownika) {
    // Set before either process opens the table; the child inherits the setting through the fork.
    runtime::pub().host.wersjaSieciowa = true;
    // Nothing open when the other process starts, so that the two share no open file.
    trisko::PulaZbiorow::zamknijWszystkie();
    // Started before the register is opened here, so the lock on record 2 is already taken when
    // the window comes up.
    BlokadaInnegoProcesu inny(2);
    otworzKartoteke();
    OknoProby& o = otworz(2);
    o.pole(4).UstawDana("Dźwig wieżowy");
    o.przebieg.clear();
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Lista{OknoEdycji::TekstBlokady}));
    // ZapiszZmiany is missing: the base asks for the lock itself and, when refused, does not call
    // the hook that writes.
    EXPECT_EQ(o.nazwy(), (Lista{"SaZmiany", "PolaWypelnione"}));
    EXPECT_TRUE(o.otwarte());
    // The typed text has to survive the refusal, so that the user can simply press save again.
    EXPECT_EQ(o.pokazane(4), "Dźwig wieżowy");
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig"}));
    EXPECT_EQ(wskaznik(), 3);

    ASSERT_TRUE(inny.zwolnij());
    // The same press with nothing typed anew now goes through, since the other process has let go
    // of the record.
    o.nacisnij(OknoEdycji::PrzyciskZapisz);
    EXPECT_FALSE(o.otwarte());
    EXPECT_EQ(rekord(2), (Lista{"ST/2", "Dźwig wieżowy"}));
    // Still the one message from the first attempt; the second save added none.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);
}

}  // namespace
