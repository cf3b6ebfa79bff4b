/*
 * Checks how amounts are formatted and how BlokPola turns a field name or an expression into a
 * callable cell that reads the current record at each call. The fixture fills a table with two
 * records and leaves the first one current. Tests then move through the table and call the same
 * cell again to see its value change.
 */
#include <gtest/gtest.h>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using runtime::Data;
using runtime::Value;
using trisko::BlokPola;

struct Kwota {
    double kwota;
    const char* tekst;
};

class FormatKwot : public ::testing::TestWithParam<Kwota> {};

TEST_P(FormatKwot, DwaMiejscaPrzecinekITysiaceOdstepami) {
    EXPECT_EQ(trisko::FormatKwoty(GetParam().kwota), GetParam().tekst);
}

// 999.995 rounds up and carries into a new thousands group, giving 1 000,00. -0.004 rounds to zero
// and must lose its minus sign.
INSTANTIATE_TEST_SUITE_P(Kwoty, FormatKwot,
                         ::testing::Values(Kwota{0, "0,00"}, Kwota{5, "5,00"}, Kwota{999.995, "1 000,00"},
                                           Kwota{1234567.891, "1 234 567,89"}, Kwota{-1234.5, "-1 234,50"},
                                           Kwota{-0.004, "0,00"}, Kwota{100000, "100 000,00"}));

class Komorki : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        utworz("DOKUMENT");
        trisko::OtworzZbior("DOKUMENT");
        dopisz({{"DOKUMENT", "LT"},
                {"NUMER_DOK", "3/2025"},
                {"WARTOSC", 1234.5},
                {"DATA_LIK", Value(Data::z(5, 3, 2025))},
                {"PODSTAWA", "Sprzedaż"}});
        // DATA_LIK and PODSTAWA are left out, so the IF expression takes its empty branch on this
        // record.
        dopisz({{"DOKUMENT", "OT"}, {"NUMER_DOK", "1/2025"}, {"WARTOSC", 0.0}});
        trisko::dbGoTop();
    }
};

TEST_F(Komorki, PoleZAliasemIBezOrazWyrazenia) {
    // A character field keeps its padding: six characters and 24 blanks, 30 in all.
    EXPECT_EQ(BlokPola("NUMER_DOK", "C")().tekst(), "3/2025" + std::string(24, ' '));
    EXPECT_EQ(BlokPola("FIELD->DOKUMENT", "C")().tekst(), "LT");
    EXPECT_EQ(BlokPola("DATA_LIK", "D")().data(), Data::z(5, 3, 2025));
    EXPECT_EQ(BlokPola("WARTOSC", "UN")().tekst(), "1 234,50");
    auto numer = BlokPola("DOKUMENT+' '+NUMER_DOK", "C");
    EXPECT_EQ(runtime::RTrim(numer().tekst()), "LT 3/2025");
    auto podstawa = BlokPola("IF(FIELD->DATA_LIK!=CToD('00/00/0000'),FIELD->PODSTAWA,'')", "C");
    EXPECT_EQ(runtime::RTrim(podstawa().tekst()), "Sprzedaż");
    trisko::dbSkip(1);
    EXPECT_EQ(podstawa().tekst(), "");
    // The cell follows the current record, the phantom one included.
    EXPECT_EQ(runtime::RTrim(numer().tekst()), "OT 1/2025");
    // The second skip leaves the two records behind, and a numeric field there reads as zero.
    trisko::dbSkip(1);
    ASSERT_TRUE(trisko::Eof());
    EXPECT_EQ(BlokPola("WARTOSC", "N")().liczba(), 0.0);
}

TEST_F(Komorki, ZeroUkryteGdyTakUstawiono) {
    trisko::dbSkip(1);
    auto kwota = BlokPola("WARTOSC", "UN");
    EXPECT_EQ(kwota().tekst(), "0,00");
    // The cell built before this change must obey it, so the option is consulted at each call.
    runtime::pub().Opcje.ukryjWartoscZero = true;
    EXPECT_EQ(kwota().tekst(), "");
}

TEST_F(Komorki, BledneWyrazenieZglaszaneNieznanePoleJakoBladWykonania) {
    {
        testy::SkryptowaneKomunikaty komunikaty;
        auto zla = BlokPola("DOKUMENT+", "C");
        EXPECT_EQ(zla().tekst(), "");
        // Building and calling the malformed expression together report one critical error.
        EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny).size(), 1u);
    }
    EXPECT_THROW(BlokPola("BRAK_POLA", "C")(), runtime::BladWykonania);
    EXPECT_THROW(BlokPola("BRAK+1", "C")(), runtime::BladWykonania);
}

}  // namespace
