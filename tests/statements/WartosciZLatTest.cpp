// The plan and the annual table take each asset's start value from its documents of every year: the
// modernisations and corrections of the initial value raise it, the liquidations lower the inventory
// value; a deleted document, another asset's (even one whose number begins alike) and a year without a
// document table count for nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "suite/runtime/Data.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "statements/WidokAmortyzacjiRocznej.h"
#include "tests/statements/PlanAmortyzacjiSrodowisko.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace {

using runtime::Data;

class WartosciZLat : public testy::PlanAmortyzacjiSrodowisko, public ::testing::WithParamInterface<const char*> {
protected:
    void dokument(int rok, const char* typ, const char* nr, const char* pole, double kwota) {
        dopiszDo("DOKUMENT", {{"DOKUMENT", typ}, {"NR_INWEN", nr}, {pole, kwota}, {"DATA_DOK", Data::z(1, 3, rok)}}, rok);
    }

    // WART_INWEN and BRUTTO of every asset's row of the open view's TABELA, the totals row left out.
    static std::map<std::string, std::pair<double, double>> wiersze(int obszar) {
        trisko::ZachowajObszar zachowany;
        trisko::Select(obszar);
        std::map<std::string, std::pair<double, double>> w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            const std::string nr = runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst());
            if (!nr.empty()) w[nr] = {trisko::FieldGet("WART_INWEN").liczba(), trisko::FieldGet("BRUTTO").liczba()};
        }
        return w;
    }
};

TEST_P(WartosciZLat, DokumentyKazdegoRoku) {
    srodek("ST/1");
    srodek("ST/10");
    srodek("ST/2");
    katalogRoku(Rok - 3);  // a year without tables
    utworz("DOKUMENT", Rok - 2);
    dokument(Rok - 2, "MT", "ST/1", "WARTOSC", 100);
    dokument(Rok - 2, "PK", "ST/1", "ZM_WINWEN", 30);
    dokument(Rok - 2, "LT", "ST/2", "WARTOSC", 40);
    dokument(Rok - 2, "MT", "ST/10", "WARTOSC", 500);
    utworz("DOKUMENT", Rok - 1);
    dokument(Rok - 1, "MT", "ST/2", "WARTOSC", 20);
    const int usuniety = dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NR_INWEN", "ST/1"}, {"WARTOSC", 7.0}}, Rok - 1);
    {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(Rok - 1) / "DOKUMENT", 0);
        trisko::dbGoto(usuniety);
        trisko::ForceRecLock();
        trisko::UsunRekord();
        trisko::RecUnlock();
        trisko::ZamknijZbior(true);
    }
    dokument(Rok, "BO", "ST/1", "WARTOSC", 1200);
    dokument(Rok, "PK", "ST/2", "ZM_WINWEN", -5);

    auto widok = std::dynamic_pointer_cast<WidokAmortyzacjiRocznej>(runtime::rejestr().utworz(GetParam()));
    ASSERT_TRUE(widok);
    testy::przetworzZdarzenia();
    ASSERT_TRUE(widok->otwarte()) << komunikaty.wszystkie().size();
    const std::map<std::string, std::pair<double, double>> oczekiwane = {
        {"ST/1", {1330, 1330}}, {"ST/10", {1700, 1700}}, {"ST/2", {1215, 1175}}};
    EXPECT_EQ(wiersze(widok->WorkSpace), oczekiwane);
    // Rebuilt under a filter that leaves every asset in: each asset asks for its own, to the same values.
    runtime::Tablica zaznaczone(7, runtime::Value(false));
    zaznaczone[0] = true;
    const runtime::Tablica wartosci{runtime::PadR("", 20), false, runtime::PadR("", 50), runtime::PadR("", 30),
                                    runtime::PadR("", 30), runtime::PadR("", 20), runtime::PadR("", 30)};
    widok->AktualizujFiltr(runtime::Value(zaznaczone), runtime::Value(wartosci));
    EXPECT_NE(widok->FiltrLogiczny, "(.T.)");
    EXPECT_EQ(wiersze(widok->WorkSpace), oczekiwane);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    widok->destroy();
}

INSTANTIATE_TEST_SUITE_P(Zestawienia, WartosciZLat, ::testing::Values("PlanPlanAmortyzacji", "PlanTabelaAmortyzacyjna"));

}  // namespace
