// A straight-line asset through a year of documents typed in their windows: a modernisation ("MT")
// that raises the write-off from the next month, a correction ("PK") of the value entered after months
// already computed, a modernisation of December that the opening balance carries; the monthly runs
// chosen in their dialog. The booked write-offs, the stored values, the register's panel, the plan and
// the annual table of the next year agree with the figures worked out by hand.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/ModernizacjaSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "statements/PlanPlanAmortyzacji.h"
#include "statements/PlanTabelaAmortyzacyjna.h"
#include "statements/WidokAmortyzacjiRocznej.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using S = SlotyOknaEdycji;
using Odpisy = std::vector<std::string>;

constexpr int R = testy::RejestrSrodkow::Rok;

class ModernizacjaIKorekta : public testy::OkresZModulem {
protected:
    void SetUp() override {
        OkresZModulem::SetUp();
        katalogRoku(R + 1);
    }

    // A document window of the asset in the accounting month after the last computed one: the amount
    // typed into its slot, the date left as the window proposes it, "Zapisz" pressed.
    template <class W>
    void dokument(int rekord, int nMiesiac, int nSlot, const char* kwota) {
        runtime::pub().MiesiacKsiegowy = nMiesiac;
        zapiszWOknie<W>(rekord, nSlot, kwota);
    }
    // A field of the asset's row in a view's work table.
    static double zWidoku(const char* cKlasa, const char* cPole) {
        double n = -1;
        auto obiekt = runtime::rejestr().utworz(cKlasa);
        auto* widok = dynamic_cast<WidokAmortyzacjiRocznej*>(obiekt.get());
        testy::przetworzZdarzenia();
        EXPECT_TRUE(widok && widok->otwarte()) << cKlasa;
        if (!widok) return n;
        {
            trisko::ZachowajObszar zachowany;
            trisko::Select(widok->WorkSpace);
            for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
                if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) == "ST/1") n = trisko::FieldGet(cPole).liczba();
        }
        widok->destroy();
        testy::przetworzZdarzenia();
        return n;
    }
};

TEST_F(ModernizacjaIKorekta, OdpisyRokuIBilansOtwarcia) {
    // 12 000.00 at 20 %: 200.00 a month from January.
    const int rekord = srodek("ST/1");
    for (int m = 1; m <= 3; ++m) naliczDialogiem(m);
    // 2 400.00 in April: 14 400.00 x 20 % / 12 = 240.00 from May.
    dokument<ModernizacjaSrodkaTrwalego>(rekord, 4, S::WartoscModernizacji, "2400");
    for (int m = 4; m <= 8; ++m) naliczDialogiem(m);
    // The value lowered by 1 200.00 in September: 13 200.00 x 20 % / 12 = 220.00 from September.
    dokument<KorektaWartosciSrodkaTrwalego>(rekord, 9, S::ZmianaWartosci, "-1200");
    for (int m = 9; m <= 11; ++m) naliczDialogiem(m);
    // 1 200.00 in December: the next year's base.
    dokument<ModernizacjaSrodkaTrwalego>(rekord, 12, S::WartoscModernizacji, "1200");
    naliczDialogiem(12);
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());

    EXPECT_EQ(zapisaneOdpisy(R), (Odpisy{"1:200", "2:200", "3:200", "4:200", "5:240", "6:240", "7:240", "8:240", "9:220",
                                 "10:220", "11:220", "12:220"}));
    EXPECT_EQ(pole("SRODKI", rekord, "WART_INWEN"), Value(13200.0));
    EXPECT_EQ(pole("SRODKI", rekord, "UMORZENIE"), Value(2640.0));
    EXPECT_EQ(pole("SRODKI", rekord, "MIES_OA"), Value(220.0));
    // Initial value with both modernisations and the correction, less the accumulated depreciation.
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "WART_INWEN"), 14400, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "BRUTTO"), 11760, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "ULEPSZENIE"), 3600, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "ODPIS_ROCZ"), 2640, 0.001);

    komunikaty.wyczysc();
    komunikaty.odpowiedz(true);
    ASSERT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value()}), Value(true));
    komunikaty.wyczysc();
    EXPECT_EQ(pole("SRODKI", 1, "WART_INWEN", R + 1), Value(14400.0));
    EXPECT_EQ(pole("SRODKI", 1, "MIES_OA", R + 1), Value(240.0));
    EXPECT_EQ(pole("DOKUMENT", 1, "WART_INWEN", R + 1), Value(14400.0));
    EXPECT_EQ(pole("DOKUMENT", 1, "UMORZENIE", R + 1), Value(2640.0));

    trisko::PulaZbiorow::zamknijWszystkie();
    runtime::pub().RokKsiegowy = R + 1;
    runtime::pub().KatalogDanych = katalogRoku(R + 1) / "";
    EXPECT_NEAR(zWidoku("PlanPlanAmortyzacji", "MSC_01"), 240, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "ODPIS_ROCZ"), 2880, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "WART_INWEN"), 14400, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "BRUTTO"), 11760, 0.001);
    EXPECT_NEAR(zWidoku("PlanTabelaAmortyzacyjna", "ULEPSZENIE"), 0, 0.001);
    naliczDialogiem(1);
    EXPECT_EQ(zapisaneOdpisy(R + 1), Odpisy{"1:240"});
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

}  // namespace
