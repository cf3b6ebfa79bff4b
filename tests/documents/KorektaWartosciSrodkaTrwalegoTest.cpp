// The correction window "PK" opened the way the register opens it: its fields, the filling from the
// asset, the rules of the save and the "PK" record it appends (the asset itself stays as it was).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/PlanNumeracja.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;
using S = SlotyOknaEdycji;
using K = KorektaWartosciSrodkaTrwalego;

// The asset register as far as the window uses it: SRODKI in its list, running numbers over it.
class RejestrKorekty : public velmor::Plan, public velmor::PlanNumeracja {
public:
    // Returns false as soon as the base Init refuses the window, before the list or its column
    // exists; the tests assert on the result because they go on to use WorkSpace and Przegladarka.
    bool init() {
        if (!Init(nullptr, Rozmiar(795, 400), "Ewidencja środków trwałych", 10, 301)) return false;
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, "SRODKI");
        Przegladarka->create();
        // Read after the list is created, so it holds the area selected at that moment. Tests that
        // open the register put this number in kartoteka, and the correction window then works in
        // the register's area.
        WorkSpace = trisko::Select();
        Przegladarka->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
        show();
        return true;
    }
};

// Record 1: 5 000.00 less 4 000.00 written off, and an earlier "MT" of 500.00, so that the panel shows
// the full initial value 5 500.00 and the net value 1 500.00. Record 2: written off beyond its value.
const testy::PolaRekordu Koparka = {{"NR_INWEN", "ST/001"},
                                    {"GR_RODZ", "491"},
                                    {"NAZWA", "Koparka gąsienicowa"},
                                    {"OPIS", "Żółta"},
                                    {"MIEJSCE", "Plac budowy"},
                                    {"NUMER_ZAK", "FV 12/2024"},
                                    {"DATA_ZAK", Data::z(10, 5, 2024)},
                                    {"DATA_PRZ", Data::z(14, 5, 2024)},
                                    {"SPRZEDAZ", true},
                                    {"WART_POCZ", 5000.0},
                                    {"WART_INWEN", 5000.0},
                                    {"UMORZENIE", 4000.0},
                                    {"AMORTYZ", 1},
                                    {"ST_AMORT", 24.0},
                                    {"WSKAZNIK", 1.0},
                                    {"MIES_OA", 100.0},
                                    {"MIES_NAMOR", "202504"}};
// Has no earlier document, so its panel shows 1 000.00 - 1 200.00 = -200.00 net. The rules and the
// save that start from a negative net value use it.
const testy::PolaRekordu Przepisany = {{"NR_INWEN", "ST/002"}, {"GR_RODZ", "803"},     {"NAZWA", "Laptop"},
                                       {"WART_POCZ", 1000.0},  {"WART_INWEN", 1000.0}, {"UMORZENIE", 1200.0},
                                       {"AMORTYZ", 1},         {"ST_AMORT", 30.0},     {"WSKAZNIK", 1.0}};
// Being in DOKUMENT from the start, it makes 1 the count after a refused save and 2 the count
// after an accepted one. It is not added to SRODKI, where WART_INWEN stays 5 000.00.
const testy::PolaRekordu ModernizacjaKoparki = {{"DOKUMENT", "MT"},
                                                {"NUMER_DOK", "MT/1"},
                                                {"NR_INWEN", "ST/001"},
                                                {"DATA_DOK", Data::z(3, 2, 2025)},
                                                {"WARTOSC", 500.0}};

// A test opens the window with otworz(), fills the fields by code, saves, and then reads the
// tables back through dokumenty() and srodek() rather than trusting what the window shows.
class KorektaOkno : public testy::SrodowiskoOkna<K> {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        // The order of appending gives the record numbers the tests pass to otworz(): 1 for ST/001
        // and 2 for ST/002.
        dopiszDo("SRODKI", Koparka);
        dopiszDo("SRODKI", Przepisany);
        dopiszDo("DOKUMENT", ModernizacjaKoparki);
        // Set before a window is opened, because the document date takes its month from here while
        // the window is being filled.
        runtime::pub().MiesiacKsiegowy = 6;
        kartoteka = trisko::OtworzZbior("SRODKI");
        // The area is left on record 2 while otworz() opens record 1 by default, so a window that
        // read the current record instead of the number it was given would show the wrong asset.
        trisko::dbGoto(2);
    }
    void TearDown() override {
        // A refused save leaves the window open, so it may still be there at the end of a test; it
        // goes before the register whose list it was given.
        if (okno) okno->zamknijBezPytan();
        okno.reset();
        if (rejestr) rejestr->destroy();
        // Events still queued after destroy() are handled while the register object exists; only
        // then is the pointer released.
        testy::przetworzZdarzenia();
        rejestr.reset();
        SrodowiskoOkna::TearDown();
    }

    // Replaces the window held in okno, so a test that opens several closes the earlier one itself
    // first. Without a list the window is opened with no register behind it.
    K& otworz(int rekord = 1, velmor::ProstaPrzegladarka* przegladarka = nullptr) {
        okno = std::make_shared<K>();
        okno->init(K::Tytul, kartoteka, rekord, przegladarka);
        // Qt reports a focus widget only for the active window; without this slotFokusu() could
        // find nothing to match.
        QApplication::setActiveWindow(testy::widzet(*okno));
        return *okno;
    }
    // The cast gives null for an empty slot or another kind of control, and the result is
    // dereferenced at once, so pass only slots that hold a value control.
    velmor::KontrolkaWartosci& pole(int n) const { return *dynamic_cast<velmor::KontrolkaWartosci*>(okno->Pole[n]); }
    // Looked up in okno at each call, so it follows the window opened last; a reference kept from
    // an earlier window must not be used after otworz().
    PoleWartosciSrodkaTrwalego& wartosci() const {
        return *dynamic_cast<PoleWartosciSrodkaTrwalego*>(okno->Pole[S::Wartosci]);
    }
    PoleNumeruDokumentuSrodkaTrwalego& numer() const {
        return *dynamic_cast<PoleNumeruDokumentuSrodkaTrwalego*>(okno->Pole[S::Numer]);
    }
    // Sets the three amounts by code, with no typing. They reach the document in the same order:
    // korekty(250.5, -100.25, 12.34) is stored as ZM_WINWEN 250.5, ZM_WUMORZ -100.25 and ZM_WAMORT
    // 12.34.
    void korekty(double wartosc, double umorzenie, double odpis) const {
        pole(S::ZmianaWartosci).UstawDana(wartosc);
        pole(S::ZmianaUmorzenia).UstawDana(umorzenie);
        pole(S::ZmianaOdpisu).UstawDana(odpis);
    }
    // The slot whose control holds the keyboard focus, 0 for none.
    int slotFokusu() const {
        QWidget* f = QApplication::focusWidget();
        // Slots are counted from 1 up to and including size(), which leaves 0 free to mean none. A
        // control may be built of inner widgets, so focus inside one counts as focus on its slot.
        for (int n = 1; n <= okno->Pole.size(); ++n)
            if (okno->Pole[n] && f &&
                (testy::widzet(*okno->Pole[n]) == f || testy::widzet(*okno->Pole[n])->isAncestorOf(f)))
                return n;
        return 0;
    }
    // The fields of the DOKUMENT records, as text.
    std::vector<std::vector<std::string>> dokumenty(const std::vector<std::string>& pola) const {
        // Stands before the table is opened so that its scope covers the change of area made by
        // the reading.
        trisko::ZachowajObszar wybrany;
        trisko::OtworzZbior("DOKUMENT", 0);
        std::vector<std::vector<std::string>> w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            std::vector<std::string> r;
            // Fields are compared as text: a date reads 20250612, a logical field T or F, and an
            // amount has no trailing zeros, as in 5500 or 250.5.
            for (const auto& p : pola) r.push_back(tekstPola(p));
            w.push_back(r);
        }
        trisko::ZamknijZbior();
        return w;
    }
    // Reads the asset in the area already open as kartoteka and puts its record pointer back
    // afterwards. Without that the reading itself would move the record whose position a test
    // checks after the save.
    std::vector<std::string> srodek(int rekord) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        const int przed = trisko::RecNo();
        trisko::dbGoto(rekord);
        std::vector<std::string> w;
        for (const char* p : {"WART_POCZ", "WART_INWEN", "UMORZENIE", "MIES_OA", "DATA_LIK"}) w.push_back(tekstPola(p));
        trisko::dbGoto(przed);
        return w;
    }
    // Asks the kartoteka area, so the answer concerns a lock held through that area; a test that
    // takes the register's area must set kartoteka first.
    bool zablokowany(int rekord) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        return trisko::ObszarTrzyma(rekord);
    }

    // Empty unless a test builds it. The window gets a plain pointer to its list, so the register
    // has to outlive the window, which is why TearDown takes them in that order.
    std::shared_ptr<RejestrKorekty> rejestr;
};

TEST_F(KorektaOkno, PolaWSwoichSlotachWypelnioneZeSrodkaITylkoDoOdczytu) {
    K& o = otworz();
    EXPECT_EQ(testy::widzet(o)->windowTitle(), "PK - korekta wartości");
    EXPECT_EQ(o.Rozmiar, Rozmiar(740, 410));
    EXPECT_FALSE(o.Poruszanie);
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(o.PozycjaKlucza, 2);

    auto& symbol = dynamic_cast<velmor::PoleTekstowe&>(*o.Pole[S::Symbol]);
    EXPECT_EQ(symbol.PobierzDana().tekst(), "PK");
    EXPECT_FALSE(symbol.isEnabled());
    EXPECT_EQ(symbol.currentPos(), Punkt(140, 350));
    EXPECT_EQ(numer().cSymbol, "PK");
    EXPECT_EQ(numer().currentPos(), Punkt(175, 350));
    EXPECT_EQ(dynamic_cast<velmor::PoleDaty&>(*o.Pole[S::Data]).currentPos(), Punkt(140, 320));
    // The document date takes the accounting month, keeping the day.
    EXPECT_EQ(pole(S::Data).PobierzDana().data().miesiac(), 6);
    EXPECT_EQ(pole(S::Data).PobierzDana().data().rok(), 2025);

    auto& dane = dynamic_cast<PoleDanychSrodkaTrwalego&>(*o.Pole[S::DaneSrodka]);
    EXPECT_EQ(dane.currentPos(), Punkt(10, 200));
    // Trailing blanks are cut so that the comparison does not depend on the width of the field.
    EXPECT_EQ(runtime::RTrim(dane.oNumerInwentarzowy->PobierzDana().tekst()), "ST/001");
    EXPECT_EQ(runtime::RTrim(dane.oNazwa->PobierzDana().tekst()), "Koparka gąsienicowa");
    EXPECT_FALSE(dane.oNazwa->isEnabled());
    ASSERT_TRUE(dane.bRekord);
    EXPECT_EQ(dane.bRekord(), 1);
    // Compares addresses: the data panel has to refer to the very rate control that the values
    // panel holds, not to a copy with the same rate.
    EXPECT_EQ(dane.oPoleStawkiAmortyzacji(), wartosci().oStawkaAmortyzacji);

    EXPECT_EQ(wartosci().currentPos(), Punkt(10, 80));
    EXPECT_EQ(wartosci().Typ, "PK");
    EXPECT_EQ(wartosci().Tryb, 0);
    EXPECT_EQ(wartosci().dataDokumentu(), pole(S::Data).PobierzDana().data());
    // 5 000.00 from the asset and 500.00 from its "MT" document give 5 500.00; less 4 000.00
    // written off, 1 500.00 is left, the limit the save rules are tested against.
    EXPECT_EQ(wartosci().oWartoscPoczatkowa->PobierzDana().liczba(), 5500.0);
    EXPECT_EQ(wartosci().oWartoscDotychczasowegoUmozenia->PobierzDana().liczba(), 4000.0);
    EXPECT_EQ(wartosci().oWartoscInwentarzowa->PobierzDana().liczba(), 1500.0);
    EXPECT_FALSE(wartosci().oWartoscPoczatkowa->isEnabled());
    EXPECT_FALSE(wartosci().oStawkaAmortyzacji->isEnabled());

    struct Korekta {
        int slot;
        Punkt pozycja;
        int pomoc;
        const char* napis;
        Punkt pozycjaNapisu;
    };
    for (const Korekta& k : {Korekta{S::ZmianaWartosci, {140, 50}, 543, "Korekta wartości inwentarzowej", {10, 50}},
                             Korekta{S::ZmianaUmorzenia, {395, 50}, 544, "Korekta umorzenia", {280, 50}},
                             Korekta{S::ZmianaOdpisu, {625, 50}, 545, "Korekta amortyzacji", {510, 50}}}) {
        SCOPED_TRACE(k.slot);
        auto& kwota = dynamic_cast<velmor::PoleZlotowki&>(*o.Pole[k.slot]);
        EXPECT_EQ(kwota.currentPos(), k.pozycja);
        // Given 90, grown to its widest amount.
        EXPECT_GE(kwota.currentSize().szerokosc, 90);
        EXPECT_EQ(kwota.currentSize().wysokosc, 20);
        EXPECT_TRUE(kwota.isEnabled());
        EXPECT_EQ(kwota.PobierzDana(), Value(0.0));
        // Asserted, not just expected, because the next line reads through the link.
        ASSERT_TRUE(kwota.helplink);
        EXPECT_EQ(kwota.helplink->temat(), k.pomoc);
        // Negative amounts with two decimals are taken.
        kwota.UstawDana(-12345678.91);
        EXPECT_EQ(kwota.PobierzDana(), Value(-12345678.91));
        // Stays false when no label stands at the expected place, so a missing label fails just as
        // a wrong text does.
        bool napis = false;
        // Labels have no slot, so they are looked for among the children of the drawing area by
        // their position.
        for (velmor::Kontrolka* c : o.drawingArea().childList())
            if (auto* n = dynamic_cast<velmor::Napis*>(c); n && n->currentPos() == k.pozycjaNapisu)
                napis = qobject_cast<QLabel*>(testy::widzet(*n))->text().toStdString() == k.napis;
        EXPECT_TRUE(napis) << k.napis;
    }
    // The slots are shared with other edit windows, so those this window does not use must be null
    // rather than hold a stray control.
    for (int n = 1; n <= S::Liczba; ++n) {
        if (n != S::Symbol && n != S::Numer && n != S::Data && n != S::DaneSrodka && n != S::Wartosci &&
            n != S::ZmianaWartosci && n != S::ZmianaUmorzenia && n != S::ZmianaOdpisu) {
            EXPECT_EQ(o.Pole[n], nullptr) << n;
        }
    }

    // The print button after the base's three, and no other.
    ASSERT_EQ(o.Przycisk.size(), 4);
    EXPECT_EQ(static_cast<QAbstractButton*>(testy::widzet(*o.Przycisk[4]))->text().toStdString(), "Drukuj");
    // By now the loop above has put -12345678.91 into the three corrections, so this describes a
    // window with amounts in it.
    EXPECT_TRUE(o.SaZmiany());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// --- the rules of the save ---

const Data Czerwiec = Data::z(12, 6, 2025);
// Names the accounting year, 2025, and not the year of the refused date, which is 2024 in the
// tests.
const std::string InnyRok = std::string(K::TekstInnegoRoku) + "2025\rPopraw pole „Data dokumentu”.";

// One save and its expected result. The slot is where the focus must land after a refusal;
// accepted rows give 0, which is not looked at.
struct Regula {
    const char* nazwa;
    Data data;
    double wartosc, umorzenie, odpis;
    std::string komunikat;  // empty: accepted
    int slot;
    int rekord = 1;
};

class KorektaRegula : public KorektaOkno, public ::testing::WithParamInterface<Regula> {};

// An accepted row must close the window and add one document. A refused one must leave the window
// open, the table as it was and the asset unlocked.
TEST_P(KorektaRegula, PierwszaNiespelnionaZglaszanaPrzySwoimPoluINicNieZapisane) {
    const Regula& r = GetParam();
    otworz(r.rekord);
    pole(S::Data).UstawDana(r.data);
    korekty(r.wartosc, r.umorzenie, r.odpis);
    zapisz();
    if (r.komunikat.empty()) {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_FALSE(okno->otwarte());
        EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 2u);
        return;
    }
    // Comparing with a list of one message also proves that checking stops at the first broken
    // rule: "BezDaty" carries -99999 as well, yet only the date is reported.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{r.komunikat});
    EXPECT_EQ(slotFokusu(), r.slot);
    EXPECT_TRUE(okno->otwarte());
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
    EXPECT_FALSE(zablokowany(r.rekord));
}

// The net value after the save is the shown one plus the value correction less the depreciation
// correction, and it may not fall below 0: 1 500 - 1 450 - 100 = -50 is refused, 1 500 - 1 500 = 0
// passes. Accumulated depreciation has the same floor: 4 000 - 4 000 passes. For record 2, -200 +
// 150 = -50 is refused, and so is a change of the monthly write-off alone, which leaves -200.
INSTANTIATE_TEST_SUITE_P(
    Korekta, KorektaRegula,
    ::testing::Values(
        Regula{"WszystkieZero", Czerwiec, 0, 0, 0, K::TekstBrakuKorekty, S::ZmianaWartosci},
        Regula{"TylkoOdpis", Czerwiec, 0, 0, -25.5, "", 0},
        // Net value 1 500.00.
        Regula{"WartoscDoZera", Czerwiec, -1500, 0, 0, "", 0},
        Regula{"WartoscGroszPonizejZera", Czerwiec, -1500.01, 0, 0, K::TekstUjemnejWartosci, S::ZmianaWartosci},
        Regula{"UmorzenieObnizaNetto", Czerwiec, -1450, 100, 0, K::TekstUjemnejWartosci, S::ZmianaWartosci},
        Regula{"UmorzenieDoNetto", Czerwiec, 0, 1500, 0, "", 0},
        // 1 500 - 1 499.99 - 0.01 is 0, not a binary remainder below it.
        Regula{"ZeroBezResztyBinarnej", Czerwiec, -1499.99, 0.01, 0, "", 0},
        Regula{"UmorzenieDoZera", Czerwiec, 0, -4000, 0, "", 0},
        Regula{"UmorzenieGroszPonizejZera", Czerwiec, 0, -4000.01, 0, K::TekstUjemnegoUmorzenia, S::ZmianaUmorzenia},
        // The other year is refused before the corrections are looked at.
        Regula{"InnyRok", Data::z(12, 6, 2024), 0, 0, 0, InnyRok, S::Data},
        Regula{"BezDaty", Data(), -99999, 0, 0, "Pole „Data dokumentu” nie zostało wypełnione.", S::Data},
        // Net value -200.00 shown: a rise of the value that leaves it below 0 is refused.
        Regula{"NettoUjemnePodniesioneZaMalo", Czerwiec, 150, 0, 0, K::TekstUjemnejWartosci, S::ZmianaWartosci, 2},
        Regula{"NettoUjemneTylkoOdpis", Czerwiec, 0, 0, 10, K::TekstUjemnejWartosci, S::ZmianaWartosci, 2}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(KorektaOkno, DataInnegoRokuZglaszanaZRokiemKsiegowym) {
    const std::pair<Data, std::string> przypadki[] = {{Data::z(12, 6, 2024), InnyRok},
                                                      {Data(), "Pole „Data dokumentu” nie zostało wypełnione."}};
    for (const auto& [d, cKomunikat] : przypadki) {
        otworz();
        pole(S::Data).UstawDana(d);
        // Three zeros would be refused too, as a missing correction, so the date message shows
        // that the date is checked earlier.
        korekty(0, 0, 0);
        zapisz();
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{cKomunikat});
        EXPECT_EQ(slotFokusu(), S::Data);
        // Messages pile up over the loop; without clearing them the second pass would compare two
        // messages with one.
        komunikaty.wyczysc();
        okno->zamknijBezPytan();
    }
}

// The date is of another year and the corrections are left at zero, so three rules are broken at
// once and only the one about the number may be reported.
TEST_F(KorektaOkno, NumerDokumentuSprawdzanyPierwszy) {
    otworz();
    numer().czyDowolny(true);
    numer().zmianaCzyDowolny();
    numer().ustawDana("");
    pole(S::Data).UstawDana(Data::z(1, 1, 2024));
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              std::vector<std::string>{"Pole numeru dokumentu nie zostało wypełnione"});
    EXPECT_TRUE(okno->otwarte());
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
}

// --- the save ---

TEST_F(KorektaOkno, ZapisDopisujeDokumentPKZMigawkaIWartosciamiPaneluASrodekBezZmian) {
    // Taken before the window is opened, so the comparison at the end covers the opening as well
    // as the save.
    const auto przed = srodek(1);
    K& o = otworz();
    // The number proposed by the window is read while it is still open, and the stored record is
    // compared with it instead of with a fixed text.
    const std::string numerDokumentu = numer().pobierzDana();
    pole(S::Data).UstawDana(Czerwiec);
    korekty(250.5, -100.25, 12.34);
    // Moves the area off the edited asset, so the save has to go to record 1 by itself and come
    // back to record 2.
    trisko::Select(kartoteka);
    trisko::dbGoto(2);
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(o.otwarte());

    const auto rekordy = dokumenty({"DOKUMENT", "NUMER_DOK", "NUMER_DOKS", "DATA_DOK", "NUMER_ZAK", "DATA_ZAK",
                                    "DATA_PRZ", "SPRZEDAZ", "NR_INWEN", "GR_RODZ", "NAZWA", "WART_POCZ", "WART_INWEN",
                                    "UMORZENIE", "ZM_WINWEN", "ZM_WUMORZ", "ZM_WAMORT", "WARTOSC", "ROZLICZ"});
    ASSERT_EQ(rekordy.size(), 2u);
    // The values come from the panel: WART_POCZ is 5500, not the asset's own 5000. The corrections
    // are stored beside them and not added in, so it is not 5750.5 either, and ROZLICZ is F
    // because the document is still to be settled.
    EXPECT_EQ(rekordy[1], (std::vector<std::string>{"PK", numerDokumentu, "T", "20250612", "FV 12/2024", "20240510",
                                                    "20240514", "T", "ST/001", "491", "Koparka gąsienicowa", "5500",
                                                    "1500", "4000", "250.5", "-100.25", "12.34", "0", "F"}));
    EXPECT_EQ(srodek(1), przed);
    EXPECT_FALSE(zablokowany(1));
    trisko::Select(kartoteka);
    EXPECT_EQ(trisko::RecNo(), 2) << "the register keeps its record";
}

// The rule looks at the result, -200 + 300 = 100, so the save passes, but WART_INWEN is written as
// 0 and not as the -200 on the panel. NUMER_DOKS is F for a number entered this way and T for the
// one the window proposed.
TEST_F(KorektaOkno, ZapisNumeruDowolnegoIWartosciNettoUjemnejZapisanejJakoZero) {
    otworz(2);
    numer().czyDowolny(true);
    numer().zmianaCzyDowolny();
    numer().ustawDana("KOR/7");
    pole(S::Data).UstawDana(Czerwiec);
    ASSERT_EQ(wartosci().oWartoscInwentarzowa->PobierzDana().liczba(), -200.0);
    korekty(300, 0, 0);
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    const auto rekordy = dokumenty(
        {"DOKUMENT", "NUMER_DOK", "NUMER_DOKS", "NR_INWEN", "WART_POCZ", "WART_INWEN", "UMORZENIE", "ZM_WINWEN"});
    ASSERT_EQ(rekordy.size(), 2u);
    EXPECT_EQ(rekordy[1], (std::vector<std::string>{"PK", "KOR/7", "F", "ST/002", "1000", "0", "1200", "300"}));
}

TEST_F(KorektaOkno, ZapisOdswiezaNumeracjeIListeRejestru) {
    rejestr = std::make_shared<RejestrKorekty>();
    ASSERT_TRUE(rejestr->init());
    rejestr->UstawNumeracje();
    // One entry more than there are assets: 3 for two of them, and 4 once the third has been
    // numbered after the save.
    ASSERT_EQ(rejestr->Numeracja.size(), 3u);
    kartoteka = rejestr->WorkSpace;
    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    otworz(1, rejestr->Przegladarka);
    // An asset added meanwhile has no running number until the register renews them.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/003"}, {"NAZWA", "Dźwig"}});
    pole(S::Data).UstawDana(Czerwiec);
    korekty(0, 0, 5);
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 2u);
    EXPECT_EQ(rejestr->Numeracja.size(), 4u);
    EXPECT_EQ(rejestr->Numeracja[3], 3);
}

// Calls ZapiszZmiany() directly, without the button, to see what it leaves behind for its caller:
// the selected area, the locks and the register's numbering.
TEST_F(KorektaOkno, ZapisZwalniaObaRekordyIWybieraObszarSprzedWywolania) {
    rejestr = std::make_shared<RejestrKorekty>();
    ASSERT_TRUE(rejestr->init());
    kartoteka = rejestr->WorkSpace;
    otworz(1, rejestr->Przegladarka);
    pole(S::Data).UstawDana(Czerwiec);
    korekty(-10, 0, 0);
    // The button is bypassed here, so the check of the fields is run by hand before the save.
    ASSERT_TRUE(okno->PolaWypelnione());
    // Called as the base calls it, on the asset, with another area selected by its caller.
    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    // Opened last, AMORTYZ is the selected area when the save starts, and the save must select it
    // again although it works on SRODKI and DOKUMENT.
    const int inny = trisko::OtworzZbior("AMORTYZ");
    EXPECT_EQ(&okno->ZapiszZmiany(), okno.get());
    EXPECT_EQ(trisko::Select(), inny);
    trisko::ZamknijZbior();
    EXPECT_FALSE(zablokowany(1));
    EXPECT_EQ(rejestr->Numeracja.size(), 3u);
    trisko::OtworzZbior("DOKUMENT");
    trisko::dbGoBottom();
    EXPECT_EQ(tekstPola("DOKUMENT"), "PK");
    EXPECT_FALSE(trisko::ObszarTrzyma(trisko::RecNo()));
    trisko::ZamknijZbior();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// The fields pass the checks and the failure comes only at the writing, so it is reported as a
// critical error and not as a refusal. No half-written document may stay behind, the asset must be
// unlocked, and the window stays open with what was entered.
TEST_F(KorektaOkno, DokumentNiedajacySieZapisacNieZostajeWTabeli) {
    otworz();
    numer().czyDowolny(true);
    numer().zmianaCzyDowolny();
    // The euro sign has no place in the tables' code page.
    numer().ustawDana("K€1");
    pole(S::Data).UstawDana(Czerwiec);
    korekty(10, 0, 0);
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).size(), 1u);
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
    EXPECT_FALSE(zablokowany(1));
    EXPECT_TRUE(okno->otwarte());
}

}  // namespace
