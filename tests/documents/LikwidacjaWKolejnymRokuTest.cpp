// A liquidation entered ahead of its month, in the same year or in the next one: the "LT" saved from its
// window and printed, the monthly runs through their dialog up to the liquidation month and past it, and
// the opening balance between the years.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

namespace fs = std::filesystem;
using runtime::Data;
using runtime::Value;
using testy::kliknij;
using L = LikwidacjaSrodkaTrwalego;
using S = SlotyOknaEdycji;
using Odpisy = std::vector<std::string>;

constexpr int R = testy::RejestrSrodkow::Rok;

struct Przypadek {
    const char* nazwa;
    testy::PolaRekordu srodek;  // changes to the asset of 12 000.00 at 20 %, accepted in March
    int policzone;              // months of the year computed before the "LT" is entered
    Data likwidacja;
    double wartosc;    // WARTOSC of the "LT": the net value shown less the write-offs still to come up to its month
    double umorzenie;  // its UMORZENIE
    Odpisy odpisyRoku;       // the asset's write-offs of the year once December is computed
    Odpisy odpisyNastepnego;  // of the next year, its months computed to the one after the liquidation
    double umorzenieKoncowe;  // UMORZENIE of the asset in the year of its liquidation after those months
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class LikwidacjaZWyprzedzeniem : public testy::OkresZModulem, public ::testing::WithParamInterface<Przypadek> {
protected:
    void SetUp() override {
        OkresZModulem::SetUp();
        pandel::ustawieniaWydruku() = {false, korzen / "wydruki"};
        katalogRoku(R + 1);
    }
    void TearDown() override {
        if (lt) lt->zamknijBezPytan();
        lt.reset();
        pandel::ustawieniaWydruku() = {};
        OkresZModulem::TearDown();
    }

    std::string wydruk() const {
        const fs::path katalog = korzen / "wydruki";
        std::string tekst;
        if (!fs::exists(katalog)) return tekst;
        for (const auto& plik : fs::directory_iterator(katalog)) {
            const std::string polecenie =
                std::string(PDFTOTEXT) + " -layout -enc UTF-8 '" + plik.path().string() + "' - 2>&1";
            std::unique_ptr<FILE, int (*)(FILE*)> p(popen(polecenie.c_str(), "r"), pclose);
            char bufor[4096];
            while (p && fgets(bufor, sizeof bufor, p.get())) tekst += bufor;
        }
        return tekst;
    }

    std::shared_ptr<L> lt;
};

TEST_P(LikwidacjaZWyprzedzeniem, OdpisyDoMiesiacaLikwidacjiWlacznieIWartoscLTZTegoMiesiaca) {
    const Przypadek& p = GetParam();
    testy::PolaRekordu pola = {{"DATA_PRZ", dzien(10, 3)}, {"DATA_ZAK", dzien(5, 3)}, {"MIES_NAMOR", "202504"}};
    pola.insert(pola.end(), p.srodek.begin(), p.srodek.end());
    const int rekord = srodek("ST/1", pola);
    for (int m = 1; m <= p.policzone; ++m) naliczDialogiem(m);
    komunikaty.wyczysc();

    // The "LT" entered in the accounting month after the last computed one.
    runtime::pub().MiesiacKsiegowy = std::min(p.policzone + 1, 12);
    const int kartoteka = trisko::OtworzZbior("SRODKI");
    lt = velmor::OknoEdycji::New<L>(L::Tytul, kartoteka, rekord, nullptr);
    auto& likwidacja = *static_cast<velmor::PoleDaty*>(lt->Pole[S::DataLikwidacji]);
    for (const auto& [czesc, tekst] :
         {std::pair{1, runtime::StrZero(p.likwidacja.dzien(), 2)}, std::pair{2, runtime::StrZero(p.likwidacja.miesiac(), 2)},
          std::pair{3, runtime::StrZero(p.likwidacja.rok(), 4)}})
        testy::wpisz(likwidacja.Pole(czesc), QString::fromStdString(tekst));
    testy::wpisz(*lt->Pole[S::PodstawaLikwidacji], "Zbycie");
    ASSERT_EQ(likwidacja.PobierzDana(), Value(p.likwidacja));
    kliknij(*lt->Przycisk[4]);
    const std::string pdf = wydruk();
    EXPECT_NE(pdf.find(trisko::FormatKwoty(p.wartosc)), std::string::npos) << pdf;
    EXPECT_NE(pdf.find(trisko::FormatKwoty(p.umorzenie)), std::string::npos) << pdf;
    if (p.wartosc > 0) {
        // The posting offered from the window carries the same value.
        testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"),
                                   [](QWidget& m) { QTest::keyClick(&m, Qt::Key_B); });
        kliknij(*lt->Przycisk[5]);
        testy::przetworzZdarzenia();
        EXPECT_TRUE(wybierz.wykonane());
        orvik::EdycjaWpisu* edytor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<orvik::EdycjaWpisu*>(velmor::RdzenOkna::oknoWidzetu(w)); e && e->otwarte())
                edytor = e;
        ASSERT_NE(edytor, nullptr);
        EXPECT_EQ(edytor->oKwota->PobierzDana(), Value(p.wartosc));
        edytor->destroy();
        testy::przetworzZdarzenia();
    }
    kliknij(*lt->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(lt->otwarte());
    lt.reset();
    trisko::PulaZbiorow::zamknijWszystkie();
    EXPECT_TRUE(komunikaty.wszystkie().empty());

    ASSERT_EQ(kolumnaTabeli("DOKUMENT", "DOKUMENT"), Odpisy{"LT"});
    EXPECT_EQ(pole("DOKUMENT", 1, "WARTOSC"), Value(p.wartosc));
    EXPECT_EQ(pole("DOKUMENT", 1, "WART_INWEN"), Value(std::max(0.0, p.wartosc)));
    EXPECT_EQ(pole("DOKUMENT", 1, "UMORZENIE"), Value(p.umorzenie));
    EXPECT_EQ(runtime::RTrim(pole("DOKUMENT", 1, "PODSTAWA").tekst()), "Zbycie");
    EXPECT_EQ(pole("SRODKI", rekord, "DATA_LIK"), Value(p.likwidacja));

    for (int m = p.policzone + 1; m <= 12; ++m) naliczDialogiem(m);
    EXPECT_EQ(zapisaneOdpisy(R), p.odpisyRoku);

    komunikaty.wyczysc();
    komunikaty.odpowiedz(true);
    EXPECT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value()}), Value(true));
    EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::Powiadomienie),
              Odpisy{"Bilans otwarcia środków trwałych został utworzony."});
    EXPECT_TRUE(pole("DOKUMENT", 1, "ROZLICZ").logiczny());
    if (p.likwidacja.rok() == R) {
        EXPECT_EQ(pole("SRODKI", rekord, "UMORZENIE"), Value(p.umorzenieKoncowe));
        EXPECT_EQ(pole("SRODKI", rekord, "WART_INWEN"), Value(0.0));
        EXPECT_TRUE(kolumnaTabeli("SRODKI", "NR_INWEN", R + 1).empty());
        return;
    }
    // Carried with its whole base, as any asset in use.
    ASSERT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN", R + 1), Odpisy{"ST/1"});
    EXPECT_EQ(pole("SRODKI", 1, "WART_INWEN", R + 1), Value(12000.0));
    EXPECT_EQ(pole("SRODKI", 1, "DATA_LIK", R + 1), Value(p.likwidacja));
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "DOKUMENT", R + 1), Odpisy{"BO"});
    EXPECT_EQ(pole("DOKUMENT", 1, "WART_INWEN", R + 1), Value(12000.0));

    trisko::PulaZbiorow::zamknijWszystkie();
    runtime::pub().RokKsiegowy = R + 1;
    runtime::pub().KatalogDanych = katalogRoku(R + 1) / "";
    komunikaty.wyczysc();
    for (int m = 1; m <= p.likwidacja.miesiac() + 1; ++m) naliczDialogiem(m);
    EXPECT_EQ(zapisaneOdpisy(R + 1), p.odpisyNastepnego);
    EXPECT_EQ(pole("SRODKI", 1, "UMORZENIE", R + 1), Value(p.umorzenieKoncowe));
    EXPECT_EQ(pole("SRODKI", 1, "WART_INWEN", R + 1), Value(0.0));
}

const Odpisy kOdKwietnia = {"4:200", "5:200", "6:200", "7:200", "8:200", "9:200", "10:200", "11:200", "12:200"};

INSTANTIATE_TEST_SUITE_P(
    Likwidacja, LikwidacjaZWyprzedzeniem,
    ::testing::Values(
        // 12 000.00 less April and May, less June's 200.00; nothing is written off after June.
        Przypadek{"WTymSamymRoku", {}, 5, Data::z(15, 6, R), 11400, 600, {"4:200", "5:200", "6:200"}, {}, 600},
        // 12 000.00 less April to December, less January's 200.00 of the next year.
        Przypadek{"WStyczniuNastepnegoRokuPoGrudniu", {}, 12, Data::z(15, 1, R + 1), 10000, 2000, kOdKwietnia,
                  {"1:200"}, 2000},
        // January to March of the next year come off the 10 200.00 left after December.
        Przypadek{"WMarcuNastepnegoRokuPoGrudniu", {}, 12, Data::z(20, 3, R + 1), 9600, 2400, kOdKwietnia,
                  {"1:200", "2:200", "3:200"}, 2400},
        // Entered in November: the runs of November and December go on, January takes its 200.00; all
        // three come off the 10 600.00 left after October.
        Przypadek{"WStyczniuNastepnegoRokuPrzedListopadem", {}, 10, Data::z(15, 1, R + 1), 10000, 2000,
                  kOdKwietnia, {"1:200"}, 2000},
        // Entered in June for October: June to October, 1 000.00, come off the 11 600.00 left after May.
        Przypadek{"WPazdziernikuWpisanaWCzerwcu", {}, 5, Data::z(15, 10, R), 10600, 1400,
                  {"4:200", "5:200", "6:200", "7:200", "8:200", "9:200", "10:200"}, {}, 1400},
        // 600.00 are left after May: written off by August, nothing is left for the liquidation.
        Przypadek{"SpisanyPrzedMiesiacemLikwidacji", {{"UMORZENIE", 11000.0}}, 5, Data::z(15, 10, R), 0, 12000,
                  {"4:200", "5:200", "6:200", "7:200", "8:200", "9:0", "10:0"}, {}, 12000},
        // Declining balance at 300.00 a month: the next year's write-off is fixed by the opening balance,
        // (12 000.00 - 5 700.00) x 40 % / 12 = 210.00, more than straight line gives.
        Przypadek{"DegresywnaWStyczniuNastepnegoRoku",
                  {{"AMORTYZ", 2}, {"WSKAZNIK", 2.0}, {"MIES_OA", 300.0}, {"UMORZENIE", 3000.0}}, 12,
                  Data::z(15, 1, R + 1), 6090, 5910,
                  {"4:300", "5:300", "6:300", "7:300", "8:300", "9:300", "10:300", "11:300", "12:300"}, {"1:210"},
                  5910},
        // 100.00 are left for January of the next year: its last instalment.
        Przypadek{"OstatniaRataWNastepnymRoku", {{"UMORZENIE", 10100.0}}, 12, Data::z(15, 1, R + 1), 0, 12000,
                  kOdKwietnia, {"1:100"}, 12000}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
