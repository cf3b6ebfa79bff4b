// What the corpus cannot show: the date separator read at evaluation, field names resolved once per
// record layout, evaluation without a record, and texts too deep to evaluate.
#include <gtest/gtest.h>

#include <string>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/expr/Wyrazenie.h"
#include "tests/runtime/expr/RekordTestowy.h"

namespace {

using runtime::Value;
using runtime::expr::Wyrazenie;
using testy::RekordTestowy;

Wyrazenie skompilowane(const std::string& tekst) {
    auto w = Wyrazenie::kompiluj(tekst);
    EXPECT_TRUE(w.ok()) << tekst << ": " << (w.ok() ? "" : w.blad().komunikat);
    return w.wartosc();
}

class WyrazenieTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetujPubliczne(); }
    void TearDown() override { runtime::resetujPubliczne(); }
};

TEST_F(WyrazenieTest, separatorDatyZChwiliObliczenia) {
    const auto rekord = RekordTestowy::srodek();
    const Wyrazenie w = skompilowane("DToC(DATA_ZMIAN)");
    runtime::pub().Opcje.separatorDaty = '.';
    EXPECT_EQ(w.oblicz(rekord).wartosc(), Value("15.03.2024"));
    runtime::pub().Opcje.separatorDaty = '/';
    EXPECT_EQ(w.oblicz(rekord).wartosc(), Value("15/03/2024"));
}

TEST_F(WyrazenieTest, nazwyPolRozwiazaneRazNaUkladRekordu) {
    RekordTestowy pierwszy({{"NAZWA", "Fiat"}, {"DOKUMENT", "PT"}});
    RekordTestowy odwrotny({{"DOKUMENT", "OT"}, {"NAZWA", "Żuraw"}});
    const Wyrazenie w = skompilowane("DOKUMENT+FIELD->NAZWA+NAZWA");

    EXPECT_EQ(w.oblicz(pierwszy).wartosc(), Value("PTFiatFiat"));
    EXPECT_EQ(w.oblicz(pierwszy).wartosc(), Value("PTFiatFiat"));
    EXPECT_EQ(pierwszy.wyszukania(), 2);  // one per distinct name, on the first evaluation only

    EXPECT_EQ(w.oblicz(odwrotny).wartosc(), Value("OTŻurawŻuraw"));
    EXPECT_EQ(w.oblicz(pierwszy).wartosc(), Value("PTFiatFiat"));

    const Wyrazenie kopia = w;
    EXPECT_EQ(kopia.oblicz(odwrotny).wartosc(), Value("OTŻurawŻuraw"));
}

TEST_F(WyrazenieTest, poleNieznaneJednemuUkladowi) {
    RekordTestowy bezPola(std::vector<RekordTestowy::Pole>{{"NAZWA", "Fiat"}});
    RekordTestowy zPolem({{"NAZWA", "Fiat"}, {"TYP", "X"}});
    const Wyrazenie w = skompilowane("NAZWA+TYP");
    EXPECT_EQ(w.oblicz(zPolem).wartosc(), Value("FiatX"));
    auto blad = w.oblicz(bezPola);
    ASSERT_FALSE(blad.ok());
    EXPECT_EQ(blad.blad().pozycja, 6);
    EXPECT_EQ(w.oblicz(zPolem).wartosc(), Value("FiatX"));
}

TEST_F(WyrazenieTest, bezRekordu) {
    EXPECT_EQ(skompilowane("Year(CToD('15.03.2024'))+1").oblicz().wartosc(), Value(2025));
    auto pole = skompilowane("(.T.).AND.(FIELD->AMORTYZ==1)").oblicz();
    ASSERT_FALSE(pole.ok());
    EXPECT_EQ(pole.blad().pozycja, 18);
}

// A filter of many clauses evaluates; texts nested beyond any the module builds, and a number no double
// holds, are refused: never a crash, never a changed value.
TEST_F(WyrazenieTest, glebokoscWyrazenia) {
    std::string filtr = "(.T.)";
    for (int i = 0; i < 400; ++i) filtr += ".AND.(\"Fiat\" $ AllTrim(FIELD->NAZWA))";
    EXPECT_EQ(skompilowane(filtr).oblicz(RekordTestowy::srodek()).wartosc(), Value(true));

    std::string lancuch = ".T.";
    for (int i = 0; i < 100000; ++i) lancuch += ".AND..T.";
    for (const std::string& tekst :
         {std::string(100000, '(') + "1" + std::string(100000, ')'), std::string(100000, '-') + "1",
          std::string(100000, '!') + ".T.", lancuch, "1+" + std::string(400, '9')}) {
        auto w = Wyrazenie::kompiluj(tekst);
        ASSERT_FALSE(w.ok());
        EXPECT_FALSE(w.blad().komunikat.empty());
    }
}

// A column or key expression asking for a text longer than a field holds is refused with what it asked
// for, on every evaluation, and the expression beside it still evaluates.
TEST_F(WyrazenieTest, szerokoscPonadPole) {
    const auto rekord = RekordTestowy::srodek();
    const Wyrazenie w = skompilowane("NUMER_DOK+Str(WARTOSC,1000000000)");
    for (int i = 0; i < 2; ++i) {
        auto blad = w.oblicz(rekord);
        ASSERT_FALSE(blad.ok());
        EXPECT_EQ(blad.blad().pozycja, 10);
        EXPECT_EQ(blad.blad().komunikat,
                  "Argument 2 funkcji Str (1000000000) przekracza najdłuższy tekst pola: 254 znaki");
    }
    auto dziesietne = skompilowane("StrZero(WARTOSC,10)+Str(WARTOSC,12,300)").oblicz(rekord);
    ASSERT_FALSE(dziesietne.ok());
    EXPECT_EQ(dziesietne.blad().komunikat, "Argument 3 funkcji Str (300) przekracza najdłuższy tekst pola: 254 znaki");
    EXPECT_EQ(skompilowane("StrZero(WARTOSC,10)").oblicz(rekord).wartosc(), Value("0000001235"));
}

}  // namespace
