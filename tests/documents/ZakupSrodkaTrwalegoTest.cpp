// The acceptance and opening-balance window: its fields, what a new and an existing asset show, the
// rules checked before a save, the save of the asset with its own document and the offer to post the
// purchase.
#include "documents/ZakupSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/trisko/BlokadaInnegoProcesu.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using S = SlotyOknaEdycji;
using Z = ZakupSrodkaTrwalego;

// Default year of the test dates. The message expected for a document dated 20 June 2024 names
// 2025 as the accounting year, so the two have to agree.
constexpr int Rok = 2025;
// Arguments run day, month, year. Dates read back from the tables through pole come as text in the
// order year, month, day: dzien(20, 6) is compared with "20250620".
Data dzien(int d, int m, int r = Rok) { return Data::z(d, m, r); }

// Record 1: an asset accepted with its own "OT"; record 2: an asset that has an "MT" but lost its own
// document.
const testy::PolaRekordu Koparka = {
    {"NR_INWEN", "ST/001"},      {"GR_RODZ", "491"},           {"NAZWA", "Koparka gąsienicowa"},
    {"NUMER_DOK", "0001/05/2025"},  {"DATA_DOK", dzien(20, 5)},   {"NUMER_ZAK", "FV 12/2025"},
    {"DATA_ZAK", dzien(10, 5)},  {"DATA_PRZ", dzien(14, 5)},   {"WART_POCZ", 5000.0},
    {"WART_INWEN", 5000.0},      {"AMORTYZ", 1},               {"ST_AMORT", 24.0},
    {"WSKAZNIK", 1.0},           {"MIES_OA", 100.0},           {"MIES_NAMOR", "202506"}};
// Number, date, purchase number and value all differ from those in the asset's own record, so it
// shows whether a window took its data from the register or from here, and whether a save rewrote
// this document. ROZLICZ is a field the window leaves alone; its "T" has to survive a save.
const testy::PolaRekordu DokumentKoparki = {
    {"DOKUMENT", "OT"},         {"NUMER_DOK", "stary"},      {"NR_INWEN", "ST/001"},
    {"DATA_DOK", dzien(1, 1)},  {"NUMER_ZAK", "inny"},       {"WART_POCZ", 1.0},
    {"ROZLICZ", true}};
// No "OT" or "BO" is stored for ST/002, which is what the missing-document test relies on. Adding
// one to the set-up would make that test pass through the ordinary save.
const testy::PolaRekordu Walec = {{"NR_INWEN", "ST/002"}, {"GR_RODZ", "491"}, {"NAZWA", "Walec"},
                                  {"NUMER_DOK", "0002/01/2025"},  {"DATA_DOK", dzien(2, 1)}, {"NUMER_ZAK", "FV 2"},
                                  {"DATA_ZAK", dzien(2, 1, 2024)}, {"DATA_PRZ", dzien(3, 1, 2024)},
                                  {"WART_POCZ", 800.0}, {"WART_INWEN", 800.0}};
// The only document of ST/002. It has no NAZWA, so a save that wrote the asset's data into it by
// mistake would be seen by that field being filled.
const testy::PolaRekordu ModernizacjaWalca = {{"DOKUMENT", "MT"}, {"NUMER_DOK", "MT 1"}, {"NR_INWEN", "ST/002"},
                                              {"WARTOSC", 50.0}};

// Fixture for every test below. It keeps one window in okno and the area of the SRODKI table in
// kartoteka; the helpers that read or fill controls go through okno, so otworz, or an assignment
// to okno, has to come before them. Messages gather in komunikaty, and answers to questions are
// queued there before the action that asks.
class PrzyjecieOkno : public testy::SrodowiskoOkna<Z> {
protected:
    // The order of the inserts fixes the record numbers used throughout: in SRODKI 1 is ST/001 and
    // 2 is ST/002, in DOKUMENT 1 is the "MT" of ST/002 and 2 the "OT" of ST/001. A new asset and
    // its document therefore both land in record 3.
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        dopiszDo("SRODKI", Koparka);
        dopiszDo("SRODKI", Walec);
        dopiszDo("DOKUMENT", ModernizacjaWalca);
        dopiszDo("DOKUMENT", DokumentKoparki);
        // June is the month a new window takes its document date from, and the dates in
        // wypelnijPoprawnie are chosen around it.
        runtime::pub().MiesiacKsiegowy = 6;
        kartoteka = trisko::OtworzZbior("SRODKI");
        // The register is left on record 2, so a window that showed the current record instead of
        // the one passed to init would show Walec and fail the test that opens record 1.
        trisko::dbGoto(2);
    }

public:
    // Record 0 opens a new asset, any other number an existing one. An empty symbol leaves the
    // document type to the window, while "OT" or "BO" sets it. The returned reference lives as
    // long as okno keeps this window; a test that opens a second one closes the first beforehand
    // with zamknijBezPytan.
    Z& otworz(std::optional<std::string> symbol, int rekord = 0) {
        okno = std::make_shared<Z>();
        okno->init("Przyjęcie", kartoteka, rekord, nullptr, symbol);
        return *okno;
    }

    using SrodowiskoOkna::pole;
    // Gives the control in slot n as its concrete type; the slot has to be filled with a control
    // of type T. The using-declaration above keeps the inherited pole(table, record, field)
    // visible, which this template would otherwise hide.
    template <class T>
    T& pole(int n) const {
        return *dynamic_cast<T*>(okno->Pole[n]);
    }
    // The common view of a slot for setting and reading a plain value. The composite panels are
    // reached through dane, wartosci and numer instead, because their inner controls are members
    // of the panel and have no slots of their own.
    velmor::KontrolkaWartosci& wartosc(int n) const { return pole<velmor::KontrolkaWartosci>(n); }
    PoleDanychSrodkaTrwalego& dane() const { return pole<PoleDanychSrodkaTrwalego>(S::DaneSrodka); }
    PoleWartosciSrodkaTrwalego& wartosci() const { return pole<PoleWartosciSrodkaTrwalego>(S::Wartosci); }
    PoleNumeruDokumentuSrodkaTrwalego& numer() const { return pole<PoleNumeruDokumentuSrodkaTrwalego>(S::Numer); }
    // For the date slots only: the value is read as a date, so that month and year can be compared
    // directly.
    Data data(int n) const { return wartosc(n).PobierzDana().data(); }

    // A new asset that passes every rule: bought on 10 June, accepted on 12 June, document of 20 June.
    void wypelnijPoprawnie(Data dokument = dzien(20, 6)) const {
        // The dates keep the order purchase, acceptance, document (10, 12 and 20 June), which the
        // "OT" rules ask for. They do not suit "BO", where purchase and acceptance must fall in a
        // month before the document's; such tests move both to an earlier month after this call.
        wartosc(S::Data).UstawDana(dokument);
        wartosc(S::NumerZakupu).UstawDana("FV 7/2025");
        wartosc(S::DataZakupu).UstawDana(dzien(10, 6));
        wartosc(S::DataPrzekazania).UstawDana(dzien(12, 6));
        // ST/100 is not among the stored assets, so the rule on a number already in use is
        // satisfied. After a save it is also the value by which the new record is recognised.
        dane().oNumerInwentarzowy->UstawDana("ST/100");
        dane().oKst->UstawDana("491");
        dane().oNazwa->UstawDana("Spycharka");
        wartosci().oWartoscPoczatkowa->UstawDana(12000.0);
        wartosci().oRodzajAmortyzacji->UstawDana(1);
        wartosci().oStawkaAmortyzacji->UstawDana(20.0);
        wartosci().oWspolczynnik->UstawDana(1.0);
        // Called after the inputs of the panel have been set. The opening-balance save test calls
        // it again once it has added the accumulated depreciation.
        wartosci().Oblicz();
    }

    // Runs the window's rules without saving. The register is selected and put on the window's
    // record first, because the test may have moved to another area or record since the window was
    // opened. True means that every rule passed; the reason for a false stays in komunikaty.
    bool sprawdz() const {
        trisko::Select(kartoteka);
        trisko::dbGoto(okno->Rekord);
        return okno->PolaWypelnione();
    }
    // Failure messages alone, in the order shown; questions and critical errors are separate
    // kinds. They add up over the whole test until wyczysc, so a test that checks twice clears
    // them in between.
    std::vector<std::string> bledy() const { return komunikaty.teksty(RodzajKomunikatu::Niepowodzenie); }

    // Every record of a table, one field each.
    std::vector<std::string> wszystkie(const char* tabela, const char* nazwa) const {
        // Puts the caller's area back when the method ends, so that reading a table in the middle
        // of a test does not change what is selected.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(tabela, 0);
        std::vector<std::string> w;
        // Records are visited by number, so the result is in the order in which they were added
        // and element 0 belongs to record 1. Tests depend on this order when they compare whole
        // lists or take back() as the newest record.
        for (int r = 1; r <= trisko::LastRec(); ++r) {
            trisko::dbGoto(r);
            w.push_back(tekstPola(nazwa));
        }
        // The table is closed while its area is still the current one; the guard above restores
        // the caller's area only afterwards, when the method returns.
        trisko::ZamknijZbior();
        return w;
    }
};

// --- fields and filling ---

TEST_F(PrzyjecieOkno, BezSymboluOTPolaWSwoichSlotachIUstawieniaOkna) {
    // With no symbol given the window has to settle on "OT" itself, and the checks below follow
    // that choice into the number control and the value panel, which each hold their own copy of
    // the type.
    Z& o = otworz(std::nullopt);
    EXPECT_EQ(runtime::RTrim(wartosc(S::Symbol).PobierzDana().tekst()), "OT");
    // The type is shown but cannot be edited, so a window keeps the type it was opened with.
    EXPECT_FALSE(o.Pole[S::Symbol]->isEnabled());
    std::set<int> zajete;
    // Slots count from 1 and the last index equals size(), hence the inclusive bound. Most of the
    // 47 slots are empty: eleven hold a control here, and code that walks them has to skip the
    // null ones.
    for (int i = 1; i <= o.Pole.size(); ++i)
        if (o.Pole[i]) zajete.insert(i);
    EXPECT_EQ(zajete, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 10, 30, 37, 42}));
    EXPECT_EQ(o.Pole.size(), 47);
    EXPECT_EQ(o.Rozmiar, velmor::Rozmiar(740, 500));
    // Slot 1 holds the disabled symbol on this window, so the first field to work in is slot 2.
    EXPECT_EQ(o.PierwszePole, 2);
    EXPECT_EQ(o.PozycjaKlucza, 2);
    EXPECT_FALSE(o.Poruszanie);
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(numer().cSymbol, "OT");
    EXPECT_EQ(wartosci().Typ, "OT");
    EXPECT_EQ(wartosci().Tryb, 0);
    // Buttons also count from 1: with four of them, index 4 is the last.
    ASSERT_EQ(o.Przycisk.size(), 4);
    EXPECT_EQ(testy::widzet(*o.Przycisk[4])->property("text").toString().toStdString(), "Drukuj");
    // Preset to the accounting month.
    EXPECT_EQ(data(S::Data).miesiac(), 6);
    EXPECT_EQ(data(S::Data).rok(), 2025);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Accumulated depreciation can be entered for an opening balance only; for an acceptance the
// control is disabled. The window is closed without a question at the end of each pass, because
// otworz then replaces it.
TEST_F(PrzyjecieOkno, UmorzenieWylaczoneDlaOTAWlaczoneDlaBO) {
    for (const char* symbol : {"OT", "BO"}) {
        SCOPED_TRACE(symbol);
        otworz(symbol);
        EXPECT_EQ(wartosci().oWartoscDotychczasowegoUmozenia->isEnabled(), std::string(symbol) == "BO");
        EXPECT_EQ(wartosci().Typ, symbol);
        okno->zamknijBezPytan();
    }
}

// One case: the dates entered as purchase and acceptance, and what they must be after WypelnijPola
// with a document dated 15 June.
struct Daty {
    const char* symbol;
    Data zakup, przekazanie;
    Data oczekiwanyZakup, oczekiwanePrzekazanie;
};

class PrzyjecieDatyNowego : public PrzyjecieOkno, public ::testing::WithParamInterface<Daty> {};

// The correction belongs to WypelnijPola and not to UstawDana: the dates are set first, out of
// order, and are pulled into place when the new window fills its fields. The document date is the
// fixed point and must come out unchanged.
TEST_P(PrzyjecieDatyNowego, DatyNabyciaIPrzyjeciaDociagnieteDoDatyDokumentu) {
    const Daty& p = GetParam();
    Z& o = otworz(p.symbol);
    wartosc(S::Data).UstawDana(dzien(15, 6));
    wartosc(S::DataZakupu).UstawDana(p.zakup);
    wartosc(S::DataPrzekazania).UstawDana(p.przekazanie);
    o.WypelnijPola();
    EXPECT_EQ(data(S::DataZakupu), p.oczekiwanyZakup);
    EXPECT_EQ(data(S::DataPrzekazania), p.oczekiwanePrzekazanie);
    EXPECT_EQ(data(S::Data), dzien(15, 6));
}

// The document date is 15 June in every case. Purchase on 20 June and acceptance on 25 June are
// both brought back to 15 June. Purchase on 10 May stays, while acceptance on 1 May, being earlier
// than the purchase, is moved forward to 10 May. The last case, 1 and 10 June, is already in order
// and stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Przyjecie, PrzyjecieDatyNowego,
    ::testing::Values(Daty{"OT", dzien(20, 6), dzien(25, 6), dzien(15, 6), dzien(15, 6)},
                      Daty{"BO", dzien(20, 6), dzien(25, 6), dzien(15, 6), dzien(15, 6)},
                      Daty{"BO", dzien(10, 5), dzien(1, 5), dzien(10, 5), dzien(10, 5)},
                      Daty{"OT", dzien(10, 5), dzien(1, 5), dzien(10, 5), dzien(10, 5)},
                      // An acceptance after the document date stays only when the purchase date pulls it.
                      Daty{"OT", dzien(1, 6), dzien(10, 6), dzien(1, 6), dzien(10, 6)}));

// The expected values are those of the register record and not of the stored document, whose
// number is "stary" and whose date is 1 January.
TEST_F(PrzyjecieOkno, IstniejacySrodekZKartotekiINieZmienionyNieMaZmian) {
    Z& o = otworz("OT", 1);
    EXPECT_EQ(runtime::AllTrim(numer().pobierzDana()), "0001/05/2025");
    EXPECT_EQ(data(S::Data), dzien(20, 5));
    EXPECT_EQ(runtime::RTrim(wartosc(S::NumerZakupu).PobierzDana().tekst()), "FV 12/2025");
    EXPECT_EQ(data(S::DataZakupu), dzien(10, 5));
    EXPECT_EQ(data(S::DataPrzekazania), dzien(14, 5));
    EXPECT_EQ(runtime::RTrim(dane().oNazwa->PobierzDana().tekst()), "Koparka gąsienicowa");
    EXPECT_EQ(wartosci().oWartoscPoczatkowa->PobierzDana(), Value(5000.0));

    // SaZmiany compares the controls with the current record, so the register has to be selected
    // and standing on record 1, or an untouched window would be measured against another asset.
    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    EXPECT_FALSE(o.SaZmiany());
    const std::vector<std::function<void()>> zmiany = {
        [this] { dane().oNazwa->UstawDana("Koparka kołowa"); },
        [this] { wartosc(S::DataPrzekazania).UstawDana(dzien(15, 5)); },
        [this] { wartosc(S::NumerZakupu).UstawDana("FV 13/2025"); },
        [this] { wartosci().oWartoscPoczatkowa->UstawDana(5100.0); },
    };
    for (size_t i = 0; i < zmiany.size(); ++i) {
        SCOPED_TRACE(i);
        // Reloads the fields from the record, which undoes the change of the previous pass. Each
        // change is thus tested alone: without the reload the first one would make every later
        // pass succeed.
        o.WypelnijPola();
        zmiany[i]();
        trisko::dbGoto(1);
        EXPECT_TRUE(o.SaZmiany());
    }
}

// --- the rules ---

struct Regula {
    // Becomes part of the test's name, so it has to be unique within the list and made of letters,
    // digits or underscores.
    const char* nazwa;
    const char* symbol;
    // Spoils one thing in a window that otherwise passes. It is given the fixture, and therefore
    // can reach only its public members, which is why the helpers are public.
    std::function<void(PrzyjecieOkno&)> zmiana;
    // The full text of the single message expected, with \r where the hint about the field to
    // correct begins.
    std::string komunikat;
};

class PrzyjecieReguly : public PrzyjecieOkno, public ::testing::WithParamInterface<Regula> {};

// The message list is compared whole, so a second message after the first broken rule would fail
// the test as surely as a missing one. Cases that break two rules at once therefore fix the order
// in which the rules are checked.
TEST_P(PrzyjecieReguly, PierwszaNiespelnionaRegulaZgloszonaINicNieZapisane) {
    const Regula& r = GetParam();
    otworz(r.symbol);
    wypelnijPoprawnie();
    // For an opening balance the June dates of wypelnijPoprawnie would themselves break a rule, so
    // they are moved to April before the case makes its own change.
    if (std::string(r.symbol) == "BO") {
        wartosc(S::DataZakupu).UstawDana(dzien(10, 4));
        wartosc(S::DataPrzekazania).UstawDana(dzien(12, 4));
    }
    r.zmiana(*this);
    EXPECT_FALSE(sprawdz());
    EXPECT_EQ(bledy(), std::vector<std::string>{r.komunikat});
    // Pressing save runs into the same rule. Both tables must still hold just the two records from
    // SetUp, which shows that the check comes before the first write.
    zapisz();
    EXPECT_EQ(wszystkie("SRODKI", "NR_INWEN").size(), 2u);
    EXPECT_EQ(wszystkie("DOKUMENT", "NR_INWEN").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Przyjecie, PrzyjecieReguly,
    ::testing::Values(
        // The year comes before the fields that are empty as well.
        Regula{"RokDokumentu", "OT",
               [](PrzyjecieOkno& t) {
                   // Two rules are broken at once, the year and the empty purchase number, yet
                   // only the year is expected to be reported.
                   t.wartosc(S::Data).UstawDana(dzien(20, 6, 2024));
                   t.wartosc(S::NumerZakupu).UstawDana("");
               },
               "Dokument może dotyczyć tylko obecnego roku księgowego 2025\rPopraw pole „Data dokumentu”."},
        // An empty date is named before the rules that compare it.
        Regula{"PustaDataNabycia", "OT", [](PrzyjecieOkno& t) { t.wartosc(S::DataZakupu).UstawDana(runtime::Data()); },
               "Pole „Data nabycia” nie zostało wypełnione."},
        Regula{"PustaDataPrzyjecia", "OT",
               [](PrzyjecieOkno& t) { t.wartosc(S::DataPrzekazania).UstawDana(runtime::Data()); },
               "Pole „Data przyjęcia do użytkowania” nie zostało wypełnione."},
        Regula{"BOPustaDataPrzyjecia", "BO",
               [](PrzyjecieOkno& t) { t.wartosc(S::DataPrzekazania).UstawDana(runtime::Data()); },
               "Pole „Data przyjęcia do użytkowania” nie zostało wypełnione."},
        Regula{"PustaDataDokumentu", "OT", [](PrzyjecieOkno& t) { t.wartosc(S::Data).UstawDana(runtime::Data()); },
               "Pole „Data dokumentu” nie zostało wypełnione."},
        Regula{"NumerZakupu", "OT", [](PrzyjecieOkno& t) { t.wartosc(S::NumerZakupu).UstawDana("  "); },
               Z::TekstBrakNumeruZakupu},
        Regula{"PrzyjeciePrzedNabyciem", "OT",
               [](PrzyjecieOkno& t) { t.wartosc(S::DataPrzekazania).UstawDana(dzien(9, 6)); },
               Z::TekstPrzyjeciePrzedNabyciem},
        Regula{"NabyciePoDokumencie", "OT",
               [](PrzyjecieOkno& t) {
                   // Purchase on 21 June is one day after the document of 20 June. Acceptance
                   // moves along to 22 June; left on 12 June it would come before the purchase and
                   // break that rule too.
                   t.wartosc(S::DataZakupu).UstawDana(dzien(21, 6));
                   t.wartosc(S::DataPrzekazania).UstawDana(dzien(22, 6));
               },
               Z::TekstNabyciePoDokumencie},
        Regula{"BrakNazwy", "OT", [](PrzyjecieOkno& t) { t.dane().oNazwa->UstawDana(""); },
               "Pole nazwa środka trwałego nie zostało wypełnione"},
        Regula{"NumerInwentarzowyZajety", "OT",
               [](PrzyjecieOkno& t) { t.dane().oNumerInwentarzowy->UstawDana("ST/001"); },
               "Środek trwały o podanym numerze inwentarzowym już istnieje"},
        // The value panel's rule comes before the rules of an opening balance.
        Regula{"BOUmorzenieWiekszeNizWartosc", "BO",
               [](PrzyjecieOkno& t) {
                   // 13 000.00 exceeds the initial value of 12 000.00. The acceptance set on the
                   // next line is also wrong, after the document of 20 June, so the expected text
                   // shows which of the two rules is checked first.
                   t.wartosci().oWartoscDotychczasowegoUmozenia->UstawDana(13000.0);
                   t.wartosc(S::DataPrzekazania).UstawDana(dzien(25, 6));
               },
               "Wartość początkowa wprowadzanego Środka Trwałego nie może być mniejsza od wartości dotychczasowego "
               "umorzenia"},
        Regula{"BOPrzyjeciePoDokumencie", "BO",
               [](PrzyjecieOkno& t) { t.wartosc(S::DataPrzekazania).UstawDana(dzien(25, 6)); },
               Z::TekstBOPrzyjeciePoDokumencie},
        Regula{"BONabycieWMiesiacuDokumentu", "BO",
               [](PrzyjecieOkno& t) {
                   // Both dates fall in June, the month of the document, and the purchase is the
                   // one reported. The next case leaves the purchase in April and so reaches the
                   // rule for the acceptance.
                   t.wartosc(S::DataZakupu).UstawDana(dzien(1, 6));
                   t.wartosc(S::DataPrzekazania).UstawDana(dzien(2, 6));
               },
               Z::TekstBOMiesiacNabycia},
        Regula{"BOPrzyjecieWMiesiacuDokumentu", "BO",
               [](PrzyjecieOkno& t) { t.wartosc(S::DataPrzekazania).UstawDana(dzien(1, 6)); },
               Z::TekstBOMiesiacPrzyjecia},
        Regula{"OTPiecdziesiatTysiecyBezKwoty", "OT",
               [](PrzyjecieOkno& t) {
                   // The third flag turns on the one-off write-off within the 50 000 EUR relief;
                   // with it on, an amount of 0.00 is not accepted. The test of the relief further
                   // down passes 12 000.00 in the same place.
                   t.pole<PoleWDniuPrzekazania>(S::WDniuPrzekazania).ustawDana(false, false, true, 0.0);
               },
               "Pole jednorazowego odpisu amortyzacyjnego w ramach ulgi 50 000 EUR nie zostało prawidłowo wypełnione"},
        // With no month computed an acceptance of an earlier year is still too early.
        Regula{"OTPrzyjecieWPoprzednimRoku", "OT",
               [](PrzyjecieOkno& t) {
                   // Both dates move to December 2024, since the purchase may not come after the
                   // acceptance. The document stays in June 2025, so the rule on the document's
                   // year is kept and the one on the acceptance month is reached.
                   t.wartosc(S::DataZakupu).UstawDana(dzien(10, 12, 2024));
                   t.wartosc(S::DataPrzekazania).UstawDana(dzien(12, 12, 2024));
               },
               "Ostatnia amortyzacja Środków Trwałych była w miesiącu " + runtime::pub().MiesiacE.at(0).tekst() +
                   " 2025. Środek trwały może zostać przyjęty do użytkowania w następnym miesiącu\rPopraw pole „Data przyjęcia do użytkowania”."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(PrzyjecieOkno, OTWMiesiacuJuzNaliczonymOdrzuconeWNastepnymPrzechodzi) {
    // Marks May as already computed. The rule reads this from the AMORTYZ table, so the record has
    // to be there before the check runs.
    dopiszDo("AMORTYZ", {{"MSC_AMO", 5}});
    otworz("OT");
    wypelnijPoprawnie();
    // The two halves of the test stand on either side of the month's end: 31 May is still in the
    // computed month and is refused, 1 June is the first day that passes.
    wartosc(S::DataZakupu).UstawDana(dzien(2, 5));
    wartosc(S::DataPrzekazania).UstawDana(dzien(31, 5));
    EXPECT_FALSE(sprawdz());
    // MiesiacE counts from 0, so the name of month 5 is at index 4.
    EXPECT_EQ(bledy(), std::vector<std::string>{"Ostatnia amortyzacja Środków Trwałych była w miesiącu " +
                                                runtime::pub().MiesiacE.at(4).tekst() +
                                                " 2025. Środek trwały może zostać przyjęty do użytkowania w "
                                                "następnym miesiącu\rPopraw pole „Data przyjęcia do użytkowania”."});
    // Without this the refusal of the first half would still be in the list and the check for no
    // messages at all would fail.
    komunikaty.wyczysc();
    wartosc(S::DataPrzekazania).UstawDana(dzien(1, 6));
    EXPECT_TRUE(sprawdz());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(PrzyjecieOkno, BOMiesiacWczesniejPrzechodzi) {
    otworz("BO");
    wypelnijPoprawnie();
    // 31 May is the last day that passes for a document of 20 June: the rule compares calendar
    // months, so the number of days between the dates does not matter.
    wartosc(S::DataZakupu).UstawDana(dzien(31, 5));
    wartosc(S::DataPrzekazania).UstawDana(dzien(31, 5));
    EXPECT_TRUE(sprawdz());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(PrzyjecieOkno, OTPrzyjeciePoMiesiacuDokumentuPytaINieBlokuje) {
    otworz("OT");
    wypelnijPoprawnie();
    // 1 July lies in the month after the document's. This is a question and not a refusal, so the
    // outcome depends on the user.
    wartosc(S::DataPrzekazania).UstawDana(dzien(1, 7));
    // Answering "no" stops the save just as a broken rule does, but adds no failure message,
    // because the user has made the decision.
    komunikaty.odpowiedz(false);
    EXPECT_FALSE(sprawdz());
    EXPECT_TRUE(bledy().empty());
    // Answers are used in the order queued: "yes" to the late acceptance, then "no" to posting the
    // purchase. Together with the question already asked by sprawdz this makes the three expected
    // below.
    komunikaty.odpowiedz(true).odpowiedz(false);
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              (std::vector<std::string>{Z::PytaniePrzyjeciePoMiesiacuDokumentu, Z::PytaniePrzyjeciePoMiesiacuDokumentu,
                                        Z::PytanieKsiegowanie}));
    // The last record is the new asset, and its date is the one entered, not pulled back to the
    // document's month.
    EXPECT_EQ(wszystkie("SRODKI", "DATA_PRZ").back(), "20250701");
}

TEST_F(PrzyjecieOkno, NumerDokumentuSprawdzanyTylkoGdyNowyLubZmieniony) {
    // Serials 5 and 6 of the series are taken, 5 by the asset's own document.
    const std::string piaty = "0005/06/2025";
    const std::string szosty = "0006/06/2025";
    // NUMER_DOKS set to true marks a number that comes from the running series, as opposed to one
    // typed freely. Both documents are stored under ST/050.
    for (const std::string& n : {piaty, szosty})
        dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NUMER_DOK", n}, {"NUMER_DOKS", true}, {"NR_INWEN", "ST/050"}});
    {
        // Gives the stored asset number 5 before the window loads it. The record is locked for the
        // write and released straight away, so that the window can take it later; the guard
        // restores the selected area.
        trisko::ZachowajObszar z;
        trisko::Select(kartoteka);
        trisko::dbGoto(1);
        ASSERT_TRUE(trisko::RecLock());
        trisko::FieldPut("NUMER_DOK", Value(piaty));
        trisko::RecUnlock();
    }
    otworz("OT", 1);
    ASSERT_EQ(numer().pobierzDana(), piaty);
    // Number 5 is present in DOKUMENT, yet the check passes because the number is still the one
    // the window loaded. Checking it regardless would make an existing asset impossible to save
    // again.
    EXPECT_TRUE(sprawdz());
    EXPECT_TRUE(bledy().empty());
    // Only the serial changes, giving "0006/06/2025". The number now differs from the loaded one,
    // so it is looked up and found to be in use.
    numer().numer(6);
    EXPECT_FALSE(sprawdz());
    EXPECT_EQ(bledy(), std::vector<std::string>{"Dokument o numerze " + runtime::AllTrim(szosty) + " już istnieje."});
    // A new asset's number is always checked.
    okno->zamknijBezPytan();
    komunikaty.wyczysc();
    otworz("OT");
    wypelnijPoprawnie();
    // With free numbering off the control composes the number from serial, month and year: serial
    // 5 with a document of June 2025 gives "0005/06/2025". The same number that passed for the
    // existing asset is refused here, as a new asset has no earlier number to be compared with.
    numer().czyDowolny(false);
    numer().numer(5);
    EXPECT_FALSE(sprawdz());
    EXPECT_EQ(bledy(), std::vector<std::string>{"Dokument o numerze " + runtime::AllTrim(piaty) + " już istnieje."});
}

// --- the save ---

TEST_F(PrzyjecieOkno, NoweOTZapisujeSrodekIJegoDokumentIPytaOKsiegowanie) {
    otworz("OT");
    wypelnijPoprawnie();
    // Number and numbering mode are read before the save, since a successful save closes the
    // window.
    const std::string cNumer = runtime::AllTrim(numer().pobierzDana());
    const bool dowolny = numer().czyDowolny();
    // Declining to post the purchase does not undo the save: the question concerns the accounting
    // entry, and the asset and its document are expected in the tables either way.
    komunikaty.odpowiedz(false);
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), std::vector<std::string>{Z::PytanieKsiegowanie});
    EXPECT_TRUE(bledy().empty());
    // Stops the test if the new record is not there, as everything below reads record 3.
    ASSERT_EQ(wszystkie("SRODKI", "NR_INWEN"), (std::vector<std::string>{"ST/001", "ST/002", "ST/100"}));
    EXPECT_EQ(pole("SRODKI", 3, "NUMER_DOK"), cNumer);
    EXPECT_EQ(pole("SRODKI", 3, "DATA_DOK"), "20250620");
    EXPECT_EQ(pole("SRODKI", 3, "NUMER_ZAK"), "FV 7/2025");
    EXPECT_EQ(pole("SRODKI", 3, "DATA_ZAK"), "20250610");
    EXPECT_EQ(pole("SRODKI", 3, "DATA_PRZ"), "20250612");
    EXPECT_EQ(pole("SRODKI", 3, "NAZWA"), "Spycharka");
    EXPECT_EQ(pole("SRODKI", 3, "WART_POCZ"), "12000");
    EXPECT_EQ(pole("SRODKI", 3, "WART_INWEN"), "12000");
    EXPECT_EQ(pole("SRODKI", 3, "ST_AMORT"), "20");

    ASSERT_EQ(wszystkie("DOKUMENT", "NR_INWEN"), (std::vector<std::string>{"ST/002", "ST/001", "ST/100"}));
    // The document repeats the asset's data and adds its own fields. NUMER_DOKS is the opposite of
    // the free-number setting, so "F" goes with a freely typed number. WARTOSC takes the initial
    // value, and UMORZENIE is 0 because an acceptance starts with nothing written off. Logical
    // fields read as "T" or "F".
    const std::vector<std::pair<const char*, std::string>> oczekiwane = {
        {"DOKUMENT", "OT"},       {"NUMER_DOK", cNumer},     {"NUMER_DOKS", dowolny ? "F" : "T"},
        {"DATA_DOK", "20250620"}, {"NUMER_ZAK", "FV 7/2025"}, {"DATA_ZAK", "20250610"},
        {"DATA_PRZ", "20250612"}, {"SPRZEDAZ", "F"},          {"GR_RODZ", "491"},
        {"NAZWA", "Spycharka"},   {"WART_POCZ", "12000"},     {"WART_INWEN", "12000"},
        {"UMORZENIE", "0"},       {"WARTOSC", "12000"}};
    for (const auto& [nazwa, wartosc] : oczekiwane) EXPECT_EQ(pole("DOKUMENT", 3, nazwa), wartosc) << nazwa;
    EXPECT_FALSE(okno->otwarte());
}

// The accumulated depreciation is kept apart from the base, which stays the whole initial value.
TEST_F(PrzyjecieOkno, NoweBONiePytaOKsiegowanieIZapisujeUmorzenie) {
    otworz("BO");
    wypelnijPoprawnie();
    // Moved from June to April, because an opening balance dated 20 June does not allow a purchase
    // or acceptance in June.
    wartosc(S::DataZakupu).UstawDana(dzien(10, 4));
    wartosc(S::DataPrzekazania).UstawDana(dzien(12, 4));
    // With 2 000.00 already written off out of 12 000.00, WART_INWEN must still be 12 000 and not
    // 10 000, in the asset and in the document alike.
    wartosci().oWartoscDotychczasowegoUmozenia->UstawDana(2000.0);
    wartosci().Oblicz();
    zapisz();
    // No answer was queued, as posting is offered after an acceptance only.
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_EQ(pole("DOKUMENT", 3, "DOKUMENT"), "BO");
    EXPECT_EQ(pole("DOKUMENT", 3, "UMORZENIE"), "2000");
    EXPECT_EQ(pole("DOKUMENT", 3, "WART_INWEN"), "12000");
    EXPECT_EQ(pole("DOKUMENT", 3, "WARTOSC"), "12000");
    EXPECT_EQ(pole("SRODKI", 3, "UMORZENIE"), "2000");
    EXPECT_EQ(pole("SRODKI", 3, "WART_INWEN"), "12000");
    EXPECT_EQ(pole("SRODKI", 3, "WART_POCZ"), "12000");
}

TEST_F(PrzyjecieOkno, UlgaPiecdziesieciuTysiecyZaczynaAmortyzacjeOdStyczniaNastepnegoRoku) {
    otworz("OT");
    wypelnijPoprawnie();
    // The relief covers the whole initial value of 12 000.00.
    pole<PoleWDniuPrzekazania>(S::WDniuPrzekazania).ustawDana(false, false, true, 12000.0);
    komunikaty.odpowiedz(false);
    zapisz();
    EXPECT_TRUE(bledy().empty());
    EXPECT_EQ(pole("SRODKI", 3, "PIECDZIES"), "T");
    // Year and month in one text: the acceptance is in June 2025, and the first month of
    // depreciation becomes January 2026.
    EXPECT_EQ(pole("SRODKI", 3, "MIES_NAMOR"), "202601");
}

TEST_F(PrzyjecieOkno, PonownaEdycjaZeZmianaNumeruInwentarzowegoPrzepisujeTenSamDokument) {
    Z& o = otworz("OT", 1);
    // The asset's document is stored under the old number ST/001, so the save has to find it by
    // that number and then write the new one into it. Looking for ST/009 would find nothing.
    dane().oNumerInwentarzowy->UstawDana("ST/009");
    wartosc(S::DataPrzekazania).UstawDana(dzien(15, 5));
    ASSERT_TRUE(o.Przycisk[1]->isEnabled());
    komunikaty.odpowiedz(false);
    zapisz();
    EXPECT_TRUE(bledy().empty());
    // Still two documents, in the same order: record 2 was rewritten in place and none was added.
    // Its former number "stary" and value 1.00 give way to those of the asset.
    EXPECT_EQ(wszystkie("DOKUMENT", "NR_INWEN"), (std::vector<std::string>{"ST/002", "ST/009"}));
    EXPECT_EQ(pole("SRODKI", 1, "NR_INWEN"), "ST/009");
    EXPECT_EQ(pole("DOKUMENT", 2, "NUMER_DOK"), "0001/05/2025");
    EXPECT_EQ(pole("DOKUMENT", 2, "DATA_PRZ"), "20250515");
    EXPECT_EQ(pole("DOKUMENT", 2, "NUMER_ZAK"), "FV 12/2025");
    EXPECT_EQ(pole("DOKUMENT", 2, "WARTOSC"), "5000");
    // What the window does not write stays.
    EXPECT_EQ(pole("DOKUMENT", 2, "ROZLICZ"), "T");
}

TEST_F(PrzyjecieOkno, BezWlasnegoDokumentuBladKrytycznyIInnyDokumentNieNadpisany) {
    // ST/002 has an "MT" and nothing else, so the save finds no document of the asset's own to
    // rewrite.
    Z& o = otworz("BO", 2);
    dane().oNazwa->UstawDana("Walec drogowy");
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), std::vector<std::string>{Z::TekstBrakDokumentu});
    EXPECT_EQ(pole("DOKUMENT", 1, "DOKUMENT"), "MT");
    EXPECT_EQ(pole("DOKUMENT", 1, "NAZWA"), "");
    // The window does not make up a document in place of the missing one: the count stays at two.
    EXPECT_EQ(wszystkie("DOKUMENT", "NR_INWEN").size(), 2u);
    // The asset itself has been written, its lock released and no table left open.
    EXPECT_EQ(pole("SRODKI", 2, "NAZWA"), "Walec drogowy");
    trisko::Select(kartoteka);
    trisko::dbGoto(2);
    // Asks about a lock on record 2 in the area selected just above, hence the Select and dbGoto
    // before it. A lock left behind after the error would keep other users from the asset.
    EXPECT_FALSE(trisko::ObszarTrzyma(2));
    (void)o;
}

// Another user's window holds the asset: "Zapisz" says so and writes nothing, the window stays with what
// was typed, and once the asset is free the same press saves it.
TEST_F(PrzyjecieOkno, ZablokowanySrodekNieZapisanyAOknoZostajeZWpisanymi) {
    runtime::pub().host.wersjaSieciowa = true;
    // Nothing open when the other process starts, so that the two share no open file.
    trisko::PulaZbiorow::zamknijWszystkie();
    {
        // Holds record 1 until the end of this block. The second save stands after the closing
        // brace for that reason: by then the record is free again.
        testy::BlokadaInnegoProcesu inny(1);
        // Closing every table above also closed the one opened in SetUp, so kartoteka needs a new
        // area before otworz passes it to the window.
        kartoteka = trisko::OtworzZbior("SRODKI");
        Z& o = otworz("OT", 1);
        testy::wpisz(*dane().oNazwa, "Inna");
        // The lock is tried before anything is asked or written: there is one failure message, no
        // question about posting, and both the asset and its document keep their contents.
        zapisz();
        EXPECT_EQ(bledy(), std::vector<std::string>{velmor::OknoEdycji::TekstBlokady});
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
        EXPECT_TRUE(o.otwarte());
        EXPECT_EQ(runtime::RTrim(dane().oNazwa->PobierzDana().tekst()), "Inna");
        EXPECT_EQ(pole("SRODKI", 1, "NAZWA"), "Koparka gąsienicowa");
        EXPECT_EQ(pole("DOKUMENT", 2, "NUMER_DOK"), "stary");
        EXPECT_EQ(pole("DOKUMENT", 2, "NAZWA"), "");
    }
    komunikaty.wyczysc();
    // Queued only now, because the refused attempt asked nothing. The window is still the same
    // one, and "Inna" is saved without being typed again.
    komunikaty.odpowiedz(false);
    zapisz();
    EXPECT_TRUE(bledy().empty());
    EXPECT_FALSE(okno->otwarte());
    EXPECT_EQ(pole("SRODKI", 1, "NAZWA"), "Inna");
    EXPECT_EQ(pole("DOKUMENT", 2, "NAZWA"), "Inna");
}

// A register: SRODKI in its list, with running numbers.
class RejestrProby : public velmor::Plan, public velmor::PlanNumeracja {
public:
    // Builds the smallest register that numbers its rows. The steps depend on each other: the
    // window's area has to exist before the list is put in it, the list has to be created before
    // its work area is read, and the numbering is set last, when there are rows to number.
    bool init() {
        if (!Init(nullptr, velmor::Rozmiar(795, 500), "Ewidencja", 52, 901)) return false;
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, velmor::Punkt(10, 57), std::nullopt, "SRODKI");
        Przegladarka->create();
        // Select without an argument returns the current area, which is the one left selected by
        // creating the list. The edit window later works on this same area in place of kartoteka.
        WorkSpace = trisko::Select();
        Przegladarka->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
        show();
        UstawNumeracje();
        return true;
    }
};

TEST_F(PrzyjecieOkno, ZapisOdswiezaNumeracjeRejestru) {
    auto rejestr = std::make_shared<RejestrProby>();
    ASSERT_TRUE(rejestr->init());
    // Two assets give three entries: index 0 does not stand for a record, and the numbers of the
    // records start at index 1.
    ASSERT_EQ(rejestr->Numeracja.size(), 3u);
    okno = std::make_shared<Z>();
    // Here the window also gets the register's list, which otworz passes as null. Through it a
    // save can refresh the register.
    okno->init("BO - zakup środka trwałego", rejestr->WorkSpace, 0, rejestr->Przegladarka, "BO");
    wypelnijPoprawnie();
    wartosc(S::DataZakupu).UstawDana(dzien(10, 4));
    wartosc(S::DataPrzekazania).UstawDana(dzien(12, 4));
    zapisz();
    // "BO" keeps the save free of the posting question, so no message of any kind is expected.
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    // The third asset adds entry 3 with the running number 3, without the test calling
    // UstawNumeracje again.
    ASSERT_EQ(rejestr->Numeracja.size(), 4u);
    EXPECT_EQ(rejestr->Numeracja[3], 3);
    // The window was given a pointer to the register's list, so it is released before the register
    // is destroyed. The events are processed last, to let pending deletions finish within the
    // test.
    okno.reset();
    rejestr->destroy();
    testy::przetworzZdarzenia();
}

TEST_F(PrzyjecieOkno, KsiegowanieNaTakOtwieraEdytorIZapisCzekaNaJegoZamkniecie) {
    otworz("OT");
    wypelnijPoprawnie();
    bool zamkniety = false;
    QTimer zamykanie;
    // Save does not return while the accounting editor is open, so the test cannot close it from
    // the next line. The timer fires inside the editor's own event loop, looks for a visible
    // window with that title and closes it.
    QObject::connect(&zamykanie, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == "Wprowadzanie dokumentu księgowego") {
                zamkniety = true;
                w->close();
            }
        }
    });
    zamykanie.start(20);
    // The answer "yes" is what opens the editor; it has to be queued before the save asks.
    komunikaty.odpowiedz(true);
    zapisz();
    zamykanie.stop();
    // The flag is set only in the timer's handler, so it being true after the save shows that the
    // editor was open while the save waited for it.
    EXPECT_TRUE(zamkniety);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), std::vector<std::string>{Z::PytanieKsiegowanie});
    EXPECT_TRUE(bledy().empty());
    EXPECT_EQ(wszystkie("SRODKI", "NR_INWEN").size(), 3u);
}

TEST_F(PrzyjecieOkno, KsiegowanieZakupuZInnegoRokuMowiSamoINicWiecej) {
    otworz("OT");
    wypelnijPoprawnie();
    // The purchase is in 2024 and the acceptance in 2025, which the rules for an "OT" allow. Only
    // posting is tied to the year of the purchase.
    wartosc(S::DataZakupu).UstawDana(dzien(10, 12, 2024));
    wartosc(S::DataPrzekazania).UstawDana(dzien(12, 6));
    komunikaty.odpowiedz(true);
    zapisz();
    // The message appears after the save and instead of the editor, which is why no timer is
    // needed here. The third asset is stored all the same.
    EXPECT_EQ(bledy(), std::vector<std::string>{"Zakup środka trwałego można zaksięgować jedynie w 2024 roku"});
    EXPECT_EQ(wszystkie("SRODKI", "NR_INWEN").size(), 3u);
}

// --- amounts typed with either decimal sign ---

struct WpisaneKwoty {
    // Both amounts are kept as text, exactly as typed, because it is the reading of the text that
    // is tested.
    const char* wartosc;
    const char* stawka;
};

// Lets the test framework print the two texts as the parameter of a failing case.
std::ostream& operator<<(std::ostream& os, const WpisaneKwoty& w) { return os << w.wartosc << " / " << w.stawka; }

class PrzyjecieWpisaneKwoty : public PrzyjecieOkno, public ::testing::WithParamInterface<WpisaneKwoty> {};

// The user types the amounts with a comma or a point; "Zapisz" stores the same numbers either way.
TEST_P(PrzyjecieWpisaneKwoty, PrzecinekLubKropkaZapisujaTeSameLiczby) {
    otworz("OT");
    wypelnijPoprawnie();
    // Typed into the control key by key in place of the 12 000.00 and 20 set before. UstawDana
    // takes a ready number and would pass over the reading of the decimal sign.
    testy::wpisz(*wartosci().oWartoscPoczatkowa, GetParam().wartosc);
    testy::wpisz(*wartosci().oStawkaAmortyzacji, GetParam().stawka);
    // Checked before the save as well, which tells a wrongly read text from a wrongly written
    // field.
    EXPECT_EQ(wartosci().oWartoscPoczatkowa->PobierzDana(), Value(1234.56));
    komunikaty.odpowiedz(false);
    zapisz();
    EXPECT_TRUE(bledy().empty());
    ASSERT_EQ(wszystkie("SRODKI", "NR_INWEN"), (std::vector<std::string>{"ST/001", "ST/002", "ST/100"}));
    EXPECT_EQ(pole("SRODKI", 3, "WART_POCZ"), "1234.56");
    EXPECT_EQ(pole("SRODKI", 3, "ST_AMORT"), "2.5");
    EXPECT_EQ(pole("DOKUMENT", 3, "WART_POCZ"), "1234.56");
}

// A comma, a point, and a comma with a space between the thousands and a trailing zero. All three
// must come to 1234.56 and 2.5.
INSTANTIATE_TEST_SUITE_P(Przyjecie, PrzyjecieWpisaneKwoty,
                         ::testing::Values(WpisaneKwoty{"1234,56", "2,5"}, WpisaneKwoty{"1234.56", "2.5"},
                                           WpisaneKwoty{"1 234,56", "2,50"}));

// --- the keyboard ---

// The "OT" window worked from the keyboard: keys go to the widget with the focus, as the user's do.
class PrzyjecieKlawiatura : public PrzyjecieOkno {
public:
    // The Qt widget behind the window, needed wherever a test talks to Qt directly.
    QWidget* widzetOkna() const { return testy::widzet(*okno); }
    // The window becomes the active one, as the user's window manager makes it.
    void aktywuj() const {
        // Qt reports a focus widget only for an active window, so this has to come before any key
        // is sent. Processing the events lets the focus settle on the first field.
        QApplication::setActiveWindow(widzetOkna());
        testy::przetworzZdarzenia();
    }
    // Looked up anew for every key, since the focus moves between them. With no focus widget the
    // key goes to the window itself.
    QWidget* fokus() const {
        QWidget* f = QApplication::focusWidget();
        return f ? f : widzetOkna();
    }
    // The events are processed after the key so that a move of the focus or the closing of the
    // window has taken effect before the test looks at the result.
    void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const {
        QTest::keyClick(fokus(), k, m);
        testy::przetworzZdarzenia();
    }
    // The widget that takes the focus may lie inside the button's own, so it is asked for
    // separately. The focus arrives as if by the Tab key.
    void naPrzycisk(int n) const { testy::fokus(*okno->Przycisk[n])->setFocus(Qt::TabFocusReason); }
    // The focus is usually on an editor inside the control, so the test is whether the control's
    // widget contains it. A null widget belongs to no field.
    bool wPolu(const velmor::Kontrolka& k, const QWidget* w) const { return w && testy::widzet(k)->isAncestorOf(w); }
};

TEST_F(PrzyjecieKlawiatura, EnterPrzechodziPolamiIPoOstatnimZapisuje) {
    otworz("OT");
    wypelnijPoprawnie();
    aktywuj();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Queued before the first key, because the Enter that ends the walk also starts the save and
    // its question.
    komunikaty.odpowiedz(false);
    // Looked at while the window is there: its widgets go with it.
    std::vector<const QWidget*> odwiedzone;
    std::set<std::string> pola;
    // Records one stop of the focus. Stopping on a button is an error here: Enter after the last
    // field has to save at once. The failing ASSERT leaves only this lambda, and the test goes on.
    auto zapamietaj = [&](const QWidget* w) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(qobject_cast<const QPushButton*>(w), nullptr) << w->metaObject()->className();
        // Kept only to be counted and compared. These pointers are not followed after the window
        // has closed.
        odwiedzone.push_back(w);
        if (wPolu(*dane().oNazwa, w)) pola.insert("Nazwa");
        if (wPolu(*wartosci().oWartoscPoczatkowa, w)) pola.insert("Wartość początkowa");
        if (wPolu(wartosc(S::DataPrzekazania), w)) pola.insert("Data przyjęcia");
    };
    zapamietaj(QApplication::focusWidget());
    // The walk ends when the window closes; the limit of 200 keys stops the test if Enter goes
    // round the fields without ever saving.
    for (int i = 0; i < 200 && okno->otwarte(); ++i) {
        klawisz(Qt::Key_Return);
        // The key that saves also closes the window, so there is no further stop to record after
        // it.
        if (okno->otwarte()) zapamietaj(QApplication::focusWidget());
    }
    ASSERT_FALSE(okno->otwarte());
    // Each field once, and the fields between the first and the last among them.
    EXPECT_EQ(std::set<const QWidget*>(odwiedzone.begin(), odwiedzone.end()).size(), odwiedzone.size());
    EXPECT_GT(odwiedzone.size(), 5u);
    EXPECT_EQ(pola, (std::set<std::string>{"Nazwa", "Wartość początkowa", "Data przyjęcia"}));
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), std::vector<std::string>{Z::PytanieKsiegowanie});
    EXPECT_TRUE(bledy().empty());
    ASSERT_EQ(wszystkie("SRODKI", "NR_INWEN"), (std::vector<std::string>{"ST/001", "ST/002", "ST/100"}));
    EXPECT_EQ(pole("SRODKI", 3, "NAZWA"), "Spycharka");
    EXPECT_EQ(pole("SRODKI", 3, "WART_POCZ"), "12000");
    EXPECT_EQ(pole("DOKUMENT", 3, "DOKUMENT"), "OT");
}

// Every way of saving from the keyboard.
struct ZapisKlawiszem {
    const char* nazwa;
    // Puts the focus where the key is to be pressed. It runs after aktywuj, since activating the
    // window sets the focus itself.
    std::function<void(PrzyjecieKlawiatura&)> gdzie;
    Qt::Key klawisz;
    Qt::KeyboardModifiers modyfikatory;
};

class PrzyjecieZapisKlawiszem : public PrzyjecieKlawiatura, public ::testing::WithParamInterface<ZapisKlawiszem> {};

TEST_P(PrzyjecieZapisKlawiszem, ZapisujeSrodekIZamykaOkno) {
    otworz("OT");
    wypelnijPoprawnie();
    aktywuj();
    GetParam().gdzie(*this);
    komunikaty.odpowiedz(false);
    // One key has to do it all: check the rules, save, ask about posting and close the window.
    klawisz(GetParam().klawisz, GetParam().modyfikatory);
    EXPECT_FALSE(okno->otwarte());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), std::vector<std::string>{Z::PytanieKsiegowanie});
    ASSERT_EQ(wszystkie("SRODKI", "NR_INWEN"), (std::vector<std::string>{"ST/001", "ST/002", "ST/100"}));
    EXPECT_EQ(pole("SRODKI", 3, "NAZWA"), "Spycharka");
}

// Ctrl+S is tried from a field and from the "Drukuj" button, where it must save and not print.
// Return and the Enter of the numeric keypad are different keys to Qt, so the save button is
// pressed with each.
INSTANTIATE_TEST_SUITE_P(
    Klawisze, PrzyjecieZapisKlawiszem,
    ::testing::Values(
        ZapisKlawiszem{"CtrlSWPoluNazwy", [](PrzyjecieKlawiatura& t) { velmor::SetAppFocus(*t.dane().oNazwa); }, Qt::Key_S,
                       Qt::ControlModifier},
        ZapisKlawiszem{"CtrlSNaPrzyciskuDrukuj", [](PrzyjecieKlawiatura& t) { t.naPrzycisk(4); }, Qt::Key_S,
                       Qt::ControlModifier},
        ZapisKlawiszem{"EnterNaPrzyciskuZapisz",
                       [](PrzyjecieKlawiatura& t) { t.naPrzycisk(velmor::OknoEdycji::PrzyciskZapisz); }, Qt::Key_Return,
                       Qt::NoModifier},
        ZapisKlawiszem{"EnterZKlawiaturyNumerycznej",
                       [](PrzyjecieKlawiatura& t) { t.naPrzycisk(velmor::OknoEdycji::PrzyciskZapisz); }, Qt::Key_Enter,
                       Qt::KeypadModifier}),
    [](const auto& p) { return std::string(p.param.nazwa); });

// Escape and "Anuluj" by Enter: a changed window asks before it closes and keeps what was typed on "Nie".
struct Porzucenie {
    const char* nazwa;
    // 1 is the stored excavator, 0 a new asset.
    int rekord;
    bool zmien;
    // Escape is pressed wherever the focus is; with Return the test first moves the focus to
    // "Anuluj".
    Qt::Key klawisz;
    // Answers to queue, true for "Tak". Empty where no question is expected.
    std::vector<bool> odpowiedzi;
    std::vector<std::string> pytania;
    // Whether the window is still open after the key, as it must be when the user answers "Nie".
    bool zostaje;
};

class PrzyjeciePorzucenie : public PrzyjecieKlawiatura, public ::testing::WithParamInterface<Porzucenie> {};

TEST_P(PrzyjeciePorzucenie, PytaOZmianyIZamykaBezZapisu) {
    const Porzucenie& p = GetParam();
    otworz("OT", p.rekord);
    // The name is typed as a user would do it, and differs from the stored one, so the window
    // counts as changed. A case without it leaves the fields as they were loaded.
    if (p.zmien) testy::wpisz(*dane().oNazwa, "Koparka kolowa");
    aktywuj();
    if (p.klawisz == Qt::Key_Return) naPrzycisk(velmor::OknoEdycji::PrzyciskAnuluj);
    // Queued ahead of the key, since the question is asked and answered while the key is being
    // handled.
    for (bool o : p.odpowiedzi) komunikaty.odpowiedz(o);
    klawisz(p.klawisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), p.pytania);
    EXPECT_EQ(okno->otwarte(), p.zostaje);
    if (p.zostaje) {
        // A window that stays must keep the typed text: "Nie" returns to the editing and does not
        // reload the record.
        EXPECT_EQ(runtime::RTrim(dane().oNazwa->PobierzDana().tekst()), "Koparka kolowa");
    }
    // Names and counts are those of SetUp in every case, also when the window stays open: leaving
    // it writes nothing to either table.
    EXPECT_EQ(wszystkie("SRODKI", "NAZWA"), (std::vector<std::string>{"Koparka gąsienicowa", "Walec"}));
    EXPECT_EQ(wszystkie("DOKUMENT", "NR_INWEN").size(), 2u);
}

// An unchanged window closes without a word. A changed one asks, then closes on "Tak" and stays on
// "Nie"; the same is tried with a new asset and with Enter on "Anuluj", which has to behave as
// Escape does.
INSTANTIATE_TEST_SUITE_P(
    Klawisze, PrzyjeciePorzucenie,
    ::testing::Values(
        Porzucenie{"EscNiezmienionyZamykaBezPytania", 1, false, Qt::Key_Escape, {}, {}, false},
        Porzucenie{"EscZmienionyTak", 1, true, Qt::Key_Escape, {true}, {velmor::OknoEdycji::TekstPorzucenia}, false},
        Porzucenie{"EscZmienionyNie", 1, true, Qt::Key_Escape, {false}, {velmor::OknoEdycji::TekstPorzucenia}, true},
        Porzucenie{"EscNowyZmienionyTak", 0, true, Qt::Key_Escape, {true}, {velmor::OknoEdycji::TekstPorzucenia}, false},
        Porzucenie{"EnterNaAnulujZmienionyNie", 1, true, Qt::Key_Return, {false}, {velmor::OknoEdycji::TekstPorzucenia},
                   true}),
    [](const auto& p) { return std::string(p.param.nazwa); });

TEST_F(PrzyjecieKlawiatura, PrzyciskiPokazujaSwojeKlawisze) {
    otworz("OT");
    // The hint is read from the button's Qt widget, where the name and its shortcut appear
    // together.
    auto podpowiedz = [this](int n) { return testy::widzet(*okno->Przycisk[n])->toolTip().toStdString(); };
    EXPECT_EQ(podpowiedz(velmor::OknoEdycji::PrzyciskZapisz), "Zapisz (Ctrl+S)");
    EXPECT_EQ(podpowiedz(velmor::OknoEdycji::PrzyciskAnuluj), "Anuluj (Esc)");
}

}  // namespace
