// June withdrawn through the withdrawal dialog, a document typed in its window for June, and June and
// July computed again through the run's dialog: the write-offs take the new document as a first run
// would, June is booked once, and the plan projects the rest of the year from the new values.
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
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using S = SlotyOknaEdycji;
using Odpisy = std::vector<std::string>;

struct Ponowne {
    const char* nazwa;
    bool modernizacja;  // an "MT", else a "PK" of the value
    const char* kwota;
    Odpisy odpisy;      // June and July once computed again
    double planGrudnia;
};

void PrintTo(const Ponowne& p, std::ostream* os) { *os << p.nazwa; }

class WycofanieIPonowne : public testy::OkresZModulem, public ::testing::WithParamInterface<Ponowne> {
protected:
    // The asset's write-offs from June, "month:amount".
    Odpisy odpisy() const {
        Odpisy w;
        for (const std::string& odpis : zapisaneOdpisy(Rok))
            if (std::stoi(odpis) >= 6) w.push_back(odpis);
        return w;
    }
};

TEST_P(WycofanieIPonowne, NowyDokumentLiczySieJakPrzyPierwszymNaliczeniu) {
    const Ponowne& p = GetParam();
    // 12 000.00 at 20 %: 200.00 a month from January.
    const int rekord = srodek("ST/1");
    for (int m = 1; m <= 6; ++m) naliczDialogiem(m);
    komunikaty.wyczysc();

    // The last point, before June, is the one the dialog proposes.
    auto wycofanie = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno(QStringLiteral("Wycofywanie amortyzacji"));
    ASSERT_NE(dialog, nullptr);
    komunikaty.odpowiedz(true);
    nacisnij(*dialog, "OK");
    komunikaty.wyczysc();
    EXPECT_EQ(pole("SRODKI", rekord, "UMORZENIE"), Value(1000.0));

    runtime::pub().MiesiacKsiegowy = 6;
    if (p.modernizacja)
        zapiszWOknie<ModernizacjaSrodkaTrwalego>(rekord, S::WartoscModernizacji, p.kwota);
    else
        zapiszWOknie<KorektaWartosciSrodkaTrwalego>(rekord, S::ZmianaWartosci, p.kwota);
    naliczDialogiem(6);
    naliczDialogiem(7);
    EXPECT_EQ(odpisy(), p.odpisy);
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());

    auto plan = std::dynamic_pointer_cast<PlanPlanAmortyzacji>(runtime::rejestr().utworz("PlanPlanAmortyzacji"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(plan && plan->otwarte());
    {
        trisko::ZachowajObszar zachowany;
        trisko::Select(plan->WorkSpace);
        trisko::dbGoTop();
        EXPECT_EQ(runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()), "ST/1");
        EXPECT_DOUBLE_EQ(trisko::FieldGet("MSC_12").liczba(), p.planGrudnia);
    }
    plan->destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Dokumenty, WycofanieIPonowne,
    ::testing::Values(
        // 13 200.00 x 20 % / 12 from June itself.
        Ponowne{"KorektaWartosci", false, "1200", {"6:220", "7:220"}, 220},
        // 14 400.00 x 20 % / 12 from July, the month after the modernisation.
        Ponowne{"Modernizacja", true, "2400", {"6:200", "7:240"}, 240}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
