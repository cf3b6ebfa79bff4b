/*
 * Checks how amounts and numbers are turned into text and how cell blocks read, compute and format
 * values from the current record of a table. The parameterised suites call the two formatters
 * directly, with no table open. The fixture based on SrodowiskoTabel opens a two-record table and
 * leaves the first record current; its tests build a block once, then move the record, change an
 * option or swap the source value and call the same block again. The results show that a block
 * keeps no value from construction: data, position and options are read at each call.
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

// 999.995 rounds to two places with a carry that opens a new thousands group, giving "1 000,00".
// -0.004 rounds to zero and must lose its minus sign.
INSTANTIATE_TEST_SUITE_P(Kwoty, FormatKwot,
                         ::testing::Values(Kwota{0, "0,00"}, Kwota{5, "5,00"}, Kwota{999.995, "1 000,00"},
                                           Kwota{1234567.891, "1 234 567,89"}, Kwota{-1234.5, "-1 234,50"},
                                           Kwota{-0.004, "0,00"}, Kwota{100000, "100 000,00"}));

struct Liczba {
    double n;
    int dziesietne;
    bool tysiace;
    const char* tekst;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Liczba& l) {
    return os << l.n << "/" << l.dziesietne << (l.tysiace ? " z tysiącami" : "");
}

class FormatLiczb : public ::testing::TestWithParam<Liczba> {};

TEST_P(FormatLiczb, SwojeMiejscaPoPrzecinkuIPrzecinekDziesietny) {
    EXPECT_EQ(trisko::FormatLiczby(GetParam().n, GetParam().dziesietne, GetParam().tysiace), GetParam().tekst);
}

// The same 1013374.17 appears with and without grouping, so the flag alone accounts for the
// spaces. With 0 places 12.6 rounds to "13" and no comma is written.
INSTANTIATE_TEST_SUITE_P(
    Liczby, FormatLiczb,
    ::testing::Values(Liczba{2.5, 2, false, "2,50"}, Liczba{20, 2, false, "20,00"}, Liczba{1, 1, false, "1,0"},
                      Liczba{1.5, 1, false, "1,5"}, Liczba{2025, 0, false, "2025"}, Liczba{7150, 0, true, "7 150"},
                      Liczba{1013374.17, 2, true, "1 013 374,17"}, Liczba{1013374.17, 2, false, "1013374,17"},
                      Liczba{1972.5, 2, true, "1 972,50"}, Liczba{-2767.5, 2, true, "-2 767,50"},
                      Liczba{-0.04, 1, false, "0,0"}, Liczba{0.125, 4, false, "0,1250"}, Liczba{12.6, 0, false, "13"}));

class Komorki : public testy::SrodowiskoTabel {
protected:
    // The base SetUp comes first because utworz needs its data root, and the table must be open
    // before dopisz, which appends to the current area.
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        utworz("DOKUMENT");
        trisko::OtworzZbior("DOKUMENT");
        dopisz({{"DOKUMENT", "LT"},
                {"NUMER_DOK", "3/2025"},
                {"WARTOSC", 1234.5},
                {"DATA_LIK", Value(Data::z(5, 3, 2025))},
                {"PODSTAWA", "Sprzedaż"}});
        // DATA_LIK and PODSTAWA are left unwritten, so the empty date drives the other branch of
        // the IF expression tested below.
        dopisz({{"DOKUMENT", "OT"}, {"NUMER_DOK", "1/2025"}, {"WARTOSC", 0.0}});
        trisko::dbGoTop();
    }
};

TEST_F(Komorki, PoleZAliasemIBezOrazWyrazenia) {
    // Field text keeps its full width: 6 characters and 24 blanks make 30.
    EXPECT_EQ(BlokPola("NUMER_DOK", "C")().tekst(), "3/2025" + std::string(24, ' '));
    EXPECT_EQ(BlokPola("FIELD->DOKUMENT", "C")().tekst(), "LT");
    EXPECT_EQ(BlokPola("DATA_LIK", "D")().data(), Data::z(5, 3, 2025));
    EXPECT_EQ(BlokPola("WARTOSC", "UN")().tekst(), "1 234,50");
    auto numer = BlokPola("DOKUMENT+' '+NUMER_DOK", "C");
    EXPECT_EQ(runtime::RTrim(numer().tekst()), "LT 3/2025");
    auto podstawa = BlokPola("IF(FIELD->DATA_LIK!=CToD('00/00/0000'),FIELD->PODSTAWA,'')", "C");
    EXPECT_EQ(runtime::RTrim(podstawa().tekst()), "Sprzedaż");
    // On the second record the date is empty, so the block built earlier now takes the IF branch
    // that gives an empty text.
    trisko::dbSkip(1);
    EXPECT_EQ(podstawa().tekst(), "");
    // The cell follows the current record, the phantom one included.
    EXPECT_EQ(runtime::RTrim(numer().tekst()), "OT 1/2025");
    trisko::dbSkip(1);
    ASSERT_TRUE(trisko::Eof());
    EXPECT_EQ(BlokPola("WARTOSC", "N")().liczba(), 0.0);
}

TEST_F(Komorki, ZeroUkryteGdyTakUstawiono) {
    trisko::dbSkip(1);
    auto kwota = BlokPola("WARTOSC", "UN");
    EXPECT_EQ(kwota().tekst(), "0,00");
    // Set after the block was built: the next call must already hide the zero.
    runtime::pub().Opcje.ukryjWartoscZero = true;
    EXPECT_EQ(kwota().tekst(), "");
}

// Computed cells say what their number is: an amount as "UN" shows it, a rate with its decimals.
TEST_F(Komorki, LiczoneKwotyIStawkiJakKolumnaMowi) {
    Value liczona;
    // Captured by reference, so assigning liczona changes what both wrapped blocks return on their
    // next call.
    auto komorka = [&liczona] { return liczona; };
    auto kwota = trisko::BlokKwoty(komorka);
    auto stawka = trisko::BlokLiczby(komorka, 2);
    struct Przypadek {
        Value liczona;
        bool ukryjZero;
        const char* kwota;
        const char* stawka;
    };
    // Hiding zeros touches amounts only: with the option on, 0.0 gives "" as an amount but still
    // "0,00" as a rate. An empty text passes through both unchanged.
    for (const Przypadek& p : {Przypadek{Value(1013374.17), false, "1 013 374,17", "1013374,17"},
                               Przypadek{Value(2.5), false, "2,50", "2,50"},
                               Przypadek{Value(0.0), false, "0,00", "0,00"},
                               Przypadek{Value(0.0), true, "", "0,00"},
                               Przypadek{Value(""), false, "", ""}}) {
        SCOPED_TRACE(p.kwota);
        liczona = p.liczona;
        runtime::pub().Opcje.ukryjWartoscZero = p.ukryjZero;
        EXPECT_EQ(kwota(), Value(p.kwota));
        EXPECT_EQ(stawka(), Value(p.stawka));
    }
    // A field cell wrapped the same way, and the phantom record's empty value passed on.
    runtime::pub().Opcje.ukryjWartoscZero = false;
    EXPECT_EQ(trisko::BlokLiczby(BlokPola("WARTOSC", "N"), 1)(), Value("1234,5"));
    liczona = Value();
    EXPECT_TRUE(kwota().isNil());
}

TEST_F(Komorki, BledneWyrazenieZglaszaneNieznanePoleJakoBladWykonania) {
    {
        // The message double lives only in this block; the syntax error must reach it exactly
        // once, while the cell itself gives an empty text.
        testy::SkryptowaneKomunikaty komunikaty;
        auto zla = BlokPola("DOKUMENT+", "C");
        EXPECT_EQ(zla().tekst(), "");
        EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny).size(), 1u);
    }
    // An unknown name throws both as a plain field and inside an expression.
    EXPECT_THROW(BlokPola("BRAK_POLA", "C")(), runtime::BladWykonania);
    EXPECT_THROW(BlokPola("BRAK+1", "C")(), runtime::BladWykonania);
}

}  // namespace
