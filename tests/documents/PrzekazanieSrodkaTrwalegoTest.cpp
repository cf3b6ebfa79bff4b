// The change-of-place window "PT" opened as the register opens it, on the asset's record of the
// register's work area: its controls, what it shows, the rules of the check and the save of the asset's
// new place with its appended "PT" record.
#include "documents/PrzekazanieSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/XbpStaticScalable.h"
#include "tests/support/trisko/ObcaBlokada.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;
using S = SlotyOknaEdycji;
using Lista = std::vector<std::string>;

// The window is opened under its class's own title, and the first test compares the shown title
// with the same constant, so the wording stands in one place.
constexpr const char* Tytul = PrzekazanieSrodkaTrwalego::Tytul;

// Record 1: another asset, where the register's pointer stands; record 2: the asset moved.
const testy::PolaRekordu Inny = {{"NR_INWEN", "ST/001"}, {"NAZWA", "Wiertarka"}, {"MIEJSCE", "Warsztat"}};
// The three money fields differ (5000, 4800, 4000), as do the purchase and acceptance dates, so a
// save that copied one field into another would show in the comparison of the appended record.
// MIEJSCE is the old place: it must end up in the document and must survive each refused save.
const testy::PolaRekordu Koparka = {
    {"NR_INWEN", "ST/002"},     {"GR_RODZ", "491"},          {"NAZWA", "Koparka gąsienicowa"},
    {"OPIS", "Żółta, z łyżką"}, {"NAZWA_SKR", "HURTEX"},     {"MIEJSCE", "Plac budowy"},
    {"NUMER_ZAK", "FV 12/2024"}, {"DATA_ZAK", Data::z(10, 5, 2024)}, {"DATA_PRZ", Data::z(14, 5, 2024)},
    {"SPRZEDAZ", true},         {"WART_POCZ", 5000.0},       {"WART_INWEN", 4800.0},
    {"UMORZENIE", 4000.0},      {"AMORTYZ", 1},              {"ST_AMORT", 24.0},
    {"WSKAZNIK", 1.0},          {"MIES_OA", 100.0},          {"MIES_NAMOR", "202504"}};
// Follows from the order of the two appends in SetUp: Inny goes in first and becomes record 1.
// Swapping them would make the tests move the wrong asset.
constexpr int RekordKoparki = 2;

// Each test may open more than one window.
class ZmianaMiejscaTest : public testy::SrodowiskoOkna<PrzekazanieSrodkaTrwalego> {
protected:
    // The accounting month is set and both assets are written before a window opens, because the
    // window takes its asset and its proposed date from them. The register's area number is kept
    // in kartoteka for opening windows and for reading the records back.
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        runtime::pub().MiesiacKsiegowy = 6;
        dopiszDo("SRODKI", Inny);
        dopiszDo("SRODKI", Koparka);
        kartoteka = trisko::OtworzZbior("SRODKI");
        // The pointer is parked on the asset that is not moved. A window that used the current
        // record instead of the record number it was given would show or change "Wiertarka", and
        // the tests would notice.
        trisko::dbGoto(1);
    }
    // Tests of refused saves leave their window open on purpose. Such windows are closed here
    // without the question about changes, and before the base class takes down the environment
    // they work in.
    void TearDown() override {
        for (auto& o : okna)
            if (o->otwarte()) o->zamknijBezPytan();
        okna.clear();
        SrodowiskoOkna::TearDown();
    }

    // The vector holds shared pointers, so a returned reference stays valid when a second window
    // is added, and until TearDown. The window is made active because Qt reports a focus widget
    // only for the active window, and maFokus depends on that.
    PrzekazanieSrodkaTrwalego& otworz() {
        okna.push_back(velmor::OknoEdycji::New<PrzekazanieSrodkaTrwalego>(Tytul, kartoteka, RekordKoparki, nullptr));
        QApplication::setActiveWindow(testy::widzet(*okna.back()));
        return *okna.back();
    }
    // The default type is enough for setting and reading a value. A caller that needs the members
    // of a particular control names its class, which has to be the one the slot holds.
    template <class T = velmor::KontrolkaWartosci>
    static T& pole(PrzekazanieSrodkaTrwalego& o, int n) {
        return *dynamic_cast<T*>(o.Pole[n]);
    }
    static PoleNumeruDokumentuSrodkaTrwalego& numer(PrzekazanieSrodkaTrwalego& o) {
        return pole<PoleNumeruDokumentuSrodkaTrwalego>(o, S::Numer);
    }
    // Trailing blanks are cut, so a text padded to the width of its field compares equal to the
    // plain literal.
    static std::string pokazane(PrzekazanieSrodkaTrwalego& o, int n) {
        return runtime::RTrim(pole(o, n).PobierzDana().tekst());
    }
    // The document as the user completes it.
    static void wpisz(PrzekazanieSrodkaTrwalego& o, Data dokument, Data zmiana, const std::string& podstawa,
                      const std::string& miejsce) {
        // The values go straight into the controls, without keystrokes. The number is not touched:
        // it stays as the window proposed it, and NumerZajetyZglaszaPoleNumeru overwrites it
        // separately.
        pole(o, S::Data).UstawDana(dokument);
        pole(o, S::DataZmianyMiejsca).UstawDana(zmiana);
        pole(o, S::PodstawaZmianyMiejsca).UstawDana(podstawa);
        pole(o, S::NoweMiejsce).UstawDana(miejsce);
    }
    // A click on the real button takes the save through the window's own handling, with its check,
    // messages and closing. ZapisOddajeWybranyObszarIZostawiaSrodekNaRekordzie calls ZapiszZmiany
    // directly instead.
    static void nacisnij(PrzekazanieSrodkaTrwalego& o, int n) { testy::kliknij(*o.Przycisk[n]); }
    // The focus is in the control of the slot (or in one of its parts).
    static bool maFokus(PrzekazanieSrodkaTrwalego& o, int n) {
        // The focus widget is null when no widget of the active window has the focus. isAncestorOf
        // is false for the widget itself, so equality is tested apart from it; a date field passes
        // through the second condition, as the focus sits in one of its parts.
        QWidget* f = QApplication::focusWidget();
        QWidget* w = testy::widzet(*o.Pole[n]);
        return f && (f == w || w->isAncestorOf(f));
    }
    // The last month the monthly run computed in the accounting year.
    void policzonoDo(int miesiac) const { dopiszDo("AMORTYZ", {{"MSC_AMO", miesiac}}); }
    // The fields of the DOKUMENT records, each record a list.
    std::vector<Lista> dokumenty(const Lista& pola) const {
        // Opening DOKUMENT changes the selected work area, and the caller may go on working in its
        // own, so the selection is guarded for the whole function.
        trisko::ZachowajObszar wybrany;
        trisko::OtworzZbior("DOKUMENT");
        std::vector<Lista> w;
        // The rows come in record order, so the first list belongs to the earliest save. With no
        // records the loop body does not run and the result is empty, which is what the tests of
        // refused saves expect.
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            Lista r;
            for (const std::string& p : pola) r.push_back(tekstPola(p));
            w.push_back(r);
        }
        trisko::ZamknijZbior();
        return w;
    }
    std::string poleSrodka(int rekord, const char* p) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        // The open windows work on this same area, so the pointer is put back after the read. The
        // text has to be taken before that, while the pointer still stands on the asked record.
        const trisko::PolozenieObszaru gdzie = trisko::ZapamietajPolozenie();
        trisko::dbGoto(rekord);
        std::string w = tekstPola(p);
        trisko::PrzywrocPolozenie(gdzie);
        return w;
    }

    // Keeps every window of the test alive, closed ones too, so otwarte() can still be asked after
    // a save has closed the window.
    std::vector<std::shared_ptr<PrzekazanieSrodkaTrwalego>> okna;
};

// --- controls and filling ---

TEST_F(ZmianaMiejscaTest, KontrolkiWSlotachIUstawieniaOkna) {
    PrzekazanieSrodkaTrwalego& o = otworz();
    EXPECT_EQ(o.title, Tytul);
    // The number of slots, not of controls: slots that this window leaves unused hold null, and
    // the count further down finds just seven filled.
    EXPECT_EQ(o.Pole.size(), 47);
    EXPECT_EQ(o.Rozmiar, Rozmiar(740, 320));
    EXPECT_FALSE(o.Poruszanie);
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(o.PozycjaKlucza, 2);
    EXPECT_EQ(o.PierwszePole, 2);

    struct Kontrolka {
        int slot;
        Punkt pozycja;
        bool wlaczona;
    };
    // Vertical positions grow upwards, so the rows run from 260 at the top down to 50 in a window
    // 320 high. The symbol and the asset's data are disabled: the user can change neither the kind
    // of document nor the asset here.
    for (const Kontrolka& k : {Kontrolka{S::Symbol, {140, 260}, false}, Kontrolka{S::Numer, {175, 260}, true},
                               Kontrolka{S::Data, {140, 230}, true}, Kontrolka{S::DaneSrodka, {10, 110}, false},
                               Kontrolka{S::DataZmianyMiejsca, {140, 80}, true},
                               Kontrolka{S::PodstawaZmianyMiejsca, {370, 80}, true},
                               Kontrolka{S::NoweMiejsce, {140, 50}, true}}) {
        SCOPED_TRACE(k.slot);
        // An assertion that ends the test, since the lines after it dereference the pointer.
        ASSERT_NE(o.Pole[k.slot], nullptr);
        EXPECT_EQ(o.Pole[k.slot]->currentPos(), k.pozycja);
        EXPECT_EQ(o.Pole[k.slot]->isEnabled(), k.wlaczona);
    }
    int zajete = 0;
    // Each comparison adds 0 or 1, which counts the filled slots. Together with the seven rows
    // above this proves that no other slot has a control.
    for (velmor::Kontrolka* k : o.Pole) zajete += k != nullptr;
    EXPECT_EQ(zajete, 7) << "no value panel, nothing of the asset's values to enter";

    EXPECT_EQ(pokazane(o, S::Symbol), "PT");
    EXPECT_EQ(numer(o).cSymbol, "PT");
    EXPECT_NE(dynamic_cast<PoleDanychSrodkaTrwalego*>(o.Pole[S::DaneSrodka]), nullptr);
    EXPECT_NE(dynamic_cast<velmor::PoleDaty*>(o.Pole[S::Data]), nullptr);
    EXPECT_NE(dynamic_cast<velmor::PoleDaty*>(o.Pole[S::DataZmianyMiejsca]), nullptr);
    // How much text a field takes is checked apart from its drawn size below: the place field
    // takes 30 characters in 575 pixels, the basis 25 in 345.
    EXPECT_EQ(pole<velmor::PoleTekstowe>(o, S::PodstawaZmianyMiejsca).bufferLength(), 25);
    EXPECT_EQ(pole<velmor::PoleTekstowe>(o, S::NoweMiejsce).bufferLength(), 30);
    EXPECT_EQ(o.Pole[S::PodstawaZmianyMiejsca]->currentSize(), Rozmiar(345, 20));
    EXPECT_EQ(o.Pole[S::NoweMiejsce]->currentSize(), Rozmiar(575, 20));
    for (const auto& [slot, temat] : std::vector<std::pair<int, int>>{{S::Data, 521},
                                                                      {S::DataZmianyMiejsca, 606},
                                                                      {S::PodstawaZmianyMiejsca, 607},
                                                                      {S::NoweMiejsce, 608}}) {
        ASSERT_TRUE(o.Pole[slot]->helplink) << slot;
        EXPECT_EQ(o.Pole[slot]->helplink->temat(), temat);
    }
    // The base's three buttons and "Drukuj".
    ASSERT_EQ(o.Przycisk.size(), 4);
    // The list counts from 1: with four buttons the last one is at 4.
    EXPECT_EQ(o.Przycisk[4]->helplink->temat(), 546);
    // The window counts as changed before anything has been typed, so the proposed document can be
    // saved as it stands once the required fields are filled.
    EXPECT_TRUE(o.SaZmiany());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// Every field the check refuses empty carries the required mark beside it, the change date too.
TEST_F(ZmianaMiejscaTest, PolaDoWypelnieniaOznaczone) {
    PrzekazanieSrodkaTrwalego& o = otworz();
    // Looks for the mark among the children of the drawing area by its text and place, because it
    // is a separate static control and the field itself does not know about it.
    const auto oznaczone = [&o](int slot) {
        // Right of the field, level with its top.
        const Punkt p = o.Pole[slot]->currentPos();
        const Rozmiar r = o.Pole[slot]->currentSize();
        // For the new place, at x 140 and 575 wide, the right edge is 715, so the mark has to
        // start after 715 and no further than 719. Its own top must equal the field's, 50 + 20 =
        // 70, whatever the height of the mark. Children of other kinds give a null cast and are
        // passed over.
        for (const velmor::Kontrolka* k : o.drawingArea().childList()) {
            const auto* znak = dynamic_cast<const velmor::XbpStaticScalable*>(k);
            if (znak && znak->caption == "*" && znak->currentPos().x > p.x + r.szerokosc &&
                znak->currentPos().x <= p.x + r.szerokosc + 4 &&
                znak->currentPos().y + znak->currentSize().wysokosc == p.y + r.wysokosc)
                return true;
        }
        return false;
    };
    for (int slot : {S::Symbol, S::Data, S::DataZmianyMiejsca, S::PodstawaZmianyMiejsca, S::NoweMiejsce})
        EXPECT_TRUE(oznaczone(slot)) << slot;
}

// Covers the state before any input. It matters for the save, because a user who changes nothing
// but the empty fields gets a document with exactly these proposed values.
TEST_F(ZmianaMiejscaTest, PokazujeSrodekJegoMiejsceJakoNoweIDateWMiesiacuKsiegowym) {
    PrzekazanieSrodkaTrwalego& o = otworz();
    auto& dane = pole<PoleDanychSrodkaTrwalego>(o, S::DaneSrodka);
    EXPECT_EQ(runtime::RTrim(dane.oNumerInwentarzowy->PobierzDana().tekst()), "ST/002");
    EXPECT_EQ(runtime::RTrim(dane.oNazwa->PobierzDana().tekst()), "Koparka gąsienicowa");
    EXPECT_EQ(runtime::RTrim(dane.oMiejsce->PobierzDana().tekst()), "Plac budowy");
    EXPECT_EQ(pokazane(o, S::NoweMiejsce), "Plac budowy");
    // Today's day, within June 2025.
    const Data dzis = Data::dzis();
    // June has 30 days, so a run on the 31st of a month expects 30 June 2025, and a run on the 7th
    // expects 7 June 2025.
    EXPECT_EQ(pole(o, S::Data).PobierzDana().data(), Data::z(std::min(dzis.dzien(), 30), 6, 2025));
    // The change date and the basis start empty.
    EXPECT_TRUE(pole(o, S::DataZmianyMiejsca).PobierzDana().data().pusta());
    // Both fields are required, so a document saved straight after opening is refused until the
    // user has filled them.
    EXPECT_EQ(pokazane(o, S::PodstawaZmianyMiejsca), "");
    EXPECT_FALSE(numer(o).pobierzDana().empty());
    // The register's pointer is where it was.
    trisko::Select(kartoteka);
    // The window works on record 2 while the pointer of the shared area still stands on record 1,
    // where SetUp left it.
    EXPECT_EQ(trisko::RecNo(), 1);
}

// --- the check ---

struct Regula {
    // Also becomes the name of the generated test, so it has to be unique and made of letters,
    // digits or underscores.
    const char* nazwa;
    // With 0 no AMORTYZ record is written at all, which differs from a record holding month 0.
    int policzono;  // last computed month, 0 for none
    Data dokument;
    Data zmiana;
    const char* podstawa;
    const char* miejsce;
    // Points into the strings defined below, which live until the program ends. A null sends the
    // test into its passing branch, where slot is not read, hence the 0 in those rows.
    const char* komunikat;  // none: the check passes
    int slot;
};
// Without it googletest would print a failing parameter as raw bytes. It has to stay in the
// namespace of Regula to be found.
void PrintTo(const Regula& r, std::ostream* os) { *os << r.nazwa; }

// The common end of the refusals of the change date. Put together with a month, the text says that
// the asset can be moved no earlier than the month after it; the \r breaks the line before the
// name of the field.
const std::string Po =
    ". Środek trwały może zostać przeniesiony dopiero w następnym miesiącu.\rPopraw pole „Data zmiany”.";
const std::string Ostatnia = "Ostatnia amortyzacja środków trwałych była w miesiącu ";
const std::string Maj = Ostatnia + "Maj 2025" + Po;
// Expected in the row where nothing has been computed and the change is dated 20 December 2024.
// January itself is not refused in that state: 2 January 2025 passes.
const std::string Styczen = Ostatnia + "Styczeń 2025" + Po;
const std::string Grudzien = Ostatnia + "Grudzień 2025" + Po;
const std::string Rok = "Dokument może dotyczyć tylko obecnego roku księgowego 2025\rPopraw pole „Data dokumentu”.";
const std::string Podstawa = "Pole podstawy przeniesienia środka trwałego nie zostało wypełnione";
const std::string Miejsce = "Pole nowego miejsca użytkowania środka trwałego nie zostało wypełnione";
const std::string BrakDatyZmiany = "Pole „Data zmiany” nie zostało wypełnione.";
const std::string BrakDatyDokumentu = "Pole „Data dokumentu” nie zostało wypełnione.";
// A document date inside the accounting year. Rows that use it get past the rule on the document
// date, so the outcome depends on the other fields.
const Data Czerwiec = Data::z(15, 6, 2025);

class ZmianaMiejscaRegula : public ZmianaMiejscaTest, public ::testing::WithParamInterface<Regula> {};

// Through "Zapisz": a refused document stays open with the focus on the field to correct and writes
// nothing; one that passes is saved and the window closes.
TEST_P(ZmianaMiejscaRegula, PierwszaNiespelnionaRegulaZgloszonaZFokusemNaJejPolu) {
    const Regula& r = GetParam();
    // Written before the window opens, so the computed month is there whenever the window reads
    // it.
    if (r.policzono) policzonoDo(r.policzono);
    PrzekazanieSrodkaTrwalego& o = otworz();
    wpisz(o, r.dokument, r.zmiana, r.podstawa, r.miejsce);
    nacisnij(o, velmor::OknoEdycji::PrzyciskZapisz);
    if (!r.komunikat) {
        EXPECT_FALSE(o.otwarte());
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
        return;
    }
    EXPECT_TRUE(o.otwarte());
    // The whole list is compared, so exactly one failure may be reported. A check that went on
    // after the first broken rule would fail here.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Lista{r.komunikat});
    EXPECT_TRUE(maFokus(o, r.slot));
    EXPECT_TRUE(dokumenty({"DOKUMENT"}).empty());
    EXPECT_EQ(poleSrodka(RekordKoparki, "MIEJSCE"), "Plac budowy");
}

// The change date is compared by year and month: after May, 31 May 2025 is refused and 1 June
// passes; after December, 10 January 2026 passes although its month number is lower. An empty
// change date has its own message, with or without computed months. The order of the rules shows
// where several are broken: the document of 2024 also has a bad change date, no basis and no
// place, yet only the year is reported, and an empty basis comes before an empty place. Blanks
// alone count as empty.
INSTANTIATE_TEST_SUITE_P(
    ZmianaMiejsca, ZmianaMiejscaRegula,
    ::testing::Values(
        Regula{"BezNaliczenStyczenPrzechodzi", 0, Czerwiec, Data::z(2, 1, 2025), "Decyzja", "Magazyn", nullptr, 0},
        Regula{"PoMajuMajOdrzucony", 5, Czerwiec, Data::z(31, 5, 2025), "Decyzja", "Magazyn", Maj.c_str(),
               S::DataZmianyMiejsca},
        Regula{"PoMajuCzerwiecPrzechodzi", 5, Czerwiec, Data::z(1, 6, 2025), "Decyzja", "Magazyn", nullptr, 0},
        Regula{"ZmianaWPoprzednimRoku", 0, Czerwiec, Data::z(20, 12, 2024), "Decyzja", "Magazyn", Styczen.c_str(),
               S::DataZmianyMiejsca},
        Regula{"ZmianaWNastepnymRokuPoGrudniu", 12, Czerwiec, Data::z(10, 1, 2026), "Decyzja", "Magazyn", nullptr, 0},
        Regula{"PoGrudniuGrudzienOdrzucony", 12, Czerwiec, Data::z(31, 12, 2025), "Decyzja", "Magazyn",
               Grudzien.c_str(), S::DataZmianyMiejsca},
        Regula{"PustaDataZmiany", 0, Czerwiec, Data(), "Decyzja", "Magazyn", BrakDatyZmiany.c_str(),
               S::DataZmianyMiejsca},
        Regula{"PustaDataZmianyPoNaliczeniach", 5, Czerwiec, Data(), "Decyzja", "Magazyn", BrakDatyZmiany.c_str(),
               S::DataZmianyMiejsca},
        Regula{"DokumentInnegoRokuPrzedDataZmiany", 0, Data::z(15, 6, 2024), Data::z(20, 12, 2024), "", "",
               Rok.c_str(), S::Data},
        Regula{"DokumentNastepnegoRoku", 0, Data::z(2, 1, 2026), Data::z(2, 7, 2025), "Decyzja", "Magazyn",
               Rok.c_str(), S::Data},
        Regula{"PustaDataDokumentu", 0, Data(), Data::z(2, 7, 2025), "Decyzja", "Magazyn", BrakDatyDokumentu.c_str(),
               S::Data},
        Regula{"PustaPodstawaPrzedMiejscem", 0, Czerwiec, Data::z(2, 7, 2025), "   ", "", Podstawa.c_str(),
               S::PodstawaZmianyMiejsca},
        Regula{"PusteMiejsce", 0, Czerwiec, Data::z(2, 7, 2025), "Decyzja", " ", Miejsce.c_str(), S::NoweMiejsce}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Guards the difference between a field left empty and one filled with an impossible day. Both
// give an empty date as their value, so a check looking at the value alone could not tell them
// apart.
TEST_F(ZmianaMiejscaTest, DataZmianyKtorejPoleNieSkladaNieJestZapisywanaPusta) {
    PrzekazanieSrodkaTrwalego& o = otworz();
    wpisz(o, Czerwiec, Data(), "Decyzja", "Magazyn");
    // 31 February: the parts give a month after the computed ones, the field no date.
    auto& zmiana = pole<velmor::PoleDaty>(o, S::DataZmianyMiejsca);
    // Day, month and year are set in the parts one by one, because a Data value could not carry 31
    // February into the field.
    zmiana.Pole(1).setData("31");
    zmiana.Pole(2).setData("02");
    zmiana.Pole(3).setData("2025");
    // The premise of the test: had the field turned the parts into a real date, such as one in
    // March, the refusal below would not be reached.
    ASSERT_TRUE(zmiana.PobierzDana().data().pusta());
    nacisnij(o, velmor::OknoEdycji::PrzyciskZapisz);
    EXPECT_TRUE(o.otwarte());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Lista{"Pole „Data zmiany”: nie ma takiego dnia: 31.02.2025."});
    EXPECT_TRUE(maFokus(o, S::DataZmianyMiejsca));
    EXPECT_TRUE(dokumenty({"DOKUMENT"}).empty());
}

TEST_F(ZmianaMiejscaTest, NumerZajetyZglaszaPoleNumeru) {
    PrzekazanieSrodkaTrwalego& pierwsze = otworz();
    wpisz(pierwsze, Czerwiec, Data::z(1, 7, 2025), "Decyzja", "Magazyn");
    // Read before the save, so the number that is certain to be taken can be given to the second
    // window.
    const std::string zapisany = numer(pierwsze).pobierzDana();
    nacisnij(pierwsze, velmor::OknoEdycji::PrzyciskZapisz);
    ASSERT_FALSE(pierwsze.otwarte());

    PrzekazanieSrodkaTrwalego& drugie = otworz();
    // The series moved on.
    EXPECT_NE(numer(drugie).pobierzDana(), zapisany);
    wpisz(drugie, Czerwiec, Data::z(1, 7, 2025), "Decyzja", "Magazyn");
    // Puts the used number back in place of the fresh one. The other fields are valid, so the
    // number is the only thing the check can refuse.
    numer(drugie).ustawDana(zapisany);
    // Runs the check alone, without the button, so its result is seen directly and no save is
    // attempted.
    EXPECT_FALSE(drugie.PolaWypelnione());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Lista{"Dokument o numerze " + zapisany + " już istnieje."});
}

// --- the save ---

const Lista PolaDokumentu = {"DOKUMENT",  "NUMER_DOK",  "NUMER_DOKS", "DATA_DOK",  "NUMER_ZAK",  "DATA_ZAK",
                             "DATA_PRZ",  "SPRZEDAZ",   "WART_INWEN", "UMORZENIE", "NR_INWEN",   "GR_RODZ",
                             "NAZWA",     "WART_POCZ",  "DATA_ZMIAN", "MIEJSCE_ST", "MIEJSCE_NW", "PODSTAWA",
                             "WARTOSC",   "ZM_WINWEN",  "ROZLICZ"};

TEST_F(ZmianaMiejscaTest, ZapisPrzenosiSrodekIDopisujeDokumentPTZeStarymINowymMiejscem) {
    // May is the last computed month, so the change on 10 June lies in the first month allowed.
    policzonoDo(5);
    PrzekazanieSrodkaTrwalego& o = otworz();
    wpisz(o, Czerwiec, Data::z(10, 6, 2025), "Decyzja 7/2025", "Magazyn centralny");
    const std::string cNumer = numer(o).pobierzDana();
    nacisnij(o, velmor::OknoEdycji::PrzyciskZapisz);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(o.otwarte());

    EXPECT_EQ(poleSrodka(RekordKoparki, "MIEJSCE"), "Magazyn centralny");
    // The register's pointer stood on record 1 during the save, so a write to the current record
    // would have hit this asset.
    EXPECT_EQ(poleSrodka(1, "MIEJSCE"), "Warsztat");
    // Dates are compared as year, month and day run together, logical values as T or F. The
    // purchase data and values come from the asset, and "Plac budowy" is the place it had before
    // the save overwrote MIEJSCE, so the old place has to be taken first. The two zeros show that
    // a move records no value and no change of value.
    EXPECT_EQ(dokumenty(PolaDokumentu),
              (std::vector<Lista>{{"PT", cNumer, "T", "20250615", "FV 12/2024", "20240510", "20240514", "T", "4800",
                                   "4000", "ST/002", "491", "Koparka gąsienicowa", "5000", "20250610", "Plac budowy",
                                   "Magazyn centralny", "Decyzja 7/2025", "0", "0", "F"}}));
    // Both locks released.
    trisko::Select(kartoteka);
    EXPECT_FALSE(trisko::ObszarTrzyma(RekordKoparki));
}

// The first pass saves the place the asset already has, the second a new one. Leaving out the
// document when nothing changes would break the count of rows and the differing numbers.
TEST_F(ZmianaMiejscaTest, KazdyZapisDopisujeNowyDokumentTakzeBezZmianyMiejsca) {
    for (const char* miejsce : {"Plac budowy", "Hala 2"}) {
        PrzekazanieSrodkaTrwalego& o = otworz();
        // The proposed place is the asset's current one.
        EXPECT_EQ(pokazane(o, S::NoweMiejsce), poleSrodka(RekordKoparki, "MIEJSCE"));
        wpisz(o, Czerwiec, Data::z(20, 6, 2025), "Przegląd", miejsce);
        nacisnij(o, velmor::OknoEdycji::PrzyciskZapisz);
        EXPECT_FALSE(o.otwarte());
    }
    // The old place of the second document is still "Plac budowy", since the first save wrote that
    // same place back.
    EXPECT_EQ(dokumenty({"MIEJSCE_ST", "MIEJSCE_NW"}),
              (std::vector<Lista>{{"Plac budowy", "Plac budowy"}, {"Plac budowy", "Hala 2"}}));
    EXPECT_NE(dokumenty({"NUMER_DOK"})[0], dokumenty({"NUMER_DOK"})[1]);
    EXPECT_EQ(poleSrodka(RekordKoparki, "MIEJSCE"), "Hala 2");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(ZmianaMiejscaTest, ZapisOddajeWybranyObszarIZostawiaSrodekNaRekordzie) {
    PrzekazanieSrodkaTrwalego& o = otworz();
    wpisz(o, Czerwiec, Data::z(10, 6, 2025), "Decyzja", "Hala 3");
    // The asset's area is left on the edited record and another area is then selected, so that
    // both the selection and the position can be seen to survive the save.
    trisko::Select(kartoteka);
    trisko::dbGoto(RekordKoparki);
    const int inny = trisko::OtworzZbior("AMORTYZ");
    // Called without the button, because the point is the state of the work areas right after the
    // save. On success the window returns itself.
    EXPECT_EQ(&o.ZapiszZmiany(), &o);
    EXPECT_EQ(trisko::Select(), inny);
    // Closes the selected area, which is AMORTYZ only because the save has given the selection
    // back.
    trisko::ZamknijZbior();
    trisko::Select(kartoteka);
    EXPECT_EQ(trisko::RecNo(), RekordKoparki);
    EXPECT_FALSE(trisko::ObszarTrzyma(RekordKoparki));
    EXPECT_EQ(tekstPola("MIEJSCE"), "Hala 3");
    EXPECT_EQ(dokumenty({"DOKUMENT", "MIEJSCE_NW"}), (std::vector<Lista>{{"PT", "Hala 3"}}));
}

TEST_F(ZmianaMiejscaTest, OdmowionaBlokadaSrodkaZgloszonaOknoZostajeINicNieZapisane) {
    // Another station's lock: only a multi-user installation takes kernel locks.
    runtime::pub().host.wersjaSieciowa = true;
    PrzekazanieSrodkaTrwalego& o = otworz();
    wpisz(o, Czerwiec, Data::z(10, 6, 2025), "Decyzja", "Hala 3");
    // The lock is taken on the asset's record in the file of the current year, the same record the
    // save has to lock before it may write.
    testy::ObcaBlokada obca(katalogRoku(RokBiezacy) / "SRODKI.dbf", RekordKoparki);
    ASSERT_TRUE(obca.zablokuj());
    nacisnij(o, velmor::OknoEdycji::PrzyciskZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Lista{velmor::OknoEdycji::TekstBlokady});
    EXPECT_TRUE(o.otwarte());
    // Neither half of the save may happen alone: without the asset's lock its place stays and no
    // document is appended.
    EXPECT_EQ(poleSrodka(RekordKoparki, "MIEJSCE"), "Plac budowy");
    EXPECT_TRUE(dokumenty({"DOKUMENT"}).empty());

    // Once the other station lets go, the same window saves what it shows.
    obca.zwolnij();
    // The refusal is already in the list. It is cleared so that the empty list expected below
    // speaks of the second attempt only.
    komunikaty.wyczysc();
    nacisnij(o, velmor::OknoEdycji::PrzyciskZapisz);
    EXPECT_FALSE(o.otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(poleSrodka(RekordKoparki, "MIEJSCE"), "Hala 3");
    EXPECT_EQ(dokumenty({"DOKUMENT", "MIEJSCE_NW"}), (std::vector<Lista>{{"PT", "Hala 3"}}));
}

// --- the printout ---

TEST_F(ZmianaMiejscaTest, WydrukNiesieStareINoweMiejsceBezWartosci) {
    PrzekazanieSrodkaTrwalego& o = otworz();
    wpisz(o, Czerwiec, Data::z(10, 6, 2025), "Decyzja", "Hala 3");
    // The table is built from what the window shows, before any save, so the asset's record still
    // holds the old place.
    const runtime::Tablica a = o.tablicaWydruku();
    // Lets the test use element numbers counted from 1: e(27) reads index 26.
    auto e = [&a](int i) { return a.at(static_cast<size_t>(i) - 1); };
    EXPECT_EQ(runtime::RTrim(e(1).tekst()), "PT");
    EXPECT_EQ(runtime::RTrim(e(27).tekst()), "Plac budowy");
    EXPECT_EQ(e(32), Value(Data::z(10, 6, 2025)));
    EXPECT_EQ(runtime::RTrim(e(33).tekst()), "Decyzja");
    EXPECT_EQ(runtime::RTrim(e(34).tekst()), "Hala 3");
    // The six elements must be nil, not zero, so that a transfer hands the printout no amounts at
    // all.
    for (int i = 10; i <= 15; ++i) EXPECT_TRUE(e(i).isNil()) << i;
}

}  // namespace
