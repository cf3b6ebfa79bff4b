// A correction ("PK") of an asset written off at once: typed in its window after the asset's whole value
// went in its first month, it is settled by the next month's run, whose write-off brings the base and the
// accumulated depreciation together again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "documents/KorektaWartosciSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using S = SlotyOknaEdycji;
using Odpisy = std::vector<std::string>;

struct Korekta {
    const char* nazwa;
    int nSlot;
    const char* kwota;
    const char* odpisLutego;
    double nWartInwen;  // after February
    double nUmorzenie;
};

void PrintTo(const Korekta& k, std::ostream* os) { *os << k.nazwa; }

class KorektaJednorazowego : public testy::OkresZModulem, public ::testing::WithParamInterface<Korekta> {};

TEST_P(KorektaJednorazowego, RozliczonaWNastepnymMiesiacu) {
    const Korekta& k = GetParam();
    // 5 000.00 written off in January, the asset's first month.
    const int rekord = srodek("ST/1", {{"AMORTYZ", 3}, {"WART_POCZ", 5000.0}, {"WART_INWEN", 5000.0}, {"MIES_OA", 0.0}});
    naliczDialogiem(1);
    ASSERT_EQ(zapisaneOdpisy(Rok), Odpisy{"1:5000"});

    runtime::pub().MiesiacKsiegowy = 2;
    zapiszWOknie<KorektaWartosciSrodkaTrwalego>(rekord, k.nSlot, k.kwota);
    naliczDialogiem(2);

    EXPECT_EQ(zapisaneOdpisy(Rok), (Odpisy{"1:5000", std::string("2:") + k.odpisLutego}));
    EXPECT_EQ(pole("SRODKI", rekord, "WART_INWEN"), Value(k.nWartInwen));
    EXPECT_EQ(pole("SRODKI", rekord, "UMORZENIE"), Value(k.nUmorzenie));
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "DOKUMENT"), std::vector<std::string>{"PK"});
    EXPECT_EQ(pole("DOKUMENT", 1, "ROZLICZ"), Value(true));
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Jednorazowy, KorektaJednorazowego,
    ::testing::Values(
        // The base raised by 1 000.00: the rest of it goes at once.
        Korekta{"WartoscWyzej", S::ZmianaWartosci, "1000", "1000", 6000, 6000},
        // 500.00 taken off the accumulated depreciation: written off again.
        Korekta{"UmorzenieNizej", S::ZmianaUmorzenia, "-500", "500", 5000, 5000},
        // The month's write-off raised: the base is spent, the change alone is booked.
        Korekta{"OdpisWyzej", S::ZmianaOdpisu, "50", "50", 5000, 5000}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
