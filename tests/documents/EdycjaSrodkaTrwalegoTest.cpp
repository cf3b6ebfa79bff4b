// The asset card edit window opened as the register opens it: on the register's work area and the
// current record. Its layout, the filling (with the seasonal-flag repair), the entry rules, the rules on
// changing the rate, the seasonality and the coefficient, and the save with its copies into AMORTYZ and
// DOKUMENT.
#include "documents/EdycjaSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleKup.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleSezonowosci.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PrzyciskMiesiecy.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/trisko/BlokadaInnegoProcesu.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::zmienione;
using velmor::Punkt;
using S = SlotyOknaEdycji;
using O = EdycjaSrodkaTrwalego;

// Record 1: straight line, accepted in April 2024, 100.00 a month. Record 2: declining balance. Record 3:
// one-off with a stored rate of 50. Record 4: seasonal flag without a season. Record 5: not depreciated.
// Record 6: carried in by an opening balance, depreciated from January of the year although accepted
// in 2015.
const testy::PolaRekordu Koparka = {
    {"NR_INWEN", "ST/001"},      {"GR_RODZ", "491"},         {"NAZWA", "Koparka gąsienicowa"},
    {"OPIS", "Żółta"},           {"NAZWA_SKR", "HURTEX"},    {"MIEJSCE", "Plac budowy"},
    {"TYP", "KG-2"},             {"NR_FABR", "A123"},        {"NUMER_ZAK", "FV 12/2024"},
    {"DATA_ZAK", Data::z(10, 4, 2024)}, {"DATA_PRZ", Data::z(14, 4, 2024)}, {"DATA_DOK", Data::z(14, 4, 2024)},
    {"WART_POCZ", 5000.0},       {"WART_INWEN", 5000.0},     {"UMORZENIE", 1000.0},
    {"AMORTYZ", 1},              {"ST_AMORT", 24.0},         {"WSKAZNIK", 1.0},
    {"MIES_OA", 100.0},          {"MIES_NAMOR", "202405"}};

// The monthly amount agrees with the other fields: net value 5000 - 1000 = 4000, times 20 % and
// coefficient 2, divided by 12, gives 133.33. Record 1 works out likewise from the initial value:
// 5000 at 24 % over 12 months is 100.00.
const testy::PolaRekordu Degresywny =
    zmienione(Koparka, {{"NR_INWEN", "ST/002"}, {"NAZWA", "Dźwig"}, {"AMORTYZ", 2}, {"WSKAZNIK", 2.0},
                        {"ST_AMORT", 20.0}, {"MIES_OA", 133.33}});
// The monthly amount is the whole initial value, 5000. The rate of 50 is stored on purpose,
// because the window shows 100 for this method and the two then disagree.
const testy::PolaRekordu Jednorazowy = zmienione(
    Koparka, {{"NR_INWEN", "ST/003"}, {"NAZWA", "Laptop"}, {"AMORTYZ", 3}, {"ST_AMORT", 50.0}, {"MIES_OA", 5000.0}});
// Only the flag is set and SEZON is left out, which is the inconsistent state the window repairs
// on opening.
const testy::PolaRekordu Sezonowy =
    zmienione(Koparka, {{"NR_INWEN", "ST/004"}, {"NAZWA", "Pług"}, {"SEZON_M", true}});
// Method, rate, coefficient and monthly amount are all zero, so a percentage share of the
// write-off also comes out as zero.
const testy::PolaRekordu Grunt = zmienione(
    Koparka, {{"NR_INWEN", "ST/005"}, {"NAZWA", "Grunt"}, {"AMORTYZ", 0}, {"ST_AMORT", 0.0}, {"WSKAZNIK", 0.0},
              {"MIES_OA", 0.0}});
// MIES_NAMOR does not follow from the acceptance date here. Record 1, accepted in April 2024, has
// 202405, the month after; the same step from March 2015 would give 201504, so a save that
// recomputed the month would show.
const testy::PolaRekordu ZBilansu =
    zmienione(Koparka, {{"NR_INWEN", "ST/006"}, {"NAZWA", "Hala"}, {"DATA_ZAK", Data::z(3, 3, 2015)},
                        {"DATA_PRZ", Data::z(9, 3, 2015)}, {"MIES_NAMOR", "202501"}});

// Record numbers in SRODKI, counted from 1. They hold only while SetUp appends the records in this
// same order.
enum Rekord { RKoparka = 1, RDegresywny, RJednorazowy, RSezonowy, RGrunt, RZBilansu };

// Fixture with the six records in SRODKI and one register work area kept open for the whole test.
// A test first adds the write-offs and documents it needs, then opens a card with otworz, edits
// its fields, and either asks the hooks directly or presses "Zapisz". Results are read back from
// the tables, not from the window.
class EdycjaKarty : public testy::SrodowiskoOkna<O> {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        // The order of this list decides the record numbers that the Rekord constants name.
        for (const auto* r : {&Koparka, &Degresywny, &Jednorazowy, &Sezonowy, &Grunt, &ZBilansu}) dopiszDo("SRODKI", *r);
        kartoteka = trisko::OtworzZbior("SRODKI");
    }
    void TearDown() override {
        // The window works on the register's area, so it is closed before that area is.
        zamknijOkno();
        // ZamknijZbior takes no argument and acts on the selected area, and a test may have left
        // another one selected.
        trisko::Select(kartoteka);
        trisko::ZamknijZbior();
        SrodowiskoOkna::TearDown();
    }

    // A write-off record of the asset, or the month's marker of the register (no number).
    void odpis(int miesiac, const char* nrInwen = nullptr) {
        testy::PolaRekordu r = {{"MSC_AMO", miesiac}};
        // "stara" differs from the name on each card, so a test can tell whether a save has
        // overwritten the copy.
        if (nrInwen) r = {{"NR_INWEN", nrInwen}, {"GR_RODZ", "491"}, {"NAZWA", "stara"}, {"MSC_AMO", miesiac}};
        dopiszDo("AMORTYZ", r);
    }
    // Returns the number of the new record for later reading. "stara" and "stary" are markers no
    // card holds, and the dates stay unset, so everything a save copies here is visible.
    int dokument(const char* nrInwen, const char* symbol) {
        return dopiszDo("DOKUMENT", {{"DOKUMENT", symbol}, {"NR_INWEN", nrInwen}, {"GR_RODZ", "491"},
                                     {"NAZWA", "stara"}, {"NUMER_ZAK", "stary"}});
    }

    // Moves the register's area to the record before building the window, as the register would.
    // The previous window is replaced, so a test that opens several cards closes each one first.
    O& otworz(int rekord) {
        trisko::Select(kartoteka);
        trisko::dbGoto(rekord);
        okno = std::make_shared<O>();
        okno->init(O::Tytul, kartoteka, rekord, nullptr);
        // Qt reports a focus widget only within the active window, and the focus checks depend on
        // it.
        QApplication::setActiveWindow(testy::widzet(*okno));
        return *okno;
    }
    // As the base calls the hooks: WorkSpace selected and on the asset.
    bool polaWypelnione() {
        trisko::Select(kartoteka);
        trisko::dbGoto(okno->Rekord);
        return okno->PolaWypelnione();
    }
    bool saZmiany() {
        trisko::Select(kartoteka);
        trisko::dbGoto(okno->Rekord);
        return okno->SaZmiany();
    }
    // The user presses "Zapisz".
    void zapisz() {
        SrodowiskoOkna::zapisz();
        // Lets pending Qt events run, so that the effects of the press are complete before a test
        // looks at the tables or the window.
        testy::przetworzZdarzenia();
    }

    template <class T>
    T& pole(int slot) {
        // The result is dereferenced at once, so the slot must be filled and T must be the type of
        // its field or a base of it.
        return *dynamic_cast<T*>(okno->Pole[slot]);
    }
    PoleDanychSrodkaTrwalego& dane() { return pole<PoleDanychSrodkaTrwalego>(S::DaneSrodka); }
    PoleWartosciSrodkaTrwalego& wartosci() { return pole<PoleWartosciSrodkaTrwalego>(S::Wartosci); }
    velmor::PoleDaty& data(int slot) { return pole<velmor::PoleDaty>(slot); }

    // A field of one record of a table of the year, read without touching the current area.
    std::string wRekordzie(const char* tabela, int rekord, const char* nazwa) const {
        // Restores the caller's selected area on return, after the table has been opened a second
        // time, read and closed.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / tabela, 0);
        trisko::dbGoto(rekord);
        // Values come back as text: a date as "20240414", a logical as "T" or "F", a number
        // without needless decimals, such as "5000" or "1.5".
        std::string w = tekstPola(nazwa);
        trisko::ZamknijZbior();
        return w;
    }
    // Holds the failures since the last wyczysc. Tests compare the whole list, so a second message
    // fails them as much as a missing one.
    std::vector<std::string> niepowodzenia() const { return komunikaty.teksty(RodzajKomunikatu::Niepowodzenie); }
};

// --- building and filling ---

TEST_F(EdycjaKarty, UkladPolISzczegolyOkna) {
    O& o = otworz(RKoparka);
    EXPECT_FALSE(o.Poruszanie);
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(o.PozycjaKlucza, 4);
    EXPECT_EQ(o.Rozmiar, velmor::Rozmiar(740, 490));
    EXPECT_EQ(o.Pole.size(), 47);
    EXPECT_EQ(o.Przycisk.size(), 3) << "no print button";
    // Slots count from 1, so the last index equals the size. An unused slot exists but holds a
    // null pointer, which is why code walking over Pole has to test it.
    for (int slot = 1; slot <= 47; ++slot) {
        const bool uzyty = slot == 4 || slot == 5 || slot == 6 || slot == 7 || slot == 10 || slot == 30 ||
                           slot == 37 || slot == 42;
        EXPECT_EQ(o.Pole[slot] != nullptr, uzyty) << slot;
    }
    struct Miejsce {
        int slot;
        Punkt pozycja;
    };
    for (const Miejsce& m : {Miejsce{4, {565, 430}}, Miejsce{5, {565, 400}}, Miejsce{6, {565, 370}},
                             Miejsce{7, {10, 250}}, Miejsce{10, {10, 130}}, Miejsce{30, {10, 100}},
                             Miejsce{37, {10, 70}}, Miejsce{42, {10, 40}}})
        EXPECT_EQ(o.Pole[m.slot]->currentPos(), m.pozycja) << m.slot;

    auto& numer = pole<velmor::PoleTekstowe>(S::NumerZakupu);
    EXPECT_TRUE(numer.isEnabled());
    EXPECT_EQ(numer.bufferLength(), 30);
    EXPECT_EQ(runtime::RTrim(numer.PobierzDana().tekst()), "FV 12/2024");
    for (int slot : {S::DataZakupu, S::DataPrzekazania}) {
        // Part 1 is the day, 2 the month and 3 the year. The card lets only the day change, so a
        // date can move only within its own month.
        EXPECT_TRUE(data(slot).Pole(1).isEnabled()) << slot;
        EXPECT_FALSE(data(slot).Pole(2).isEnabled()) << slot;
        EXPECT_FALSE(data(slot).Pole(3).isEnabled()) << slot;
    }
    EXPECT_EQ(data(S::DataPrzekazania).PobierzDana().data(), Data::z(14, 4, 2024));

    PoleWartosciSrodkaTrwalego& w = wartosci();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.oStawkaAmortyzacji->isEnabled());
    EXPECT_TRUE(w.oWspolczynnik->isEnabled());
    EXPECT_TRUE(w.oSezonowosc->oSezon->isEnabled());
    EXPECT_TRUE(w.oSezonowosc->oMiesiace->isEnabled());
    EXPECT_FALSE(w.oWartoscPoczatkowa->isEnabled());
    EXPECT_FALSE(w.oWartoscDotychczasowegoUmozenia->isEnabled());
    EXPECT_FALSE(w.oRodzajAmortyzacji->isEnabled());
    EXPECT_FALSE(w.oMiesiecznyOdpis->isEnabled());
    EXPECT_EQ(w.Tryb, 1);
    EXPECT_EQ(w.Typ, "OT");
    EXPECT_DOUBLE_EQ(w.oMiesiecznyOdpis->PobierzDana().liczba(), 100.0);
    // The asset's own number is no duplicate of itself.
    ASSERT_TRUE(dane().bRekord);
    EXPECT_EQ(dane().bRekord(), RKoparka);
    EXPECT_EQ(dane().oPoleStawkiAmortyzacji(), w.oStawkaAmortyzacji);
    // Filling the fields must not count as a change by itself; otherwise closing an untouched card
    // would look like abandoning edits.
    EXPECT_FALSE(saZmiany());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(EdycjaKarty, FlagaSezonowosciBezSezonuCzyszczonaPrzyOtwarciu) {
    otworz(RSezonowy);
    // Read from the table with no save in between: the repair is written while the card opens. The
    // record was stored with the flag set.
    EXPECT_EQ(wRekordzie("SRODKI", RSezonowy, "SEZON_M"), "F");
    EXPECT_FALSE(wartosci().oSezonowosc->pobierzDana("L").logiczny());
    EXPECT_FALSE(trisko::ObszarTrzyma(RSezonowy)) << "the repair releases its lock";
    EXPECT_FALSE(saZmiany());
    // A record without the fault is not written.
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "SEZON_M"), "F");
}

TEST_F(EdycjaKarty, OdpisWRokuWylaczaOpcjeDniaSamochodIUdzialKup) {
    // Only the first asset gets a write-off, so the loop sees both outcomes: record 1 with the
    // options disabled, record 2 with them enabled.
    odpis(1, "ST/001");
    for (int rekord : {RKoparka, RDegresywny}) {
        SCOPED_TRACE(rekord);
        O& o = otworz(rekord);
        const bool wlaczone = rekord != RKoparka;
        for (int slot : {S::WDniuPrzekazania, S::Samochod, S::Kup}) EXPECT_EQ(o.Pole[slot]->isEnabled(), wlaczone) << slot;
        // These fields are composites, so the state of an inner control is checked as well as that
        // of the field around it.
        EXPECT_EQ(pole<PoleKup>(S::Kup).oCzyKup->isEnabled(), wlaczone);
        EXPECT_EQ(pole<PoleWDniuPrzekazania>(S::WDniuPrzekazania).oPiecdziesiatTysiecy->isEnabled(), wlaczone);
        o.zamknijBezPytan();
    }
}

TEST_F(EdycjaKarty, MiesiecznyOdpisDlaKupOgraniczonyLimitemSamochodu) {
    O& o = otworz(RKoparka);
    auto& samochod = pole<PoleSamochoduOsobowego20kEur>(S::Samochod);
    samochod.disable();
    // With the flag off the last argument, 60.0, has no effect and the full 100.00 counts. With it
    // on the amount becomes the smaller of the two, 60.00.
    samochod.ustawDana(false, 4.0, "", Data(), 80000.0, 60.0);
    EXPECT_DOUBLE_EQ(o.miesiecznyOdpis(), 100.0);
    samochod.ustawDana(true, 4.0, "", Data(), 80000.0, 60.0);
    EXPECT_DOUBLE_EQ(o.miesiecznyOdpis(), 60.0);
    // The share field gets its amounts through callbacks into the window. It therefore sees the
    // limited monthly amount, while the initial value it is given stays at the full 5000.
    ASSERT_TRUE(pole<PoleKup>(S::Kup).bMiesiecznyOdpis);
    EXPECT_DOUBLE_EQ(pole<PoleKup>(S::Kup).bMiesiecznyOdpis(), 60.0);
    EXPECT_DOUBLE_EQ(pole<PoleKup>(S::Kup).bWartoscPoczatkowa(), 5000.0);
}

// --- entry rules ---

TEST_F(EdycjaKarty, RegulyWprowadzaniaZgloszoneNaSwoimPolu) {
    // The change is stored as a function because it can run only once the card is open: it reaches
    // the fields through the current window.
    struct Przypadek {
        const char* nazwa;
        std::function<void()> zmiana;
        const char* komunikat;
        int slot;
    };
    const std::vector<Przypadek> przypadki = {
        {"pusty numer zakupu", [this] { pole<velmor::PoleTekstowe>(S::NumerZakupu).UstawDana("  "); },
         O::TekstBrakNumeruZakupu, S::NumerZakupu},
        // Purchase on the 20th, acceptance on the 14th of the same month.
        {"data nabycia po dacie przyjecia", [this] { data(S::DataZakupu).Pole(1).setData("20"); },
         O::TekstDataPrzyjecia, S::DataPrzekazania},
        // April has no 31st: the date would be lost.
        {"dzien spoza miesiaca", [this] { data(S::DataPrzekazania).Pole(1).setData("31"); },
         O::TekstZlaDataPrzyjecia, S::DataPrzekazania},
        {"pusty dzien nabycia", [this] { data(S::DataZakupu).Pole(1).setData(""); },
         O::TekstZlaDataNabycia, S::DataZakupu},
    };
    // Each case starts from a freshly opened card, so exactly one rule is broken at a time and the
    // single message can be attributed to it.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        O& o = otworz(RKoparka);
        p.zmiana();
        komunikaty.wyczysc();
        EXPECT_FALSE(polaWypelnione());
        EXPECT_EQ(niepowodzenia(), std::vector<std::string>{p.komunikat});
        // A date field takes the focus in its day part, the one the card lets the user change.
        const velmor::Kontrolka& cel = p.slot == S::NumerZakupu ? *o.Pole[p.slot] : data(p.slot).Pole(1);
        EXPECT_EQ(QApplication::focusWidget(), testy::fokus(cel)) << "focus on slot " << p.slot;
        // Pressing "Zapisz" writes nothing.
        zapisz();
        EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NUMER_ZAK"), "FV 12/2024");
        EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "DATA_ZAK"), "20240410");
        EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "DATA_PRZ"), "20240414");
        o.zamknijBezPytan();
        komunikaty.wyczysc();
    }
}

TEST_F(EdycjaKarty, UdzialKupPytaRazOZerowaKwoteINieBlokujePoTak) {
    otworz(RGrunt);
    // Not depreciated: 50 % of no monthly write-off is a zero monthly amount.
    pole<PoleKup>(S::Kup).UstawDana(true, 0.0, 50.0);
    // The answer has to be prepared before the call, since the question is asked and answered
    // inside PolaWypelnione.
    komunikaty.odpowiedz(false);
    EXPECT_FALSE(polaWypelnione());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), 1u);
    // Answering no stops the save without a failure message; the question itself has already told
    // the user why.
    EXPECT_TRUE(niepowodzenia().empty());
    komunikaty.wyczysc();
    komunikaty.odpowiedz(true);
    EXPECT_TRUE(polaWypelnione());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), 1u);
}

TEST_F(EdycjaKarty, NumerInwentarzowyZmienianyTylkoGdySrodekNieMaZapisow) {
    // Without a document or a write-off in any year the number follows the card.
    O& o = otworz(RKoparka);
    dane().oNumerInwentarzowy->UstawDana("ST/100");
    EXPECT_TRUE(polaWypelnione());
    // Closed without saving, so the record keeps "ST/001" and the second half starts from the same
    // state.
    o.zamknijBezPytan();

    // A document for the number is enough to freeze it. It is added while no card is open, so the
    // next one is opened with it in place.
    dokument("ST/001", "OT");
    otworz(RKoparka);
    dane().oNumerInwentarzowy->UstawDana("ST/100");
    EXPECT_FALSE(polaWypelnione());
    EXPECT_EQ(niepowodzenia(), std::vector<std::string>{O::TekstNumerInwentarzowy});
    EXPECT_EQ(QApplication::focusWidget(), testy::fokus(*dane().oNumerInwentarzowy));
    zapisz();
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NR_INWEN"), "ST/001");
}

// --- rules on changing the rate, the seasonality and the coefficient ---

enum class Zmiana { Stawka, Sezon, Wspolczynnik };

// One change made on one card under a given state of the write-offs, with the refusal expected.
// The two write-off columns are separate because the rules treat them differently: a month
// computed for the register as a whole, and a write-off of this very asset.
struct RegulaZmiany {
    const char* nazwa;
    int rekord;
    bool wlasnyOdpis;     // the asset has a write-off in the year
    int ostatniMiesiac;   // the register's last computed month
    Zmiana zmiana;
    const char* komunikat;  // nullptr: accepted
};

// A separate class, so that the plain tests of EdycjaKarty need no parameter.
class EdycjaKartyRegulyZmian : public EdycjaKarty, public ::testing::WithParamInterface<RegulaZmiany> {};

// Prepares the write-offs, opens the card, makes one change and asks whether the card may be
// saved. A refusal must leave the focus alone, unlike the entry rules above, which move it to the
// faulty field. An accepted change is also saved and read back.
TEST_P(EdycjaKartyRegulyZmian, OdmowaNiepowodzeniemBezPrzesuwaniaFokusu) {
    const RegulaZmiany& p = GetParam();
    const char* numer = p.rekord == RKoparka ? "ST/001" : p.rekord == RDegresywny ? "ST/002" : "ST/005";
    if (p.ostatniMiesiac > 0) odpis(p.ostatniMiesiac);
    if (p.wlasnyOdpis) odpis(1, numer);
    otworz(p.rekord);
    PoleWartosciSrodkaTrwalego& w = wartosci();
    // Every new value differs from what the records used here store: rate 30 against 24, 20 and 0,
    // coefficient 1.5 against 1, 2 and 0, and a season where none was set. Otherwise no change
    // would be noticed and no rule tried.
    switch (p.zmiana) {
        case Zmiana::Stawka:
            w.oStawkaAmortyzacji->UstawDana(30.0);
            break;
        case Zmiana::Sezon:
            w.oSezonowosc->ustawDana(Value("TTTTTTNNNNNN"));
            break;
        case Zmiana::Wspolczynnik:
            w.oWspolczynnik->UstawDana(1.5);
            break;
    }
    // The focus is parked on a field none of the rules concern, so any move made by a refusal is
    // noticed.
    velmor::SetAppFocus(*dane().oNazwa);
    QWidget* fokus = QApplication::focusWidget();
    // Without a real widget here the later comparison could pass as null against null.
    ASSERT_NE(fokus, nullptr);
    komunikaty.wyczysc();
    const bool wynik = polaWypelnione();
    if (p.komunikat) {
        EXPECT_FALSE(wynik);
        EXPECT_EQ(niepowodzenia(), std::vector<std::string>{p.komunikat});
        EXPECT_EQ(QApplication::focusWidget(), fokus);
    } else {
        EXPECT_TRUE(wynik);
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        zapisz();
        const char* pole = p.zmiana == Zmiana::Stawka ? "ST_AMORT" : p.zmiana == Zmiana::Sezon ? "SEZON" : "WSKAZNIK";
        const char* oczekiwane = p.zmiana == Zmiana::Stawka ? "30" : p.zmiana == Zmiana::Sezon ? "TTTTTTNNNNNN" : "1.5";
        EXPECT_EQ(wRekordzie("SRODKI", p.rekord, pole), oczekiwane);
    }
}

// For straight line any month computed for the register blocks the rate and the season, but the
// coefficient stays open until December: month 11 accepts it, month 12 refuses it. For declining
// balance the register's month does not matter, even 12; only the asset's own write-off blocks,
// and then all three. An own write-off does not block the coefficient of a straight-line asset.
// Without depreciation all three are refused in any case.
INSTANTIATE_TEST_SUITE_P(
    EdycjaKarty, EdycjaKartyRegulyZmian,
    ::testing::Values(
        RegulaZmiany{"LiniowaStawkaPrzedNaliczeniem", RKoparka, false, 0, Zmiana::Stawka, nullptr},
        RegulaZmiany{"LiniowaStawkaPoMiesiacuRejestru", RKoparka, false, 3, Zmiana::Stawka, O::TekstStawkaNaliczona},
        RegulaZmiany{"LiniowaSezonPoMiesiacuRejestru", RKoparka, false, 3, Zmiana::Sezon, O::TekstSezonNaliczona},
        RegulaZmiany{"LiniowaWspolczynnikDoListopada", RKoparka, false, 11, Zmiana::Wspolczynnik, nullptr},
        RegulaZmiany{"LiniowaWspolczynnikPoGrudniu", RKoparka, false, 12, Zmiana::Wspolczynnik,
                     O::TekstWspolczynnikGrudzien},
        RegulaZmiany{"LiniowaWlasnyOdpisStawka", RKoparka, true, 1, Zmiana::Stawka, O::TekstStawkaNaliczona},
        RegulaZmiany{"LiniowaWlasnyOdpisWspolczynnik", RKoparka, true, 1, Zmiana::Wspolczynnik, nullptr},
        RegulaZmiany{"DegresywnaStawkaPoMiesiacuRejestru", RDegresywny, false, 5, Zmiana::Stawka, nullptr},
        RegulaZmiany{"DegresywnaSezonPoMiesiacuRejestru", RDegresywny, false, 5, Zmiana::Sezon, nullptr},
        RegulaZmiany{"DegresywnaWspolczynnikPoGrudniu", RDegresywny, false, 12, Zmiana::Wspolczynnik, nullptr},
        RegulaZmiany{"DegresywnaWlasnyOdpisStawka", RDegresywny, true, 1, Zmiana::Stawka, O::TekstStawkaNaliczona},
        RegulaZmiany{"DegresywnaWlasnyOdpisSezon", RDegresywny, true, 1, Zmiana::Sezon, O::TekstSezonNaliczona},
        RegulaZmiany{"DegresywnaWlasnyOdpisWspolczynnik", RDegresywny, true, 1, Zmiana::Wspolczynnik,
                     O::TekstWspolczynnikDegresywna},
        RegulaZmiany{"BrakStawka", RGrunt, false, 0, Zmiana::Stawka, O::TekstStawkaBrak},
        RegulaZmiany{"BrakSezon", RGrunt, false, 0, Zmiana::Sezon, O::TekstSezonBrak},
        RegulaZmiany{"BrakWspolczynnik", RGrunt, false, 0, Zmiana::Wspolczynnik, O::TekstWspolczynnikBrak}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The user changes nothing. The stored 50 differs from the 100 the window fills in, and the window
// takes that as a changed rate; the field is disabled, so the user cannot type 50 back.
TEST_F(EdycjaKarty, JednorazowaZeStawkaInnaNiz100OdmawiaZapisu) {
    otworz(RJednorazowy);
    EXPECT_DOUBLE_EQ(wartosci().oStawkaAmortyzacji->PobierzDana().liczba(), 100.0);
    EXPECT_FALSE(wartosci().oStawkaAmortyzacji->isEnabled());
    EXPECT_FALSE(polaWypelnione());
    EXPECT_EQ(niepowodzenia(), std::vector<std::string>{O::TekstStawkaJednorazowa});
    okno->zamknijBezPytan();

    komunikaty.wyczysc();
    odpis(1, "ST/003");
    otworz(RJednorazowy);
    EXPECT_FALSE(polaWypelnione());
    // With an own write-off in the year the message is a different one: the rule on computed
    // write-offs comes before the rule on the one-off rate.
    EXPECT_EQ(niepowodzenia(), std::vector<std::string>{O::TekstStawkaNaliczona});
}

// --- the save ---

TEST_F(EdycjaKarty, OpisoweDaneZapisywaneTylkoDoKartoteki) {
    // The document and the write-off are there only to show that they stay as they were.
    const int dok = dokument("ST/001", "OT");
    odpis(1, "ST/001");
    otworz(RKoparka);
    PoleDanychSrodkaTrwalego& d = dane();
    d.oCharakterystyka->UstawDana("Czerwona");
    d.oMiejsce->UstawDana("Magazyn");
    d.oTyp->UstawDana("KG-3");
    d.oNumerFabryczny->UstawDana("B999");
    // If the edits were not recognised as changes, the checks after the save would say nothing
    // about its copying.
    ASSERT_TRUE(saZmiany());
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "OPIS"), "Czerwona");
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "MIEJSCE"), "Magazyn");
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "TYP"), "KG-3");
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NR_FABR"), "B999");
    // The four fields changed are not among those copied, so even the name and purchase number
    // that differ from the card are left alone.
    EXPECT_EQ(wRekordzie("AMORTYZ", 1, "NAZWA"), "stara");
    EXPECT_EQ(wRekordzie("DOKUMENT", dok, "NAZWA"), "stara");
    EXPECT_EQ(wRekordzie("DOKUMENT", dok, "NUMER_ZAK"), "stary");
    EXPECT_FALSE(trisko::ObszarTrzyma(RKoparka));
}

TEST_F(EdycjaKarty, NazwaIDzienDatyPrzenoszoneDoOdpisowIDokumentowSrodka) {
    const int ot = dokument("ST/001", "OT");
    const int mt = dokument("ST/001", "MT");
    const int obcy = dokument("ST/002", "OT");
    // Appended in this order, the write-offs of ST/001 are records 1 and 2 of AMORTYZ and that of
    // ST/002 is record 3.
    odpis(1, "ST/001");
    odpis(2, "ST/001");
    odpis(1, "ST/002");
    otworz(RKoparka);
    dane().oNazwa->UstawDana("Koparka kołowa");
    // Only the day is replaced: 14 April 2024 becomes 20 April 2024, still after the purchase on
    // the 10th.
    data(S::DataPrzekazania).Pole(1).setData("20");
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NAZWA"), "Koparka kołowa");
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "DATA_PRZ"), "20240420");
    for (int r : {1, 2}) {
        EXPECT_EQ(wRekordzie("AMORTYZ", r, "NAZWA"), "Koparka kołowa") << r;
        EXPECT_EQ(wRekordzie("AMORTYZ", r, "GR_RODZ"), "491") << r;
    }
    // Both documents of the asset are updated, whatever their symbol. The purchase number and date
    // arrive too although the user did not touch them, so the copy takes the whole set of fields
    // and not just those edited.
    for (int r : {ot, mt}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(wRekordzie("DOKUMENT", r, "NAZWA"), "Koparka kołowa");
        EXPECT_EQ(wRekordzie("DOKUMENT", r, "GR_RODZ"), "491");
        EXPECT_EQ(wRekordzie("DOKUMENT", r, "NUMER_ZAK"), "FV 12/2024");
        EXPECT_EQ(wRekordzie("DOKUMENT", r, "DATA_ZAK"), "20240410");
        EXPECT_EQ(wRekordzie("DOKUMENT", r, "DATA_PRZ"), "20240420");
    }
    // Another asset's records are not touched.
    EXPECT_EQ(wRekordzie("AMORTYZ", 3, "NAZWA"), "stara");
    EXPECT_EQ(wRekordzie("DOKUMENT", obcy, "NAZWA"), "stara");
    EXPECT_EQ(wRekordzie("DOKUMENT", obcy, "NUMER_ZAK"), "stary");
}

// Changes just the purchase number and checks that the save leaves the first depreciation month
// and the opening values as they were stored.
TEST_F(EdycjaKarty, ZapisZachowujePierwszyMiesiacAmortyzacjiSrodkaZBilansu) {
    otworz(RZBilansu);
    pole<velmor::PoleTekstowe>(S::NumerZakupu).UstawDana("FV 1/2015");
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(wRekordzie("SRODKI", RZBilansu, "NUMER_ZAK"), "FV 1/2015");
    EXPECT_EQ(wRekordzie("SRODKI", RZBilansu, "MIES_NAMOR"), "202501");
    EXPECT_EQ(wRekordzie("SRODKI", RZBilansu, "WART_POCZ"), "5000");
    EXPECT_EQ(wRekordzie("SRODKI", RZBilansu, "UMORZENIE"), "1000");
}

// Another user's window holds the asset: "Zapisz" says so and writes nothing anywhere, the card stays
// with what was typed, and once the asset is free the same press saves it.
TEST_F(EdycjaKarty, ZablokowanySrodekNieZapisanyAKartaZostajeZWpisanymi) {
    const int dok = dokument("ST/001", "OT");
    runtime::pub().host.wersjaSieciowa = true;
    // Nothing open when the other process starts, so that the two share no open file.
    trisko::PulaZbiorow::zamknijWszystkie();
    {
        // The lock lasts as long as this object, and the inner block ends it while the card is
        // still open.
        testy::BlokadaInnegoProcesu inny(RKoparka);
        // Closing all tables also ended the area opened in SetUp, so a new one is taken; the
        // window and TearDown use it from here on.
        kartoteka = trisko::OtworzZbior("SRODKI");
        O& o = otworz(RKoparka);
        auto& numer = pole<velmor::PoleTekstowe>(S::NumerZakupu);
        testy::wpisz(numer, "FV 13/2024");
        zapisz();
        EXPECT_EQ(niepowodzenia(), std::vector<std::string>{velmor::OknoEdycji::TekstBlokady});
        // A locked record ends in a message and not in a question, so no answer needs to be
        // prepared.
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
        EXPECT_TRUE(o.otwarte());
        EXPECT_EQ(runtime::RTrim(numer.PobierzDana().tekst()), "FV 13/2024");
        EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NUMER_ZAK"), "FV 12/2024");
        EXPECT_EQ(wRekordzie("DOKUMENT", dok, "NUMER_ZAK"), "stary");
    }
    komunikaty.wyczysc();
    // Nothing is typed again: the text kept in the open window is what gets saved, to the register
    // and to the document.
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(okno->otwarte());
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NUMER_ZAK"), "FV 13/2024");
    EXPECT_EQ(wRekordzie("DOKUMENT", dok, "NUMER_ZAK"), "FV 13/2024");
}

TEST_F(EdycjaKarty, ZapisZostawiaWybranyObszarWywolujacego) {
    O& o = otworz(RKoparka);
    pole<velmor::PoleTekstowe>(S::NumerZakupu).UstawDana("FV 99");
    // Stands in for whatever area the caller has selected, different from both the register and
    // the tables the save finishes with.
    const int inny = trisko::OtworzZbior("AMORTYZ");
    // Called directly, as the base would after locking; WorkSpace stands on the asset.
    {
        // Moves the register to the asset and then gives the selection back, so AMORTYZ is the
        // selected area when ZapiszZmiany starts.
        trisko::ZachowajObszar z;
        trisko::Select(kartoteka);
        trisko::dbGoto(RKoparka);
    }
    // The window returned must be the very same object, hence the comparison of addresses.
    EXPECT_EQ(&o.ZapiszZmiany(), &o);
    EXPECT_EQ(trisko::Select(), inny);
    // Closes the AMORTYZ area, which the line above has just found selected; the register's own
    // area stays open for TearDown.
    trisko::ZamknijZbior();
    EXPECT_EQ(wRekordzie("SRODKI", RKoparka, "NUMER_ZAK"), "FV 99");
}

}  // namespace
