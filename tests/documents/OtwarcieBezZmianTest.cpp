// An asset opened in its own "OT" or "BO" window or in its card, as the register opens them, and closed
// again with "Anuluj" without a change: every field shows what is stored, no question is asked and the
// records stay as they were.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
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
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using testy::PolaRekordu;
using testy::zmienione;
using S = SlotyOknaEdycji;

// Each parameter describes one stored asset and the window that opens it. The test writes the
// rows, takes a text copy of both records, opens the window, compares the start month and the
// monthly write-off with what is expected, cancels, and compares the records with the copies. The
// assets derive from Przyjety through zmienione, so a change there reaches every case that does
// not override the field. Since rekord opens the table for itself, the tests close their own
// register before reading the result. A second test, without a parameter, changes a value and
// saves.
constexpr int R = 2025;
// The year defaults to R, so dzien(20, 5) is 20 May 2025; purchases of earlier years pass their
// own year.
Data dzien(int d, int m, int r = R) { return Data::z(d, m, r); }

// Accepted in May of the year with its own "OT": 5 000.00 at 24 % straight line, from June.
const PolaRekordu Przyjety = {
    {"NR_INWEN", "ST/1"},          {"GR_RODZ", "491"},          {"NAZWA", "Koparka"},
    {"NUMER_DOK", "0001/05/2025"}, {"DATA_DOK", dzien(20, 5)},  {"NUMER_ZAK", "FV 12/2025"},
    {"DATA_ZAK", dzien(10, 5)},    {"DATA_PRZ", dzien(14, 5)},  {"WART_POCZ", 5000.0},
    {"WART_INWEN", 5000.0},        {"AMORTYZ", 1},              {"ST_AMORT", 24.0},
    {"WSKAZNIK", 1.0},             {"MIES_OA", 100.0},          {"MIES_NAMOR", "202506"}};

// The one-off of up to 50 000 EUR: accepted on 12 June, depreciated from January of the next year.
const PolaRekordu Ulga = zmienione(Przyjety, {{"NUMER_DOK", "0001/06/2025"}, {"DATA_DOK", dzien(12, 6)},
                                              {"DATA_ZAK", dzien(10, 6)}, {"DATA_PRZ", dzien(12, 6)},
                                              {"WART_POCZ", 12000.0}, {"WART_INWEN", 12000.0}, {"ST_AMORT", 20.0},
                                              {"MIES_OA", 200.0}, {"PIECDZIES", true}, {"WART_50", 12000.0},
                                              {"MIES_NAMOR", "202601"}});

// An opening balance typed in June: bought and accepted in 2024, 2 000.00 already written off.
const PolaRekordu Bilans = zmienione(Przyjety, {{"NUMER_DOK", "0001/06/2025"}, {"DATA_DOK", dzien(2, 6)},
                                                {"DATA_ZAK", dzien(10, 3, 2024)}, {"DATA_PRZ", dzien(14, 3, 2024)},
                                                {"WART_POCZ", 10000.0}, {"WART_INWEN", 10000.0},
                                                {"UMORZENIE", 2000.0}, {"ST_AMORT", 20.0}, {"MIES_OA", 166.67}});

// Carried into the year by the opening balance: accepted in 2015, depreciated from January.
const PolaRekordu Przeniesiony = zmienione(Przyjety, {{"NUMER_DOK", "1/2025"}, {"DATA_DOK", dzien(1, 1)},
                                                      {"DATA_ZAK", dzien(3, 3, 2015)}, {"DATA_PRZ", dzien(9, 3, 2015)},
                                                      {"UMORZENIE", 1000.0}, {"MIES_NAMOR", "202501"}});

// Declining balance carried in, five months written off at 266.67.
const PolaRekordu DegresywnyPrzeniesiony =
    zmienione(Przeniesiony, {{"WART_POCZ", 10000.0}, {"WART_INWEN", 10000.0}, {"UMORZENIE", 3333.35}, {"AMORTYZ", 2},
                             {"ST_AMORT", 20.0}, {"WSKAZNIK", 2.0}, {"MIES_OA", 266.67}});

// A passenger car over the limit of 20 000 EUR at 4.20: its write-off counts for tax up to the limit's
// 1 400.00 a month, and then only 75 % of it.
const PolaRekordu SamochodOsobowy =
    zmienione(Przyjety, {{"WART_POCZ", 240000.0}, {"WART_INWEN", 240000.0}, {"ST_AMORT", 20.0}, {"MIES_OA", 4000.0},
                         {"SAMOCHOD", true}, {"KURS", 4.2}, {"TABELA", "090/A/NBP/2025"}, {"TABELA_D", dzien(13, 5)},
                         {"WARTOSC", 84000.0}, {"MIES_OAS", 1400.0}, {"KUP", true}, {"KUP_PROC", 75.0},
                         {"KUP_KWOTA", 1050.0}});

// OT and BO both open ZakupSrodkaTrwalego and differ in the symbol given to its init; Karta opens
// EdycjaSrodkaTrwalego.
enum class Okno { OT, BO, Karta };

struct Otwarcie {
    const char* nazwa;
    Okno okno;
    // Built from the records above by copying. Those are namespace-scope objects initialised in
    // order of definition, so a record has to stand below the one it derives from.
    PolaRekordu srodek;
    bool odpisWRoku;        // the asset has a write-off record of the year
    const char* miesiac;    // the start month the list shows
};

// GoogleTest finds this overload by the argument's type and prints the case name for a failing
// parameter.
void PrintTo(const Otwarcie& o, std::ostream* os) { *os << o.nazwa; }

// The base is instantiated with the common window class, so that okno can hold either of the two
// window types the tests create.
class OtwarcieBezZmian : public testy::SrodowiskoOkna<velmor::OknoEdycji>,
                         public ::testing::WithParamInterface<Otwarcie> {
protected:
    // Must not call GetParam: the last test uses this fixture through TEST_F and has no parameter.
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        runtime::pub().MiesiacKsiegowy = 6;
    }

    // Every field of a record of the year's table, as text.
    std::map<std::string, std::string> rekord(const char* tabela, int numer) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / tabela, 0);
        trisko::dbGoto(numer);
        std::map<std::string, std::string> w;
        // Field numbers run from 1 to FCount inclusive. Keying the map by field name lets two
        // copies be compared whole and a single field be looked up.
        for (int i = 1; i <= trisko::FCount(); ++i) w[trisko::FieldName(i)] = tekstPola(trisko::FieldName(i));
        trisko::ZamknijZbior();
        return w;
    }
};

TEST_P(OtwarcieBezZmian, PolaPokazujaZapisaneAAnulujNicNiePyta) {
    const Otwarcie& p = GetParam();
    const int srodek = dopiszDo("SRODKI", p.srodek);
    std::string nrInwen;
    // Stays "BO" for the BO window and turns into "OT" when the document date falls in R and
    // another window is opened. The carried-over assets are dated 1 January 2025, so their card
    // cases get an "OT" too. The field name is tested first, so only DATA_DOK is read as a date
    // here.
    std::string symbol = "BO";
    for (const auto& [pole, wartosc] : p.srodek) {
        if (pole == "NR_INWEN") nrInwen = wartosc.tekst();
        if (pole == "DATA_DOK" && wartosc.data().rok() == R && p.okno != Okno::BO) symbol = "OT";
    }
    const int dokument = dopiszDo("DOKUMENT", {{"DOKUMENT", symbol}, {"NR_INWEN", nrInwen}, {"ROZLICZ", true}});
    // The write-off is in month 6, the accounting month set in SetUp. Its 100.00 is the same for
    // every such case, whatever the asset's own MIES_OA, for example 266.67 for the
    // declining-balance card.
    if (p.odpisWRoku) dopiszDo("AMORTYZ", {{"NR_INWEN", nrInwen}, {"MSC_AMO", 6}, {"WARTOSC", 100.0}});
    // The copies are taken before the window exists, so a write made while opening would show in
    // the final comparison as well as one made while closing.
    const auto srodekPrzed = rekord("SRODKI", srodek);
    const auto dokumentPrzed = rekord("DOKUMENT", dokument);

    const int kartoteka = trisko::OtworzZbior("SRODKI");
    trisko::dbGoto(srodek);
    if (p.okno == Okno::Karta) {
        // init is called through the concrete type because the two windows take different
        // arguments: the card has no document symbol. okno shares ownership, so the fixture's
        // helpers reach the same window.
        auto karta = std::make_shared<EdycjaSrodkaTrwalego>();
        okno = karta;
        karta->init(EdycjaSrodkaTrwalego::Tytul, kartoteka, srodek, nullptr);
    } else {
        auto zakup = std::make_shared<ZakupSrodkaTrwalego>();
        okno = zakup;
        zakup->init("Edycja środka trwałego", kartoteka, srodek, nullptr, p.okno == Okno::BO ? "BO" : "OT");
    }
    // Both window types keep the values field in the same slot, so the checks below serve them
    // alike.
    auto& wartosci = *dynamic_cast<PoleWartosciSrodkaTrwalego*>(okno->Pole[S::Wartosci]);
    EXPECT_EQ(wartosci.oMiesiacRozpoczeciaAmortyzacji->pobierzZawartosc(), p.miesiac);
    // The shown write-off must equal the stored one even where another figure could be derived:
    // the passenger car shows its full 4 000.00, not the limit's 1 400.00, and
    // BODegresywnaOdpisWpisany keeps the typed 250.00.
    for (const auto& [pole, wartosc] : p.srodek) {
        if (pole == "MIES_OA") {
            EXPECT_EQ(wartosci.oMiesiecznyOdpis->PobierzDana(), wartosc);
        }
    }

    nacisnij(velmor::OknoEdycji::PrzyciskAnuluj);
    testy::przetworzZdarzenia();
    // The whole list is checked, so a question about unsaved changes fails the test just as an
    // error message would.
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(okno->otwarte());
    // The register opened by the test is closed before rekord opens the same table again.
    trisko::Select(kartoteka);
    trisko::ZamknijZbior();
    EXPECT_EQ(rekord("SRODKI", srodek), srodekPrzed);
    EXPECT_EQ(rekord("DOKUMENT", dokument), dokumentPrzed);
}

// The amounts follow from the rows, so altering a value or rate means altering MIES_OA too.
// Straight line: 5 000 x 24 % / 12 = 100.00. Declining: 10 000 x 20 % x 2 / 12 = 333.33. Seasonal:
// the yearly 12 000 x 10 % = 1 200 is spread over the four months marked T, giving 300.00, and on
// the card 5 000 x 10 % / 4 = 125.00. The start month is the text form of MIES_NAMOR: "202601"
// reads "Styczeń 2026". Case names become test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Otwarcie, OtwarcieBezZmian,
    ::testing::Values(
        Otwarcie{"OTLiniowa", Okno::OT, Przyjety, false, "Czerwiec 2025"},
        Otwarcie{"OTUlga50Tysiecy", Okno::OT, Ulga, false, "Styczeń 2026"},
        Otwarcie{"OTDegresywna", Okno::OT,
                 zmienione(Przyjety, {{"WART_POCZ", 10000.0}, {"WART_INWEN", 10000.0}, {"AMORTYZ", 2},
                                      {"ST_AMORT", 20.0}, {"WSKAZNIK", 2.0}, {"MIES_OA", 333.33}}),
                 false, "Czerwiec 2025"},
        Otwarcie{"OTJednorazowaWMiesiacuPrzyjecia", Okno::OT,
                 zmienione(Przyjety, {{"AMORTYZ", 3}, {"ST_AMORT", 100.0}, {"MIES_OA", 5000.0}, {"MIES_NAMOR", "202505"}}),
                 false, "Maj 2025"},
        Otwarcie{"OTJednorazowaMiesiacPozniej", Okno::OT,
                 zmienione(Przyjety, {{"AMORTYZ", 3}, {"ST_AMORT", 100.0}, {"MIES_OA", 5000.0}}), false, "Czerwiec 2025"},
        Otwarcie{"OTSezonowa", Okno::OT,
                 zmienione(Przyjety, {{"WART_POCZ", 12000.0}, {"WART_INWEN", 12000.0}, {"ST_AMORT", 10.0},
                                      {"MIES_OA", 300.0}, {"SEZON", "NNNNNTTTTNNN"}, {"SEZON_M", true}}),
                 false, "Czerwiec 2025"},
        Otwarcie{"OTNiepelnyOdpisKup", Okno::OT,
                 zmienione(Przyjety, {{"KUP", true}, {"KUP_PROC", 50.0}, {"KUP_KWOTA", 50.0}}), false, "Czerwiec 2025"},
        Otwarcie{"OTSamochodOsobowy", Okno::OT, SamochodOsobowy, false, "Czerwiec 2025"},
        Otwarcie{"BOWMiesiacuDokumentu", Okno::BO, Bilans, false, "Czerwiec 2025"},
        Otwarcie{"BOMiesiacPoDokumencie", Okno::BO, zmienione(Bilans, {{"MIES_NAMOR", "202507"}}), false, "Lipiec 2025"},
        // Outside January the declining-balance amount of an opening balance is the one typed.
        Otwarcie{"BODegresywnaOdpisWpisany", Okno::BO,
                 zmienione(Bilans, {{"AMORTYZ", 2}, {"WSKAZNIK", 2.0}, {"MIES_OA", 250.0}}), false, "Czerwiec 2025"},
        Otwarcie{"KartaPrzeniesionego", Okno::Karta, Przeniesiony, false, "Styczeń 2025"},
        Otwarcie{"KartaPrzeniesionegoPoOdpisie", Okno::Karta, Przeniesiony, true, "Styczeń 2025"},
        Otwarcie{"KartaDegresywnejWPolowieRoku", Okno::Karta, DegresywnyPrzeniesiony, true, "Styczeń 2025"},
        Otwarcie{"KartaUlgi50TysiecyPoOdpisie", Okno::Karta, Ulga, true, "Styczeń 2026"},
        Otwarcie{"KartaSamochoduOsobowego", Okno::Karta, SamochodOsobowy, true, "Czerwiec 2025"},
        Otwarcie{"KartaJednorazowej", Okno::Karta,
                 zmienione(Przyjety, {{"AMORTYZ", 3}, {"ST_AMORT", 100.0}, {"MIES_OA", 5000.0}}), true, "Czerwiec 2025"},
        Otwarcie{"KartaBezAmortyzacji", Okno::Karta,
                 zmienione(Przeniesiony, {{"AMORTYZ", 0}, {"ST_AMORT", 0.0}, {"WSKAZNIK", 0.0}, {"MIES_OA", 0.0}}), false,
                 "Styczeń 2025"},
        Otwarcie{"KartaSezonowej", Okno::Karta,
                 zmienione(Przeniesiony, {{"ST_AMORT", 10.0}, {"MIES_OA", 125.0}, {"SEZON", "NNNNNTTTTNNN"},
                                          {"SEZON_M", true}}),
                 false, "Styczeń 2025"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Re-editing an opening balance that starts in the month after its document: a changed value keeps the
// start month the asset had.
TEST_F(OtwarcieBezZmian, BOZmianaWartosciZachowujeMiesiacRozpoczecia) {
    // The document of this asset is dated 2 June 2025, so "202507" is the month after it and
    // differs from the June start of the unmodified Bilans.
    const int srodek = dopiszDo("SRODKI", zmienione(Bilans, {{"MIES_NAMOR", "202507"}}));
    dopiszDo("DOKUMENT", {{"DOKUMENT", "BO"}, {"NR_INWEN", "ST/1"}});
    const int kartoteka = trisko::OtworzZbior("SRODKI");
    auto zakup = std::make_shared<ZakupSrodkaTrwalego>();
    okno = zakup;
    zakup->init("Edycja środka trwałego", kartoteka, srodek, nullptr, "BO");
    auto& wartosci = *dynamic_cast<PoleWartosciSrodkaTrwalego*>(okno->Pole[S::Wartosci]);
    testy::wpisz(*wartosci.oWartoscPoczatkowa, "12000");
    // Checked before saving, because typing a new initial value is the moment when the list could
    // fall back to another month. The record is checked again after the save.
    EXPECT_EQ(wartosci.oMiesiacRozpoczeciaAmortyzacji->pobierzZawartosc(), "Lipiec 2025");
    zapisz();
    testy::przetworzZdarzenia();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(okno->otwarte());
    // Closing the register comes before the rereads below, which open the table anew.
    trisko::Select(kartoteka);
    trisko::ZamknijZbior();
    EXPECT_EQ(rekord("SRODKI", srodek)["MIES_NAMOR"], "202507");
    // The value typed as the initial value reaches WART_INWEN in full, 10 000 becoming 12 000; the
    // 2 000.00 already written off is not subtracted. Numbers come back from rekord as text, hence
    // no decimals.
    EXPECT_EQ(rekord("SRODKI", srodek)["WART_INWEN"], "12000");
    // The document row was added without this field, so the 12000 can only have come from the
    // save.
    EXPECT_EQ(rekord("DOKUMENT", 1)["WART_INWEN"], "12000");
}

}  // namespace
