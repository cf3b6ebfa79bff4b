// Seeks in an index order: never soft, a key's beginning matched character for character, the last
// record of a key, equal keys in record order, the collation of text keys, the key and position of the
// current record.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "suite/bexlin/FunkcjeSrodkowTrwalych.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
using runtime::Value;
using Lista = std::vector<std::string>;

// SRODKI in order 1 (NR_INWEN): 12 (3), 123 (5), AB1 (4), AB1 (6), AB12 (1), ab1 (2), C (7).
class Wyszukiwanie : public testy::SrodowiskoTabel {
protected:
    // Records are numbered in the order they are appended, so the position in this list is the
    // record number the tests expect: "AB12" is 1, the two "AB1" are 4 and 6, "C" is 7. Inserting
    // or reordering entries changes the literal numbers in the whole suite.
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        utworz("SRODKI");
        OtworzZbior("SRODKI");
        for (const char* nr : {"AB12", "ab1", "12", "AB1", "123", "AB1", "C"}) dopisz({{"NR_INWEN", nr}});
    }
};

// One dbSeek call and the record it must land on; ostatni asks for the last match instead of the
// first.
struct Szukanie {
    const char* klucz;
    bool ostatni;
    int rekord;  // 0: not found
};

// GoogleTest finds this operator through the parameter's namespace and uses it to print the case
// when a test fails.
std::ostream& operator<<(std::ostream& o, const Szukanie& s) {
    return o << '"' << s.klucz << '"' << (s.ostatni ? " ostatni" : "");
}

class SzukanieKlucza : public Wyszukiwanie, public testing::WithParamInterface<Szukanie> {};

// The return value, Found() and Eof() must tell the same story after every seek, so each is
// checked against the one expected record.
TEST_P(SzukanieKlucza, PoczatekKluczaZnakPoZnaku) {
    const auto& p = GetParam();
    bool jest = dbSeek(p.klucz, false, p.ostatni);
    EXPECT_EQ(jest, p.rekord != 0);
    EXPECT_EQ(Found(), p.rekord != 0);
    EXPECT_EQ(Eof(), p.rekord == 0);
    if (p.rekord) {
        EXPECT_EQ(RecNo(), p.rekord);
    } else {
        // Never soft: a failed seek lands on the phantom record.
        EXPECT_EQ(RecNo(), LastRec() + 1);
        // The phantom record reads as blanks over the full field width of 20, not as an empty
        // text.
        EXPECT_EQ(FieldGet("NR_INWEN"), Value(std::string(20, ' ')));
    }
}

// Stored keys are padded with blanks, which decides how far a key reaches. "AB1" also begins
// "AB12", so its last match is record 1, while "AB1 " with a blank fits only records 4 and 6. An
// empty key begins every key and lands on the first in the order, record 3.
INSTANTIATE_TEST_SUITE_P(Wyszukiwanie, SzukanieKlucza,
                         testing::Values(Szukanie{"AB1", false, 4}, Szukanie{"AB1", true, 1},
                                         Szukanie{"AB1 ", true, 6}, Szukanie{"AB1 ", false, 4},
                                         Szukanie{"ab1", false, 2}, Szukanie{"ab1", true, 2},
                                         Szukanie{"Ab1", false, 0}, Szukanie{"ab12", false, 0},
                                         Szukanie{"12", false, 3}, Szukanie{"12", true, 5},
                                         Szukanie{"12 ", true, 3}, Szukanie{"B", false, 0},
                                         Szukanie{"AB3", true, 0}, Szukanie{"C", true, 7},
                                         Szukanie{"", false, 3}));

TEST_F(Wyszukiwanie, UdaneWyszukiwaniePoNieudanym) {
    EXPECT_FALSE(dbSeek("X"));
    EXPECT_TRUE(dbSeek("C"));
    EXPECT_FALSE(Eof());
    EXPECT_TRUE(Found());
    // "C" is the last key in the order, so one step leaves the records. Moving also clears
    // Found(), which speaks only of the latest seek.
    dbSkip(1);
    EXPECT_FALSE(Found());
    EXPECT_TRUE(Eof());
}

TEST_F(Wyszukiwanie, SzukanieBezPorzadkuJestBledem) {
    // Order 0 is plain record order and has no keys to seek in, so the seek throws instead of
    // reporting "not found".
    OrdSetFocus(0);
    EXPECT_THROW(dbSeek("C"), runtime::BladWykonania);
    EXPECT_THROW(OrdSetFocus(9), runtime::BladWykonania);
}

TEST_F(Wyszukiwanie, UsunietyRekordNieJestZnajdowany) {
    ASSERT_TRUE(dbSeek("AB1"));
    UsunRekord();
    // With record 4 gone the same key moves on to record 6, and after that to record 1, where only
    // the beginning matches.
    EXPECT_TRUE(dbSeek("AB1"));
    EXPECT_EQ(RecNo(), 6);
    UsunRekord();
    EXPECT_TRUE(dbSeek("AB1"));
    EXPECT_EQ(RecNo(), 1);  // AB12
    EXPECT_FALSE(dbSeek("AB1 "));
    ASSERT_TRUE(dbSeek("ab1", false, true));
    UsunRekord();
    // The only match is deleted, and a seek for the last one must not fall back to a neighbouring
    // key.
    EXPECT_FALSE(dbSeek("ab1", false, true));
    EXPECT_TRUE(Eof());
}

// Equal keys keep record order, so the last of a key is the one appended last.
TEST_F(Wyszukiwanie, RowneKluczeWKolejnosciRekordow) {
    utworz("AMORTYZ");
    OtworzZbior("AMORTYZ", 4);
    for (auto [nr, msc] : {std::pair{"X", 7}, {"Y", 1}, {"X", 2}, {"X", 9}, {"Y", 3}, {"X", 1}})
        dopisz({{"NR_INWEN", nr}, {"MSC_AMO", msc}});
    ASSERT_TRUE(dbSeek("X"));
    Lista miesiace;
    // The "X" records are 1, 3, 4 and 6, giving months 7, 2, 9, 1. Months in rising order would
    // mean that the index sorts equal keys by something other than record number.
    for (; !Eof() && tekstPola("NR_INWEN") == "X"; dbSkip(1)) miesiace.push_back(tekstPola("MSC_AMO"));
    EXPECT_EQ(miesiace, Lista({"7", "2", "9", "1"}));
    ASSERT_TRUE(dbSeek("X", false, true));
    EXPECT_EQ(tekstPola("MSC_AMO"), "1");
    ASSERT_TRUE(dbSeek("Y", false, true));
    EXPECT_EQ(tekstPola("MSC_AMO"), "3");
    // Order 1 sorts by month first: its last record carries the latest month.
    OrdSetFocus(1);
    dbGoBottom();
    EXPECT_EQ(tekstPola("MSC_AMO"), "9");
}

// An asset's own "OT" or "BO" comes first among its documents in order 2, the rest in record order.
TEST_F(Wyszukiwanie, WlasnyDokumentPierwszy) {
    utworz("DOKUMENT");
    OtworzZbior("DOKUMENT", 2);
    for (auto [nr, typ] : {std::pair{"7", "PK"}, {"70", "OT"}, {"7", "MT"}, {"7", "OT"}, {"7", "LT"}, {"8", "BO"},
                           {"7", "PK"}})
        dopisz({{"NR_INWEN", nr}, {"DOKUMENT", typ}});
    // The number is padded to the field width so that asset "70" cannot match. Record 4, the "OT",
    // then comes before records 1, 3, 5 and 7.
    ASSERT_TRUE(dbSeek(runtime::PadR("7", 20)));
    Lista typy;
    for (; !Eof() && tekstPola("NR_INWEN") == "7"; dbSkip(1)) typy.push_back(tekstPola("DOKUMENT"));
    EXPECT_EQ(typy, Lista({"OT", "PK", "MT", "LT", "PK"}));
}

TEST_F(Wyszukiwanie, PolskaKolejnoscWPorzadkuNazw) {
    Lista nazwy = {"ż", "Ą", "b", "1", "a", "Ż", "Ć", " x", "ą", "A", "z", "Ź", "C", "ć", "ź", "B", "Z", "c", "Ł", "l",
                   "ł", "L", "Ś", "s", "ś", "S", "Ó", "o", "O", "ó"};
    for (const auto& n : nazwy) dopisz({{"NR_INWEN", "N"}, {"NAZWA", n}});
    OrdSetFocus(4);
    Lista oczekiwane = {" x", "1", "A", "a", "Ą", "ą", "B", "b", "C", "c", "Ć", "ć", "L", "l", "Ł", "ł", "O", "o", "Ó",
                        "ó", "S", "s", "Ś", "ś", "Z", "z", "Ź", "ź", "Ż", "ż"};
    Lista wszystkie = kolumna("NAZWA");
    // The seven records from SetUp have no name and sort ahead of the new ones, so only the tail
    // of the column is compared.
    Lista nowe(wszystkie.end() - static_cast<long>(oczekiwane.size()), wszystkie.end());
    EXPECT_EQ(nowe, oczekiwane);
    // "Ą" stands right before "ą" in this order, yet the seek must pass it: collation orders the
    // keys, but matching stays exact.
    ASSERT_TRUE(dbSeek("ą"));
    EXPECT_EQ(tekstPola("NAZWA"), "ą");
    EXPECT_FALSE(dbSeek("Ę"));
}

TEST_F(Wyszukiwanie, KluczIPozycjaBiezacegoRekordu) {
    utworz("AMORTYZ");
    OtworzZbior("AMORTYZ", 2);
    for (auto [nr, msc] : {std::pair{"Y", 1}, {"X", 3}, {"X", 1}, {"X", 2}}) dopisz({{"NR_INWEN", nr}, {"MSC_AMO", msc}});
    // The month part of the key is Str(MSC_AMO,2), right-aligned in two characters, hence the
    // blank before the 2. The order runs through records 3, 4, 2, 1, so record 4 has position 2.
    ASSERT_TRUE(dbSeek(runtime::PadR("X", 20) + " 2"));
    EXPECT_EQ(RecNo(), 4);
    EXPECT_EQ(OrdKeyVal(), Value(runtime::PadR("X", 20) + " 2"));
    EXPECT_EQ(OrdKeyNo(), 2);
    dbGoBottom();
    EXPECT_EQ(OrdKeyNo(), 4);
    dbSkip(1);
    // The phantom record has no position in the order.
    EXPECT_EQ(OrdKeyNo(), 0);
    OrdSetFocus(0);
    dbGoto(3);
    // Without an order the position is the record number itself, and OrdKey still describes an
    // order that is not in focus.
    EXPECT_EQ(OrdKeyNo(), 3);
    EXPECT_EQ(OrdKey(2), "NR_INWEN+Str(MSC_AMO,2)");
}

// Order 5 of DOKUMENT: the key of each record's number, comparable with the one the numbering builds.
TEST_F(Wyszukiwanie, PorzadekNumeracjiDokumentow) {
    using bexlin::FunkcjeSrodkowTrwalych;
    utworz("DOKUMENT");
    OtworzZbior("DOKUMENT", 5);
    for (auto [typ, numer] : {std::pair{"PK", "0003/05/2025"}, {"PK", "0001/05/2025"}, {"OT", "0007/05/2025"},
                              {"PK", "0002/05/2025"}})
        dopisz({{"DOKUMENT", typ}, {"NUMER_DOK", numer}, {"NUMER_DOKS", true}});
    // Leaving out the number gives the beginning shared by the "PK" keys of that month, so the
    // last match carries the highest number. That is record 1, although it was appended first, and
    // the "OT" with number 7 does not interfere.
    ASSERT_TRUE(dbSeek(FunkcjeSrodkowTrwalych::kluczDokumentu(2025, "PK", 5, std::nullopt), false, true));
    EXPECT_EQ(tekstPola("NUMER_DOK"), "0003/05/2025");
    EXPECT_EQ(OrdKeyVal(), Value(FunkcjeSrodkowTrwalych::kluczDokumentu(2025, "PK", 5, 3)));
    ASSERT_TRUE(dbSeek(FunkcjeSrodkowTrwalych::kluczDokumentu(2025, "PK", 5, 2)));
    EXPECT_EQ(RecNo(), 4);
}

}  // namespace
