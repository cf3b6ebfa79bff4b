// A liquidation entered ahead of its month, saved from the "LT" window: until the runs reach it the
// depreciation plan and the annual table project the asset's months up to and including the
// liquidation month, and once December is computed they show what the runs booked.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "statements/PlanPlanAmortyzacji.h"
#include "statements/PlanTabelaAmortyzacyjna.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using L = LikwidacjaSrodkaTrwalego;
using S = SlotyOknaEdycji;
using Kwoty = std::array<double, 12>;

constexpr int R = testy::RejestrSrodkow::Rok;

struct Przypadek {
    const char* nazwa;
    int policzone;  // months of the year computed before the "LT" is entered
    Data likwidacja;
    Kwoty planu;          // the plan's months right after the "LT" is saved
    double odpisRoczny;   // the annual table's write-off of the year then
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class LikwidacjaWPlanie : public testy::OkresZModulem, public ::testing::WithParamInterface<Przypadek> {
protected:
    void TearDown() override {
        if (lt) lt->zamknijBezPytan();
        lt.reset();
        OkresZModulem::TearDown();
    }


    // The "LT" typed in its window and saved in the accounting month after the last computed one.
    void likwiduj(int rekord, int policzone, const Data& d) {
        runtime::pub().MiesiacKsiegowy = std::min(policzone + 1, 12);
        const int kartoteka = trisko::OtworzZbior("SRODKI");
        lt = velmor::OknoEdycji::New<L>(L::Tytul, kartoteka, rekord, nullptr);
        auto& data = *static_cast<velmor::PoleDaty*>(lt->Pole[S::DataLikwidacji]);
        testy::wpisz(data.Pole(1), QString::fromStdString(runtime::StrZero(d.dzien(), 2)));
        testy::wpisz(data.Pole(2), QString::fromStdString(runtime::StrZero(d.miesiac(), 2)));
        testy::wpisz(data.Pole(3), QString::fromStdString(runtime::StrZero(d.rok(), 4)));
        testy::wpisz(*lt->Pole[S::PodstawaLikwidacji], "Zbycie");
        QTest::mouseClick(testy::fokus(*lt->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]), Qt::LeftButton);
        testy::przetworzZdarzenia();
        ASSERT_FALSE(lt->otwarte());
        lt.reset();
        trisko::Select(kartoteka);
        trisko::ZamknijZbior();
    }

    // The months and the year's write-off of the asset's row in the work table of a view.
    struct Wiersz {
        Kwoty miesiace{};
        double odpisRoczny = NAN;
    };
    static Wiersz wiersz(int nObszar) {
        Wiersz w;
        w.miesiace.fill(NAN);
        trisko::ZachowajObszar zachowany;
        trisko::Select(nObszar);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) != "ST/1" || trisko::FieldGet("RAZEM").logiczny())
                continue;
            for (int m = 1; m <= 12; ++m)
                w.miesiace[static_cast<size_t>(m - 1)] = trisko::FieldGet("MSC_" + runtime::StrZero(m, 2)).liczba();
            w.odpisRoczny = trisko::FieldGet("ODPIS_ROCZ").liczba();
            break;
        }
        return w;
    }
    static Wiersz planu() {
        auto plan = std::dynamic_pointer_cast<PlanPlanAmortyzacji>(runtime::rejestr().utworz("PlanPlanAmortyzacji"));
        testy::przetworzZdarzenia();
        EXPECT_TRUE(plan && plan->otwarte());
        if (!plan) return {};
        Wiersz w = wiersz(plan->WorkSpace);
        plan->destroy();
        testy::przetworzZdarzenia();
        return w;
    }
    static Wiersz tabeliRocznej() {
        auto tabela =
            std::dynamic_pointer_cast<PlanTabelaAmortyzacyjna>(runtime::rejestr().utworz("PlanTabelaAmortyzacyjna"));
        testy::przetworzZdarzenia();
        EXPECT_TRUE(tabela && tabela->otwarte());
        if (!tabela) return {};
        Wiersz w = wiersz(tabela->WorkSpace);
        tabela->destroy();
        testy::przetworzZdarzenia();
        return w;
    }
    // The asset's booked write-offs of the year by month.
    Kwoty zaksiegowane() const {
        Kwoty k{};
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(R) / "AMORTYZ", 0);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (tekstPola("NR_INWEN") == "ST/1")
                k[static_cast<size_t>(trisko::FieldGet("MSC_AMO").liczba()) - 1] += trisko::FieldGet("WARTOSC").liczba();
        trisko::ZamknijZbior();
        return k;
    }

    std::shared_ptr<L> lt;
};

TEST_P(LikwidacjaWPlanie, PlanITabelaRocznaDoMiesiacaLikwidacji) {
    const Przypadek& p = GetParam();
    // 12 000.00 at 20 %, accepted in March: 200.00 a month from April.
    const int rekord = srodek("ST/1", {{"DATA_PRZ", dzien(10, 3)}, {"DATA_ZAK", dzien(5, 3)}, {"MIES_NAMOR", "202504"}});
    for (int m = 1; m <= p.policzone; ++m) naliczDialogiem(m);
    komunikaty.wyczysc();
    likwiduj(rekord, p.policzone, p.likwidacja);
    EXPECT_TRUE(komunikaty.wszystkie().empty());

    const Wiersz plan = planu();
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(plan.miesiace[i], p.planu[i], 0.001) << "miesiąc " << i + 1;
    const Wiersz tabela = tabeliRocznej();
    EXPECT_NEAR(tabela.odpisRoczny, p.odpisRoczny, 0.001);

    // The runs to December book what the views projected.
    for (int m = p.policzone + 1; m <= 12; ++m) naliczDialogiem(m);
    const Kwoty k = zaksiegowane();
    double nRok = 0;
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(k[i], p.planu[i], 0.001) << "miesiąc " << i + 1;
        nRok += k[i];
    }
    const Wiersz planPo = planu();
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(planPo.miesiace[i], k[i], 0.001) << "miesiąc " << i + 1;
    EXPECT_NEAR(tabeliRocznej().odpisRoczny, nRok, 0.001);
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Likwidacja, LikwidacjaWPlanie,
    ::testing::Values(
        Przypadek{"WPazdziernikuWpisanaWCzerwcu", 5, Data::z(15, 10, R),
                  {0, 0, 0, 200, 200, 200, 200, 200, 200, 200, 0, 0}, 1400},
        Przypadek{"WMiesiacuWpisania", 5, Data::z(20, 6, R), {0, 0, 0, 200, 200, 200, 0, 0, 0, 0, 0, 0}, 600},
        // In use to the end of the year.
        Przypadek{"WNastepnymRoku", 10, Data::z(15, 1, R + 1),
                  {0, 0, 0, 200, 200, 200, 200, 200, 200, 200, 200, 200}, 1800}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
