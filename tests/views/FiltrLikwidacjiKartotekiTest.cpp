// The register's row "Zlikwidowane lub zbyte środki trwałe" set in its dialog from the keyboard: the tick
// of the row and the tick of its value box, under each date separator the firm may use.
#include <gtest/gtest.h>

#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoKartoteki.h"

namespace {

using runtime::Data;
using runtime::Value;
using Teksty = std::vector<std::string>;

struct Likwidacja {
    const char* nazwa;
    bool lWiersz;       // the row's tick
    bool lZlikwidowane; // the value box's tick
    char separator;
    Teksty widoczne;
};

void PrintTo(const Likwidacja& p, std::ostream* os) { *os << p.nazwa; }

class FiltrLikwidacji : public testy::SrodowiskoKartoteki, public ::testing::WithParamInterface<Likwidacja> {
protected:
    void SetUp() override {
        SrodowiskoKartoteki::SetUp();
        runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa"};
        runtime::pub().Opcje.separatorDaty = GetParam().separator;
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/1"}, {"NAZWA", "W użyciu"}});
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/2"}, {"NAZWA", "Zlikwidowany"}, {"DATA_LIK", Data::z(30, 4, 2025)}});
        // Entered ahead of time, in the next year; and one on the first day of a year.
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/3"}, {"NAZWA", "Sprzedany"}, {"DATA_LIK", Data::z(15, 1, 2026)},
                            {"SPRZEDAZ", true}});
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/4"}, {"NAZWA", "Dawny"}, {"DATA_LIK", Data::z(1, 1, 2025)}});
    }
    void TearDown() override {
        runtime::pub().Opcje.separatorDaty = '.';
        SrodowiskoKartoteki::TearDown();
    }
    // The check box toggled with the space bar, as from the keyboard.
    static void przelacz(velmor::Kontrolka& k) {
        auto* pole = dynamic_cast<velmor::KontrolkaWartosci*>(&k);
        ASSERT_NE(pole, nullptr);
        const bool przed = pole->PobierzDana().logiczny();
        QTest::keyClick(testy::fokus(k), Qt::Key_Space);
        testy::przetworzZdarzenia();
        ASSERT_EQ(pole->PobierzDana().logiczny(), !przed);
    }
    Teksty widoczne() {
        trisko::ZachowajObszar z;
        trisko::Select(widok->WorkSpace);
        Teksty w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) w.push_back(runtime::RTrim(trisko::FieldGet("NR_INWEN").tekst()));
        return w;
    }
};

TEST_P(FiltrLikwidacji, WierszZaznaczonyWDialoguOgraniczaListe) {
    const Likwidacja& p = GetParam();
    PlanEwidencjiSrodkowTrwalych& w = otworz();
    w.UstawFiltr();
    ASSERT_TRUE(w.oknoFiltru());
    // Made top to bottom: rows 4, 5, 6, 7, 8, 1, 2, 3, tick box then value, then "OK" and "Anuluj".
    const auto k = w.oknoFiltru()->drawingArea().childList();
    ASSERT_EQ(k.size(), 18u);
    if (p.lWiersz) przelacz(*k[14]);
    if (p.lZlikwidowane) przelacz(*k[15]);
    QTest::keyClick(testy::fokus(*k[16]), Qt::Key_Space);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(widoczne(), p.widoczne) << w.ustawionyFiltr();
    EXPECT_EQ(w.ZaznaczonyFiltr[3], Value(p.lWiersz));
    EXPECT_EQ(w.Filtr[3], Value(p.lZlikwidowane));
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kartoteka, FiltrLikwidacji,
    ::testing::Values(Likwidacja{"Zlikwidowane", true, true, '.', {"ST/2", "ST/3", "ST/4"}},
                      Likwidacja{"WUzyciu", true, false, '.', {"ST/1"}},
                      Likwidacja{"WierszNiezaznaczony", false, true, '.', {"ST/1", "ST/2", "ST/3", "ST/4"}},
                      Likwidacja{"ZlikwidowaneZKreska", true, true, '-', {"ST/2", "ST/3", "ST/4"}},
                      Likwidacja{"WUzyciuZUkosnikiem", true, false, '/', {"ST/1"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
