// Passenger cars with a deductible share (a car in mixed use), computed by the monthly run through its
// dialog: the monthly statement shows as the deductible write-off the share of the write-off capped by
// the car's limit, and its posting carries the sum of those.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "statements/PlanWydrukuAmortyzacji.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;

struct Samochod {
    const char* nazwa;
    double wartosc;  // 20 % a year from January
    double limit;    // the car's largest monthly write-off counted as a cost
    double udzial;   // percent of it that is a cost, 0: no share
    double odpis;    // January's write-off
    double kup;      // the statement's deductible write-off
};

void PrintTo(const Samochod& s, std::ostream* os) { *os << s.nazwa; }

class SamochodWZestawieniu : public testy::OkresZModulem, public ::testing::WithParamInterface<Samochod> {
protected:
    void SetUp() override {
        OkresZModulem::SetUp();
        runtime::pub().MiesiacKsiegowy = 1;
    }
    void TearDown() override {
        for (orvik::EdycjaWpisu* e : edytory()) e->destroy();
        if (widok) widok->destroy();
        widok.reset();
        OkresZModulem::TearDown();
    }
    static std::vector<orvik::EdycjaWpisu*> edytory() {
        std::vector<orvik::EdycjaWpisu*> w;
        for (QWidget* q : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<orvik::EdycjaWpisu*>(velmor::RdzenOkna::oknoWidzetu(q)); e && e->otwarte())
                w.push_back(e);
        return w;
    }
    // The statement's cells of a column for the asset's row.
    std::string komorka(const std::string& cNr, size_t nKolumna) const {
        trisko::ZachowajObszar zachowany;
        trisko::Select(widok->WorkSpace);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) {
            if (runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()) != cNr) continue;
            return runtime::AllTrim(velmor::tekstKomorki(widok->Przegladarka->kolumny()[nKolumna].bKomorka()));
        }
        return "(brak)";
    }

    std::shared_ptr<PlanWydrukuAmortyzacji> widok;
};

TEST_P(SamochodWZestawieniu, OdpisZaliczanyDoKosztowIKsiegowanie) {
    const Samochod& s = GetParam();
    srodek("ST/S", {{"WART_POCZ", s.wartosc},
                    {"WART_INWEN", s.wartosc},
                    {"MIES_OA", s.odpis},
                    {"SAMOCHOD", true},
                    {"WARTOSC", s.limit * 60},
                    {"MIES_OAS", s.limit},
                    {"KUP", s.udzial != 0},
                    {"KUP_PROC", s.udzial}});
    naliczDialogiem(1);
    komunikaty.wyczysc();

    widok = std::dynamic_pointer_cast<PlanWydrukuAmortyzacji>(runtime::rejestr().utworz("PlanWydrukuAmortyzacji"));
    testy::przetworzZdarzenia();
    ASSERT_TRUE(widok && widok->otwarte());
    widok->ustawMiesiac(1);
    EXPECT_EQ(komorka("ST/S", 6), trisko::FormatKwoty(s.odpis));
    EXPECT_EQ(komorka("ST/S", 7), trisko::FormatKwoty(s.kup));

    // "Księguj", without the voucher: the editor takes the month's deductible sum.
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& m) { QTest::keyClick(&m, Qt::Key_B); });
    QTest::mouseClick(testy::fokus(*widok->Ramka->przyciski()[0]), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(wybierz.wykonane());
    const auto e = edytory();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->oKwota->PobierzDana(), Value(s.kup));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Samochody, SamochodWZestawieniu,
    ::testing::Values(
        // 80 000.00: 1 333.33 a month, below the limit of 2 500.00; 75 % of it.
        Samochod{"PonizejLimituZUdzialem", 80000, 2500, 75, 1333.33, 1000},
        // 240 000.00: 4 000.00 a month, capped at 2 500.00; 75 % of that.
        Samochod{"PonadLimitZUdzialem", 240000, 2500, 75, 4000, 1875},
        Samochod{"PonadLimitBezUdzialu", 240000, 2500, 0, 4000, 2500},
        Samochod{"PonizejLimituBezUdzialu", 80000, 2500, 0, 1333.33, 1333.33}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
