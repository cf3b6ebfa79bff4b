/*
 * Pins down how runtime::Value behaves: which values count as empty, how three kinds of comparison
 * differ, and how typed access, indexing and length respond. Two parameterised fixtures take rows
 * of values with the expected answer, and the comparison fixture is instantiated separately for
 * each operation. The plain tests at the end build their values in place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Value.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;

struct PustaPrzypadek {
    const char* opis;
    Value v;
    bool pusta;
};

// GoogleTest finds this overload by the argument's type and prints the label with a failing case;
// without it the struct would be dumped as raw bytes.
void PrintTo(const PustaPrzypadek& p, std::ostream* os) { *os << p.opis; }

class PustaWartosc : public ::testing::TestWithParam<PustaPrzypadek> {};

TEST_P(PustaWartosc, TestPustkiXBase) {
    EXPECT_EQ(runtime::Empty(GetParam().v), GetParam().pusta) << GetParam().opis;
}

// Zero is the empty number, so 0.001 and -1 are not empty, and a text of blanks is as empty as "".
// An array is judged by its length: {NIL} holds one element and is not empty, although that
// element is.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PustaWartosc,
    ::testing::Values(PustaPrzypadek{"NIL", Value(), true}, PustaPrzypadek{".F.", Value(false), true},
                      PustaPrzypadek{".T.", Value(true), false}, PustaPrzypadek{"0", Value(0), true},
                      PustaPrzypadek{"0.001", Value(0.001), false}, PustaPrzypadek{"-1", Value(-1), false},
                      PustaPrzypadek{"\"\"", Value(""), true}, PustaPrzypadek{"blanks", Value("    "), true},
                      PustaPrzypadek{"blank and letter", Value("  a"), false},
                      PustaPrzypadek{"Polish letter", Value("ą"), false},
                      PustaPrzypadek{"empty date", Value(Data()), true},
                      PustaPrzypadek{"date", Value(Data::z(1, 1, 2024)), false},
                      PustaPrzypadek{"{}", Value(Tablica{}), true},
                      PustaPrzypadek{"{NIL}", Value(Tablica{Value()}), false}));

enum class Operacja { Dokladnie, RozneOdPola, RowneXBase };

struct PorownaniePrzypadek {
    Operacja op;
    Value lewy, prawy;
    bool wynik;
};

std::string opis(const Value& v) { return v.isTekst() ? '"' + v.tekst() + '"' : std::string(1, v.litera()); }

// The operation is not printed, so 1 against 2 shows as N N; the suite name (Dokladne, ZPolem or
// XBase) tells which comparison failed.
void PrintTo(const PorownaniePrzypadek& p, std::ostream* os) { *os << opis(p.lewy) << " " << opis(p.prawy); }

class Porownanie : public ::testing::TestWithParam<PorownaniePrzypadek> {};

TEST_P(Porownanie, Wynik) {
    const auto& p = GetParam();
    bool w = false;
    switch (p.op) {
        // The three comparisons do not share a sense: RozneOdPola answers true when the values
        // differ, the other two when they match.
        case Operacja::Dokladnie: w = p.lewy == p.prawy; break;
        case Operacja::RozneOdPola: w = runtime::RozneOdPola(p.lewy, p.prawy); break;
        case Operacja::RowneXBase: w = runtime::RowneXBase(p.lewy, p.prawy); break;
    }
    EXPECT_EQ(w, p.wynik);
}

constexpr auto D = Operacja::Dokladnie;
constexpr auto R = Operacja::RozneOdPola;
constexpr auto X = Operacja::RowneXBase;

// Exact equality counts trailing blanks on either side and looks inside arrays the same way.
// Integer and floating numbers compare as one type, while NIL equals nothing here but NIL, neither
// "" nor 0.
INSTANTIATE_TEST_SUITE_P(
    Dokladne, Porownanie,
    ::testing::Values(PorownaniePrzypadek{D, "ab", "ab", true}, PorownaniePrzypadek{D, "ab", "ab ", false},
                      PorownaniePrzypadek{D, "ab ", "ab", false}, PorownaniePrzypadek{D, "", "", true},
                      PorownaniePrzypadek{D, 1, 1.0, true}, PorownaniePrzypadek{D, "1", 1, false},
                      PorownaniePrzypadek{D, Value(), Value(), true}, PorownaniePrzypadek{D, Value(), "", false},
                      PorownaniePrzypadek{D, Value(), 0, false}, PorownaniePrzypadek{D, Data(), Data(), true},
                      PorownaniePrzypadek{D, Data::z(2, 1, 2024), Data::z(2, 1, 2024), true},
                      PorownaniePrzypadek{D, Data(), Data::z(2, 1, 2024), false},
                      PorownaniePrzypadek{D, Tablica{1, "a"}, Tablica{1, "a"}, true},
                      PorownaniePrzypadek{D, Tablica{1, "a"}, Tablica{1, "a "}, false}));

// True means different. Trailing blanks are ignored on both sides, so a typed "ab" matches a
// padded field "ab      ", but a leading blank and letter case still count. Values of different
// types differ: 1 against "1" gives true and raises no fault.
INSTANTIATE_TEST_SUITE_P(
    ZPolem, Porownanie,
    ::testing::Values(PorownaniePrzypadek{R, "ab", "ab      ", false}, PorownaniePrzypadek{R, "ab   ", "ab", false},
                      PorownaniePrzypadek{R, "", "     ", false}, PorownaniePrzypadek{R, "ab", " ab", true},
                      PorownaniePrzypadek{R, "ab", "abc", true}, PorownaniePrzypadek{R, "Ab", "ab", true},
                      PorownaniePrzypadek{R, 1, 1, false}, PorownaniePrzypadek{R, 1, 2, true},
                      PorownaniePrzypadek{R, 1, "1", true}, PorownaniePrzypadek{R, Value(), "", true},
                      PorownaniePrzypadek{R, Data(), Data(), false}));

// The right text has to be a beginning of the left one, so the order of operands matters: "abc"
// against "ab" is true, "ab" against "abc" is false. An empty right side matches any text, and "b"
// inside "abc" does not match, as it is not at the start.
INSTANTIATE_TEST_SUITE_P(
    XBase, Porownanie,
    ::testing::Values(PorownaniePrzypadek{X, "abc", "ab", true}, PorownaniePrzypadek{X, "ab", "abc", false},
                      PorownaniePrzypadek{X, "abc", "", true}, PorownaniePrzypadek{X, "", "", true},
                      PorownaniePrzypadek{X, "", "a", false}, PorownaniePrzypadek{X, "ab ", "ab", true},
                      PorownaniePrzypadek{X, "ab", "ab ", false}, PorownaniePrzypadek{X, "ąb", "ą", true},
                      PorownaniePrzypadek{X, "abc", "b", false}, PorownaniePrzypadek{X, 1, 1, true},
                      PorownaniePrzypadek{X, 1, 2, false}, PorownaniePrzypadek{X, "1", 1, false}));

TEST(Value, TypyILitery) {
    EXPECT_EQ(Value().litera(), 'U');
    EXPECT_EQ(Value(true).litera(), 'L');
    EXPECT_EQ(Value(3).litera(), 'N');
    EXPECT_EQ(Value("x").litera(), 'C');
    EXPECT_EQ(Value(Data()).litera(), 'D');
    EXPECT_EQ(Value(Tablica{}).litera(), 'A');
}

// Typed access does not convert: the text "1" is no number and "01.01.2024" is no date, so each
// call throws instead of parsing.
TEST(Value, ZlyTypToBladWykonania) {
    EXPECT_THROW(Value("1").liczba(), runtime::BladWykonania);
    EXPECT_THROW(Value(1).tekst(), runtime::BladWykonania);
    EXPECT_THROW(Value().logiczny(), runtime::BladWykonania);
    EXPECT_THROW(Value("01.01.2024").data(), runtime::BladWykonania);
    EXPECT_THROW(Value("x").tablica(), runtime::BladWykonania);
}

TEST(Value, TabliceOdJedynki) {
    Value a(Tablica{"", 0, false});
    EXPECT_EQ(a[1], Value(""));
    EXPECT_EQ(a[3], Value(false));
    // Valid indexes of a three-element array are 1 to 3; 0 and 4 lie just outside and throw rather
    // than extend the array.
    EXPECT_THROW(a[0], runtime::BladWykonania);
    EXPECT_THROW(a[4], runtime::BladWykonania);
    a[2] = 5;
    // Tablica itself counts from zero, so the element written through a[2] is read back at
    // tablica()[1].
    EXPECT_EQ(a.tablica()[1], Value(5));
    EXPECT_EQ(a.dlugosc(), 3u);
}

// Copying a Value that holds an array shares its elements, so a write through b shows in a.
TEST(Value, KopiaTablicyWskazujeTeSameElementy) {
    Value a(Tablica{1});
    Value b = a;
    b[1] = 2;
    EXPECT_EQ(a[1], Value(2));
}

TEST(Value, DlugoscTekstuWZnakach) {
    // Length counts characters: this word has five but takes seven bytes in UTF-8. A number has
    // length 0 and does not throw.
    EXPECT_EQ(Value("Śląsk").dlugosc(), 5u);
    EXPECT_EQ(Value(12).dlugosc(), 0u);
}

}  // namespace
