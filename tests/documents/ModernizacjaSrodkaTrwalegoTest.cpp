// The modernisation window "MT" opened the way the register opens it: its fields, the filling from the
// asset, the rules of the save with the question on a detachment below the net value, and the "MT"
// record it appends with the asset's stored values (the asset itself stays as it was).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/ModernizacjaSrodkaTrwalego.h"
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
using M = ModernizacjaSrodkaTrwalego;
using Teksty = std::vector<std::string>;

// A small register window with a browser over SRODKI and running numbers, for the test that needs
// a browser to hand to the "MT" window. The other tests pass a null browser and read SRODKI
// through an area they open themselves.
class RejestrModernizacji : public velmor::Plan, public velmor::PlanNumeracja {
public:
    bool init() {
        if (!Init(nullptr, Rozmiar(795, 400), "Ewidencja środków trwałych", 10, 302)) return false;
        Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(10, 57), std::nullopt, "SRODKI");
        Przegladarka->create();
        // The area is taken after the browser is created, so that WorkSpace is the area selected
        // at that point; the test uses it as kartoteka.
        WorkSpace = trisko::Select();
        Przegladarka->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer");
        show();
        return true;
    }
};

// Record 1: stored 5 000.00 less 4 000.00; an earlier "MT" of 500.00 makes the panel show 5 500.00 and a
// net value of 1 500.00. Record 2: its stored depreciation base is below 0.
const testy::PolaRekordu Koparka = {{"NR_INWEN", "ST/001"},
                                    {"GR_RODZ", "491"},
                                    {"NAZWA", "Koparka gąsienicowa"},
                                    {"NUMER_ZAK", "FV 12/2024"},
                                    {"DATA_ZAK", Data::z(10, 5, 2024)},
                                    {"DATA_PRZ", Data::z(14, 5, 2024)},
                                    {"WART_POCZ", 5000.0},
                                    {"WART_INWEN", 5000.0},
                                    {"UMORZENIE", 4000.0},
                                    {"AMORTYZ", 1},
                                    {"ST_AMORT", 24.0},
                                    {"WSKAZNIK", 1.0},
                                    {"MIES_OA", 100.0},
                                    {"MIES_NAMOR", "202504"}};
// MIES_OA is left out here, which is why the asset reads back with "0" as its fourth stored value.
const testy::PolaRekordu Ujemny = {{"NR_INWEN", "ST/002"}, {"GR_RODZ", "803"},    {"NAZWA", "Laptop"},
                                   {"WART_POCZ", 1000.0},  {"WART_INWEN", -50.0}, {"UMORZENIE", 900.0},
                                   {"AMORTYZ", 1},         {"ST_AMORT", 30.0},    {"WSKAZNIK", 1.0}};
// Belongs to ST/001 through NR_INWEN and is already in DOKUMENT when a test starts. The row counts
// below rest on it: 1 means that nothing was saved, 2 that one document was added.
const testy::PolaRekordu WczesniejszaModernizacja = {{"DOKUMENT", "MT"},
                                                     {"NUMER_DOK", "MT/1"},
                                                     {"NR_INWEN", "ST/001"},
                                                     {"DATA_DOK", Data::z(3, 2, 2025)},
                                                     {"WARTOSC", 500.0}};

// Lies in the accounting month that SetUp sets and in the accounting year 2025, so the date rules
// accept it.
const Data Czerwiec = Data::z(12, 6, 2025);

class ModernizacjaOkno : public testy::SrodowiskoOkna<M> {
protected:
    // The order of the appends fixes the record numbers: ST/001 is 1 and ST/002 is 2. The area is
    // left on record 2 while otworz() asks for record 1 by default, so a window that read the
    // area's current record instead of the number it is given would show the wrong asset.
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        dopiszDo("SRODKI", Koparka);
        dopiszDo("SRODKI", Ujemny);
        dopiszDo("DOKUMENT", WczesniejszaModernizacja);
        runtime::pub().MiesiacKsiegowy = 6;
        kartoteka = trisko::OtworzZbior("SRODKI");
        trisko::dbGoto(2);
    }
    // A refused save leaves its window open, so it is closed here without its question. The window
    // goes before the register whose browser it may hold, and events are processed between
    // destroy() and the release of the register. The base class comes last, after the objects that
    // use its tables.
    void TearDown() override {
        if (okno) okno->zamknijBezPytan();
        okno.reset();
        if (rejestr) rejestr->destroy();
        testy::przetworzZdarzenia();
        rejestr.reset();
        SrodowiskoOkna::TearDown();
    }

    M& otworz(int rekord = 1, velmor::ProstaPrzegladarka* przegladarka = nullptr) {
        okno = std::make_shared<M>();
        okno->init(M::Tytul, kartoteka, rekord, przegladarka);
        // Qt reports a focus widget for the active window; without this line slotFokusu() could
        // find no focus and would return 0.
        QApplication::setActiveWindow(testy::widzet(*okno));
        return *okno;
    }
    // The slot has to hold a value control, as S::Data and S::WartoscModernizacji do; most of the
    // other slots of this window are null.
    velmor::KontrolkaWartosci& pole(int n) const { return *dynamic_cast<velmor::KontrolkaWartosci*>(okno->Pole[n]); }
    PoleWartosciSrodkaTrwalego& wartosci() const {
        return *dynamic_cast<PoleWartosciSrodkaTrwalego*>(okno->Pole[S::Wartosci]);
    }
    PoleNumeruDokumentuSrodkaTrwalego& numer() const {
        return *dynamic_cast<PoleNumeruDokumentuSrodkaTrwalego*>(okno->Pole[S::Numer]);
    }
    // Gives the number of the slot that has the keyboard focus, or 0 when the focus is nowhere or
    // outside the slots. Empty slots are skipped.
    int slotFokusu() const {
        QWidget* f = QApplication::focusWidget();
        for (int n = 1; n <= okno->Pole.size(); ++n) {
            if (!okno->Pole[n] || !f) continue;
            QWidget* w = testy::widzet(*okno->Pole[n]);
            // A compound field such as the date gives the focus to an inner widget, so a
            // descendant counts as the slot itself.
            if (w == f || w->isAncestorOf(f)) return n;
        }
        return 0;
    }
    // Reads DOKUMENT from the first record to the last and returns one row for each, with the
    // fields as text in the order asked for. Row 0 is the earlier "MT" and row 1 the one saved by
    // the test. Dates come out as "20250612", logical values as "T" or "F", amounts without
    // trailing zeros.
    std::vector<Teksty> dokumenty(const Teksty& pola) const {
        trisko::ZachowajObszar wybrany;
        trisko::OtworzZbior("DOKUMENT", 0);
        std::vector<Teksty> w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            Teksty r;
            for (const auto& p : pola) r.push_back(tekstPola(p));
            w.push_back(r);
        }
        trisko::ZamknijZbior();
        return w;
    }
    // Returns the asset's stored amounts and puts the area back on the record it stood on. The
    // save test checks that position right after calling this, so without the return it would see
    // the record read here.
    Teksty srodek(int rekord) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        const int przed = trisko::RecNo();
        trisko::dbGoto(rekord);
        Teksty w;
        for (const char* p : {"WART_POCZ", "WART_INWEN", "UMORZENIE", "MIES_OA"}) w.push_back(tekstPola(p));
        trisko::dbGoto(przed);
        return w;
    }
    // Tells whether the register's area still holds the lock on a record. It is asked after
    // refused saves as well as after successful ones, since both have to let the asset go.
    bool zablokowany(int rekord) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        return trisko::ObszarTrzyma(rekord);
    }

    // Null except in the test that opens a register, hence the check in TearDown.
    std::shared_ptr<RejestrModernizacji> rejestr;
};

TEST_F(ModernizacjaOkno, PolaWSwoichSlotachWypelnioneZeSrodkaITylkoDoOdczytu) {
    M& o = otworz();
    EXPECT_EQ(testy::widzet(o)->windowTitle(), "MT - modernizacja środka trwałego");
    EXPECT_EQ(o.Rozmiar, Rozmiar(740, 410));
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(o.PozycjaKlucza, 2);
    EXPECT_EQ(o.PierwszePole, 2);
    // The number takes the first focus.
    EXPECT_EQ(slotFokusu(), S::Numer);

    auto& symbol = dynamic_cast<velmor::PoleTekstowe&>(*o.Pole[S::Symbol]);
    EXPECT_EQ(symbol.PobierzDana().tekst(), "MT");
    EXPECT_FALSE(symbol.isEnabled());
    EXPECT_EQ(symbol.currentPos(), Punkt(140, 350));
    EXPECT_EQ(numer().cSymbol, "MT");
    EXPECT_EQ(numer().currentPos(), Punkt(175, 350));
    auto& data = dynamic_cast<velmor::PoleDaty&>(*o.Pole[S::Data]);
    EXPECT_EQ(data.currentPos(), Punkt(140, 320));
    ASSERT_TRUE(data.helplink);
    EXPECT_EQ(data.helplink->temat(), 521);
    EXPECT_EQ(data.PobierzDana().data().miesiac(), 6);
    // The proposed date is checked by month and year against the accounting period; its day is
    // left open.
    EXPECT_EQ(data.PobierzDana().data().rok(), 2025);

    auto& dane = dynamic_cast<PoleDanychSrodkaTrwalego&>(*o.Pole[S::DaneSrodka]);
    EXPECT_EQ(dane.currentPos(), Punkt(10, 200));
    EXPECT_EQ(runtime::RTrim(dane.oNumerInwentarzowy->PobierzDana().tekst()), "ST/001");
    EXPECT_FALSE(dane.oNumerInwentarzowy->isEnabled());
    ASSERT_TRUE(dane.bRekord);
    // The window's own record number, although the area stood on record 2 when it was opened.
    EXPECT_EQ(dane.bRekord(), 1);

    EXPECT_EQ(wartosci().currentPos(), Punkt(10, 80));
    EXPECT_EQ(wartosci().Typ, "MT");
    EXPECT_EQ(wartosci().Tryb, 0);
    // The values panel takes its date from the date field, so the two have to agree.
    EXPECT_EQ(wartosci().dataDokumentu(), data.PobierzDana().data());
    // 5 000.00 stored plus the earlier "MT" of 500.00; less the 4 000.00 of depreciation this
    // leaves the 1 500.00 checked next.
    EXPECT_EQ(wartosci().oWartoscPoczatkowa->PobierzDana().liczba(), 5500.0);
    EXPECT_EQ(wartosci().oWartoscInwentarzowa->PobierzDana().liczba(), 1500.0);
    EXPECT_FALSE(wartosci().oWartoscDotychczasowegoUmozenia->isEnabled());

    auto& kwota = dynamic_cast<velmor::PoleZlotowki&>(*o.Pole[S::WartoscModernizacji]);
    EXPECT_EQ(kwota.currentPos(), Punkt(140, 50));
    EXPECT_EQ(kwota.currentSize(), Rozmiar(115, 20));
    EXPECT_TRUE(kwota.isEnabled());
    EXPECT_EQ(kwota.PobierzDana(), Value(0.0));
    ASSERT_TRUE(kwota.helplink);
    EXPECT_EQ(kwota.helplink->temat(), 542);
    // A large negative amount has to come back unchanged, because a detachment of a part is
    // entered with a minus sign.
    kwota.UstawDana(-9999999.99);
    EXPECT_EQ(kwota.PobierzDana(), Value(-9999999.99));

    // The slot numbers are shared with other document windows, so those this window has no use for
    // must stay null.
    for (int n = 1; n <= S::Liczba; ++n) {
        if (n != S::Symbol && n != S::Numer && n != S::Data && n != S::DaneSrodka && n != S::Wartosci &&
            n != S::WartoscModernizacji) {
            EXPECT_EQ(o.Pole[n], nullptr) << n;
        }
    }
    ASSERT_EQ(o.Przycisk.size(), 4);
    EXPECT_EQ(static_cast<QAbstractButton*>(testy::widzet(*o.Przycisk[4]))->text().toStdString(), "Drukuj");
    EXPECT_TRUE(o.SaZmiany());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// --- the rules of the save ---

struct RegulaMT {
    const char* nazwa;
    Data data;
    double kwota;
    std::string komunikat;  // empty: no message
    int slot;               // 0: saved
};

// The expected text is put together from the window's own constant, the accounting year and the
// hint naming the field, parted by a carriage return.
const std::string InnyRokMT = std::string(M::TekstInnegoRoku) + "2025\rPopraw pole „Data dokumentu”.";

class ModernizacjaRegula : public ModernizacjaOkno, public ::testing::WithParamInterface<RegulaMT> {};

// Sets the date and the amount, leaves the number as the window proposes it, and saves. A refusal
// must give exactly one failure message, move the focus to the slot at fault, keep the window
// open, add no document and leave the asset unlocked.
TEST_P(ModernizacjaRegula, PierwszaNiespelnionaZglaszanaPrzySwoimPolu) {
    const RegulaMT& r = GetParam();
    otworz();
    pole(S::Data).UstawDana(r.data);
    pole(S::WartoscModernizacji).UstawDana(r.kwota);
    zapisz();
    if (r.slot == 0) {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_FALSE(okno->otwarte());
        EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 2u);
        return;
    }
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{r.komunikat});
    EXPECT_EQ(slotFokusu(), r.slot);
    EXPECT_TRUE(okno->otwarte());
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
    EXPECT_FALSE(zablokowany(1));
}

// In "BezDaty" the amount is a valid 100.00 and in "Zero" the date is valid, so each message can
// come from one rule alone.
INSTANTIATE_TEST_SUITE_P(Modernizacja, ModernizacjaRegula,
                         ::testing::Values(RegulaMT{"Zero", Czerwiec, 0, M::TekstBrakuWartosci, S::WartoscModernizacji},
                                           RegulaMT{"Dodatnia", Czerwiec, 2500.5, "", 0},
                                           // Net value 1 500.00: a detachment down to it asks nothing.
                                           RegulaMT{"OdlaczenieCzesci", Czerwiec, -300, "", 0},
                                           RegulaMT{"OdlaczenieDoZera", Czerwiec, -1500, "", 0},
                                           // The other year is refused before the amount is looked at.
                                           RegulaMT{"InnyRok", Data::z(30, 6, 2026), 0, InnyRokMT, S::Data},
                                           RegulaMT{"BezDaty", Data(), 100, "Pole „Data dokumentu” nie zostało wypełnione.", S::Data}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Three rules are broken at once: the number is empty, the date is in 2024 and the amount is still
// 0.00. The single message about the number shows that it is checked before the others.
TEST_F(ModernizacjaOkno, NumerDokumentuSprawdzanyPierwszy) {
    otworz();
    numer().czyDowolny(true);
    numer().zmianaCzyDowolny();
    numer().ustawDana("");
    pole(S::Data).UstawDana(Data::z(1, 1, 2024));
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Pole numeru dokumentu nie zostało wypełnione"});
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
}

TEST_F(ModernizacjaOkno, OdlaczeniePonizejWartosciNettoPytaINaNieNicNieZapisuje) {
    otworz();
    pole(S::Data).UstawDana(Czerwiec);
    // One grosz past the net value: 1 500.00 - 1 500.01 = -0.01, the smallest detachment that
    // brings up the question.
    pole(S::WartoscModernizacji).UstawDana(-1500.01);
    komunikaty.odpowiedz(false);
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{M::PytanieUjemnejWartosci});
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_TRUE(okno->otwarte());
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
    EXPECT_FALSE(zablokowany(1));

    // The same window goes on after the refusal. The messages are cleared first, so that the
    // question counted below is the second one.
    komunikaty.wyczysc();
    pole(S::WartoscModernizacji).UstawDana(-1700);
    komunikaty.odpowiedz(true);
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{M::PytanieUjemnejWartosci});
    EXPECT_FALSE(okno->otwarte());
    const auto rekordy = dokumenty({"DOKUMENT", "WARTOSC"});
    ASSERT_EQ(rekordy.size(), 2u);
    EXPECT_EQ(rekordy[1], (Teksty{"MT", "-1700"}));
}

// --- the save ---

TEST_F(ModernizacjaOkno, ZapisDopisujeDokumentMTZWartosciamiZapisanymiSrodkaASrodekBezZmian) {
    // Read before the window opens, to be compared with the asset after the save.
    const auto przed = srodek(1);
    M& o = otworz();
    // The proposed number is read before the save closes the window, and the stored NUMER_DOK is
    // compared with it.
    const std::string numerDokumentu = numer().pobierzDana();
    pole(S::Data).UstawDana(Czerwiec);
    pole(S::WartoscModernizacji).UstawDana(-250.75);
    // The register is moved to another asset while the window is open. The save has to copy the
    // data of record 1 all the same and leave the register on record 2.
    trisko::Select(kartoteka);
    trisko::dbGoto(2);
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(o.otwarte());

    const auto rekordy = dokumenty({"DOKUMENT", "NUMER_DOK", "NUMER_DOKS", "DATA_DOK", "NUMER_ZAK", "DATA_ZAK",
                                    "DATA_PRZ", "SPRZEDAZ", "NR_INWEN", "GR_RODZ", "NAZWA", "WART_POCZ", "WART_INWEN",
                                    "UMORZENIE", "WARTOSC", "ZM_WINWEN", "ROZLICZ"});
    ASSERT_EQ(rekordy.size(), 2u);
    // The asset's stored values, not the panel's 5 500.00 and 1 500.00.
    EXPECT_EQ(rekordy[1],
              (Teksty{"MT", numerDokumentu, "T", "20250612", "FV 12/2024", "20240510", "20240514", "F", "ST/001", "491",
                      "Koparka gąsienicowa", "5000", "5000", "4000", "-250.75", "0", "F"}));
    EXPECT_EQ(srodek(1), przed);
    EXPECT_FALSE(zablokowany(1));
    trisko::Select(kartoteka);
    EXPECT_EQ(trisko::RecNo(), 2) << "the register keeps its record";
}

TEST_F(ModernizacjaOkno, ZapisNumeruDowolnegoIUjemnejPodstawyZapisanejJakoZero) {
    // Record 2 has a stored base of -50.00: the document gets 0 in WART_INWEN while the asset
    // keeps its -50.00. A number typed freely is marked "F" in NUMER_DOKS, where the proposed one
    // in the test above gives "T".
    otworz(2);
    numer().czyDowolny(true);
    numer().zmianaCzyDowolny();
    numer().ustawDana("MOD/7");
    pole(S::Data).UstawDana(Czerwiec);
    pole(S::WartoscModernizacji).UstawDana(400.0);
    zapisz();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    const auto rekordy = dokumenty(
        {"DOKUMENT", "NUMER_DOK", "NUMER_DOKS", "NR_INWEN", "WART_POCZ", "WART_INWEN", "UMORZENIE", "WARTOSC"});
    ASSERT_EQ(rekordy.size(), 2u);
    EXPECT_EQ(rekordy[1], (Teksty{"MT", "MOD/7", "F", "ST/002", "1000", "0", "900", "400"}));
    EXPECT_EQ(srodek(2), (Teksty{"1000", "-50", "900", "0"}));
}

TEST_F(ModernizacjaOkno, ZapisZwalniaObaRekordyIWybieraObszarSprzedWywolaniaBezOdswiezaniaRejestru) {
    rejestr = std::make_shared<RejestrModernizacji>();
    ASSERT_TRUE(rejestr->init());
    rejestr->UstawNumeracje();
    // The window and the helpers now work in the register's own area, so zablokowany() asks about
    // the lock in the area the window was given.
    kartoteka = rejestr->WorkSpace;
    otworz(1, rejestr->Przegladarka);
    // Added after the running numbers were set, so that their renewal by the save would show in
    // the size checked below.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/003"}, {"NAZWA", "Dźwig"}});
    pole(S::Data).UstawDana(Czerwiec);
    pole(S::WartoscModernizacji).UstawDana(10.0);
    // The check of the fields and the save are called directly, without the button, so that the
    // test decides which area is selected when the save begins.
    ASSERT_TRUE(okno->PolaWypelnione());
    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    // A third table is opened and left selected; the save works on the asset and on DOKUMENT and
    // must select this area again before it returns.
    const int inny = trisko::OtworzZbior("AMORTYZ");
    EXPECT_EQ(&okno->ZapiszZmiany(), okno.get());
    EXPECT_EQ(trisko::Select(), inny);
    trisko::ZamknijZbior();
    EXPECT_FALSE(zablokowany(1));
    // The running numbers are not renewed.
    EXPECT_EQ(rejestr->Numeracja.size(), 3u);
    trisko::OtworzZbior("DOKUMENT");
    // The new document is the last record of the table, so the lock is asked about on the "MT"
    // just appended.
    trisko::dbGoBottom();
    EXPECT_EQ(tekstPola("DOKUMENT"), "MT");
    EXPECT_FALSE(trisko::ObszarTrzyma(trisko::RecNo()));
    trisko::ZamknijZbior();
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// The date and the amount are valid, so the save passes its rules and fails while writing. The
// failure must leave one critical message, no half-written document, no lock on the asset, and the
// window open with its entries.
TEST_F(ModernizacjaOkno, DokumentNiedajacySieZapisacNieZostajeWTabeli) {
    otworz();
    numer().czyDowolny(true);
    numer().zmianaCzyDowolny();
    // The euro sign has no place in the tables' code page.
    numer().ustawDana("M€1");
    pole(S::Data).UstawDana(Czerwiec);
    pole(S::WartoscModernizacji).UstawDana(10.0);
    zapisz();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).size(), 1u);
    EXPECT_EQ(dokumenty({"DOKUMENT"}).size(), 1u);
    EXPECT_FALSE(zablokowany(1));
    EXPECT_TRUE(okno->otwarte());
}

}  // namespace
