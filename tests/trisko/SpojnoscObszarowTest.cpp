// Several areas and queries on one table share its file and its indexes: a write, an append or a
// delete in one is seen at once, correctly ordered, in the others; a change another process makes to
// the file is seen at the next move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
using runtime::Value;
using Lista = std::vector<std::string>;

// AMORTYZ in two areas, both in order 4 (NR_INWEN): A B C D.
class DwaObszary : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        plik = utworz("AMORTYZ");
        for (const char* nr : {"C", "A", "D", "B"}) dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"MSC_AMO", 4}});
        pierwszy = OtworzZbior("AMORTYZ", 4);
        drugi = OtworzZbior("AMORTYZ", 4);
    }
    std::vector<uint32_t> xql(const char* nr) {
        std::vector<uint32_t> r;
        ZachowajObszar z;
        if (Xql("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", RokBiezacy, nr)) {
            while (XqlNext()) r.push_back(static_cast<uint32_t>(RecNo()));
            XqlClose();
        }
        return r;
    }
    std::filesystem::path plik;
    int pierwszy = 0;
    int drugi = 0;
};

TEST_F(DwaObszary, ZapisWidacOdRazuWInnymObszarzeIZapytaniu) {
    Select(drugi);
    ASSERT_TRUE(dbSeek("B"));
    Select(pierwszy);
    ASSERT_TRUE(dbSeek("A"));
    ASSERT_TRUE(RecLock());
    FieldPut("NR_INWEN", "E");
    FieldPut("MSC_AMO", 9);
    // Still unlocked: the write is in the file and in every index already.
    Select(drugi);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"B", "C", "D", "E"}));
    ASSERT_TRUE(dbSeek("E"));
    EXPECT_EQ(FieldGet("MSC_AMO"), Value(9));
    EXPECT_FALSE(dbSeek("A"));
    EXPECT_EQ(xql("E"), std::vector<uint32_t>{2});
    EXPECT_TRUE(xql("A").empty());
    Select(pierwszy);
    RecUnlock();
    EXPECT_EQ(tekstPola("NR_INWEN"), "E");
}

TEST_F(DwaObszary, BiezacyRekordInnegoObszaruPokazujeZapis) {
    Select(drugi);
    ASSERT_TRUE(dbSeek("C"));
    Select(pierwszy);
    ASSERT_TRUE(dbSeek("C"));
    FieldPut("MSC_AMO", 11);
    Select(drugi);
    EXPECT_EQ(FieldGet("MSC_AMO"), Value(11));
    // The record moved in the order: the next skip goes on from its new place.
    Select(pierwszy);
    FieldPut("NR_INWEN", "AA");
    Select(drugi);
    dbSkip(1);
    EXPECT_EQ(tekstPola("NR_INWEN"), "B");
}

// A value the field cannot hold is refused: the record, the file and the order stay as they were.
TEST_F(DwaObszary, OdrzuconyZapisNiczegoNieZmienia) {
    Select(pierwszy);
    ASSERT_TRUE(dbSeek("B"));
    EXPECT_THROW(FieldPut("NR_INWEN", std::string(21, 'Z')), runtime::BladWykonania);
    EXPECT_THROW(FieldPut("NR_INWEN", 5), runtime::BladWykonania);
    EXPECT_THROW(FieldPut("MSC_AMO", 123), runtime::BladWykonania);
    EXPECT_THROW(FieldPut("BRAK", 1), runtime::BladWykonania);
    EXPECT_EQ(tekstPola("NR_INWEN"), "B");
    EXPECT_EQ(tekstPola("MSC_AMO"), "4");
    Select(drugi);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "B", "C", "D"}));
    EXPECT_EQ(kolumna("MSC_AMO"), Lista({"4", "4", "4", "4"}));
}

TEST_F(DwaObszary, DopisanieWidacWInnymObszarzeIZapytaniu) {
    Select(pierwszy);
    dopisz({{"NR_INWEN", "BB"}, {"MSC_AMO", 1}});
    Select(drugi);
    EXPECT_EQ(LastRec(), 5);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "B", "BB", "C", "D"}));
    EXPECT_EQ(xql("BB"), std::vector<uint32_t>{5});
    // A new area and an area in record order see it too.
    OtworzZbior("AMORTYZ", 0);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"C", "A", "D", "B", "BB"}));
}

// Two areas on one record, each writing its own field while the first still holds the record: neither
// write is lost, whichever area wrote last.
TEST_F(DwaObszary, ZapisyDwochObszarowNaJednymRekordzieZostajaObydwa) {
    Select(pierwszy);
    ASSERT_TRUE(dbSeek("C"));
    ASSERT_TRUE(RecLock());
    Select(drugi);
    ASSERT_TRUE(dbSeek("C"));
    Select(pierwszy);
    FieldPut("WARTOSC", 5.0);
    Select(drugi);
    FieldPut("MSC_AMO", 7);
    FieldPut("NR_INWEN", "CC");
    Select(pierwszy);
    FieldPut("UMORZENIE", 2.0);
    RecUnlock();
    ZamknijObszar();
    Select(drugi);
    ZamknijObszar();
    OtworzZbior("AMORTYZ", 4);
    ASSERT_TRUE(dbSeek("CC"));
    EXPECT_EQ(FieldGet("WARTOSC"), Value(5.0));
    EXPECT_EQ(FieldGet("MSC_AMO"), Value(7));
    EXPECT_EQ(FieldGet("UMORZENIE"), Value(2.0));
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "B", "CC", "D"}));
}

// An appended record takes its place in every order once its key fields are written one by one; one
// deleted straight after its append is in none.
TEST_F(DwaObszary, DopisanyRekordNaMiejscuPoZapisieKluczyAUsunietyWZadnym) {
    Select(drugi);
    ASSERT_EQ(kolumna("NR_INWEN"), Lista({"A", "B", "C", "D"}));
    Select(pierwszy);
    RecAppend();
    FieldPut("MSC_AMO", 2);
    FieldPut("NR_INWEN", "AB");
    RecAppend();
    FieldPut("NR_INWEN", "Z");
    UsunRekord();
    RecAppend();
    FieldPut("NR_INWEN", "BA");
    Select(drugi);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "AB", "B", "BA", "C", "D"}));
    EXPECT_EQ(xql("AB"), std::vector<uint32_t>{5});
    EXPECT_TRUE(xql("Z").empty());
    OtworzZbior("AMORTYZ", 1);  // Str(MSC_AMO,2)+NR_INWEN, built now
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"BA", "AB", "A", "B", "C", "D"}));
    Select(pierwszy);
    FieldPut("NR_INWEN", "DA");
    RecUnlock();
    Select(drugi);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "AB", "B", "C", "D", "DA"}));
}

// A table emptied in one area leaves the other past its end, as a goto beyond the last record would,
// instead of failing on the record it stood on.
TEST_F(DwaObszary, OproznienieWJednymStawiaDrugiZaKoncem) {
    Select(drugi);
    ASSERT_TRUE(dbSeek("B"));
    Select(pierwszy);
    dbZap();
    Select(drugi);
    EXPECT_EQ(tekstPola("NR_INWEN"), "");
    EXPECT_TRUE(Eof());
    dbGoTop();
    EXPECT_TRUE(Eof());
}

TEST_F(DwaObszary, UsuniecieWJednymUkrywaWDrugim) {
    Select(drugi);
    ASSERT_TRUE(dbSeek("B"));
    Select(pierwszy);
    ASSERT_TRUE(dbSeek("B"));
    UsunRekord();
    Select(drugi);
    EXPECT_TRUE(Deleted());
    dbSkip(1);
    EXPECT_EQ(tekstPola("NR_INWEN"), "C");
    EXPECT_FALSE(dbSeek("B"));
    EXPECT_TRUE(xql("B").empty());
}

// Another process's change reaches the file behind the areas' back (in the multi-user mode): the
// indexes are rebuilt and a skip goes on from the current record's place in the new order.
TEST_F(DwaObszary, ZmianaInnegoProcesuPrzebudowujeIndeksy) {
    runtime::pub().host.wersjaSieciowa = true;
    Select(pierwszy);
    dbGoTop();
    dbSkip(1);
    ASSERT_EQ(tekstPola("NR_INWEN"), "B");
    {
        auto obcy = dbf::Tabela::otworz(plik);
        ASSERT_TRUE(obcy) << obcy.blad().komunikat;
        dbf::Rekord r(*obcy.wartosc());
        ASSERT_TRUE(obcy.wartosc()->czytaj(2, r));  // A
        ASSERT_TRUE(r.ustawTekst(0, "E"));
        ASSERT_TRUE(obcy.wartosc()->zapisz(r));
    }
    dbSkip(1);
    EXPECT_EQ(tekstPola("NR_INWEN"), "C");
    dbSkip(-1);
    EXPECT_EQ(tekstPola("NR_INWEN"), "B");
    dbSkip(-1);
    EXPECT_TRUE(Bof());
    Select(drugi);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"B", "C", "D", "E"}));
    EXPECT_TRUE(dbSeek("E"));
}

}  // namespace
