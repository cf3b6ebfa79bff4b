// Moving through a work area: top, bottom, skips in record order and in an index order, with a filter and
// deleted records, the phantom record past the end and an empty table.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
using runtime::Value;
using Lista = std::vector<std::string>;

// AMORTYZ with five records: in record order C A B D E; order 4 (NR_INWEN) A B C D E; order 1 (month
// first) A D B C E.
class Nawigacja : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        utworz("AMORTYZ");
        OtworzZbior("AMORTYZ");
        for (auto [nr, msc] : {std::pair{"C", 3}, {"A", 1}, {"B", 2}, {"D", 1}, {"E", 5}})
            dopisz({{"NR_INWEN", nr}, {"MSC_AMO", msc}});
    }
    static void usun(const std::vector<int>& rekordy) {
        for (int r : rekordy) {
            dbGoto(r);
            UsunRekord();
        }
    }
};

TEST_F(Nawigacja, RekordZaOstatnimJestPustyIBezNumeruWTabeli) {
    dbGoBottom();
    dbSkip(1);
    EXPECT_TRUE(Eof());
    EXPECT_FALSE(Bof());
    EXPECT_EQ(RecNo(), LastRec() + 1);
    EXPECT_EQ(FieldGet("NR_INWEN"), Value(std::string(20, ' ')));
    EXPECT_EQ(FieldGet("MSC_AMO"), Value(0));
    EXPECT_FALSE(Deleted());
    dbSkip(1);  // stays there
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), 6);
    dbGoto(99);
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), 6);
    EXPECT_THROW(FieldPut("NR_INWEN", "X"), runtime::BladWykonania);
    EXPECT_FALSE(RecLock());
}

TEST_F(Nawigacja, KrokWsteczZaOstatniegoDajeOstatniWPorzadku) {
    for (int porzadek : {0, 4, 1}) {
        OrdSetFocus(porzadek);
        dbGoto(99);
        dbSkip(-1);
        EXPECT_FALSE(Eof()) << porzadek;
        EXPECT_FALSE(Bof()) << porzadek;
        EXPECT_EQ(tekstPola("NR_INWEN"), "E") << porzadek;
    }
    OrdSetFocus(4);
    dbGoBottom();
    dbSkip(1);
    dbSkip(-2);
    EXPECT_EQ(tekstPola("NR_INWEN"), "D");
}

TEST_F(Nawigacja, KrokWsteczZPierwszegoZostajeNaNimZBof) {
    OrdSetFocus(4);
    dbGoTop();
    EXPECT_FALSE(Bof());
    dbSkip(-1);
    EXPECT_TRUE(Bof());
    EXPECT_FALSE(Eof());
    EXPECT_EQ(tekstPola("NR_INWEN"), "A");
    dbSkip(3);
    EXPECT_EQ(tekstPola("NR_INWEN"), "D");
    dbSkip(-10);
    EXPECT_TRUE(Bof());
    EXPECT_EQ(tekstPola("NR_INWEN"), "A");
    dbSkip(10);
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), LastRec() + 1);
}

TEST_F(Nawigacja, PustaTabela) {
    utworz("AMORTYZ", 2024);
    OtworzZbior(katalogRoku(2024) / "AMORTYZ");
    dbGoTop();
    EXPECT_TRUE(Eof());
    EXPECT_TRUE(Bof());
    EXPECT_EQ(RecNo(), 1);
    dbGoBottom();
    EXPECT_TRUE(Eof());
    EXPECT_EQ(FieldGet("MSC_AMO"), Value(0));
    EXPECT_EQ(FieldGet("NR_INWEN"), Value(std::string(20, ' ')));
    dbSkip(-1);
    EXPECT_TRUE(Bof());
    EXPECT_TRUE(Eof());
    dbSkip(1);
    EXPECT_TRUE(Eof());
    EXPECT_FALSE(dbSeek("A"));
    EXPECT_EQ(LastRec(), 0);
}

// Only deleted records: the table "has no record" by the top-and-end test, though it counts them.
TEST_F(Nawigacja, TabelaZSamymiUsunietymiNieMaRekordu) {
    usun({1, 2, 3, 4, 5});
    for (int porzadek : {0, 1, 4}) {
        OrdSetFocus(porzadek);
        dbGoTop();
        EXPECT_TRUE(Eof()) << porzadek;
        dbGoBottom();
        EXPECT_TRUE(Eof()) << porzadek;
        EXPECT_EQ(FieldGet("MSC_AMO"), Value(0));
    }
    EXPECT_EQ(LastRec(), 5);
}

struct Przejscie {
    int porzadek;
    const char* filtr;  // "" for none
    std::vector<int> usuniete;
    Lista oczekiwane;
};

std::ostream& operator<<(std::ostream& o, const Przejscie& p) {
    o << "porządek " << p.porzadek << ", filtr \"" << p.filtr << "\", usunięte";
    for (int r : p.usuniete) o << ' ' << r;
    return o;
}

class PrzejsciaTabeli : public Nawigacja, public testing::WithParamInterface<Przejscie> {};

TEST_P(PrzejsciaTabeli, WprzodIWsteczTeSameRekordy) {
    const Przejscie& p = GetParam();
    usun(p.usuniete);
    OrdSetFocus(p.porzadek);
    if (*p.filtr) {
        ASSERT_TRUE(dbSetFilter(p.filtr));
    }
    EXPECT_EQ(kolumna("NR_INWEN"), p.oczekiwane);
    Lista wstecz = p.oczekiwane;
    std::reverse(wstecz.begin(), wstecz.end());
    EXPECT_EQ(kolumnaWstecz("NR_INWEN"), wstecz);
    // From the phantom one step back reaches the last; from the first one step back stays with Bof.
    dbGoBottom();
    dbSkip(1);
    dbSkip(-1);
    ASSERT_FALSE(Eof());
    EXPECT_EQ(tekstPola("NR_INWEN"), p.oczekiwane.back());
    dbGoTop();
    dbSkip(-1);
    EXPECT_TRUE(Bof());
    EXPECT_EQ(tekstPola("NR_INWEN"), p.oczekiwane.front());
}

INSTANTIATE_TEST_SUITE_P(
    Nawigacja, PrzejsciaTabeli,
    testing::Values(Przejscie{0, "", {}, {"C", "A", "B", "D", "E"}},
                    Przejscie{4, "", {}, {"A", "B", "C", "D", "E"}},
                    Przejscie{1, "", {}, {"A", "D", "B", "C", "E"}},
                    Przejscie{4, "", {2, 5}, {"B", "C", "D"}},
                    Przejscie{0, "", {1, 5}, {"A", "B", "D"}},
                    Przejscie{0, "MSC_AMO==1", {}, {"A", "D"}},
                    Przejscie{1, "MSC_AMO>1", {}, {"B", "C", "E"}},
                    Przejscie{4, "(FIELD->MSC_AMO>1).AND..T.", {3}, {"C", "E"}},
                    Przejscie{0, "NR_INWEN<>\"C\"", {5}, {"A", "B", "D"}}));

// Deleting the current record, then skipping, reaches its neighbour in the order in force.
struct UsuniecieBiezacego {
    int porzadek;
    int rekord;
    std::string nastepny;
    std::string poprzedni;
};

std::ostream& operator<<(std::ostream& o, const UsuniecieBiezacego& p) {
    return o << "porządek " << p.porzadek << ", rekord " << p.rekord;
}

class UsuwanieBiezacego : public Nawigacja, public testing::WithParamInterface<UsuniecieBiezacego> {};

TEST_P(UsuwanieBiezacego, KrokPoUsunieciuDochodziDoSasiada) {
    const auto& p = GetParam();
    OrdSetFocus(p.porzadek);
    dbGoto(p.rekord);
    UsunRekord();
    EXPECT_TRUE(Deleted());
    dbSkip(1);
    EXPECT_EQ(tekstPola("NR_INWEN"), p.nastepny);
    dbGoto(p.rekord);
    dbSkip(-1);
    EXPECT_EQ(tekstPola("NR_INWEN"), p.poprzedni);
}

INSTANTIATE_TEST_SUITE_P(Nawigacja, UsuwanieBiezacego,
                         testing::Values(UsuniecieBiezacego{0, 2, "B", "C"},   // C [A] B D E
                                         UsuniecieBiezacego{4, 3, "C", "A"},   // A [B] C D E
                                         UsuniecieBiezacego{1, 4, "B", "A"},   // A [D] B C E
                                         UsuniecieBiezacego{4, 2, "B", "B"}));  // [A] B ...: Bof stays on B

// The delete-and-go-on walk of the opening balance: every record deleted in turn, in record order and
// in an index order.
TEST_F(Nawigacja, UsuwanieWPetliPrzechodziPrzezWszystkie) {
    for (int porzadek : {0, 4}) {
        SCOPED_TRACE(porzadek);
        ZamknijZbior();
        utworz("AMORTYZ", 2000 + porzadek);
        OtworzZbior(katalogRoku(2000 + porzadek) / "AMORTYZ", porzadek);
        for (const char* nr : {"K", "M", "L", "N"}) dopisz({{"NR_INWEN", nr}});
        Lista odwiedzone;
        for (dbGoTop(); !Eof(); dbSkip(1)) {
            odwiedzone.push_back(tekstPola("NR_INWEN"));
            UsunRekord();
        }
        EXPECT_EQ(odwiedzone, porzadek ? Lista({"K", "L", "M", "N"}) : Lista({"K", "M", "L", "N"}));
        dbGoTop();
        EXPECT_TRUE(Eof());
    }
}

TEST_F(Nawigacja, FiltrZTekstuIJegoTekst) {
    OrdSetFocus(4);
    const char* tekst = "(FIELD->MSC_AMO==5).AND..T.";
    ASSERT_TRUE(dbSetFilter(tekst));
    EXPECT_EQ(dbFilter(), tekst);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"E"}));
    dbClearFilter();
    EXPECT_EQ(dbFilter(), "");
    EXPECT_EQ(kolumna("NR_INWEN").size(), 5u);
}

TEST_F(Nawigacja, BlednyFiltrToBladKrytycznyIPoprzedniZostaje) {
    testy::SkryptowaneKomunikaty komunikaty;
    ASSERT_TRUE(dbSetFilter("MSC_AMO==1"));
    EXPECT_FALSE(dbSetFilter("(MSC_AMO==5).AND."));
    auto bledy = komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find("(MSC_AMO==5).AND."), std::string::npos) << bledy[0];
    EXPECT_EQ(dbFilter(), "MSC_AMO==1");
    OrdSetFocus(4);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "D"}));
}

TEST_F(Nawigacja, WyszukiwanieIPrzegladPomijajaFiltrowane) {
    OrdSetFocus(4);
    ASSERT_TRUE(dbSetFilter("MSC_AMO<>2"));
    EXPECT_FALSE(dbSeek("B"));
    EXPECT_TRUE(Eof());
    EXPECT_TRUE(dbLocate([] { return FieldGet("MSC_AMO") == Value(5); }));
    EXPECT_EQ(tekstPola("NR_INWEN"), "E");
    EXPECT_FALSE(dbLocate([] { return FieldGet("MSC_AMO") == Value(2); }));
    EXPECT_TRUE(Eof());
    int ile = 0;
    dbEval([&] { ++ile; });
    EXPECT_EQ(ile, 4);
}

// A condition that leaves another area selected (a cell callback opening a table, say) does not move
// the walk into that area.
TEST_F(Nawigacja, WarunekWybierajacyInnyObszar) {
    int wlasny = Select();
    int inny = OtworzZbior("AMORTYZ", 4);
    Select(wlasny);
    OrdSetFocus(4);
    int wywolania = 0;
    EXPECT_TRUE(dbLocate([&] {
        bool d = tekstPola("NR_INWEN") == "D";
        Select(inny);
        return d || ++wywolania > 10;
    }));
    EXPECT_EQ(Select(), wlasny);
    EXPECT_EQ(tekstPola("NR_INWEN"), "D");
    EXPECT_EQ(wywolania, 3);
}

}  // namespace

namespace {

// A walk over the area (a browse's paint, a printout) gives back the place a seek left, found flag
// included.
class Polozenie : public testy::SrodowiskoTabel {};

TEST_F(Polozenie, ZapamietanePolozeniePoWedrowce) {
    utworz("SRODKI");
    trisko::OtworzZbior("SRODKI");
    for (const char* nr : {"1", "2", "3"}) dopisz({{"NR_INWEN", nr}});
    ASSERT_TRUE(trisko::dbSeek(runtime::Value("2")));
    auto p = trisko::ZapamietajPolozenie();
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip(1)) {
    }
    trisko::PrzywrocPolozenie(p);
    EXPECT_EQ(trisko::RecNo(), 2);
    EXPECT_TRUE(trisko::Found());
    EXPECT_FALSE(trisko::Eof());
    trisko::dbSkip(-5);
    ASSERT_TRUE(trisko::Bof());
    p = trisko::ZapamietajPolozenie();
    trisko::dbGoBottom();
    trisko::PrzywrocPolozenie(p);
    EXPECT_TRUE(trisko::Bof());
    EXPECT_EQ(trisko::RecNo(), 1);
    EXPECT_FALSE(trisko::dbSeek(runtime::Value("9")));
    p = trisko::ZapamietajPolozenie();
    trisko::dbGoTop();
    trisko::PrzywrocPolozenie(p);
    EXPECT_TRUE(trisko::Eof());
    EXPECT_EQ(trisko::RecNo(), 4);
    EXPECT_FALSE(trisko::Found());
}

}  // namespace
