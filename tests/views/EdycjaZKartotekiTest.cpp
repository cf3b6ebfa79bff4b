// An asset opened for editing from the register and closed with "Anuluj" without a change: the window
// the register chooses shows the stored start month and asks nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/EdycjaSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/Przycisk.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoKartoteki.h"
#include "views/PlanEwidencjiSrodkowTrwalych.h"

namespace {

using runtime::Data;
using K = PlanEwidencjiSrodkowTrwalych;

struct Edycja {
    const char* nazwa;
    testy::PolaRekordu srodek;
    const char* dokument;  // its document in the year: its own "OT", or the opening balance that carried it
    // Adds a write-off row for the asset. For the Ulga asset this alone decides the window: the
    // document without it, the card with it.
    bool odpisWRoku;
    bool karta;            // the register opens the card, not the document window
    // The stored MIES_NAMOR as the field shows it: "202601" reads "Styczeń 2026".
    const char* miesiac;
};

void PrintTo(const Edycja& e, std::ostream* os) { *os << e.nazwa; }

// Bought in June 2025 but with a stored start month of January 2026, so a month worked out again
// from the purchase dates would be noticed.
const testy::PolaRekordu Ulga = {
    {"NR_INWEN", "ST/1"},         {"NAZWA", "Koparka"},           {"NUMER_DOK", "0001/06/2025"},
    {"DATA_DOK", Data::z(12, 6, 2025)}, {"NUMER_ZAK", "FV 7/2025"}, {"DATA_ZAK", Data::z(10, 6, 2025)},
    {"DATA_PRZ", Data::z(12, 6, 2025)}, {"WART_POCZ", 12000.0},     {"WART_INWEN", 12000.0},
    {"AMORTYZ", 1},               {"ST_AMORT", 20.0},             {"WSKAZNIK", 1.0},
    {"MIES_OA", 200.0},           {"PIECDZIES", true},            {"WART_50", 12000.0},
    {"MIES_NAMOR", "202601"}};
// Bought in 2015 and partly written off, 1000 of 5000, with January 2025 stored as its start
// month, far from the dates of purchase.
const testy::PolaRekordu Przeniesiony = {
    {"NR_INWEN", "ST/1"},          {"NAZWA", "Hala"},            {"NUMER_DOK", "OT 1/2015"},
    {"DATA_DOK", Data::z(9, 3, 2015)}, {"NUMER_ZAK", "FV 1/2015"}, {"DATA_ZAK", Data::z(3, 3, 2015)},
    {"DATA_PRZ", Data::z(9, 3, 2015)}, {"WART_POCZ", 5000.0},      {"WART_INWEN", 5000.0},
    {"UMORZENIE", 1000.0},         {"AMORTYZ", 1},               {"ST_AMORT", 24.0},
    {"WSKAZNIK", 1.0},             {"MIES_OA", 100.0},           {"MIES_NAMOR", "202501"}};

class EdycjaZKartoteki : public testy::SrodowiskoKartoteki, public ::testing::WithParamInterface<Edycja> {};

TEST_P(EdycjaZKartoteki, OknoPokazujeZapisanyMiesiacIAnulujNicNiePyta) {
    const Edycja& e = GetParam();
    dopiszDo("SRODKI", e.srodek);
    // The opening balance carries the first day of the year; an "OT" has the same day as the
    // DATA_DOK of Ulga.
    const Data dDokumentu = std::string(e.dokument) == "BO" ? Data::z(1, 1, 2025) : Data::z(12, 6, 2025);
    // "ST/1" ties the rows of the three tables together, and both sample assets use it.
    dopiszDo("DOKUMENT", {{"DOKUMENT", e.dokument}, {"NR_INWEN", "ST/1"}, {"DATA_DOK", dDokumentu}});
    if (e.odpisWRoku) dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/1"}, {"MSC_AMO", 6}, {"WARTOSC", 12000.0}});

    otworz();
    ASSERT_TRUE(widok);
    // The view's work area is selected first, so that dbGoto(1) moves the record pointer there and
    // Edytuj acts on the asset.
    trisko::Select(widok->WorkSpace);
    trisko::dbGoto(1);
    widok->Edytuj();
    // Lets pending events run before the open windows are counted.
    testy::przetworzZdarzenia();

    const std::vector<velmor::OknoEdycji*> otwarte = okna<velmor::OknoEdycji>();
    ASSERT_EQ(otwarte.size(), 1u);
    velmor::OknoEdycji& okno = *otwarte[0];
    // Checked both ways, so the window must be of the expected class and not of the other.
    EXPECT_EQ(dynamic_cast<EdycjaSrodkaTrwalego*>(&okno) != nullptr, e.karta);
    EXPECT_EQ(dynamic_cast<ZakupSrodkaTrwalego*>(&okno) != nullptr, !e.karta);
    // Both windows keep the value field in the same slot, so one lookup serves the card and the
    // document.
    auto& wartosci = *dynamic_cast<PoleWartosciSrodkaTrwalego*>(okno.Pole[SlotyOknaEdycji::Wartosci]);
    EXPECT_EQ(wartosci.oMiesiacRozpoczeciaAmortyzacji->pobierzZawartosc(), e.miesiac);

    QTest::mouseClick(testy::fokus(*okno.Przycisk[velmor::OknoEdycji::PrzyciskAnuluj]), Qt::LeftButton);
    testy::przetworzZdarzenia();
    // Anuluj must close the window without a message; a window that took itself for changed would
    // ask here.
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_TRUE(okna<velmor::OknoEdycji>().empty());
}

// The first two rows differ only in the write-off, which switches the window from document to card
// while the month stays the same.
INSTANTIATE_TEST_SUITE_P(
    Kartoteka, EdycjaZKartoteki,
    ::testing::Values(Edycja{"Ulga50TysiecyPrzedOdpisem", Ulga, "OT", false, false, "Styczeń 2026"},
                      Edycja{"Ulga50TysiecyPoOdpisie", Ulga, "OT", true, true, "Styczeń 2026"},
                      Edycja{"PrzeniesionyBilansem", Przeniesiony, "BO", false, true, "Styczeń 2025"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
