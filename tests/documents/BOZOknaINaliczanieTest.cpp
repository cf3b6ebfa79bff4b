// An opening-balance asset typed into the "BO" window and saved, then depreciated by the monthly runs
// of the year chosen in their dialog: month for month it writes off what the same asset carried into
// the year by the opening balance writes off. The history and the document list show its values.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "views/PlanDokumentowSrodkowTrwalych.h"
#include "views/PlanHistoriiSrodkaTrwalego.h"

namespace {

using runtime::Value;
using S = SlotyOknaEdycji;
using Kwoty = std::vector<std::string>;

struct Bilans {
    const char* nazwa;
    int metoda;           // as typed: 1 straight line, 2 declining balance
    double umorzenie;     // accumulated before the year
    double wspolczynnik;
    int metodaPoZapisie;  // what the window leaves: January may switch declining balance to straight line
    double miesiecznie;   // the monthly write-off the window computes
    Kwoty odpisy;         // January to December
};

void PrintTo(const Bilans& b, std::ostream* os) { *os << b.nazwa; }

Kwoty powtorz(const char* kwota, size_t n) { return Kwoty(n, kwota); }
Kwoty polacz(Kwoty a, const Kwoty& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class BOZOkna : public testy::OkresZModulem, public ::testing::WithParamInterface<Bilans> {
protected:
    void SetUp() override {
        OkresZModulem::SetUp();
        // The opening balance is entered in January.
        runtime::pub().MiesiacKsiegowy = 1;
    }
    void TearDown() override {
        if (oknoBO) oknoBO->zamknijBezPytan();
        oknoBO.reset();
        OkresZModulem::TearDown();
    }

    // The user replaces the text of a control.
    static void wpisz(const velmor::Kontrolka& k, const std::string& tekst) {
        testy::wpisz(k, QString::fromStdString(tekst));
    }
    static void wpiszDate(velmor::PoleDaty& pole, const char* dzien, const char* miesiac, const char* rok) {
        wpisz(pole.Pole(1), dzien);
        wpisz(pole.Pole(2), miesiac);
        wpisz(pole.Pole(3), rok);
    }
    using OkresRejestru::pole;
    template <class T>
    T& pole(int slot) const {
        return *dynamic_cast<T*>(oknoBO->Pole[slot]);
    }

    // Bought and accepted in 2024, 10 000.00 at 20 % a year: typed and saved in the "BO" window.
    void wpiszBO(const Bilans& b) {
        const int kartoteka = trisko::OtworzZbior("SRODKI");
        oknoBO = std::make_shared<ZakupSrodkaTrwalego>();
        oknoBO->init("BO - zakup środka trwałego", kartoteka, 0, nullptr, "BO");
        wpisz(pole<velmor::PoleTekstowe>(S::NumerZakupu), "FV 3/2024");
        wpiszDate(pole<velmor::PoleDaty>(S::DataZakupu), "10", "03", "2024");
        wpiszDate(pole<velmor::PoleDaty>(S::DataPrzekazania), "14", "03", "2024");
        auto& dane = pole<PoleDanychSrodkaTrwalego>(S::DaneSrodka);
        wpisz(*dane.oNumerInwentarzowy, "ST/W");
        dane.oKst->UstawDana("491");
        wpisz(*dane.oNazwa, "Tokarka");
        auto& w = pole<PoleWartosciSrodkaTrwalego>(S::Wartosci);
        wpisz(*w.oWartoscPoczatkowa, "10000");
        wpisz(*w.oWartoscDotychczasowegoUmozenia, runtime::AllTrim(runtime::Str(b.umorzenie, 10, 2)));
        wpisz(*w.oWspolczynnik, runtime::AllTrim(runtime::Str(b.wspolczynnik, 3, 1)));
        wpisz(*w.oStawkaAmortyzacji, "20");
        // Chosen last: in January the window weighs declining balance against straight line at once.
        if (b.metoda == 2) QTest::keyClick(testy::fokus(*w.oRodzajAmortyzacji), Qt::Key_Down);
        ASSERT_EQ(w.TypAmortyzacji(), b.metodaPoZapisie);
        ASSERT_DOUBLE_EQ(w.oMiesiecznyOdpis->PobierzDana().liczba(), b.miesiecznie);
        QTest::mouseClick(testy::fokus(*oknoBO->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]), Qt::LeftButton);
        testy::przetworzZdarzenia();
        ASSERT_FALSE(oknoBO->otwarte());
        oknoBO.reset();
        trisko::Select(kartoteka);
        trisko::ZamknijZbior();
    }

    // The same asset as the opening balance of the year carries it: the whole initial value as its
    // base, the accumulated depreciation beside it, depreciated from January.
    void przeniesiony(const Bilans& b) {
        srodek("ST/P", {{"WART_POCZ", 10000.0},
                        {"WART_INWEN", 10000.0},
                        {"UMORZENIE", b.umorzenie},
                        {"AMORTYZ", b.metodaPoZapisie},
                        {"WSKAZNIK", b.metodaPoZapisie == 1 ? 1.0 : b.wspolczynnik},
                        {"MIES_OA", b.miesiecznie},
                        {"DATA_ZAK", dzien(10, 3, Rok - 1)},
                        {"DATA_PRZ", dzien(14, 3, Rok - 1)}});
        dokument("ST/P", "BO", dzien(1, 1),
                 {{"WART_POCZ", 10000.0}, {"WART_INWEN", 10000.0}, {"WARTOSC", 10000.0}, {"UMORZENIE", b.umorzenie}});
    }

    // The write-offs of an asset in month order.
    Kwoty odpisy(const std::string& cNrInwen) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(Rok) / "AMORTYZ", 0);
        Kwoty w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == cNrInwen) w.push_back(tekstPola("WARTOSC"));
        trisko::ZamknijZbior();
        return w;
    }

    std::shared_ptr<ZakupSrodkaTrwalego> oknoBO;
};

TEST_P(BOZOkna, OdpisujeJakSrodekPrzeniesionyBilansemOtwarcia) {
    const Bilans& b = GetParam();
    wpiszBO(b);
    przeniesiony(b);
    EXPECT_EQ(pole("SRODKI", 1, "WART_INWEN"), Value(10000.0));
    EXPECT_EQ(pole("SRODKI", 1, "WART_POCZ"), Value(10000.0));
    EXPECT_EQ(pole("SRODKI", 1, "UMORZENIE"), Value(b.umorzenie));
    EXPECT_EQ(pole("SRODKI", 1, "MIES_NAMOR"), Value("202501"));
    EXPECT_EQ(pole("DOKUMENT", 1, "WART_INWEN"), Value(10000.0));
    EXPECT_EQ(pole("DOKUMENT", 1, "UMORZENIE"), Value(b.umorzenie));

    for (int m = 1; m <= 12; ++m) naliczDialogiem(m);
    EXPECT_EQ(odpisy("ST/W"), b.odpisy);
    EXPECT_EQ(odpisy("ST/P"), b.odpisy);
    for (const char* cPole : {"WART_INWEN", "UMORZENIE", "MIES_OA", "AMORTYZ"})
        EXPECT_EQ(pole("SRODKI", 1, cPole), pole("SRODKI", 2, cPole)) << cPole;
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bilans, BOZOkna,
    ::testing::Values(
        Bilans{"LiniowaPoDwochTysiacach", 1, 2000, 1, 1, 166.67, powtorz("166.67", 12)},
        Bilans{"LiniowaPoSzesciuTysiacach", 1, 6000, 1, 1, 166.67, powtorz("166.67", 12)},
        // The last instalment, then nothing: 10 000.00 written off in all.
        Bilans{"LiniowaDoKonca", 1, 9800, 1, 1, 166.67, polacz({"166.67", "33.33"}, powtorz("0", 10))},
        Bilans{"DegresywnaPoDwochTysiacach", 2, 2000, 2, 2, 266.67, powtorz("266.67", 12)},
        // Straight line gives more than declining balance on 4 000.00: January switches it.
        Bilans{"DegresywnaPrzechodziNaLiniowa", 2, 6000, 2, 1, 166.67, powtorz("166.67", 12)}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The history and the document list show the typed opening balance as they show a carried one.
TEST_F(BOZOkna, HistoriaIListaDokumentowPokazujaWartosciBO) {
    const Bilans b{"", 1, 2000, 1, 1, 166.67, {}};
    wpiszBO(b);
    naliczDialogiem(1);

    auto historia = std::dynamic_pointer_cast<PlanHistoriiSrodkaTrwalego>(runtime::rejestr().utworz("PlanHistoriiSrodkaTrwalego"));
    ASSERT_TRUE(historia);
    historia->przygotuj(runtime::PadR("ST/W", 20));
    Kwoty wartosci;
    {
        trisko::ZachowajObszar zachowany;
        trisko::Select(historia->WorkSpace);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            wartosci.push_back(runtime::RTrim(velmor::tekstKomorki(historia->Przegladarka->kolumny()[3].bKomorka())));
            trisko::Select(historia->WorkSpace);
        }
    }
    // The opening balance at its net value, January's write-off taken off it.
    EXPECT_EQ(wartosci, (Kwoty{"8 000,00", "7 833,33"}));
    EXPECT_DOUBLE_EQ(historia->poleZbiornika(6).PobierzDana().liczba(), 10000 - 2166.67);
    historia->destroy();

    auto lista = std::dynamic_pointer_cast<PlanDokumentowSrodkowTrwalych>(
        runtime::rejestr().utworz("PlanDokumentowSrodkowTrwalych"));
    ASSERT_TRUE(lista);
    trisko::ZachowajObszar zachowany;
    trisko::Select(lista->WorkSpace);
    trisko::dbGoTop();
    ASSERT_FALSE(trisko::Eof());
    EXPECT_EQ(runtime::AllTrim(velmor::tekstKomorki(lista->Przegladarka->kolumny()[2].bKomorka())), "10 000,00");
    // What its "Drukuj" hands to the form: initial value, accumulated depreciation and net value.
    const runtime::Tablica wydruk = lista->tablicaWydruku();
    EXPECT_EQ(wydruk[9], Value(10000.0));
    EXPECT_EQ(wydruk[10], Value(2000.0));
    EXPECT_EQ(wydruk[14], Value(8000.0));
    lista->destroy();
}

}  // namespace
