// The asset card view opened as the register opens it: every control disabled and showing the record as
// stored, nothing recomputed, and nothing written whatever the user presses.
#include "documents/PodgladSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKup.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;
using S = SlotyOknaEdycji;
using Lista = std::vector<std::string>;

// Three stored variants of one car are opened through otworz, which leaves at most one window open
// at a time, and the tests read the controls back through the slot helpers. The variants differ in
// the car flag, the monthly maximum and the liquidation date, which is enough to tell a shown
// stored value from a derived one. Tests that could disturb the data copy the record as text with
// rekord and compare it afterwards. The register stays open in the fixture, so reading a record
// must put its position back.
constexpr const char* Tytul = "Podgląd danych środka trwałego";

// A passenger car liquidated in March: straight line, 6 000.00 with its modernisation; the stored
// monthly write-off, car maximum and deductible amounts do not follow from the other values, so a
// recomputation would show.
testy::PolaRekordu samochod(bool lSamochod, double nMaxOdpis, Value dLikwidacja) {
    // Straight line on 6 000.00 at 20 % would give 100.00 a month, not the stored 123.45, and half
    // of that amount is not the stored 11.11. The field names also serve rekord as its list of
    // columns, so a field removed here is no longer covered by the checks that nothing was
    // written.
    return {{"NR_INWEN", "ST/010"},      {"GR_RODZ", "741"},
            {"NAZWA", "Samochód osobowy"}, {"OPIS", "Srebrny"},
            {"NAZWA_SKR", "AUTOHANDEL"}, {"MIEJSCE", "Parking"},
            {"TYP", "Kombi"},            {"NR_FABR", "VIN123"},
            {"NUMER_ZAK", "FV 3/2024"},  {"DATA_ZAK", Data::z(4, 3, 2024)},
            {"DATA_PRZ", Data::z(6, 3, 2024)}, {"DATA_LIK", dLikwidacja},
            {"WART_POCZ", 5000.0},       {"WART_INWEN", 5000.0},
            {"UMORZENIE", 1500.0},       {"AMORTYZ", 1},
            {"ST_AMORT", 20.0},          {"WSKAZNIK", 1.0},
            {"MIES_OA", 123.45},         {"MIES_NAMOR", "202404"},
            {"PIECDZIES", true},         {"WART_50", 700.0},
            {"SAMOCHOD", lSamochod},     {"KURS", 4.3125},
            {"TABELA", "045/A/NBP/2024"}, {"TABELA_D", Data::z(5, 3, 2024)},
            {"WARTOSC", 86250.0},        {"MIES_OAS", nMaxOdpis},
            {"KUP", true},               {"KUP_PROC", 50.0},
            {"KUP_CALK", 2000.0},        {"KUP_KWOTA", 11.11}};
}

class PodgladKartyTest : public testy::SrodowiskoOkna<PodgladSrodkaTrwalego> {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        // Record 1 is a car in use whose maximum of 80.00 lies below the write-off of 123.45.
        // Record 2 has the same maximum but is not marked as a car and is liquidated. Record 3 is
        // a car with a maximum of 150.00, above the write-off.
        dopiszDo("SRODKI", samochod(true, 80.0, Data()));
        dopiszDo("SRODKI", samochod(false, 80.0, Data::z(20, 3, 2025)));
        dopiszDo("SRODKI", samochod(true, 150.0, Data()));
        // The modernisation is tied to the asset by inventory number: 5 000.00 + 1 000.00 gives
        // the 6 000.00 expected as the initial value. The three records share that number.
        dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NR_INWEN", "ST/010"}, {"WARTOSC", 1000.0}});
        kartoteka = trisko::OtworzZbior("SRODKI");
        // The register rests on record 3 while most tests open 1 or 2, so the record number given
        // to the window has to decide what is shown; data taken from record 3 would give a car
        // maximum of 150.00 instead of 80.00.
        trisko::dbGoto(3);
    }
    // The window is closed and released before the base takes its environment down. The first
    // condition covers a test that ended without opening one.
    void TearDown() override {
        if (okno && okno->otwarte()) okno->zamknijBezPytan();
        okno.reset();
        SrodowiskoOkna::TearDown();
    }

    // Closes the window of an earlier call first. The fixture then holds only the new one, so a
    // reference returned before should not be used after another call.
    PodgladSrodkaTrwalego& otworz(int rekord = 1) {
        if (okno && okno->otwarte()) okno->zamknijBezPytan();
        okno = velmor::OknoEdycji::New<PodgladSrodkaTrwalego>(Tytul, kartoteka, rekord, nullptr);
        return *okno;
    }
    // T must fit the control in slot n, because the result of the cast is dereferenced at once; an
    // empty slot does not qualify either.
    template <class T>
    T& pole(int n) const {
        return *dynamic_cast<T*>(okno->Pole[n]);
    }
    Value dana(int n) const { return pole<velmor::KontrolkaWartosci>(n).PobierzDana(); }
    // Trailing blanks are cut, so the comparisons do not depend on padding in the value.
    static std::string tekst(const velmor::KontrolkaWartosci* k) { return runtime::RTrim(k->PobierzDana().tekst()); }
    static double liczba(const velmor::KontrolkaWartosci* k) { return k->PobierzDana().liczba(); }
    // Every field of a record as text.
    Lista rekord(int n) const {
        trisko::ZachowajObszar wybrany;
        trisko::Select(kartoteka);
        // Reading has to move the register to record n, so the position is remembered here and
        // restored after the loop; otherwise a check made with a window open would leave the
        // register on another record.
        const trisko::PolozenieObszaru gdzie = trisko::ZapamietajPolozenie();
        trisko::dbGoto(n);
        Lista w;
        // Only the names in the list are used, so the arguments passed to samochod here do not
        // matter.
        for (const auto& [p, v] : samochod(true, 0, Data())) w.push_back(tekstPola(p));
        trisko::PrzywrocPolozenie(gdzie);
        return w;
    }
};

TEST_F(PodgladKartyTest, KontrolkiWSlotachWylaczoneIPowiazane) {
    PodgladSrodkaTrwalego& o = otworz();
    EXPECT_EQ(o.title, Tytul);
    EXPECT_EQ(o.Rozmiar, Rozmiar(740, 520));
    EXPECT_TRUE(o.Poruszanie);
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(o.PozycjaKlucza, 4);
    // Stops the test if the size differs, because the slots are indexed right below.
    ASSERT_EQ(o.Pole.size(), 47);

    struct Kontrolka {
        int slot;
        Punkt pozycja;
    };
    for (const Kontrolka& k : {Kontrolka{S::NumerZakupu, {565, 460}}, Kontrolka{S::DataZakupu, {565, 430}},
                               Kontrolka{S::DataPrzekazania, {565, 400}}, Kontrolka{S::DaneSrodka, {10, 280}},
                               Kontrolka{S::Wartosci, {10, 160}}, Kontrolka{S::WDniuPrzekazania, {10, 130}},
                               Kontrolka{S::Samochod, {10, 100}}, Kontrolka{S::Kup, {10, 70}},
                               Kontrolka{S::DataLikwidacji, {140, 40}}}) {
        SCOPED_TRACE(k.slot);
        ASSERT_NE(o.Pole[k.slot], nullptr);
        EXPECT_EQ(o.Pole[k.slot]->currentPos(), k.pozycja);
        EXPECT_FALSE(o.Pole[k.slot]->isEnabled());
    }
    // Together with the nine slots checked above, this count shows that the other 38 of the 47 are
    // empty, so an extra control would be noticed.
    int zajete = 0;
    for (velmor::Kontrolka* k : o.Pole) zajete += k != nullptr;
    EXPECT_EQ(zajete, 9);
    for (int slot : {S::NumerZakupu, S::DataZakupu, S::DataPrzekazania, S::DataLikwidacji})
        EXPECT_FALSE(o.Pole[slot]->helplink) << slot;

    // The composite fields' own controls are disabled too.
    auto& dane = pole<PoleDanychSrodkaTrwalego>(S::DaneSrodka);
    auto& wartosci = pole<PoleWartosciSrodkaTrwalego>(S::Wartosci);
    auto& kup = pole<PoleKup>(S::Kup);
    for (const velmor::Kontrolka* k :
         std::vector<const velmor::Kontrolka*>{dane.oNumerInwentarzowy, dane.oNazwa, dane.oMiejsce,
                                               wartosci.oWartoscPoczatkowa, wartosci.oWartoscDotychczasowegoUmozenia,
                                               wartosci.oStawkaAmortyzacji, wartosci.oMiesiecznyOdpis, kup.oCzyKup,
                                               kup.oProcent, kup.oKwota,
                                               pole<PoleWDniuPrzekazania>(S::WDniuPrzekazania).oPiecdziesiatTysiecy})
        EXPECT_FALSE(k->isEnabled());

    EXPECT_EQ(wartosci.Tryb, 2);
    EXPECT_EQ(wartosci.Typ, "OT");
    // These two members are callbacks: the values field gets the neighbouring control and the
    // handover date by calling them, so they must be connected although nothing is recomputed.
    EXPECT_EQ(wartosci.bWDniuPrzekazania(), o.Pole[S::WDniuPrzekazania]);
    EXPECT_EQ(wartosci.bDataPrzekazaniaDoUzytkowania(), Data::z(6, 3, 2024));
    auto& car = pole<PoleSamochoduOsobowego20kEur>(S::Samochod);
    // The car field refers to the very controls of the values field and the date slot, not to
    // copies; the comparisons are of pointers.
    EXPECT_EQ(car.oData, o.Pole[S::DataPrzekazania]);
    EXPECT_EQ(car.oStawkaAmortyzacji, wartosci.oStawkaAmortyzacji);
    EXPECT_EQ(car.oWspolczynnik, wartosci.oWspolczynnik);
    EXPECT_EQ(car.oSezonowosc, wartosci.oSezonowosc);
    // Has to hold before the next line calls it.
    ASSERT_TRUE(kup.bMiesiecznyOdpis);
    EXPECT_DOUBLE_EQ(kup.bMiesiecznyOdpis(), o.miesiecznyOdpis());
    // Nothing recomputed from one field into another.
    EXPECT_FALSE(wartosci.bZmianaMiesiecznegoOdpisu);
    // A callback left unset tests as false. Connecting one of these would give a field a way to
    // pass its changes on to another.
    EXPECT_FALSE(car.bZmianaMiesiecznegoOdpisu);
    EXPECT_FALSE(kup.bWartoscPoczatkowa);
    EXPECT_FALSE(dane.bRekord);
    // The base's buttons only.
    EXPECT_EQ(o.Przycisk.size(), 3);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(PodgladKartyTest, PokazujeRekordTakJakZapisanyBezPrzeliczania) {
    otworz();
    EXPECT_EQ(runtime::RTrim(dana(S::NumerZakupu).tekst()), "FV 3/2024");
    EXPECT_EQ(dana(S::DataZakupu), Value(Data::z(4, 3, 2024)));
    EXPECT_EQ(dana(S::DataPrzekazania), Value(Data::z(6, 3, 2024)));

    auto& dane = pole<PoleDanychSrodkaTrwalego>(S::DaneSrodka);
    EXPECT_EQ((Lista{tekst(dane.oNumerInwentarzowy), tekst(dane.oNazwa), tekst(dane.oCharakterystyka),
                     tekst(dane.oMiejsce), tekst(dane.oTyp), tekst(dane.oNumerFabryczny)}),
              (Lista{"ST/010", "Samochód osobowy", "Srebrny", "Parking", "Kombi", "VIN123"}));

    // The full initial value: the modernisation counted.
    auto& wartosci = pole<PoleWartosciSrodkaTrwalego>(S::Wartosci);
    // Record 1 is open here. WART_POCZ holds 5 000.00, and the 1 000.00 of the "MT" document is
    // added for display.
    EXPECT_DOUBLE_EQ(liczba(wartosci.oWartoscPoczatkowa), 6000.0);
    EXPECT_DOUBLE_EQ(liczba(wartosci.oWartoscDotychczasowegoUmozenia), 1500.0);
    // The shown value is 6 000.00 - 1 500.00 = 4 500.00, although WART_INWEN in the record is 5
    // 000.00.
    EXPECT_DOUBLE_EQ(liczba(wartosci.oWartoscInwentarzowa), 4500.0);
    EXPECT_DOUBLE_EQ(liczba(wartosci.oStawkaAmortyzacji), 20.0);
    // The stored amount, neither the 100.00 that the rate would give nor the car maximum of 80.00.
    // The limit applies in miesiecznyOdpis(), not in this control.
    EXPECT_DOUBLE_EQ(liczba(wartosci.oMiesiecznyOdpis), 123.45);

    auto& wDniu = pole<PoleWDniuPrzekazania>(S::WDniuPrzekazania);
    EXPECT_TRUE(wDniu.piecdziesiatTysiecy());
    EXPECT_DOUBLE_EQ(liczba(wDniu.oPiecdziesiatTysiecyWartosc), 700.0);

    auto& car = pole<PoleSamochoduOsobowego20kEur>(S::Samochod);
    EXPECT_TRUE(car.czy());
    EXPECT_DOUBLE_EQ(car.kurs(), 4.3125);
    EXPECT_EQ(runtime::RTrim(car.tabela()), "045/A/NBP/2024");
    EXPECT_EQ(car.tabelaZDnia(), Data::z(5, 3, 2024));
    EXPECT_DOUBLE_EQ(car.wartosc(), 86250.0);
    EXPECT_DOUBLE_EQ(car.miesiecznyOdpisMax(), 80.0);

    auto& kup = pole<PoleKup>(S::Kup);
    EXPECT_TRUE(kup.czyKup());
    EXPECT_DOUBLE_EQ(kup.procent(), 50.0);
    // Half of the limited 80.00 would be 40.00, so 11.11 can only be the stored KUP_KWOTA.
    EXPECT_DOUBLE_EQ(kup.kwota(), 11.11);
    EXPECT_DOUBLE_EQ(kup.kwotaCalkowita(), 2000.0);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(PodgladKartyTest, DataLikwidacjiPustaDlaSrodkaWUzytkowaniu) {
    struct Przypadek {
        int rekord;
        Data likwidacja;
    };
    // Record 1 has an empty date and must show an empty one, not a default such as today; record 2
    // shows 20 March 2025.
    for (const Przypadek& p : {Przypadek{1, Data()}, Przypadek{2, Data::z(20, 3, 2025)}}) {
        SCOPED_TRACE(p.rekord);
        otworz(p.rekord);
        EXPECT_EQ(dana(S::DataLikwidacji).data(), p.likwidacja);
    }
}

TEST_F(PodgladKartyTest, MiesiecznyOdpisOgraniczonyLimitemSamochoduTylkoGdyZaznaczony) {
    struct Przypadek {
        int rekord;
        double odpis;
    };
    // For a marked car the result is the smaller of the write-off and the maximum: 80.00 for
    // record 1, and 123.45 for record 3, where 150.00 does not bind. Record 2 is not marked, so
    // its maximum of 80.00 is ignored.
    for (const Przypadek& p : {Przypadek{1, 80.0}, Przypadek{2, 123.45}, Przypadek{3, 123.45}}) {
        SCOPED_TRACE(p.rekord);
        EXPECT_DOUBLE_EQ(otworz(p.rekord).miesiecznyOdpis(), p.odpis);
    }
}

TEST_F(PodgladKartyTest, NicNieZapisujeIAnulujTylkoZamykaOkno) {
    PodgladSrodkaTrwalego& o = otworz(2);
    // Record 2 is used because it has a liquidation date, so clearing that control below would
    // leave a visible trace if it were written.
    const Lista przed = rekord(2);
    EXPECT_FALSE(o.SaZmiany());
    EXPECT_TRUE(o.PolaWypelnione());

    // Whatever the controls show, the hook writes nothing.
    pole<velmor::PoleTekstowe>(S::NumerZakupu).UstawDana("FV 999");
    pole<velmor::PoleDaty>(S::DataLikwidacji).UstawDana(Data());
    // The record is made current and locked before the call, so an unchanged record cannot be put
    // down to a wrong position or a missing lock.
    trisko::Select(kartoteka);
    trisko::dbGoto(2);
    ASSERT_TRUE(trisko::RecLock());
    // The call returns the window itself even though it has stored nothing.
    EXPECT_EQ(&o.ZapiszZmiany(), &o);
    trisko::RecUnlock();
    EXPECT_EQ(rekord(2), przed);
    // Still false after two controls were given other values, so "Anuluj" has no reason to ask
    // about changes.
    EXPECT_FALSE(o.SaZmiany());

    testy::kliknij(*o.Przycisk[velmor::OknoEdycji::PrzyciskAnuluj]);
    EXPECT_FALSE(o.otwarte());
    EXPECT_EQ(rekord(2), przed);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

// The view offers only "Anuluj", which has the focus; the keys of an edit window that would save do nothing,
// Escape and Enter on "Anuluj" close it without a question.
TEST_F(PodgladKartyTest, TylkoAnulujWidoczneIZamykaGoKlawisz) {
    PodgladSrodkaTrwalego& o = otworz(2);
    // This local hides the fixture's okno within the test; otworz still replaces the fixture's
    // own.
    QWidget* okno = testy::widzet(o);
    // Qt reports a focus widget only for the active window, so the window is activated and the
    // events are processed before the focus is checked.
    QApplication::setActiveWindow(okno);
    testy::przetworzZdarzenia();
    QWidget* anuluj = testy::widzet(*o.Przycisk[velmor::OknoEdycji::PrzyciskAnuluj]);
    EXPECT_FALSE(testy::widzet(*o.Przycisk[velmor::OknoEdycji::PrzyciskZapisz])->isVisible());
    EXPECT_FALSE(testy::widzet(*o.Przycisk[velmor::OknoEdycji::PrzyciskPrzywroc])->isVisible());
    EXPECT_TRUE(anuluj->isVisible());
    EXPECT_TRUE(anuluj->isEnabled());
    EXPECT_EQ(anuluj->toolTip().toStdString(), "Anuluj (Esc)");
    EXPECT_EQ(QApplication::focusWidget(), anuluj);

    const Lista przed = rekord(2);
    // Ctrl+S goes to the button that has the focus. The window staying open shows that the key
    // neither saved nor closed it.
    QTest::keyClick(anuluj, Qt::Key_S, Qt::ControlModifier);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(o.otwarte());

    struct Wyjscie {
        const char* nazwa;
        Qt::Key klawisz;
    };
    // Either key closes the window, so each pass opens a fresh one.
    for (const Wyjscie& w : {Wyjscie{"Esc", Qt::Key_Escape}, Wyjscie{"Enter", Qt::Key_Return}}) {
        SCOPED_TRACE(w.nazwa);
        PodgladSrodkaTrwalego& widok = otworz(2);
        QApplication::setActiveWindow(testy::widzet(widok));
        testy::przetworzZdarzenia();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The key is sent to whichever widget has the focus, not to "Anuluj" by name, so Enter
        // closes the window only if the focus starts on that button.
        QTest::keyClick(QApplication::focusWidget(), w.klawisz);
        testy::przetworzZdarzenia();
        EXPECT_FALSE(widok.otwarte());
    }
    // Compared once after the loop, which covers Ctrl+S and both ways of closing.
    EXPECT_EQ(rekord(2), przed);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
