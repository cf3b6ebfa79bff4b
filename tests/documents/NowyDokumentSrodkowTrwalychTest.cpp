// The base of the document windows, driven through a small window that puts real fields into the slots a
// document of its symbol fills: the document date preset, the cost-relevant monthly write-off, the
// write-off of the liquidation month, the asset snapshot, the print button and the document print array.
#include "documents/NowyDokumentSrodkowTrwalych.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/FunkcjeAmortyzacji.h"
#include "core/SrodkiTrwale.h"
#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/ModernizacjaSrodkaTrwalego.h"
#include "documents/PrzekazanieSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "tests/support/trisko/ObcaBlokada.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;
using S = SlotyOknaEdycji;
using Elementy = std::set<int>;

// A document window of any symbol with the fields its document fills, in the slots the windows use.
class OknoDokumentuProby : public NowyDokumentSrodkowTrwalych {
public:
    // Sets the symbol in the constructor because TworzPola and the value panel read cSymbol when
    // otworz calls init, so it has to be in place before the window is initialised.
    explicit OknoDokumentuProby(std::string symbol) { cSymbol = std::move(symbol); }

    using NowyDokumentSrodkowTrwalych::cSymbol;
    using NowyDokumentSrodkowTrwalych::dodajPrzyciskDrukowania;
    using NowyDokumentSrodkowTrwalych::ustawDateDokumentu;

    // Builds the fields one symbol needs and puts them into their slots. OT and BO get the
    // purchase, hand-over and car fields; LT, MT, PK and PT get their own group. A slot is filled
    // only in the branch of its symbol, and the print array tests rely on that: an element counts
    // as filled because its field exists in this window.
    velmor::OknoEdycji& TworzPola() override {
        Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
        Rozmiar = {740, 500};
        velmor::Kontrolka* obszar = &drawingArea();
        auto tekst = [&](int slot, double y, int dlugosc) {
            Pole[slot] = &(new velmor::PoleTekstowe(obszar, Punkt(140, y), velmor::Rozmiar(200, 20), dlugosc))->create();
        };
        auto data = [&](int slot, double y) { Pole[slot] = &(new velmor::PoleDaty(obszar, Punkt(400, y)))->create(); };
        // The amount field stays in a typed local because Ustaw has to be called on the concrete
        // class, here before create. The slot holds only the general control pointer.
        auto kwota = [&](int slot, double y) {
            auto* k = new velmor::PoleZlotowki(obszar, Punkt(560, y), velmor::Rozmiar(110, 20));
            k->Ustaw(10, 2, true).create();
            Pole[slot] = k;
        };
        const bool przyjecie = cSymbol == "OT" || cSymbol == "BO";

        // Two characters are enough, as every symbol the tests pass has exactly two, "XX"
        // included.
        tekst(S::Symbol, 470, 2);
        Pole[S::Symbol]->disable();
        static_cast<velmor::PoleTekstowe*>(Pole[S::Symbol])->UstawDana(cSymbol);
        Pole[S::Numer] = &(new PoleNumeruDokumentuSrodkaTrwalego(obszar, Punkt(175, 440), cSymbol))->create(520);
        data(S::Data, 440);
        if (przyjecie) {
            tekst(S::NumerZakupu, 410, 30);
            data(S::DataZakupu, 410);
            data(S::DataPrzekazania, 380);
        }
        // The asset panel is kept twice: in its slot for the base, and as a typed member so that
        // WypelnijPola can call wypelnij on it without a cast.
        dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 250), velmor::Rozmiar(720, 120));
        dane->create();
        Pole[S::DaneSrodka] = dane;
        if (przyjecie) {
            wDniu = new PoleWDniuPrzekazania(obszar, Punkt(10, 230), velmor::Rozmiar(720, 20));
            wDniu->create();
            Pole[S::WDniuPrzekazania] = wDniu;
        }
        // A PT window has no value panel, so wartosci stays null there. WypelnijPola and the print
        // array test check the pointer before using it.
        if (cSymbol != "PT") {
            wartosci = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 100), velmor::Rozmiar(720, 120));
            wartosci->Typ = cSymbol;
            wartosci->Tryb = 0;
            // The callbacks capture this and read their values when they are called. The Data slot
            // is filled further up, so a call made as early as create finds its field. A disabled
            // date field is reported as an empty date.
            wartosci->bDataDokumentu = [this] { return Pole[S::Data]->isEnabled() ? dzien(S::Data) : Data(); };
            // Reads DATA_PRZ from whichever work area is selected at the time of the call, so the
            // register must then be selected and stand on the window's asset.
            wartosci->bDataPrzekazaniaDoUzytkowania = [this] { return trisko::FieldGet("DATA_PRZ").data(); };
            // Null in any window other than OT and BO, since wDniu is made only in the przyjecie
            // branch above.
            wartosci->bWDniuPrzekazania = [this] { return wDniu; };
            wartosci->create();
            Pole[S::Wartosci] = wartosci;
        }
        if (przyjecie) {
            samochod = new PoleSamochoduOsobowego20kEur(obszar, Punkt(10, 70), velmor::Rozmiar(720, 20));
            // The car field borrows sub-controls of the value panel, so it must be built after
            // wartosci->create. The przyjecie symbols are OT and BO, never PT, so wartosci is not
            // null here.
            samochod->oData = static_cast<velmor::KontrolkaWartosci*>(Pole[S::DataPrzekazania]);
            samochod->oStawkaAmortyzacji = wartosci->oStawkaAmortyzacji;
            samochod->oWspolczynnik = wartosci->oWspolczynnik;
            samochod->oSezonowosc = wartosci->oSezonowosc;
            samochod->create();
            Pole[S::Samochod] = samochod;
        }
        if (cSymbol == "LT") {
            data(S::DataLikwidacji, 70);
            tekst(S::PodstawaLikwidacji, 70, 25);
        }
        if (cSymbol == "MT") kwota(S::WartoscModernizacji, 70);
        if (cSymbol == "PK") {
            kwota(S::ZmianaWartosci, 70);
            kwota(S::ZmianaUmorzenia, 45);
            kwota(S::ZmianaOdpisu, 20);
        }
        if (cSymbol == "PT") {
            data(S::DataZmianyMiejsca, 100);
            tekst(S::PodstawaZmianyMiejsca, 70, 25);
            tekst(S::NoweMiejsce, 45, 40);
        }
        // Added after the fields, in each variant of the window. The button test expects it as
        // number 4.
        dodajPrzyciskDrukowania();
        return *this;
    }
    // Record 0 stands for a window without an asset: its fields stay as created, which lets the
    // write-off test enter its own numbers.
    velmor::OknoEdycji& WypelnijPola() override {
        if (Rekord == 0) return *this;
        dane->wypelnij();
        if (wartosci) wartosci->wypelnij();
        return *this;
    }
    // This window reports no changes, counts as complete and writes nothing when saved. The tests
    // of the save therefore use the real document windows and not this one.
    bool SaZmiany() override { return false; }
    bool PolaWypelnione() override { return true; }
    velmor::OknoEdycji& ZapiszZmiany() override { return *this; }

    // The cast is unchecked, so n has to name a slot that this symbol fills with a value control.
    // Asking an MT window for S::DataLikwidacji, for example, would have no field behind it.
    velmor::KontrolkaWartosci& pole(int n) { return *static_cast<velmor::KontrolkaWartosci*>(Pole[n]); }
    Data dzien(int n) { return pole(n).PobierzDana().data(); }

    PoleDanychSrodkaTrwalego* dane = nullptr;
    PoleWartosciSrodkaTrwalego* wartosci = nullptr;
    PoleWDniuPrzekazania* wDniu = nullptr;
    PoleSamochoduOsobowego20kEur* samochod = nullptr;
};

// Record 1: an excavator, straight line at 24 % from April of the year, 5 000.00 less 4 000.00 written
// off, so that its monthly write-off is 100.00. Record 2: seasonal without a season mask.
const testy::PolaRekordu Koparka = {
    {"NR_INWEN", "ST/001"},     {"GR_RODZ", "491"},          {"NAZWA", "Koparka gąsienicowa"},
    {"OPIS", "Żółta, z łyżką"}, {"NAZWA_SKR", "HURTEX"},     {"MIEJSCE", "Plac budowy"},
    {"NUMER_ZAK", "FV 12/2024"}, {"DATA_ZAK", Data::z(10, 5, 2024)}, {"DATA_PRZ", Data::z(14, 5, 2024)},
    {"SPRZEDAZ", true},         {"WART_POCZ", 5000.0},       {"WART_INWEN", 5000.0},
    {"UMORZENIE", 4000.0},      {"AMORTYZ", 1},              {"ST_AMORT", 24.0},
    {"WSKAZNIK", 1.0},          {"MIES_OA", 100.0},          {"MIES_NAMOR", "202504"}};
const testy::PolaRekordu Sezonowy = {{"NR_INWEN", "ST/002"}, {"NAZWA", "Pług"},       {"WART_POCZ", 3000.0},
                                     {"WART_INWEN", 3000.0}, {"AMORTYZ", 1},          {"ST_AMORT", 20.0},
                                     {"WSKAZNIK", 1.0},      {"MIES_NAMOR", "202501"}, {"SEZON_M", true}};

// Common ground of the tests: two assets in SRODKI as records 1 and 2, the register opened in
// kartoteka, and printouts directed to a directory of the test. The register's pointer is parked
// on record 2 while windows open on record 1 by default, so code that forgets to move to the
// window's asset reads the plough instead of the excavator and fails.
class DokumentBazowy : public testy::SrodowiskoOkna<OknoDokumentuProby> {
protected:
    // The base environment comes first, as the tables and korzen are used right after it. The
    // records are added before the register is opened, so dbGoto(2) has a record to stand on.
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        dopiszDo("SRODKI", Koparka);
        dopiszDo("SRODKI", Sezonowy);
        pandel::ustawieniaWydruku() = {false, katalogWydrukow()};
        kartoteka = trisko::OtworzZbior("SRODKI");
        trisko::dbGoto(2);
    }
    // Takes things down in reverse: the window closes while its tables and print settings are
    // still there, and the environment goes last.
    void TearDown() override {
        zamknijOkno();
        pandel::ustawieniaWydruku() = {};
        SrodowiskoOkna::TearDown();
    }

    // Replaces the window held by the fixture, so a reference from an earlier call must not be
    // used after the next one. Tests that open several windows call zamknijBezPytan on each before
    // opening another.
    OknoDokumentuProby& otworz(const std::string& symbol, int rekord = 1) {
        okno = std::make_shared<OknoDokumentuProby>(symbol);
        okno->init(symbol + " - dokument", kartoteka, rekord, nullptr);
        return *okno;
    }
    // WorkSpace on the window's asset, as the base puts it for the hooks and the buttons; the register
    // keeps its pointer on another record.
    void naSrodkuOkna() const {
        trisko::Select(kartoteka);
        trisko::dbGoto(okno->Rekord);
    }
    // May of the year computed: June is the next month to compute.
    void majPoliczony() const { dopiszDo("AMORTYZ", {{"MSC_AMO", 5}}); }
    // Another work area of its own selected, as a caller that is not the window's.
    static int innyObszar() { return trisko::OtworzZbior("AMORTYZ"); }

    std::filesystem::path katalogWydrukow() const { return korzen / "wydruki"; }
    std::vector<std::filesystem::path> wydruki() const {
        std::vector<std::filesystem::path> pliki;
        // directory_iterator throws on a directory that does not exist, and a test may ask before
        // anything has been printed. A missing directory therefore counts as no printouts. The
        // order of the result is unspecified.
        if (std::filesystem::exists(katalogWydrukow()))
            for (const auto& p : std::filesystem::directory_iterator(katalogWydrukow())) pliki.push_back(p.path());
        return pliki;
    }
    // Runs pdftotext and returns what it prints. Error output is merged into the text, so a failed
    // conversion shows up in the message of the failing expectation. If popen fails, the result is
    // an empty string, and unique_ptr does not call pclose on a null pointer.
    static std::string tekstPdf(const std::filesystem::path& plik) {
        const std::string polecenie = std::string(PDFTOTEXT) + " -layout -enc UTF-8 '" + plik.string() + "' - 2>&1";
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(polecenie.c_str(), "r"), pclose);
        std::string tekst;
        char bufor[4096];
        while (p && fgets(bufor, sizeof bufor, p.get())) tekst += bufor;
        return tekst;
    }
    // Returns the numbers of the non-nil elements counted from 1, the same numbering element()
    // uses: a value at index 0 is reported as 1, one at index 35 as 36.
    static Elementy wypelnione(const Tablica& a) {
        Elementy w;
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i].isNil()) w.insert(static_cast<int>(i) + 1);
        return w;
    }
    static Value element(const Tablica& a, int i) { return a.at(static_cast<size_t>(i) - 1); }
    // Drops trailing spaces, so a value padded to the width of its field still equals the plain
    // literal.
    static std::string tekst(const Value& v) { return runtime::RTrim(v.tekst()); }
};

// --- the document date ---

struct Preset {
    // rok and miesiac are the accounting period, pokazana is the date in the field before the call
    // and oczekiwana the one after it.
    int rok;
    int miesiac;
    Data pokazana;
    Data oczekiwana;
};

class DokumentDataDokumentu : public DokumentBazowy, public ::testing::WithParamInterface<Preset> {};

// The day comes from the shown date, month and year from the accounting period. The date and the
// period are set after the window is open, so the result can only come from the explicit call.
// With 31 January 2025 shown and period 2/2019 the day 31 does not exist, and the last day, 28
// February 2019, is taken.
TEST_P(DokumentDataDokumentu, MiesiacIRokKsiegowyZDniemPokazanymChybaZeMiesiacKrotszy) {
    const Preset& p = GetParam();
    OknoDokumentuProby& o = otworz("PT");
    o.pole(S::Data).UstawDana(p.pokazana);
    runtime::pub().RokKsiegowy = p.rok;
    runtime::pub().MiesiacKsiegowy = p.miesiac;
    o.ustawDateDokumentu();
    EXPECT_EQ(o.dzien(S::Data), p.oczekiwana);
}

// The cases cover a day that fits (15 stays 15), a common and a leap February (31 becomes 28 in
// 2019 and 29 in 2024), a 30-day month reached from 30 and from 31, and December, where 31 is
// kept.
INSTANTIATE_TEST_SUITE_P(Dokument, DokumentDataDokumentu,
                         ::testing::Values(Preset{2019, 2, Data::z(31, 1, 2025), Data::z(28, 2, 2019)},
                                           Preset{2019, 2, Data::z(15, 3, 2025), Data::z(15, 2, 2019)},
                                           Preset{2024, 2, Data::z(31, 12, 2025), Data::z(29, 2, 2024)},
                                           Preset{2025, 4, Data::z(30, 11, 2025), Data::z(30, 4, 2025)},
                                           Preset{2025, 4, Data::z(31, 5, 2025), Data::z(30, 4, 2025)},
                                           Preset{2025, 12, Data::z(31, 5, 2025), Data::z(31, 12, 2025)},
                                           // An emptied date starts the month rather than giving day 0.
                                           Preset{2025, 6, Data(), Data::z(1, 6, 2025)}));

TEST_F(DokumentBazowy, DataDokumentuBezPolaDatyWSlocieTrzecimToBladProgramu) {
    OknoDokumentuProby& o = otworz("PT");
    // Puts the text field of the symbol where the method expects a date field. The wrong type has
    // to end in BladWykonania and not in a call on the wrong kind of control.
    o.Pole[S::Data] = o.Pole[S::Symbol];
    EXPECT_THROW(o.ustawDateDokumentu(), runtime::BladWykonania);
}

// --- the cost-relevant monthly write-off ---

struct Odpis {
    // samochod is the tick of the car field, odpisMax its monthly limit and odpis the write-off in
    // the value panel. The expected result is the smaller of the two amounts when ticked,
    // otherwise odpis.
    bool samochod;
    double odpisMax;
    double odpis;
    double oczekiwany;
};

class DokumentMiesiecznyOdpis : public DokumentBazowy, public ::testing::WithParamInterface<Odpis> {};

TEST_P(DokumentMiesiecznyOdpis, OdpisPaneluOgraniczonyLimitemSamochoduTylkoGdyZaznaczony) {
    const Odpis& p = GetParam();
    // Opened on record 0 so that no asset fills the panel and the write-off is just the number set
    // on the next line.
    OknoDokumentuProby& o = otworz("OT", 0);
    o.wartosci->oMiesiecznyOdpis->UstawDana(p.odpis);
    // A disabled car field shows what it is given, without a rate to fetch.
    o.samochod->disable();
    o.samochod->ustawDana(p.samochod, 4.0, "", Data(), 80000.0, p.odpisMax);
    // Makes sure the tick was really taken over. Without it an unticked field would let the
    // unlimited cases pass for the wrong reason.
    ASSERT_EQ(o.samochod->czy(), p.samochod);
    EXPECT_DOUBLE_EQ(o.miesiecznyOdpis(), p.oczekiwany);
}

// Ticked with a limit of 350, a write-off of 500 is cut to 350, while 200 and exactly 350 pass
// unchanged. Unticked, the limit is ignored, even a limit of 0 that would otherwise wipe out
// 123.45.
INSTANTIATE_TEST_SUITE_P(Dokument, DokumentMiesiecznyOdpis,
                         ::testing::Values(Odpis{false, 350.0, 500.0, 500.0}, Odpis{true, 350.0, 500.0, 350.0},
                                           Odpis{true, 350.0, 200.0, 200.0}, Odpis{true, 350.0, 350.0, 350.0},
                                           Odpis{false, 0.0, 123.45, 123.45}));

TEST_F(DokumentBazowy, MiesiecznyOdpisBezPolaSamochoduToBladProgramu) {
    // An MT window has a value panel but no car field, so the limit cannot be asked for and the
    // call must throw.
    OknoDokumentuProby& o = otworz("MT");
    EXPECT_THROW(o.miesiecznyOdpis(), runtime::BladWykonania);
}

// --- the write-off of the liquidation month ---

TEST_F(DokumentBazowy, AmortyzacjaLikwidacjiToOdpisMiesiacaDatyLikwidacjiAWybranyObszarWraca) {
    // The computed month is recorded before the window opens, so June is the month next in line
    // while March and April lie before it.
    majPoliczony();
    OknoDokumentuProby& o = otworz("LT");
    // A liquidation date and the write-off expected for its month.
    struct Przypadek {
        Data likwidacja;
        double odpis;
    };
    // Depreciation starts in April: nothing for March.
    for (const Przypadek& p : {Przypadek{Data::z(15, 3, 2025), 0.0}, Przypadek{Data::z(20, 6, 2025), 100.0},
                               Przypadek{Data::z(30, 4, 2025), 100.0}}) {
        SCOPED_TRACE(p.likwidacja.miesiac());
        o.pole(S::DataLikwidacji).UstawDana(p.likwidacja);
        naSrodkuOkna();
        // Selects a foreign area on purpose: the method has to find the window's asset by itself
        // and then hand back the selection it was called with.
        const int inny = innyObszar();
        // 24 % of 5 000.00 is 1 200.00 a year, so 100.00 a month. June gives 100.00, and so does
        // 30 April, since April is the first month of depreciation. The remaining 1 000.00 is more
        // than one write-off, so nothing is cut.
        EXPECT_DOUBLE_EQ(o.wartoscAmortyzacjiLikwidacji(), p.odpis);
        EXPECT_EQ(trisko::Select(), inny);
        // Closes the foreign area, which is still the selected one, so that each pass of the loop
        // opens a fresh one.
        trisko::ZamknijZbior();

        naSrodkuOkna();
        // Second half of the check: with the register selected, the method must agree with the
        // computation called directly for the same month, and again leave the selection alone.
        EXPECT_DOUBLE_EQ(o.wartoscAmortyzacjiLikwidacji(), FunkcjeAmortyzacji::przelicz(p.likwidacja.miesiac()).nOdpis);
        EXPECT_EQ(trisko::Select(), kartoteka);
    }
    // Asked without saving: the asset keeps its values.
    EXPECT_EQ(tekstPola("UMORZENIE"), "4000");
    EXPECT_EQ(tekstPola("MIES_OA"), "100");
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(DokumentBazowy, AmortyzacjaLikwidacjiPozaLTIBezDatyToZeroBezLiczenia) {
    // Asking the computation would clear SEZON_M of the seasonal asset without a mask.
    auto sezonM = [this] {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        trisko::dbGoto(2);
        return trisko::FieldGet("SEZON_M").logiczny();
    };
    for (const char* symbol : {"MT", "PT", "PK", "OT"}) {
        SCOPED_TRACE(symbol);
        // The windows stand on the seasonal asset because a computation leaves a trace there:
        // SEZON_M still being true afterwards shows that none was run.
        OknoDokumentuProby& o = otworz(symbol, 2);
        const int inny = innyObszar();
        EXPECT_EQ(o.wartoscAmortyzacjiLikwidacji(), 0.0);
        EXPECT_EQ(trisko::Select(), inny);
        trisko::ZamknijZbior();
        EXPECT_TRUE(sezonM());
        o.zamknijBezPytan();
    }
    OknoDokumentuProby& lt = otworz("LT", 2);
    // The date is emptied explicitly so that the test does not depend on what the window put there
    // when it opened.
    lt.pole(S::DataLikwidacji).UstawDana(Data());
    trisko::Select(kartoteka);
    trisko::dbGoto(2);
    EXPECT_EQ(lt.wartoscAmortyzacjiLikwidacji(), 0.0);
    EXPECT_TRUE(sezonM());
    // With a date the month is computed (and the mask repaired), which proves the cases above skipped it.
    lt.pole(S::DataLikwidacji).UstawDana(Data::z(10, 5, 2025));
    lt.wartoscAmortyzacjiLikwidacji();
    EXPECT_FALSE(sezonM());
}

// --- the asset snapshot ---

TEST_F(DokumentBazowy, MigawkaSrodkaWNowymDokumencieMaDziesiecPolSrodka) {
    // Takes the snapshot from the locked asset, writes it into a fresh DOKUMENT record and then
    // compares both records field by field.
    OknoDokumentuProby& o = otworz("MT");
    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    ASSERT_TRUE(trisko::RecLock());
    const Tablica migawka = o.pobierzDaneDoDokumentu();
    EXPECT_EQ(trisko::Select(), kartoteka);
    ASSERT_EQ(migawka.size(), 10u);
    // Opening DOKUMENT also selects it, and RecAppend leaves the new record current and locked.
    // wstawDaneDoDokumentu writes into that selected record and must neither change the area nor
    // release the lock.
    const int dokumenty = trisko::OtworzZbior("DOKUMENT");
    trisko::RecAppend();
    EXPECT_EQ(&o.wstawDaneDoDokumentu(migawka), &o);
    EXPECT_EQ(trisko::Select(), dokumenty);
    EXPECT_TRUE(trisko::ObszarTrzyma(trisko::RecNo())) << "the appended record stays locked";
    trisko::RecUnlock();
    trisko::ZamknijZbior();
    // Back to the register, which still stands on record 1, to release the lock taken at the
    // start. The texts of the asset are then read from there.
    trisko::Select(kartoteka);
    trisko::RecUnlock();

    // PolaMigawki serves both tables, so the same ten names are read from SRODKI and from DOKUMENT
    // in the same order.
    std::vector<std::string> wSrodku, wDokumencie;
    for (const char* pole : NowyDokumentSrodkowTrwalych::PolaMigawki) wSrodku.push_back(tekstPola(pole));
    trisko::OtworzZbior("DOKUMENT");
    trisko::dbGoto(1);
    for (const char* pole : NowyDokumentSrodkowTrwalych::PolaMigawki) wDokumencie.push_back(tekstPola(pole));
    trisko::ZamknijZbior();
    EXPECT_EQ(wDokumencie, wSrodku);
    // The literal list guards against two equally empty records. Here tekstPola gives dates as
    // year, month, day without separators and a true logical field as T.
    EXPECT_EQ(wSrodku, (std::vector<std::string>{"FV 12/2024", "20240510", "20240514", "T", "5000", "4000", "ST/001",
                                                 "491", "Koparka gąsienicowa", "5000"}));
}

TEST_F(DokumentBazowy, MigawkaInnejDlugosciNieJestWpisywana) {
    OknoDokumentuProby& o = otworz("MT");
    trisko::OtworzZbior("DOKUMENT");
    trisko::RecAppend();
    // Nine elements instead of ten. The length must be checked before the first write, so
    // NUMER_ZAK, the first field of the snapshot, has to be still empty afterwards.
    EXPECT_THROW(o.wstawDaneDoDokumentu(Tablica(9, Value("X"))), runtime::BladWykonania);
    EXPECT_EQ(tekstPola("NUMER_ZAK"), "");
    trisko::RecUnlock();
    trisko::ZamknijZbior();
}

// --- the print array ---

struct Wypelnienie {
    // elementy holds the 1-based numbers of the elements that must be filled for this symbol.
    // Those not listed must be nil.
    const char* symbol;
    Elementy elementy;
};

class DokumentTablicaWydruku : public DokumentBazowy, public ::testing::WithParamInterface<Wypelnienie> {};

TEST_P(DokumentTablicaWydruku, ElementyZeSlotowOknaIPodkontrolekPolZlozonych) {
    OknoDokumentuProby& o = otworz(GetParam().symbol);
    // Without a liquidation date the write-off is zero and not computed, so an LT window gets one
    // to go through its full path.
    if (o.cSymbol == "LT") o.pole(S::DataLikwidacji).UstawDana(Data::z(20, 6, 2025));
    naSrodkuOkna();
    const int inny = innyObszar();
    const Tablica a = o.tablicaWydruku();
    // Unlike wartoscAmortyzacjiLikwidacji, which gives back the caller's area, building the print
    // array leaves the register selected even though another area was selected before.
    EXPECT_EQ(trisko::Select(), kartoteka);
    ASSERT_EQ(a.size(), 36u);
    // Compares whole sets, so an element filled by mistake fails the test just as a missing one
    // does.
    EXPECT_EQ(wypelnione(a), GetParam().elementy);
    EXPECT_EQ(tekst(element(a, 1)), o.cSymbol);
    // The number field is not read through pole(): its value comes from its own pobierzDana.
    EXPECT_EQ(element(a, 2).tekst(), static_cast<PoleNumeruDokumentuSrodkaTrwalego*>(o.Pole[S::Numer])->pobierzDana());
    EXPECT_EQ(element(a, 3), o.pole(S::Data).PobierzDana());
    EXPECT_EQ(tekst(element(a, 7)), "ST/001");
    EXPECT_EQ(tekst(element(a, 8)), "491");
    EXPECT_EQ(tekst(element(a, 9)), "Koparka gąsienicowa");
    EXPECT_EQ(tekst(element(a, 25)), "Żółta, z łyżką");
    EXPECT_EQ(tekst(element(a, 26)), "HURTEX");
    EXPECT_EQ(tekst(element(a, 27)), "Plac budowy");
    // PT has no value panel, and LT shifts elements 11 and 15 by the write-off of the liquidation
    // month, which has its own test below. For the others 5 000.00 less 4 000.00 gives the 1
    // 000.00 of element 15.
    if (o.wartosci && o.cSymbol != "LT") {
        EXPECT_EQ(element(a, 10), Value(5000.0));
        EXPECT_EQ(element(a, 11), Value(4000.0));
        EXPECT_EQ(element(a, 15), Value(1000.0));
        EXPECT_EQ(element(a, 12), Value(1));
        EXPECT_EQ(element(a, 13), Value(24.0));
        EXPECT_EQ(element(a, 14), Value(1.0));
    }
    // The foreign area is no longer selected after tablicaWydruku, so it has to be selected again
    // before closing. Otherwise the register would be closed instead.
    trisko::Select(inny);
    trisko::ZamknijZbior();
}

// Elements each document type fills: symbol, number and date of the document, then the data of the
// asset panel.
const Elementy Wspolne = {1, 2, 3, 7, 8, 9, 25, 26, 27};

// Union of two sets. The first is taken by value, so the shared constants stay unchanged and calls
// can be nested.
Elementy z(Elementy e, const Elementy& dodane) {
    e.insert(dodane.begin(), dodane.end());
    return e;
}
const Elementy Wartosci = {10, 11, 12, 13, 14, 15};

// On top of the common elements, each symbol adds those of its own slots: 4 to 6 for the purchase
// number and the two dates of OT and BO, 35 and 36 for their hand-over panel, 19 and 20 for LT, 21
// for MT, 22 to 24 for PK, 32 to 34 for PT. PT is the one without Wartosci. The last argument
// names each case after its symbol.
INSTANTIATE_TEST_SUITE_P(
    Dokument, DokumentTablicaWydruku,
    ::testing::Values(Wypelnienie{"OT", z(z(Wspolne, {4, 5, 6, 35, 36}), Wartosci)},
                      Wypelnienie{"BO", z(z(Wspolne, {4, 5, 6, 35, 36}), Wartosci)},
                      Wypelnienie{"LT", z(z(Wspolne, {19, 20}), Wartosci)},
                      Wypelnienie{"MT", z(z(Wspolne, {21}), Wartosci)},
                      Wypelnienie{"PK", z(z(Wspolne, {22, 23, 24}), Wartosci)},
                      Wypelnienie{"PT", z(Wspolne, {32, 33, 34})}),
    [](const auto& info) { return std::string(info.param.symbol); });

TEST_F(DokumentBazowy, TablicaLTObnizaWartoscNettoIPodnosiUmorzenieOOdpisMiesiacaLikwidacji) {
    majPoliczony();
    OknoDokumentuProby& o = otworz("LT");
    o.pole(S::DataLikwidacji).UstawDana(Data::z(20, 6, 2025));
    o.pole(S::PodstawaLikwidacji).UstawDana("Sprzedaż");
    // Fixes the starting point: the window shows 1 000.00, so the 900.00 below must come from
    // building the array.
    ASSERT_EQ(o.wartosci->oWartoscInwentarzowa->PobierzDana().liczba(), 1000.0);
    naSrodkuOkna();
    const Tablica a = o.tablicaWydruku();
    EXPECT_EQ(element(a, 10), Value(5000.0));
    // The June write-off of 100.00 moves from one amount to the other: 1 000.00 becomes 900.00 and
    // 4 000.00 becomes 4 100.00. Together they still make the 5 000.00 of element 10, which does
    // not change.
    EXPECT_EQ(element(a, 15), Value(900.0));
    EXPECT_EQ(element(a, 11), Value(4100.0));
    EXPECT_EQ(element(a, 19), Value(Data::z(20, 6, 2025)));
    EXPECT_EQ(tekst(element(a, 20)), "Sprzedaż");
    // The window shows what it showed.
    EXPECT_EQ(o.wartosci->oWartoscInwentarzowa->PobierzDana().liczba(), 1000.0);
    EXPECT_EQ(o.wartosci->oWartoscDotychczasowegoUmozenia->PobierzDana().liczba(), 4000.0);
}

TEST_F(DokumentBazowy, TablicaPrzyjeciaNiesieUlgePiecdziesieciuTysiecyOdRoku2007) {
    OknoDokumentuProby& o = otworz("OT");
    o.wDniu->ustawDana(false, false, true, 5000.0);
    Tablica a = o.tablicaWydruku();
    EXPECT_EQ(element(a, 35), Value(true));
    EXPECT_EQ(element(a, 36), Value(5000.0));
    // An unticked relief is printed as false and 0, not left nil. Nil is kept for windows that do
    // not have the field at all, as in the 2006 part below.
    o.wDniu->ustawDana(false, false, false, 0.0);
    a = o.tablicaWydruku();
    EXPECT_EQ(element(a, 35), Value(false));
    EXPECT_EQ(element(a, 36), Value(0.0));
    o.zamknijBezPytan();

    // The year has to change before the window opens, because whether the panel has the field is
    // settled when it is created.
    runtime::pub().RokKsiegowy = 2006;
    OknoDokumentuProby& w2006 = otworz("OT", 0);
    ASSERT_EQ(w2006.wDniu->oPiecdziesiatTysiecy, nullptr);
    a = w2006.tablicaWydruku();
    EXPECT_TRUE(element(a, 35).isNil());
    EXPECT_TRUE(element(a, 36).isNil());
}

// --- the print button and the printout ---

TEST_F(DokumentBazowy, PrzyciskDrukujPoPrzyciskachBazyZPomoca546) {
    // Buttons are numbered from 1, so with three buttons of the base the print button is number 4.
    OknoDokumentuProby& o = otworz("PT");
    ASSERT_EQ(o.Przycisk.size(), 4);
    velmor::Przycisk& p = *o.Przycisk[4];
    EXPECT_EQ(static_cast<QAbstractButton*>(testy::widzet(p))->text().toStdString(), "Drukuj");
    EXPECT_EQ(p.currentSize(), Rozmiar(100, 25));
    EXPECT_EQ(p.setParent(), &o.drawingArea());
    ASSERT_TRUE(p.helplink);
    EXPECT_EQ(p.helplink->temat(), 546);
    // Placed by the base in the row of its buttons.
    EXPECT_NE(p.currentPos(), Punkt());
    EXPECT_EQ(p.currentPos().y, o.Przycisk[3]->currentPos().y);
    // Calls the method a second time just to check what it returns, hence at the very end, after
    // the checks on the buttons.
    EXPECT_EQ(&o.dodajPrzyciskDrukowania(), &o);
}

TEST_F(DokumentBazowy, DrukujWypisujeFormularzTypuZTymCoPokazujaPolaIZostawiaObszarOkna) {
    majPoliczony();
    OknoDokumentuProby& o = otworz("LT");
    o.pole(S::DataLikwidacji).UstawDana(Data::z(20, 6, 2025));
    o.pole(S::PodstawaLikwidacji).UstawDana("Zezłomowanie");
    // As in the array test, the click happens with a foreign area selected, and the register is
    // expected to be the selected one afterwards.
    const int inny = innyObszar();
    testy::kliknij(*o.Przycisk[4]);
    EXPECT_EQ(trisko::Select(), kartoteka);
    const auto pliki = wydruki();
    ASSERT_EQ(pliki.size(), 1u);
    const std::string pdf = tekstPdf(pliki[0]);
    // The amounts are those of the print array, 900.00 and 4 100.00, formatted by FormatKwoty so
    // that the test does not spell out separators itself.
    for (const std::string& s : {std::string("Koparka gąsienicowa"), std::string("ST/001"), std::string("Zezłomowanie"),
                                 trisko::FormatKwoty(900.0), trisko::FormatKwoty(4100.0)})
        EXPECT_NE(pdf.find(s), std::string::npos) << s << " in\n" << pdf;
    // The net value before the write-off must not appear: it would mean that the printout took the
    // amount straight from the window.
    EXPECT_EQ(pdf.find(trisko::FormatKwoty(1000.0)), std::string::npos) << pdf;
    // The printout writes nothing into the tables.
    trisko::dbGoto(1);
    EXPECT_EQ(tekstPola("UMORZENIE"), "4000");
    trisko::Select(inny);
    trisko::ZamknijZbior();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(DokumentBazowy, DrukujKazdegoTypuNaSwoimFormularzuAInnegoKoduNic) {
    for (const char* symbol : {"OT", "BO", "MT", "PT", "PK"}) {
        SCOPED_TRACE(symbol);
        // Each symbol prints once, so exactly one file is added per pass and five exist after the
        // loop.
        OknoDokumentuProby& o = otworz(symbol);
        const auto przed = wydruki();
        EXPECT_EQ(&o.drukuj(), &o);
        const auto po = wydruki();
        ASSERT_EQ(po.size(), przed.size() + 1);
        // The form of the type names its file.
        for (const auto& plik : po) {
            if (std::find(przed.begin(), przed.end(), plik) == przed.end()) {
                EXPECT_EQ(plik.filename().string().rfind(symbol, 0), 0u) << plik;
            }
        }
        o.zamknijBezPytan();
    }
    // A symbol without a form prints nothing and shows no message: the count stays at the five
    // files of the loop.
    OknoDokumentuProby& inny = otworz("XX");
    inny.drukuj();
    EXPECT_EQ(wydruki().size(), 5u);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// --- the save of a new document, through the windows' own "Zapisz" ---

struct OknoDokumentu {
    const char* symbol;
    // A function and not a ready window, because the register's area is known only once the
    // fixture has been set up. Each case opens a window of its own.
    std::function<std::shared_ptr<NowyDokumentSrodkowTrwalych>(int nKartoteka)> otworz;
    // What passes the window's checks: the rest as the window fills it.
    std::function<void(NowyDokumentSrodkowTrwalych&)> wypelnij;
    // A field of the saved document and what was typed for it.
    const char* pole;
    const char* wpisane;
};

// Another station holding the asset's lock (areas of this process share their locks), or a number the
// tables' code page cannot hold.
enum class Przeszkoda { InnaStacja, NiezapisywalnyNumer };

// GoogleTest finds this by argument-dependent lookup and prints the symbol in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const OknoDokumentu& o, std::ostream* os) { *os << o.symbol; }

using ZapisOkna = std::tuple<OknoDokumentu, Przeszkoda>;

// Gives the second half of a case name. There is no default label, so a compiler that warns about
// unhandled enumerators can point out a new one. The return after the switch serves the last
// enumerator.
const char* nazwa(Przeszkoda p) {
    switch (p) {
        case Przeszkoda::InnaStacja:
            return "InnaStacja";
        case Przeszkoda::NiezapisywalnyNumer:
            break;
    }
    return "NiezapisywalnyNumer";
}

using testy::wpisz;
// Types into the control of a slot. The using declaration above is needed because this overload,
// declared in the nearer scope, would otherwise hide testy::wpisz.
void wpisz(NowyDokumentSrodkowTrwalych& o, int n, const char* tekst) { wpisz(*o.Pole[n], tekst); }

// Makes the opener for window class W on asset 1. The lambda keeps only the pointer to the title,
// so the title must live as long as the table, as the literals and static titles passed here do.
template <class W>
std::function<std::shared_ptr<NowyDokumentSrodkowTrwalych>(int)> okno(const char* cTytul) {
    return [cTytul](int nKartoteka) { return velmor::OknoEdycji::New<W>(cTytul, nKartoteka, 1, nullptr); };
}

// One row for each document window, with the least that lets it save. PK, MT and LT need a single
// entry, while PT also needs a date, typed part by part as day, month and year, then the basis and
// the new place. The last two columns name the DOKUMENT field read back and the text expected
// there.
const OknoDokumentu kOknaDokumentow[] = {
    {"PK", okno<KorektaWartosciSrodkaTrwalego>(KorektaWartosciSrodkaTrwalego::Tytul),
     [](NowyDokumentSrodkowTrwalych& o) { wpisz(o, S::ZmianaWartosci, "10"); }, "ZM_WINWEN", "10"},
    {"MT", okno<ModernizacjaSrodkaTrwalego>(ModernizacjaSrodkaTrwalego::Tytul),
     [](NowyDokumentSrodkowTrwalych& o) { wpisz(o, S::WartoscModernizacji, "10"); }, "WARTOSC", "10"},
    {"LT", okno<LikwidacjaSrodkaTrwalego>(LikwidacjaSrodkaTrwalego::Tytul),
     [](NowyDokumentSrodkowTrwalych& o) { wpisz(o, S::PodstawaLikwidacji, "Zbycie"); }, "PODSTAWA", "Zbycie"},
    {"PT", okno<PrzekazanieSrodkaTrwalego>("PT - przeniesienie środka trwałego"),
     [](NowyDokumentSrodkowTrwalych& o) {
         auto& zmiana = *static_cast<velmor::PoleDaty*>(o.Pole[S::DataZmianyMiejsca]);
         wpisz(zmiana.Pole(1), "10");
         wpisz(zmiana.Pole(2), "06");
         wpisz(zmiana.Pole(3), "2025");
         wpisz(o, S::PodstawaZmianyMiejsca, "Decyzja");
         wpisz(o, S::NoweMiejsce, "Hala 3");
     },
     "MIEJSCE_NW", "Hala 3"},
};

// Runs the real windows on the same two assets. The window is held in dokument and not in the
// fixture's okno, so this class closes it itself.
class DokumentZapis : public DokumentBazowy, public ::testing::WithParamInterface<ZapisOkna> {
protected:
    void SetUp() override {
        DokumentBazowy::SetUp();
        // The accounting month and the clock both point to June 2025, so dates the windows fill in
        // themselves do not depend on the day the tests run.
        runtime::pub().MiesiacKsiegowy = 6;
        Data::ustawZegar([] { return Data::z(20, 6, 2025); });
    }
    void TearDown() override {
        // After a successful save the window is already closed; if a test stops early it is still
        // open and has to go before the tables do. The clock is process-wide, so it is reset here
        // to keep it from leaking into other tests.
        if (dokument && dokument->otwarte()) dokument->zamknijBezPytan();
        dokument.reset();
        Data::ustawZegar(nullptr);
        DokumentBazowy::TearDown();
    }
    // Presses the window's own save button and then lets pending events run, so what the save
    // leaves to the event loop is finished before the test looks.
    void zapisz() const {
        testy::kliknij(*dokument->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]);
        testy::przetworzZdarzenia();
    }
    // What of the asset a document of any type may change.
    std::vector<std::string> srodek() const {
        // Reads the asset through a second area opened on SRODKI, so the pointer of the window's
        // register does not move. The guard brings back the earlier selection.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior("SRODKI", 0);
        trisko::dbGoto(1);
        std::vector<std::string> w;
        for (const char* pole : {"DATA_LIK", "PODSTAWA", "SPRZEDAZ", "MIEJSCE", "WART_INWEN", "UMORZENIE"})
            w.push_back(tekstPola(pole));
        trisko::ZamknijZbior();
        return w;
    }
    // The types of the visible DOKUMENT records.
    std::vector<std::string> typyDokumentow() const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior("DOKUMENT", 0);
        auto w = kolumna("DOKUMENT");
        trisko::ZamknijZbior();
        return w;
    }

    std::shared_ptr<NowyDokumentSrodkowTrwalych> dokument;
};

TEST_P(DokumentZapis, ZapisWstrzymanyNicNiezostawiaAPoPrzeszkodzieTenSamZapisPrzechodzi) {
    const auto& [o, przeszkoda] = GetParam();
    // Network mode is switched on before the window opens, and only for the case with a competing
    // station.
    if (przeszkoda == Przeszkoda::InnaStacja) runtime::pub().host.wersjaSieciowa = true;
    dokument = o.otworz(kartoteka);
    o.wypelnij(*dokument);
    // Taken after the fields are filled and before the first save, so a difference found later can
    // come from the save alone.
    const std::vector<std::string> przed = srodek();
    auto& numer = *static_cast<PoleNumeruDokumentuSrodkaTrwalego*>(dokument->Pole[S::Numer]);

    // Constructed in both cases but locking only in the first, which keeps it in scope for the
    // release further down.
    testy::ObcaBlokada obca(katalogRoku(RokBiezacy) / "SRODKI.dbf", 1);
    switch (przeszkoda) {
        case Przeszkoda::InnaStacja:
            ASSERT_TRUE(obca.zablokuj());
            break;
        case Przeszkoda::NiezapisywalnyNumer:
            // Lets the number be any text, then calls the change handler by hand, as setting the
            // flag in code is not a click. After that the field can be given a number of the
            // test's own.
            numer.czyDowolny(true);
            numer.zmianaCzyDowolny();
            // The euro sign has no place in the tables' code page.
            numer.ustawDana("D€1");
            break;
    }
    zapisz();

    // The two obstacles are reported differently: the number gives one critical error, the foreign
    // lock the standard lock message.
    if (przeszkoda == Przeszkoda::NiezapisywalnyNumer) {
        EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny).size(), 1u);
    } else {
        EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie),
                  std::vector<std::string>{velmor::OknoEdycji::TekstBlokady});
    }
    // A withheld save must leave no trace: the window stays open with its entries, no document is
    // visible, the asset is unchanged and its record is no longer locked by this process.
    ASSERT_TRUE(dokument->otwarte());
    EXPECT_TRUE(typyDokumentow().empty());
    EXPECT_EQ(srodek(), przed);
    trisko::Select(kartoteka);
    EXPECT_FALSE(trisko::ObszarTrzyma(1));

    // The other holder lets go, or the number is put right: the same window saves.
    obca.zwolnij();
    if (przeszkoda == Przeszkoda::NiezapisywalnyNumer) numer.ustawDana("D-1");
    // Forgets the messages of the first attempt, so the empty list checked after the second save
    // speaks for that save alone.
    komunikaty.wyczysc();
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(dokument->otwarte());
    EXPECT_EQ(typyDokumentow(), std::vector<std::string>{o.symbol});
    trisko::OtworzZbior("DOKUMENT", 0);
    // typyDokumentow has just shown a single visible document, so the first one from the top is
    // the one saved.
    trisko::dbGoTop();
    EXPECT_EQ(tekstPola(o.pole), o.wpisane);
    trisko::ZamknijZbior();
    trisko::Select(kartoteka);
    EXPECT_FALSE(trisko::ObszarTrzyma(1));
}

// Four windows times two obstacles make eight cases, named by symbol and obstacle, for example
// PKInnaStacja.
INSTANTIATE_TEST_SUITE_P(
    Okna, DokumentZapis,
    ::testing::Combine(::testing::ValuesIn(kOknaDokumentow),
                       ::testing::Values(Przeszkoda::InnaStacja, Przeszkoda::NiezapisywalnyNumer)),
    [](const auto& info) { return std::string(std::get<0>(info.param).symbol) + nazwa(std::get<1>(info.param)); });

}  // namespace
