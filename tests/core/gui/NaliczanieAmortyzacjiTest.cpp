// The monthly depreciation run: the months its dialog offers, the refusals that keep the dialog open,
// what one run leaves in the three tables, its restore point, and the monthly statement it offers.
#include <signal.h>
#include <sys/resource.h>

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/FunkcjeAmortyzacji.h"
#include "core/NaliczanieAmortyzacji.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/KomunikatyQt.h"
#include "tests/core/gui/OkresRejestru.h"
#include "tests/support/trisko/BlokadaInnegoProcesu.h"
#include "tests/support/trisko/InnyUzytkownikSekcji.h"
#include "tests/support/velmor/GdyPokazane.h"

namespace {

namespace fs = std::filesystem;
using runtime::Value;
using testy::RodzajKomunikatu;

// okno() looks a window up by this title. Most tests below read a null from okno(kTytul) as the
// dialog not being up.
const QString kTytul = "Wybierz miesiąc naliczania amortyzacji";

// Shared ground for the tests here. A test first fills the tables through the inherited helpers,
// then either calls WykonajAmortyzacje with a month or opens the dialog and presses its buttons,
// and at the end compares messages, table fields and files on disk.
class Naliczanie : public testy::OkresRejestru {
public:
    // Write-off records of ST/1 for January to the month.
    void odpisyDo(int nMiesiac) const {
        // Only the asset number and the month are filled in, which is enough for the month to
        // count as computed. With nMiesiac 0 nothing is written.
        for (int m = 1; m <= nMiesiac; ++m) dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/1"}, {"MSC_AMO", m}});
    }

protected:
    // The run of a month answered yes, and no to the statement.
    bool nalicz(int nMiesiac) {
        // Answers are taken in the order the run asks its questions, so the yes goes to the
        // calculation and the no to the statement offered after it.
        komunikaty.odpowiedz(true).odpowiedz(false);
        // Each call makes its own object, so what one month passes on to the next goes through the
        // tables and not through a member.
        NaliczanieAmortyzacji naliczanie;
        return naliczanie.WykonajAmortyzacje(nMiesiac);
    }
    // Messages pile up over the whole test. One that checks a second stage calls
    // komunikaty.wyczysc() first, otherwise the earlier texts are in this list too.
    std::vector<std::string> niepowodzenia() const { return komunikaty.teksty(RodzajKomunikatu::Niepowodzenie); }
};

// Builds the labels expected in the dialog's list, both ends included: miesiace(1, 2) gives the
// January and February names, each followed by the register's year. MiesiacE counts from 0, hence
// m - 1.
std::vector<std::string> miesiace(int od, int doMiesiaca) {
    std::vector<std::string> w;
    for (int m = od; m <= doMiesiaca; ++m)
        w.push_back(runtime::pub().MiesiacE.at(m - 1).tekst() + " " + std::to_string(testy::RejestrSrodkow::Rok));
    return w;
}

// Declared ahead because Oferta holds a function taking this fixture, while the fixture in turn
// takes Oferta as its parameter type.
class MiesiaceDialogu;

// One case: what to put in the tables, and the month at which the list must then end. The set-up
// is a function because it needs the fixture of the running test, which does not exist yet when
// the cases are listed.
struct Oferta {
    const char* nazwa;
    std::function<void(MiesiaceDialogu&)> przygotuj;
    int ostatni;  // the last month offered, and chosen
};

// GoogleTest finds this overload by the argument's namespace and prints the case by its name in
// place of the raw bytes of the struct.
void PrintTo(const Oferta& p, std::ostream* os) { *os << p.nazwa; }

// The set-up lambdas stand outside the class and work on a reference to it, so the helpers they
// call have to be public here.
class MiesiaceDialogu : public Naliczanie, public ::testing::WithParamInterface<Oferta> {
public:
    // For the cases' set-ups.
    using Naliczanie::dokument;
    using Naliczanie::dzien;
    using Naliczanie::srodek;
};

TEST_P(MiesiaceDialogu, OfertaKonczySieOstatnimMozliwymMiesiacemIGoWybiera) {
    // The tables have to be filled before the object is made: the dialog is already up when utworz
    // returns, with its list built.
    GetParam().przygotuj(*this);
    auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    // The list starts with January in every case, months already computed included; only its end
    // moves. The index counts from 0, so an offer ending in April (4) has index 3 chosen.
    EXPECT_EQ(pozycje(*dialog), miesiace(1, GetParam().ostatni));
    EXPECT_EQ(lista(*dialog).currentIndex(), GetParam().ostatni - 1);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// The last argument turns nazwa into the test's name, so each nazwa must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Naliczanie, MiesiaceDialogu,
    ::testing::Values(
        Oferta{"BilansOtwarciaStyczen",
               [](MiesiaceDialogu& t) {
                   t.srodek("ST/1");
                   // dzien takes the day, then the month; a third argument replaces the register's
                   // year. This document is thus from the year before, and the one dated 1 January
                   // of the year goes with the expected January.
                   t.dokument("ST/1", "OT", t.dzien(3, 5, testy::RejestrSrodkow::Rok - 1));
                   t.dokument("ST/1", "BO", t.dzien(1, 1));
               },
               1},
        // An opening balance without a date still leaves January to choose.
        Oferta{"BilansOtwarciaBezDaty",
               [](MiesiaceDialogu& t) {
                   t.srodek("ST/1");
                   t.dokument("ST/1", "BO", runtime::Data());
               },
               1},
        Oferta{"PoczatkiWKwietniuIJednorazowyWLutym",
               [](MiesiaceDialogu& t) {
                   // Three months compete here: April from ST/1, June from the MIES_NAMOR of ST/2,
                   // and February from its DATA_PRZ, which counts because TRZY is set. The
                   // earliest, 2, ends the list.
                   t.srodek("ST/1", {{"MIES_NAMOR", "202504"}});
                   t.srodek("ST/2", {{"MIES_NAMOR", "202506"}, {"TRZY", true}, {"DATA_PRZ", t.dzien(20, 2)}});
               },
               2},
        Oferta{"PiecdziesiatProcentWMaju",
               [](MiesiaceDialogu& t) {
                   // With PIECDZIES set the month of DATA_PRZ, May, is expected and not the July
                   // of MIES_NAMOR.
                   t.srodek("ST/1", {{"MIES_NAMOR", "202507"}, {"PIECDZIES", true}, {"DATA_PRZ", t.dzien(2, 5)}});
               },
               5},
        // The month's digits are read whole, a 9 among them too.
        Oferta{"PoczatekWeWrzesniu",
               [](MiesiaceDialogu& t) {
                   // Both texts end in 09, but only the first belongs to the register's year; the
                   // expected end is 9.
                   t.srodek("ST/1", {{"MIES_NAMOR", "202509"}});
                   t.srodek("ST/2", {{"MIES_NAMOR", "201909"}});
               },
               9},
        Oferta{"NicNieZaczynaSieWRoku",
               [](MiesiaceDialogu& t) {
                   // A start in an earlier year sets no limit within this one, so all twelve
                   // months are offered and December is chosen.
                   t.srodek("ST/1", {{"MIES_NAMOR", "202403"}});
               },
               12},
        Oferta{"PoMarcuKwiecien",
               [](MiesiaceDialogu& t) {
                   // With records up to month 3 the next one, 4, is the last offered. January to
                   // March stay in the list, and picking one of them is refused when OK is
                   // pressed, as the next test shows.
                   t.srodek("ST/1");
                   t.odpisyDo(3);
               },
               4},
        Oferta{"PoGrudniuCalyRok",
               [](MiesiaceDialogu& t) {
                   // There is no month 13 to move on to, so the offer stays at 12.
                   t.srodek("ST/1");
                   t.odpisyDo(12);
               },
               12}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Naliczanie, MiesiacNaliczonyOdrzucony_DialogZostajeAZPrawidlowymSieZamyka) {
    srodek("ST/1");
    for (int m = 1; m <= 3; ++m) ASSERT_TRUE(nalicz(m));
    // The three runs above left their questions behind; clearing them leaves only what the dialog
    // itself causes.
    komunikaty.wyczysc();
    auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);

    // Index 1 is February, computed by the loop above.
    lista(*dialog).setCurrentIndex(1);
    nacisnij(*dialog, "OK");
    EXPECT_EQ(niepowodzenia(), std::vector<std::string>{"Amortyzacja miesiąca Luty 2025 została już naliczona."});
    // Comparing with the same pointer shows that the dialog stayed up, and was not closed and
    // opened anew.
    EXPECT_EQ(okno(kTytul), dialog);

    komunikaty.odpowiedz(true).odpowiedz(false);
    // Index 3 is April, the first month not yet computed, so this OK runs the calculation and
    // closes the dialog.
    lista(*dialog).setCurrentIndex(3);
    nacisnij(*dialog, "OK");
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 4);
}

TEST_F(Naliczanie, PoGrudniuKazdyMiesiacOdrzucony) {
    srodek("ST/1");
    // Records written straight to the table stand in for twelve real runs; the refusal needs
    // nothing more.
    odpisyDo(12);
    NaliczanieAmortyzacji naliczanie;
    for (int m : {1, 6, 12}) EXPECT_FALSE(naliczanie.WykonajAmortyzacje(m)) << m;
    // One refusal for each of the three months tried, none of them cleared in between.
    EXPECT_EQ(niepowodzenia().size(), 3u);
}

TEST_F(Naliczanie, AnulujZamykaBezNaliczania) {
    srodek("ST/1");
    auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    nacisnij(*dialog, "Anuluj");
    EXPECT_EQ(okno(kTytul), nullptr);
    // 0 means that no month of the year has been computed.
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 0);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// init() is called directly so that its result can be checked: a missing permission gives false,
// an empty register gives nil.
TEST_F(Naliczanie, BezUprawnieniaIPustyRejestrBezDialogu) {
    runtime::pub().host.wersjaSieciowa = true;
    runtime::pub().host.zabronioneOpcje = {"Otworzenie okna \"Naliczanie amortyzacji\""};
    srodek("ST/1");
    NaliczanieAmortyzacji odmowa;
    EXPECT_EQ(odmowa.init(), Value(false));
    EXPECT_EQ(okno(kTytul), nullptr);

    runtime::pub().host.zabronioneOpcje.clear();
    // Record 1 is the only asset, so the register counts as empty once it is deleted.
    usun("SRODKI", 1);
    NaliczanieAmortyzacji pusty;
    // Nil by itself does not tell whether the dialog opened, since a successful init() returns nil
    // as well (see the next test). The check of okno that follows settles it.
    EXPECT_TRUE(pusty.init().isNil());
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(niepowodzenia(),
              (std::vector<std::string>{
                  "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rNaliczanie amortyzacji",
                  "Nie ma żadnego środka trwałego, dla którego można by naliczyć amortyzację"}));
}

// A second user works in the section: told who and with what before a month is asked for; once that
// user's program has ended, the dialog opens and its OK computes the month.
TEST_F(Naliczanie, ZajetaSekcjaMowionaPrzedWyboremMiesiaca) {
    runtime::pub().host.wersjaSieciowa = true;
    srodek("ST/1");
    // Held by a pointer so that the other user can be ended in the middle of the test, by the
    // reset() below.
    auto anna = std::make_unique<testy::InnyUzytkownikSekcji>(
        "anna", std::vector<std::string>{"Zestawienie amortyzacji miesięcznej"});
    NaliczanieAmortyzacji zajeta;
    EXPECT_EQ(zajeta.init(), Value(false));
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    ASSERT_EQ(niepowodzenia().size(), 1u);
    // rfind with position 0 tests for a prefix. What stands between this prefix and the list of
    // open windows checked below is left open.
    EXPECT_EQ(niepowodzenia()[0].rfind("Inny użytkownik pracuje w tej części systemu (Środki trwałe).\rPracuje w "
                                       "niej użytkownik „anna”",
                                       0),
              0u)
        << niepowodzenia()[0];
    EXPECT_NE(niepowodzenia()[0].find(", otwarte: Zestawienie amortyzacji miesięcznej."), std::string::npos);

    // The section is free from here on. A new object is used, since the first one has already been
    // refused.
    anna.reset();
    komunikaty.wyczysc();
    NaliczanieAmortyzacji wolna;
    EXPECT_TRUE(wolna.init().isNil());
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    komunikaty.odpowiedz(true).odpowiedz(false);
    // No month is picked by hand: with nothing computed the dialog has January chosen, hence the 1
    // expected below.
    nacisnij(*dialog, "OK");
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_TRUE(niepowodzenia().empty());
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 1);
}

// Another user's program holds the asset's lock when the run reaches it: the run waits with its note
// up and goes on once the lock is released. Its last question, asked just after the wait, stays on the
// screen until the user answers it, however long that takes, and the answer is the user's.
TEST_F(Naliczanie, PytaniePoOczekiwaniuNaBlokadeCzekaNaOdpowiedz) {
    runtime::pub().host.wersjaSieciowa = true;
    srodek("ST/1");
    // The pool is emptied before the other process takes its lock, so no table opened by the
    // set-up above is still held here.
    trisko::PulaZbiorow::zamknijWszystkie();
    auto inny = std::make_unique<testy::BlokadaInnegoProcesu>(1);
    // With this object the questions come up as real message boxes, which the watchers below find
    // and click; the answers prepared in komunikaty play no part.
    velmor::KomunikatyQt okienka;
    // Makes a condition for a watcher: the window is a message box and its text holds the
    // fragment. For other windows qobject_cast gives null and the condition is false. The lambda
    // keeps only the pointer, which is fine for string literals.
    const auto pytanie = [](const char* fragment) {
        return [fragment](QWidget& w) {
            auto* box = qobject_cast<QMessageBox*>(&w);
            return box && box->text().contains(QString::fromUtf8(fragment));
        };
    };
    // Finds the button by its exact label; if no button bears it, nothing is clicked.
    const auto kliknij = [](QWidget& box, const char* napis) {
        for (QPushButton* p : box.findChildren<QPushButton*>())
            if (p->text() == napis) p->click();
    };
    // The watchers write to this flag by reference, so it is declared before them and outlives
    // them.
    bool notkaOczekiwania = false;
    // All three watchers have to be set before OK is pressed, because the whole run takes place
    // inside that one call and nothing after it could answer a question.
    testy::GdyPokazane notka(
        [](QWidget& w) {
            for (const QLabel* l : w.findChildren<QLabel*>())
                if (l->text().contains("Trwa oczekiwanie na jego zwolnienie")) return true;
            return false;
        },
        [&](QWidget&) {
            // The lock is let go by a timer 300 ms later, not at once, so the run has to keep
            // handling events while it waits; otherwise the timer would not fire and the wait
            // would not end this way.
            notkaOczekiwania = true;
            // The other program lets the record go once the note has been up for a while.
            QTimer::singleShot(300, [&] { inny.reset(); });
        });
    testy::GdyPokazane naliczac(pytanie("Czy naliczać amortyzację?"), [&](QWidget& box) { kliknij(box, "Tak"); });
    bool pytanieZostalo = false;
    testy::GdyPokazane zestawienie(pytanie("Czy chcesz teraz przejść do zestawienia amortyzacji?"), [&](QWidget& w) {
        // The user takes a moment over the answer: longer than the note takes to go.
        QPointer<QWidget> box(&w);
        // The QPointer turns null if the box is destroyed during the 800 ms. A question that
        // closed by itself then leaves pytanieZostalo false, and no deleted window is touched.
        QTimer::singleShot(800, [&, box] {
            // Read before the click, since the click closes the box.
            pytanieZostalo = box && box->isVisible();
            if (box) kliknij(*box, "Nie");
        });
    });

    auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    // Returns only when the run is over, both timers having fired in its event loops, so the flags
    // can be checked straight after it.
    nacisnij(*dialog, "OK");
    EXPECT_TRUE(notkaOczekiwania);
    EXPECT_TRUE(zestawienie.wykonane());
    EXPECT_TRUE(pytanieZostalo);
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 1);
    // Each text is the month and the amount: 12 000 at 20 % is 2 400 a year, 200 a month.
    EXPECT_EQ(zapisaneOdpisy(testy::RejestrSrodkow::Rok), std::vector<std::string>{"1:200"});
}

TEST_F(Naliczanie, OdmowaPytaniaNicNieZmienia) {
    srodek("ST/1");
    const testy::PlikiTabel przed = plikiTabel(dane());
    komunikaty.odpowiedz(false);
    NaliczanieAmortyzacji naliczanie;
    // True although nothing was computed: a no from the user is not a failure. False is kept for a
    // refused month or a failed run.
    EXPECT_TRUE(naliczanie.WykonajAmortyzacje(3));
    const auto pytania = komunikaty.teksty(RodzajKomunikatu::Pytanie);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0],
              "Amortyzacja będzie naliczana za: Marzec 2025 rok\r\nJeśli będziesz chciał przywrócić stan środków "
              "trwałych z przed naliczenia amortyzacji skorzystaj z opcji:\r\nWycofywanie naliczonych miesięcznych "
              "odpisów amortyzacyjnych.\r\n\r\nCzy naliczać amortyzację?");
    EXPECT_EQ(plikiTabel(dane()), przed);
    // The question comes before the restore point, so a no leaves no directory behind.
    EXPECT_FALSE(fs::exists(dane() / "ST-03"));
}

// One run over assets in use, liquidated in, before and after the month, and not yet depreciated.
TEST_F(Naliczanie, SrodkiWUzyciuIZlikwidowaneWMiesiacuPrzedIPoNim) {
    // srodek and dokument return the record's number, by which the fields are read back after the
    // run. The 400 already written off here has to grow by the month's 200 to 600.
    const int wUzyciu = srodek("ST/1", {{"UMORZENIE", 400.0}});
    const int wMiesiacu = srodek("ST/2", {{"DATA_LIK", dzien(15, 3)}});
    const int przed = srodek("ST/3", {{"DATA_LIK", dzien(28, 2)}});
    const int po = srodek("ST/4", {{"DATA_LIK", dzien(30, 6)}});
    const int nieRozpoczety = srodek("ST/5", {{"MIES_NAMOR", "202506"}});
    // A record of an asset whose depreciation starts only in June; the March run has to remove it,
    // so ST/5 is absent from the column read below.
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/5"}, {"MSC_AMO", 2}});
    const int likwidacja = dokument("ST/2", "LT", dzien(15, 3));
    const int likwidacjaPozniej = dokument("ST/4", "LT", dzien(30, 6));

    ASSERT_TRUE(nalicz(3));

    trisko::OtworzZbior("AMORTYZ", 0);
    // ST/3, liquidated in February, and ST/5, starting in June, get no record. ST/2 still gets one
    // for the very month of its liquidation, and ST/4 is written off as usual until June.
    EXPECT_EQ(kolumna("NR_INWEN"), (std::vector<std::string>{"ST/1", "ST/2", "ST/4"}));
    EXPECT_EQ(kolumna("WARTOSC"), (std::vector<std::string>{"200", "200", "200"}));
    trisko::ZamknijZbior();
    // Record 2 was ST/5's February record, deleted with the records of an asset not yet depreciated.
    for (const auto& [nazwa, wartosc] : std::vector<std::pair<std::string, Value>>{{"NR_INWEN", "ST/1"},
                                                                                   {"GR_RODZ", "491"},
                                                                                   {"NAZWA", "Środek ST/1"},
                                                                                   {"MSC_AMO", 3},
                                                                                   {"WART_INWEN", 12000.0},
                                                                                   {"UMORZENIE", 400.0},
                                                                                   {"AMORTYZ", 1},
                                                                                   {"WARTOSC", 200.0}}) {
        Value w = pole("AMORTYZ", 2, nazwa);
        // Text fields come back padded with spaces to the field's width, so they are trimmed
        // before comparing; other values are compared as they are.
        EXPECT_EQ(w.isTekst() ? Value(runtime::RTrim(w.tekst())) : w, wartosc) << nazwa;
    }
    EXPECT_EQ(pole("SRODKI", wUzyciu, "UMORZENIE"), Value(600.0));
    // The date of the last write-off is the last day of the month computed, not the day of
    // liquidation.
    EXPECT_EQ(pole("SRODKI", wMiesiacu, "DATA_OAM"), Value(dzien(31, 3)));
    // Liquidated before the month: the base drops to 0, and with no write-off made DATA_OAM stays
    // empty.
    EXPECT_EQ(pole("SRODKI", przed, "WART_INWEN"), Value(0.0));
    EXPECT_TRUE(pole("SRODKI", przed, "DATA_OAM").data().pusta());
    EXPECT_EQ(pole("SRODKI", po, "WART_INWEN"), Value(12000.0));
    EXPECT_EQ(pole("SRODKI", po, "UMORZENIE"), Value(200.0));
    EXPECT_TRUE(pole("SRODKI", nieRozpoczety, "DATA_OAM").data().pusta());
    EXPECT_TRUE(pole("DOKUMENT", likwidacja, "ROZLICZ").logiczny());
    // The June document is marked as settled too, although the run is for March and the asset
    // keeps its base.
    EXPECT_TRUE(pole("DOKUMENT", likwidacjaPozniej, "ROZLICZ").logiczny());

    // The month after the liquidation month: base 0, nothing recorded.
    ASSERT_TRUE(nalicz(4));
    EXPECT_EQ(pole("SRODKI", wMiesiacu, "WART_INWEN"), Value(0.0));
    trisko::OtworzZbior("AMORTYZ", 0);
    std::vector<std::string> kwiecien;
    // The table holds March's records as well, so only those of month 4 are collected.
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
        if (trisko::FieldGet("MSC_AMO").liczba() == 4) kwiecien.push_back(tekstPola("NR_INWEN"));
    EXPECT_EQ(kwiecien, (std::vector<std::string>{"ST/1", "ST/4"}));
}

TEST_F(Naliczanie, MiesiacBezOdpisowOznaczonyRekordemZnacznika) {
    // Neither asset can give a March write-off: one starts in June, the other was liquidated in
    // January.
    srodek("ST/1", {{"MIES_NAMOR", "202506"}});
    srodek("ST/2", {{"DATA_LIK", dzien(10, 1)}});
    ASSERT_TRUE(nalicz(3));
    trisko::OtworzZbior("AMORTYZ", 0);
    // A single record with the month and no asset number is left. Without it March would have no
    // trace in AMORTYZ, and OstatniMiesiacAmortyzacji could not return 3.
    EXPECT_EQ(kolumna("MSC_AMO"), std::vector<std::string>{"3"});
    EXPECT_EQ(kolumna("NR_INWEN"), std::vector<std::string>{""});
    trisko::ZamknijZbior();
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 3);
}

// The point holds the tables' data and memo files as they were, a deleted record and a memo text
// included, and nothing else.
TEST_F(Naliczanie, PunktPrzywroceniaTrzymaPlikiSprzedNaliczenia) {
    srodek("ST/1", {{"UWAGI", "Uwagi do środka"}});
    usun("SRODKI", srodek("ST/2"));
    usun("DOKUMENT", dokument("ST/1", "PK", dzien(2, 2), {{"ZM_WINWEN", 100.0}}));
    dokument("ST/1", "MT", dzien(2, 2), {{"WARTOSC", 1000.0}});
    // Not a file of the three tables, so it must not turn up in the point.
    std::ofstream(dane() / "INNE.TXT") << "inne";
    // What a broken copy could leave: the run has to clear this directory first, or SMIECI.dbf
    // would end up in the point.
    fs::create_directory(dane() / "ST-03.tmp");
    std::ofstream(dane() / "ST-03.tmp" / "SMIECI.dbf") << "przerwane";
    const testy::PlikiTabel przed = plikiTabel(dane());
    // The four are the .dbf files of SRODKI, DOKUMENT and AMORTYZ, and the memo file SRODKI.dbt.
    ASSERT_EQ(przed.size(), 4u);

    ASSERT_TRUE(nalicz(3));
    EXPECT_EQ(plikiTabel(dane() / "ST-03"), przed);
    // nazwy lists whatever the directory holds, so together with the comparison above it rules out
    // extra files.
    EXPECT_EQ(nazwy(dane() / "ST-03").size(), 4u);
    EXPECT_FALSE(fs::exists(dane() / "ST-03.tmp"));
    // Shows that the run did change the tables; otherwise a point copied after the calculation
    // would pass as well.
    EXPECT_NE(plikiTabel(dane()), przed);
}

// A point of the month already there is what a run stopped half way left: the month is partly computed
// and only the withdrawal to it may be used.
TEST_F(Naliczanie, PunktMiesiacaZPrzerwanegoNaliczeniaOdrzucaMiesiac) {
    srodek("ST/1");
    // An empty directory is enough. AMORTYZ has no record of March, so the refusal rests on the
    // directory alone.
    ASSERT_TRUE(runtime::MakeDir(dane() / "ST-03"));
    const testy::PlikiTabel przed = plikiTabel(dane());
    NaliczanieAmortyzacji naliczanie;
    EXPECT_FALSE(naliczanie.WykonajAmortyzacje(3));
    EXPECT_EQ(niepowodzenia(), std::vector<std::string>{"Amortyzacja miesiąca Marzec 2025 została już naliczona."});
    EXPECT_EQ(plikiTabel(dane()), przed);
}

// A copy cut short (here by the file size limit) leaves no point and computes nothing.
TEST_F(Naliczanie, KopiaNieudanaNieZostawiaPunktuINicNieLiczy) {
    // Forty assets make SRODKI.dbf larger than the 4096 bytes allowed below, so its copy is cut
    // short.
    for (int i = 1; i <= 40; ++i) srodek("ST/" + std::to_string(i));
    const testy::PlikiTabel przed = plikiTabel(dane());
    komunikaty.odpowiedz(true);
    NaliczanieAmortyzacji naliczanie;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one is kept, because without privileges a process
    // could not raise it again.
    const rlimit maly{4096, limit.rlim_max};
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // an error that the run can report.
    auto poprzedni = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &maly);
    // The result is only stored here and checked after the limit and the signal are put back: both
    // hold for the whole process and would affect the test's own output too.
    const bool wynik = naliczanie.WykonajAmortyzacje(3);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, poprzedni);

    EXPECT_FALSE(wynik);
    ASSERT_EQ(niepowodzenia().size(), 1u);
    EXPECT_TRUE(
        niepowodzenia()[0].starts_with("Nie można utworzyć punktu przywrócenia przed naliczeniem amortyzacji.\r"))
        << niepowodzenia()[0];
    EXPECT_NE(niepowodzenia()[0].find("SRODKI.dbf"), std::string::npos) << niepowodzenia()[0];
    // The directory named is the .tmp one: the copy is built there, and ST-03 does not exist until
    // it is complete.
    EXPECT_TRUE(niepowodzenia()[0].ends_with(": brak miejsca na dysku w katalogu " + (dane() / "ST-03.tmp").string()))
        << niepowodzenia()[0];
    EXPECT_FALSE(fs::exists(dane() / "ST-03"));
    EXPECT_FALSE(fs::exists(dane() / "ST-03.tmp"));
    EXPECT_EQ(plikiTabel(dane()), przed);
}

// One way to damage a table: the function receives the full path of plik within the data
// directory.
struct Uszkodzenie {
    const char* nazwa;
    const char* plik;  // damaged, and named in the message
    std::function<void(const fs::path&)> uszkodz;
};

void PrintTo(const Uszkodzenie& p, std::ostream* os) { *os << p.nazwa; }

class UszkodzonaTabela : public Naliczanie, public ::testing::WithParamInterface<Uszkodzenie> {};

// A table damaged while the dialog is up: OK tells which file, asks nothing, keeps no point and the
// dialog stays; once the file is put back from a copy, the same OK computes the month.
TEST_P(UszkodzonaTabela, OdmowaPrzedPunktemAPoNaprawieMiesiacWolny) {
    srodek("ST/1", {{"UWAGI", "Uwagi"}});
    dokument("ST/1", "MT", dzien(2, 2), {{"WARTOSC", 1000.0}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/1"}, {"MSC_AMO", 1}});
    // January and February are recorded, so the dialog opens with March chosen, index 2.
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/1"}, {"MSC_AMO", 2}});
    const testy::PlikiTabel przed = plikiTabel(dane());
    auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
    QWidget* dialog = okno(kTytul);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(lista(*dialog).currentIndex(), 2);
    // With the files closed, the run has to open the damaged one anew and cannot go on with a
    // handle from before the damage.
    trisko::PulaZbiorow::zamknijWszystkie();
    const fs::path plik = dane() / GetParam().plik;
    // The copy lies directly under korzen, so it is not taken for one of the tables' files.
    const fs::path kopia = korzen / "kopia";
    fs::copy_file(plik, kopia);
    GetParam().uszkodz(plik);

    nacisnij(*dialog, "OK");
    ASSERT_EQ(niepowodzenia().size(), 1u);
    EXPECT_TRUE(niepowodzenia()[0].starts_with("Nie można naliczyć amortyzacji.\r")) << niepowodzenia()[0];
    EXPECT_NE(niepowodzenia()[0].find(plik.string()), std::string::npos) << niepowodzenia()[0];
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_EQ(okno(kTytul), dialog);
    EXPECT_FALSE(fs::exists(dane() / "ST-03"));
    EXPECT_FALSE(fs::exists(dane() / "ST-03.tmp"));

    komunikaty.wyczysc();
    // Overwriting must be allowed: in two of the cases the damaged file is still there, while in
    // the third it was deleted.
    fs::copy_file(kopia, plik, fs::copy_options::overwrite_existing);
    komunikaty.odpowiedz(true).odpowiedz(false);
    nacisnij(*dialog, "OK");
    EXPECT_TRUE(niepowodzenia().empty());
    EXPECT_EQ(okno(kTytul), nullptr);
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 3);
    // Compared with the state from before the damage: neither the refused attempt nor the repair
    // left a mark on the tables.
    EXPECT_EQ(plikiTabel(dane() / "ST-03"), przed);
    EXPECT_EQ(zapisaneOdpisy(testy::RejestrSrodkow::Rok).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Naliczanie, UszkodzonaTabela,
    ::testing::Values(Uszkodzenie{"UcietyDokument", "DOKUMENT.dbf",
                                  [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 7); }},
                      Uszkodzenie{"BrakMemoSrodkow", "SRODKI.dbt", [](const fs::path& p) { fs::remove(p); }},
                      Uszkodzenie{"NaglowekSrodkowZniszczony", "SRODKI.dbf",
                                  [](const fs::path& p) {
                                      // Opened for reading and writing together, so the file keeps
                                      // its contents and only the bytes written below change.
                                      std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                                      // In a dBASE header the four bytes from offset 4 are the
                                      // record count, lowest byte first. The bytes written give 2
                                      // 147 483 647 records, far more than the file holds.
                                      f.seekp(4);
                                      f.write("\xff\xff\xff\x7f", 4);
                                  }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The disk fills while the month is written: the tables go back to the point, the point goes, and the
// month is free to run again.
TEST_F(Naliczanie, BladZapisuWTrakcieTabelePrzywroconeMiesiacWolny) {
    srodek("ST/1");
    srodek("ST/2");
    // AMORTYZ is the largest file, so the size limit lets the point be copied and stops the first record
    // the run appends.
    trisko::OtworzZbior("AMORTYZ");
    // The number alternates between ST/1 and ST/2, and i / 200 gives month 1 to the first 200
    // records and month 2 to the rest, so March is the next to compute.
    for (int i = 0; i < 400; ++i) dopisz({{"NR_INWEN", "ST/" + std::to_string(i % 2 + 1)}, {"MSC_AMO", 1 + i / 200}});
    trisko::ZamknijZbior();
    trisko::PulaZbiorow::zamknijWszystkie();
    const testy::PlikiTabel przed = plikiTabel(dane());
    const auto rozmiar = fs::file_size(dane() / "AMORTYZ.dbf");
    // Checks the premise of the test: if another file were larger than the limit, the copy would
    // already fail and the writing of the month would not be reached.
    for (const auto& [nazwa, tresc] : przed) ASSERT_LE(tresc.size(), rozmiar) << nazwa;

    komunikaty.odpowiedz(true);
    NaliczanieAmortyzacji naliczanie;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Set to exactly the size of AMORTYZ.dbf: a copy of the file still fits, while one more record
    // goes past the end.
    const rlimit maly{static_cast<rlim_t>(rozmiar), limit.rlim_max};
    auto poprzedni = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &maly);
    const bool wynik = naliczanie.WykonajAmortyzacje(3);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, poprzedni);

    EXPECT_FALSE(wynik);
    ASSERT_EQ(niepowodzenia().size(), 1u);
    EXPECT_TRUE(niepowodzenia()[0].starts_with("Nie można naliczyć amortyzacji.\r")) << niepowodzenia()[0];
    EXPECT_EQ(plikiTabel(dane()), przed);
    EXPECT_FALSE(fs::exists(dane() / "ST-03"));
    // No working file with a name starting with ~ may stay behind after the tables are put back.
    for (const std::string& n : nazwy(dane())) EXPECT_FALSE(n.starts_with("~")) << n;

    komunikaty.wyczysc();
    // The limit is lifted by now, so the same month passes; a point left by the failed run would
    // have had it refused as already computed.
    EXPECT_TRUE(nalicz(3));
    EXPECT_EQ(FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji(), 3);
    EXPECT_TRUE(fs::exists(dane() / "ST-03"));
}

// One case: whether the statement's class is registered, the answer to the offer, and the months
// with which it must then have been opened.
struct Zestawienie {
    const char* nazwa;
    bool zarejestrowane;
    bool tak;
    std::vector<int> otwarte;
};

void PrintTo(const Zestawienie& p, std::ostream* os) { *os << p.nazwa; }

class ZestawienieMiesiaca : public Naliczanie, public ::testing::WithParamInterface<Zestawienie> {};

// The statement is reached by its published name; without it the run ends there. The registry is put
// back as it was: the statement itself may be linked into this program.
TEST_P(ZestawienieMiesiaca, OtwieraneZRejestruNazwGdyJest) {
    struct ZachowanyRejestr {
        runtime::Rejestr kopia = runtime::rejestr();
        ~ZachowanyRejestr() { runtime::rejestr() = kopia; }
    } zachowany;
    // Removed in every case, so that the one without a statement really has none, even if the
    // class is linked in.
    runtime::rejestr().wyrejestruj("PlanWydrukuAmortyzacji");
    std::vector<int> otwarte;
    if (GetParam().zarejestrowane)
        runtime::rejestr().zarejestrujKlase(
            "PlanWydrukuAmortyzacji", [](const runtime::Argumenty&) { return std::shared_ptr<runtime::Obiekt>(); },
            {{"otworz", [&](const runtime::Argumenty& a) {
                  // The first argument is the month just computed; collecting it shows both that
                  // the statement was opened and for which month.
                  otwarte.push_back(static_cast<int>(a.at(0).liczba()));
                  return Value();
              }}});
    srodek("ST/1");
    komunikaty.odpowiedz(true).odpowiedz(GetParam().tak);
    NaliczanieAmortyzacji naliczanie;
    EXPECT_TRUE(naliczanie.WykonajAmortyzacje(5));
    EXPECT_EQ(otwarte, GetParam().otwarte);
    // The offer is the last question in all three cases, so it is asked even when no statement is
    // registered; a yes then opens nothing.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).back(),
              "Naliczono amortyzację\r\n\r\nCzy chcesz teraz przejść do zestawienia amortyzacji?");
}

INSTANTIATE_TEST_SUITE_P(Naliczanie, ZestawienieMiesiaca,
                         ::testing::Values(Zestawienie{"OtwarteNaTak", true, true, {5}},
                                           Zestawienie{"NieOtwarteNaNie", true, false, {}},
                                           Zestawienie{"BezZestawieniaNicWiecej", false, true, {}}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
