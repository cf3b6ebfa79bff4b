// An asset whose "OT" or "BO" number was typed free-form, outside the numbering series, opened again in
// the acceptance window: the number stays as typed, and opening and saving ask and refuse nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using S = SlotyOknaEdycji;
using Z = ZakupSrodkaTrwalego;

// Three cases seed one asset and its document with the same number, and two tests run on each
// case: one leaves the window with "Anuluj", the other saves it. SetUp fills both tables first, so
// the rows are in place when the window's init runs. The dowolny flag of a case is stored inverted
// in NUMER_DOKS and is also what the number field is expected to report. Messages collect in
// komunikaty, which the tests read after pressing a button.
struct Przypadek {
    const char* nazwa;
    const char* symbol;
    const char* numer;
    bool dowolny;
};

// GoogleTest prints the parameter through this operator, so a failing case shows its name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const Przypadek& p) { return os << p.nazwa; }

class NumerWOknie : public testy::SrodowiskoOkna<Z>, public ::testing::WithParamInterface<Przypadek> {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        runtime::pub().MiesiacKsiegowy = 6;
        const Przypadek& p = GetParam();
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"},        {"GR_RODZ", "491"},
                            {"NAZWA", "Koparka"},          {"NUMER_DOK", p.numer},
                            {"DATA_DOK", Data::z(20, 5, 2025)}, {"NUMER_ZAK", "FV 12/2025"},
                            {"DATA_ZAK", Data::z(10, 4, 2025)}, {"DATA_PRZ", Data::z(14, 4, 2025)},
                            {"WART_POCZ", 5000.0},         {"WART_INWEN", 5000.0},
                            {"AMORTYZ", 1},                {"ST_AMORT", 24.0},
                            {"WSKAZNIK", 1.0},             {"MIES_OA", 100.0},
                            {"MIES_NAMOR", "202505"}});
        // NUMER_DOKS is true for a number of the series: FV-WLASNY is stored with false,
        // 0001/05/2025 with true.
        dopiszDo("DOKUMENT", {{"DOKUMENT", p.symbol},  {"NUMER_DOK", p.numer},  {"NUMER_DOKS", !p.dowolny},
                              {"NR_INWEN", "ST/001"},  {"DATA_DOK", Data::z(20, 5, 2025)},
                              {"NUMER_ZAK", "FV 12/2025"}, {"WART_POCZ", 5000.0}});
        kartoteka = trisko::OtworzZbior("SRODKI");
        trisko::dbGoto(1);
        okno = std::make_shared<Z>();
        okno->init("Przyjęcie", kartoteka, 1, nullptr, std::string(p.symbol));
    }

    // The Numer slot must hold this field type, because the result of the cast is dereferenced at
    // once.
    PoleNumeruDokumentuSrodkaTrwalego& numer() const {
        return *dynamic_cast<PoleNumeruDokumentuSrodkaTrwalego*>(okno->Pole[S::Numer]);
    }
};

TEST_P(NumerWOknie, NumerPokazanyJakZapisanyIZamkniecieBezPytania) {
    const Przypadek& p = GetParam();
    EXPECT_EQ(numer().czyDowolny(), p.dowolny);
    EXPECT_EQ(runtime::AllTrim(numer().pobierzDana()), p.numer);
    nacisnij(velmor::OknoEdycji::PrzyciskAnuluj);
    EXPECT_FALSE(okno->otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_P(NumerWOknie, ZapisBezZmianyNumeruNicNieOdmawia) {
    const Przypadek& p = GetParam();
    auto& dane = *dynamic_cast<PoleDanychSrodkaTrwalego*>(okno->Pole[S::DaneSrodka]);
    // The changed name gives the save something to write while the number stays untouched.
    testy::wpisz(*dane.oNazwa, "Koparka nowa");
    // An "OT" offers to post the purchase.
    if (std::string(p.symbol) == "OT") komunikaty.odpowiedz(false);
    nacisnij(velmor::OknoEdycji::PrzyciskZapisz);
    // Counts only failure messages, because an "OT" also brings up the posting question answered
    // above, so the full list cannot be required to be empty here.
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
    EXPECT_FALSE(okno->otwarte());
    EXPECT_EQ(pole("SRODKI", 1, "NAZWA"), "Koparka nowa");
    EXPECT_EQ(pole("SRODKI", 1, "NUMER_DOK"), p.numer);
    EXPECT_EQ(pole("DOKUMENT", 1, "NUMER_DOK"), p.numer);
    // The logical field is read back as text: a save that took BO/2024/7 for a number of the
    // series would turn its "F" into "T".
    EXPECT_EQ(pole("DOKUMENT", 1, "NUMER_DOKS"), p.dowolny ? "F" : "T");
}

// The third case is the counterpart with a number of the series. The names become parts of test
// names, so they keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(Numery, NumerWOknie,
                         ::testing::Values(Przypadek{"OTDowolny", "OT", "FV-WLASNY", true},
                                           Przypadek{"BODowolny", "BO", "BO/2024/7", true},
                                           Przypadek{"OTZSerii", "OT", "0001/05/2025", false}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
