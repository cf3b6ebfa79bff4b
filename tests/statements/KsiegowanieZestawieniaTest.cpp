/*
 * Checks how a month's depreciation write-offs become a cost entry in the ledger.
 * PlanWydrukuAmortyzacji::KUP is tried alone first, for the part of one write-off that counts as a
 * cost. Ksieguj is then called directly and either refuses with a message or opens an EdycjaWpisu
 * filled in with the sum of those parts. The last tests go through the button, its menu and the
 * editor's save, and read the ledger table back. Scripted answers, open editors and saved records
 * carry over from step to step within a test, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <string>
#include <vector>

#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/Ramka.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/uslugi/KontekstZbioru.h"
#include "tests/statements/SrodowiskoZestawienia.h"
#include "tests/support/orvik/Ksiega.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using orvik::EdycjaWpisu;
using runtime::Tablica;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::edytory;
using testy::kliknij;
using testy::zapiszEdytor;
using Teksty = std::vector<std::string>;

// One asset and one write-off: srodek holds the fields that matter to the case, odpis is the
// amount passed in and kup the cost part expected back. The inventory number is left out because
// the test adds it.
struct PrzypadekKup {
    const char* nazwa;
    testy::PolaRekordu srodek;
    double odpis;
    double kup;
};

// Lets gtest show the case's name in its output instead of the bytes of the struct.
void PrintTo(const PrzypadekKup& p, std::ostream* os) { *os << p.nazwa; }

// Serves both TEST_P and a plain TEST_F; GetParam() may be called only in the former, as the
// latter runs with no parameter set.
class Kup : public testy::SrodowiskoTabel, public ::testing::WithParamInterface<PrzypadekKup> {};

TEST_P(Kup, CzescOdpisuZaliczanaDoKosztow) {
    utworz("SRODKI");
    // A decoy in record 1: a car with a limit of 1.00. Were KUP to use the current record instead
    // of finding ST/100, the plain case would give 1.00 and not 200.00.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"SAMOCHOD", true}, {"MIES_OAS", 1.0}});
    testy::PolaRekordu pola = GetParam().srodek;
    pola.emplace_back("NR_INWEN", "ST/100");
    dopiszDo("SRODKI", pola);
    // The caller's area, on a record of its own, stays current as it was.
    const int obszar = trisko::OtworzZbior("SRODKI");
    // Parks the pointer on ST/001, away from the asset asked for, so that RecNo() below shows
    // whether KUP moved it.
    trisko::dbGoto(1);

    EXPECT_DOUBLE_EQ(PlanWydrukuAmortyzacji::KUP(runtime::PadR("ST/100", 20), GetParam().odpis), GetParam().kup);

    EXPECT_EQ(trisko::Select(), obszar);
    EXPECT_EQ(trisko::RecNo(), 1);
    // Whatever table context KUP enters has to be left again before it returns.
    EXPECT_EQ(velmor::KontekstZbioru::glebokosc(), 0);
}

// MIES_OAS caps the cost part for a car: 800.00 gives 500.00, while 300.00 and -10.00 pass
// unchanged.
const testy::PolaRekordu kSamochod500 = {{"SAMOCHOD", true}, {"MIES_OAS", 500.0}};
// With SEZON_M set the cap is spread over the season, times 12 and divided by the number of T
// marks in SEZON. Here 500.00 x 12 / 6 = 1000.00, so 1200.00 is cut to 1000.00 and 800.00 stays
// whole.
const testy::PolaRekordu kSamochodSezonowy = {
    {"SAMOCHOD", true}, {"MIES_OAS", 500.0}, {"SEZON_M", true}, {"SEZON", "TTTTTTNNNNNN"}};

// The cap comes before the percentage: 800.00 is cut to 500.00 and then halved to 250.00, whereas
// halving first would give 400.00, already under the cap. The share is rounded to the grosz as
// well: 33.3333% of 100.00 is 33.33.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Kup,
    ::testing::Values(
        PrzypadekKup{"Zwykly", {}, 200, 200}, PrzypadekKup{"Polowa", {{"KUP", true}, {"KUP_PROC", 50.0}}, 200, 100},
        PrzypadekKup{"SamochodPonadLimit", kSamochod500, 800, 500},
        PrzypadekKup{"SamochodPonizejLimitu", kSamochod500, 300, 300},
        PrzypadekKup{"SamochodIPolowa", {{"SAMOCHOD", true}, {"MIES_OAS", 500.0}, {"KUP", true}, {"KUP_PROC", 50.0}},
                     800, 250},
        // Below the limit the share is of the write-off itself.
        PrzypadekKup{"SamochodPonizejLimituIPolowa",
                     {{"SAMOCHOD", true}, {"MIES_OAS", 500.0}, {"KUP", true}, {"KUP_PROC", 50.0}}, 300, 150},
        PrzypadekKup{"SamochodSezonowy", kSamochodSezonowy, 1200, 1000},
        PrzypadekKup{"SamochodSezonowyPonizejLimitu", kSamochodSezonowy, 800, 800},
        // 333.33 x 12 / 7 = 571.4228...: the quotient is rounded.
        PrzypadekKup{"IlorazZaokraglony",
                     {{"SAMOCHOD", true}, {"MIES_OAS", 333.33}, {"SEZON_M", true}, {"SEZON", "TTTTTTTNNNNN"}}, 600,
                     571.42},
        PrzypadekKup{"UdzialZaokraglony", {{"KUP", true}, {"KUP_PROC", 33.3333}}, 100, 33.33},
        PrzypadekKup{"OdpisUjemny", kSamochod500, -10, -10}),
    [](const ::testing::TestParamInfo<PrzypadekKup>& i) { return std::string(i.param.nazwa); });

// An unknown number gets the full amount back, with no cap or percentage. ST/001 allows 10%, so
// falling onto that record would turn 700.00 into 70.00.
TEST_F(Kup, SrodekSpozaKartotekiLiczySieCaly) {
    utworz("SRODKI");
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"KUP", true}, {"KUP_PROC", 10.0}});
    EXPECT_DOUBLE_EQ(PlanWydrukuAmortyzacji::KUP(runtime::PadR("ST/999", 20), 700), 700);
    EXPECT_DOUBLE_EQ(PlanWydrukuAmortyzacji::KUP(runtime::Space(20), 0), 0);
}

// Holds both ends of the path: ksieguj() goes in through the button and menu, ksiega() reads what
// was saved. Tests that call Ksieguj(1) or Ksieguj(2) themselves bypass the menu.
class Ksiegowanie : public testy::SrodowiskoZestawienia {
protected:
    // The statement's "Księguj" (F4) and the menu's item under klawisz: B without, Z with the voucher.
    static void ksieguj(PlanWydrukuAmortyzacji& w, Qt::Key klawisz) {
        // The handler must be in place before the click, since it presses the key once a QMenu
        // shows. If no menu appears, the wykonane() check fails the test.
        testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"),
                                   [klawisz](QWidget& m) { QTest::keyClick(&m, klawisz); });
        kliknij(*w.Ramka->przyciski()[0]);
        testy::przetworzZdarzenia();
        EXPECT_TRUE(wybierz.wykonane());
    }
    // Gives one text per ledger record, so comparing with a one-element list also proves that
    // exactly one record is there.
    Teksty ksiega(const char* pole) { return kolumnaZ(EdycjaWpisu::Tabela, pole); }
};

// ryczalt is set before the view opens and miesiac is chosen in it afterwards; komunikat is the
// whole text expected, not a fragment.
struct Odmowa {
    const char* nazwa;
    bool ryczalt;
    int miesiac;
    const char* komunikat;
};

void PrintTo(const Odmowa& p, std::ostream* os) { *os << p.nazwa; }

const char* const kRyczalt =
    "Nie można zaksięgować miesięcznych odpisów amortyzacyjnych rozliczając się według ewidencji przychodów";
const char* const kZero =
    "Nie można zaksięgować miesięcznych odpisów amortyzacyjnych, gdyż ich suma w tym miesiącu jest równa zeru";

class OdmowaKsiegowania : public Ksiegowanie, public ::testing::WithParamInterface<Odmowa> {};

// A refusal leaves one failure message and nothing else: no editor opens, the caller's area stays
// current, and Ksieguj still returns the view as it does on success.
TEST_P(OdmowaKsiegowania, MowiDlaczegoINicNieOtwiera) {
    // Month 8: parts that cancel out.
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/003"}, {"MSC_AMO", 8}, {"WARTOSC", 50.0}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/004"}, {"MSC_AMO", 8}, {"WARTOSC", -50.0}});
    // Month 9: parts whose sum is not exactly 0 in binary.
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/003"}, {"MSC_AMO", 9}, {"WARTOSC", 0.1}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/004"}, {"MSC_AMO", 9}, {"WARTOSC", 0.2}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/005"}, {"MSC_AMO", 9}, {"WARTOSC", -0.3}});
    runtime::pub().Ryczalt = GetParam().ryczalt;
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.ustawMiesiac(GetParam().miesiac);
    const int obszar = trisko::OtworzZbior("SRODKI");

    EXPECT_EQ(&w.Ksieguj(2), &w);

    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{GetParam().komunikat});
    EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
    EXPECT_TRUE(edytory().empty());
    EXPECT_EQ(trisko::Select(), obszar);
}

// Month 2 appears twice, refused for its zero sum without ryczalt and for ryczalt with it, which
// fixes the order of the two checks. The remainder in month 9 is about 5.6e-17, so comparing the
// sum with an exact 0 would let it through.
INSTANTIATE_TEST_SUITE_P(
    Odmowy, OdmowaKsiegowania,
    ::testing::Values(Odmowa{"Ryczalt", true, 3, kRyczalt}, Odmowa{"RyczaltPrzedZerem", true, 2, kRyczalt},
                      Odmowa{"SamZnacznik", false, 2, kZero}, Odmowa{"BezWierszy", false, 11, kZero},
                      Odmowa{"CzesciSieZnosza", false, 8, kZero},
                      // 0.10 + 0.20 - 0.30 leaves a binary remainder far below a grosz.
                      Odmowa{"ResztaPonizejGrosza", false, 9, kZero}),
    [](const ::testing::TestParamInfo<Odmowa>& i) { return std::string(i.param.nazwa); });

// 1 without, 2 with the internal voucher.
class WpisKsiegowy : public Ksiegowanie, public ::testing::WithParamInterface<int> {};

// Both parameters share every expectation except oDowodWewnetrzny: the voucher choice must not
// change the amount, the date or the texts.
TEST_P(WpisKsiegowy, WypelniaEdytorSumaOdpisowKupMiesiaca) {
    const bool dowod = GetParam() == 2;
    PlanWydrukuAmortyzacji& w = otworzWidok();
    const int obszar = trisko::OtworzZbior("SRODKI");

    EXPECT_EQ(&w.Ksieguj(GetParam()), &w);

    EXPECT_EQ(trisko::Select(), obszar);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    const auto e = edytory();
    ASSERT_EQ(e.size(), 1u);
    const EdycjaWpisu& ed = *e[0];
    EXPECT_EQ(testy::widzet(ed)->windowTitle(), "Księgowanie miesięcznych odpisów amortyzacyjnych");
    EXPECT_EQ(ed.oNiePodlegaRozliczeniu->PobierzDana(), Value(true));
    EXPECT_EQ(runtime::RTrim(ed.oKontrahent->PobierzDana().tekst()), "FIRMA SP. J.");
    EXPECT_EQ(runtime::RTrim(ed.oOpis->PobierzDana().tekst()), "Amortyzacja miesiąca marzec");
    EXPECT_EQ(ed.oRejestr->PobierzDana(), Value(1));
    EXPECT_FALSE(ed.oRejestr->isEnabled());
    // The entry is dated the last day of the statement's month, and the month and day fields have
    // to agree with it.
    EXPECT_EQ(ed.oData->PobierzDana(), Value(runtime::Data::z(31, 3, RokBiezacy)));
    EXPECT_EQ(ed.oMiesiac->PobierzDana(), Value(3));
    EXPECT_FALSE(ed.oMiesiac->isEnabled());
    EXPECT_EQ(ed.oDzien->PobierzDana(), Value(31));
    EXPECT_EQ(runtime::RTrim(ed.oNumerDokumentu->PobierzDana().tekst()), "Zestawienie amortyzacji");
    EXPECT_EQ(ed.oDowodWewnetrzny->PobierzDana(), Value(dowod));
    EXPECT_TRUE(ed.oOpis->isEnabled());
    for (const auto& wiersz : ed.aWierszeVat) EXPECT_EQ(wiersz.oNetto->PobierzDana(), Value(0));
    // 1000.00 for the car, 100.00 of 200.00, 0, 50.00 and -10.00.
    EXPECT_EQ(ed.oKwota->PobierzDana(), Value(1140.0));
}

INSTANTIATE_TEST_SUITE_P(BezIZDowodem, WpisKsiegowy, ::testing::Values(1, 2));

TEST_F(Ksiegowanie, FiltrUzytkownikaPomijaUkryteWiersze) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.AktualizujFiltr(Tablica{false, true, false}, Tablica{"", 1, false});
    w.Ksieguj(1);
    const auto e = edytory();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->oKwota->PobierzDana(), Value(1100.0));
}

// Nothing is saved between the calls, so the second starts from the same rows; the first editor is
// neither reused nor replaced.
TEST_F(Ksiegowanie, DwaKsiegowaniaTegoSamegoMiesiacaToDwaEdytoryZTaSamaKwota) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    w.Ksieguj(1);
    w.Ksieguj(1);
    const auto e = edytory();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NE(e[0], e[1]);
    for (const EdycjaWpisu* ed : e) EXPECT_EQ(ed->oKwota->PobierzDana(), Value(1140.0));
}

TEST_F(Ksiegowanie, PrzyciskKsiegujPokazujeMenuKtorePrzygotowujeWpis) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    const auto& przyciski = w.Ramka->przyciski();
    ASSERT_EQ(przyciski.size(), 3u);
    QStringList pozycje;
    // The item texts are collected before the key is sent, while the menu is still open. The &
    // marks the access key, so Key_Z picks the second item.
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [&](QWidget& m) {
        for (const QAction* a : m.actions()) pozycje << a->text();
        QTest::keyClick(&m, Qt::Key_Z);
    });
    kliknij(*przyciski[0]);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(wybierz.wykonane());
    EXPECT_EQ(pozycje, (QStringList{"Księguj &bez DW", "Księguj &z DW"}));
    const auto e = edytory();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->oDowodWewnetrzny->PobierzDana(), Value(true));
}

TEST_F(Ksiegowanie, ZDowodemDoKsiegiMiesiacaJakoKosztWKolumnie13) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    ksieguj(w, Qt::Key_Z);
    ASSERT_EQ(edytory().size(), 1u);
    // The editor shows the column's number with its name, while the saved record keeps just 13.
    EXPECT_EQ(edytory()[0]->oKolumna->pobierzZawartosc(), "13 - pozostałe wydatki");
    zapiszEdytor();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    // The year is written out, so this matches only while RokBiezacy is 2025; the same goes for
    // the question text in the repeated booking test.
    EXPECT_EQ(ksiega("DATA"), Teksty{"20250331"});
    EXPECT_EQ(ksiega("MIESIAC"), Teksty{"3"});
    EXPECT_EQ(ksiega("DZIEN"), Teksty{"31"});
    EXPECT_EQ(ksiega("NUMER_DOK"), Teksty{"Zestawienie amortyzacji"});
    EXPECT_EQ(ksiega("KONTRAHENT"), Teksty{"FIRMA SP. J."});
    EXPECT_EQ(ksiega("OPIS"), Teksty{"Amortyzacja miesiąca marzec"});
    // The editor holds 1 in oRejestr for such an entry, the saved record 0, so the two values are
    // not interchangeable.
    EXPECT_EQ(ksiega("REJESTR"), Teksty{"0"});
    EXPECT_EQ(ksiega("KOLUMNA"), Teksty{"13"});
    EXPECT_EQ(ksiega("KWOTA"), Teksty{"1140"});
    EXPECT_EQ(ksiega("DW"), Teksty{"T"});
    EXPECT_EQ(ksiega("NIE_ROZL"), Teksty{"T"});
}

// A name too long for the ledger is cut between words, here before the quoted part, and saving it
// raises no message.
TEST_F(Ksiegowanie, FirmaZDlugaNazwaBezSkrotuMiesciSieWKsiedze) {
    runtime::pub().FIRMA = Value("Przedsiębiorstwo Handlowo-Usługowe „Kowalski i Syn” Sp. z o.o.");
    PlanWydrukuAmortyzacji& w = otworzWidok();
    ksieguj(w, Qt::Key_B);
    zapiszEdytor();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(ksiega("KONTRAHENT"), Teksty{"Przedsiębiorstwo Handlowo-Usługowe"});
    EXPECT_EQ(ksiega("DW"), Teksty{"F"});
}

TEST_F(Ksiegowanie, PonowneKsiegowanieMiesiacaPytaONazwanyWpis) {
    PlanWydrukuAmortyzacji& w = otworzWidok();
    ksieguj(w, Qt::Key_B);
    zapiszEdytor();

    // The answer is scripted beforehand because the question comes up inside ksieguj(). After a
    // no, neither an editor nor a second record may appear.
    komunikaty.odpowiedz(false);
    ksieguj(w, Qt::Key_B);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              Teksty{"W księdze roku 2025 jest już wpis z dnia 31.03.2025, „Zestawienie amortyzacji”, Amortyzacja "
                     "miesiąca marzec, kwota 1 140,00.\rCzy zaksięgować go ponownie?"});
    EXPECT_TRUE(edytory().empty());
    EXPECT_EQ(ksiega("KWOTA"), Teksty{"1140"});

    // Another month is not a repetition; the same month again only after yes.
    kliknij(*w.Pasek->childList()[3]);
    ksieguj(w, Qt::Key_B);
    zapiszEdytor();
    // The month buttons count from 0: index 3 gave April, index 2 goes back to March.
    kliknij(*w.Pasek->childList()[2]);
    komunikaty.odpowiedz(true);
    ksieguj(w, Qt::Key_Z);
    zapiszEdytor();
    // In the ledger's order, by the day of booking.
    EXPECT_EQ(ksiega("OPIS"), (Teksty{"Amortyzacja miesiąca marzec", "Amortyzacja miesiąca marzec",
                                      "Amortyzacja miesiąca kwiecień"}));
    EXPECT_EQ(ksiega("KWOTA"), (Teksty{"1140", "1140", "1100"}));
    // The voucher flag tells the two March entries apart: F was booked first, T after the yes.
    // April, booked between them, comes last.
    EXPECT_EQ(ksiega("DW"), (Teksty{"F", "T", "F"}));
    // Two in all, one refused and one accepted; booking April added none.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), 2u);
}

}  // namespace
