// Posting from the document list: its "Księguj" button for an "OT" and an "LT", the ledger-entry editor's
// own fields and save button, and what lands in the year's ledger table.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/orvik/Ksiega.h"
#include "tests/views/SrodowiskoListyDokumentow.h"
#include "views/PlanDokumentowSrodkowTrwalych.h"

namespace {

using orvik::EdycjaWpisu;
using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::edytory;
using testy::kliknij;
using testy::zapiszEdytor;
using Teksty = std::vector<std::string>;
using V = PlanDokumentowSrodkowTrwalych;

// Posts one asset's documents from the document list and reads the resulting rows back from the
// ledger table. The fixture writes the asset and its "OT" and "LT" first; a test may add documents
// of its own and then opens the view. From there ksieguj() goes to a document and presses the
// button, zapiszEdytor() saves the editor that opened, and ksiega() reads one ledger column as
// text. Answers to questions have to be set before the press that raises them.
const char* const kFirma = "Przedsiębiorstwo Handlowo-Usługowe „Kowalski i Syn” Sp. z o.o.";

// ST/001 bought on 3 February 2025 for 5 000.00 and liquidated by "LT 1/2025" with 900.00 left.
class KsiegowanieZListy : public testy::SrodowiskoListyDokumentow {
protected:
    void SetUp() override {
        SrodowiskoListyDokumentow::SetUp();
        // KONTRAHENT is expected to hold only the first 34 characters of this name,
        // "Przedsiębiorstwo Handlowo-Usługowe", which end at a whole word before the quotation
        // mark.
        runtime::pub().FIRMA = Value(kFirma);
        // NAZWA, NUMER_ZAK and WART_POCZ come back in the text of the "OT" question: "Tokarka",
        // "FV 7/02/2025" and 5 000,00. Changing them here means changing that text too.
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"NAZWA", "Tokarka"}, {"NAZWA_SKR", "HURTEX"},
                            {"NUMER_ZAK", "FV 7/02/2025"}, {"DATA_ZAK", Data::z(3, 2, 2025)},
                            {"WART_POCZ", 5000.0}, {"DATA_LIK", Data::z(30, 6, 2025)}});
        dok("OT", "OT 1/2025", Data::z(3, 2, 2025), {{"WART_POCZ", 5000.0}, {"WART_INWEN", 5000.0}});
        // 5000.00 less 4100.00 written off leaves 900.00, the amount the ledger's KWOTA must show.
        dok("LT", "LT 1/2025", Data::z(30, 6, 2025), {{"WART_INWEN", 900.0}, {"UMORZENIE", 4100.0}});
    }

    // The fields in inne go after the four standard ones, so a field can occur twice in the
    // record. The refusal cases use this to give their own DATA_DOK, and their expected messages
    // need the later value to win.
    void dok(const char* typ, const char* numer, Data data, testy::PolaRekordu inne) {
        testy::PolaRekordu p = {{"DOKUMENT", typ}, {"NUMER_DOK", numer}, {"NR_INWEN", "ST/001"}, {"DATA_DOK", data}};
        p.insert(p.end(), inne.begin(), inne.end());
        dopiszDo("DOKUMENT", p);
    }

    // The list's "Księguj" pressed on that document; for an "LT" the menu's item under klawisz.
    void ksieguj(const std::string& cNumer, Qt::Key klawisz = Qt::Key_unknown) {
        // The button acts on the list's current document, so the move comes first.
        naDokumencie(cNumer);
        // The watcher has to exist before the button is pressed, since the press brings up the
        // menu it reacts to. It stays null for an "OT", where no menu is expected.
        std::unique_ptr<testy::GdyPokazane> menu;
        if (klawisz != Qt::Key_unknown)
            menu = std::make_unique<testy::GdyPokazane>(testy::GdyPokazane::klasa("QMenu"),
                                                        [klawisz](QWidget& m) { QTest::keyClick(&m, klawisz); });
        // The button is taken by position, the fourth from the start; a button put in before it
        // shifts the index.
        kliknij(*widok->Ramka->przyciski()[3]);
        testy::przetworzZdarzenia();
        if (menu) {
            // Shows that the menu did open and got its key; without it a missing menu would only
            // surface later as a missing editor.
            EXPECT_TRUE(menu->wykonane());
        }
    }
    Teksty ksiega(const char* pole) { return kolumnaZ(EdycjaWpisu::Tabela, pole); }
};

TEST_F(KsiegowanieZListy, LTZDowodemDoKsiegiJakoKosztFirmyWKolumnie13) {
    otworzWidok();
    ksieguj("LT 1/2025", Qt::Key_Z);
    // Stops the test here if there is no editor, because the next line reads element 0.
    ASSERT_EQ(edytory().size(), 1u);
    EXPECT_EQ(edytory()[0]->oKolumna->pobierzZawartosc(), "13 - pozostałe wydatki");
    zapiszEdytor();
    // A first posting asks nothing and reports nothing, so no message of whatever kind may be
    // there.
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(ksiega("DATA"), Teksty{"20250630"});
    EXPECT_EQ(ksiega("MIESIAC"), Teksty{"6"});
    EXPECT_EQ(ksiega("DZIEN"), Teksty{"30"});
    // "LT" stands twice because the document's own number, "LT 1/2025", already begins with its
    // type.
    EXPECT_EQ(ksiega("NUMER_DOK"), Teksty{"Dokument LT LT 1/2025"});
    EXPECT_EQ(ksiega("KONTRAHENT"), Teksty{"Przedsiębiorstwo Handlowo-Usługowe"});
    EXPECT_EQ(ksiega("OPIS"), Teksty{"Niezamortyzowana wartość ŚT"});
    EXPECT_EQ(ksiega("REJESTR"), Teksty{"0"});
    EXPECT_EQ(ksiega("KOLUMNA"), Teksty{"13"});
    // The amount goes to KWOTA alone: 900 there and 0 in NETTO1.
    EXPECT_EQ(ksiega("NETTO1"), Teksty{"0"});
    EXPECT_EQ(ksiega("KWOTA"), Teksty{"900"});
    EXPECT_EQ(ksiega("DW"), Teksty{"T"});
    EXPECT_EQ(ksiega("NIE_ROZL"), Teksty{"T"});
}

// The second posting of one document: the question names the entry already in the ledger.
struct Ponowne {
    // Also the suffix of the test's name, so it must be unique and made of ASCII letters, digits
    // or underscores.
    const char* nazwa;
    const char* dokument;
    // Qt::Key_unknown means that no menu is expected.
    Qt::Key klawisz;
    // Compared whole, with dates, amounts and the carriage return between its two sentences.
    const char* pytanie;
};

void PrintTo(const Ponowne& p, std::ostream* os) { *os << p.nazwa; }

class PonowneKsiegowanie : public KsiegowanieZListy, public ::testing::WithParamInterface<Ponowne> {};

// Posts once to have an entry to repeat, then tries again with "no" and with "yes". The ledger
// must hold one row after the first two attempts and two after the third.
TEST_P(PonowneKsiegowanie, PytaONazwanyWpisIDopisujeTylkoPoTak) {
    const Ponowne& p = GetParam();
    otworzWidok();
    ksieguj(p.dokument, p.klawisz);
    zapiszEdytor();
    ASSERT_EQ(ksiega("NUMER_DOK").size(), 1u);

    // No: no editor, nothing more in the ledger.
    komunikaty.odpowiedz(false);
    // The answer is set already, as the question comes up during this call.
    ksieguj(p.dokument, p.klawisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{p.pytanie});
    EXPECT_TRUE(edytory().empty());
    EXPECT_EQ(ksiega("NUMER_DOK").size(), 1u);

    // Yes: the same entry once more.
    komunikaty.odpowiedz(true);
    ksieguj(p.dokument, p.klawisz);
    zapiszEdytor();
    const Teksty numery = ksiega("NUMER_DOK");
    ASSERT_EQ(numery.size(), 2u);
    // Equal numbers in two rows show that the repeat was added beside the first entry and did not
    // replace it.
    EXPECT_EQ(numery[0], numery[1]);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{});
}

// The entry is named by what the ledger holds: the "OT" by the purchase invoice with a net amount,
// the "LT" by its own document number with KWOTA.
INSTANTIATE_TEST_SUITE_P(
    Dokumenty, PonowneKsiegowanie,
    ::testing::Values(Ponowne{"LT", "LT 1/2025", Qt::Key_B,
                              "W księdze roku 2025 jest już wpis z dnia 30.06.2025, „Dokument LT LT 1/2025”, "
                              "Niezamortyzowana wartość ŚT, kwota 900,00.\rCzy zaksięgować go ponownie?"},
                      Ponowne{"OT", "OT 1/2025", Qt::Key_unknown,
                              "W księdze roku 2025 jest już wpis z dnia 03.02.2025, „FV 7/02/2025”, Zakup środka "
                              "trwałego Tokarka, netto 5 000,00.\rCzy zaksięgować go ponownie?"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Both documents share the type, the asset and the date and differ in number and amount, so these
// shared fields alone must not raise the question.
TEST_F(KsiegowanieZListy, WpisInnegoDokumentuNieJestPowtorzeniem) {
    dok("LT", "LT 2/2025", Data::z(30, 6, 2025), {{"WART_INWEN", 300.0}});
    otworzWidok();
    ksieguj("LT 1/2025", Qt::Key_B);
    zapiszEdytor();
    ksieguj("LT 2/2025", Qt::Key_B);
    zapiszEdytor();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ksiega("KWOTA"), (Teksty{"900", "300"}));
}

// An "LT" the list cannot post: nothing opens and the ledger stays as it was.
struct Odmowa {
    const char* nazwa;
    // Handed to dok() as inne, so a DATA_DOK given here follows the default of 30 June 2025.
    testy::PolaRekordu dokument;
    const char* komunikat;
};

void PrintTo(const Odmowa& o, std::ostream* os) { *os << o.nazwa; }

class OdmowaLT : public KsiegowanieZListy, public ::testing::WithParamInterface<Odmowa> {};

// The refused document is added beside the fixture's own, which can be posted, so the refusal must
// come from the chosen one.
TEST_P(OdmowaLT, MowiDlaczegoINicNieZapisuje) {
    dok("LT", "LT 9/2025", Data::z(30, 6, 2025), GetParam().dokument);
    otworzWidok();
    ksieguj("LT 9/2025", Qt::Key_B);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{GetParam().komunikat});
    EXPECT_TRUE(edytory().empty());
    // The first posting in this test is the refused one, so the ledger must still be empty.
    EXPECT_TRUE(ksiega("NUMER_DOK").empty());
}

// Two dates lie on either side of 2025, the nearer being its eve, 31.12.2024. The third case keeps
// the default date, which leaves the zero value as the only reason to refuse.
INSTANTIATE_TEST_SUITE_P(
    Dokumenty, OdmowaLT,
    ::testing::Values(
        Odmowa{"DatowanyWPoprzednimRoku", {{"DATA_DOK", Data::z(31, 12, 2024)}, {"WART_INWEN", 900.0}},
               "Dokument LT z dnia 31.12.2024 można zaksięgować jedynie w 2024 roku"},
        Odmowa{"DatowanyWNastepnymRoku", {{"DATA_DOK", Data::z(15, 1, 2026)}, {"WART_INWEN", 900.0}},
               "Dokument LT z dnia 15.01.2026 można zaksięgować jedynie w 2026 roku"},
        Odmowa{"BezWartosci", {{"WART_INWEN", 0.0}},
               "Nie można zaksięgować niezamortyzowanej wartości ŚT, gdyż wartość ta jest równa zeru."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
