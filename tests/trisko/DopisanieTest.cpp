// A record appended with RecAppend and filled field by field, as another opener of the file finds it:
// in the multi-user mode at once, the append and every field; alone on the data, once the record is
// released, whole. The areas of this process see it from the append on either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/trisko/StanPliku.h"

namespace {

using namespace trisko;
using Lista = std::vector<std::string>;

class Dopisanie : public testy::SrodowiskoTabel, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        runtime::pub().host.wersjaSieciowa = GetParam();
        plik = utworz("AMORTYZ");
        for (const char* nr : {"C", "A"}) dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"MSC_AMO", 4}});
    }
    std::string wPliku() const { return testy::stanPlikuAmortyzacji(plik); }
    bool wieluUzytkownikow() const { return GetParam(); }
    std::filesystem::path plik;
};

TEST_P(Dopisanie, InnyWidziRekordCalyAObszaryOdRazu) {
    const int inny = OtworzZbior("AMORTYZ", 4);
    const int obszar = OtworzZbior("AMORTYZ", 4);
    RecAppend();
    EXPECT_EQ(wPliku(), wieluUzytkownikow() ? "3: C/4 A/4 /0" : "2: C/4 A/4");
    FieldPut("NR_INWEN", "B");
    EXPECT_EQ(wPliku(), wieluUzytkownikow() ? "3: C/4 A/4 B/0" : "2: C/4 A/4");
    FieldPut("MSC_AMO", 5);

    // Another area, and a query, find it with its fields before it is released.
    Select(inny);
    EXPECT_EQ(LastRec(), 3);
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"A", "B", "C"}));
    ASSERT_TRUE(dbSeek("B"));
    EXPECT_EQ(tekstPola("MSC_AMO"), "5");
    {
        ZachowajObszar z;
        ASSERT_TRUE(Xql("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", RokBiezacy, 5));
        ASSERT_TRUE(XqlNext());
        EXPECT_EQ(RecNo(), 3);
        XqlClose();
    }

    Select(obszar);
    RecUnlock();
    EXPECT_EQ(wPliku(), "3: C/4 A/4 B/5");
    // The next append comes after it, in the file too.
    dopisz({{"NR_INWEN", "D"}, {"MSC_AMO", 6}});
    EXPECT_EQ(wPliku(), "4: C/4 A/4 B/5 D/6");
}

// Anything that reads the file itself (a copy, a restore point) finds a record still held, as it stands.
TEST_P(Dopisanie, ZapisWszystkiegoOddajeTrzymanyRekordPlikowi) {
    OtworzZbior("AMORTYZ");
    RecAppend();
    FieldPut("NR_INWEN", "B");
    PulaZbiorow::zapiszWszystko();
    EXPECT_EQ(wPliku(), "3: C/4 A/4 B/0");
    FieldPut("MSC_AMO", 5);
    RecUnlock();
    ZamknijZbior();
    EXPECT_EQ(wPliku(), "3: C/4 A/4 B/5");
}

// An append released at once, its fields never written, is a blank record in the file.
TEST_P(Dopisanie, PustyDopisZostajePustymRekordem) {
    OtworzZbior("AMORTYZ");
    RecAppend();
    RecUnlock();
    PulaZbiorow::zamknijWszystkie();
    EXPECT_EQ(wPliku(), "3: C/4 A/4 /0");
}

INSTANTIATE_TEST_SUITE_P(Tryby, Dopisanie, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WieluUzytkownikow" : "JedenUzytkownik"; });

}  // namespace

namespace {

class GrupaDopisowTabeli : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        plik = utworz("AMORTYZ");
    }
    uint32_t liczbaWPliku() const {
        auto t = dbf::Tabela::otworz(plik);
        return t.ok() ? t.wartosc()->liczbaRekordow() : 0;
    }
    std::filesystem::path plik;
};

// Alone on the data, a group's appends wait in memory: the areas see them, the file gets them at the end.
TEST_F(GrupaDopisowTabeli, DopisyWidacWObszarachAWPlikuPoKoncu) {
    GrupaDopisow grupa("AMORTYZ");
    for (int i = 1; i <= 5; ++i) {
        OtworzZbior("AMORTYZ", 4);
        dopisz({{"NR_INWEN", "N" + std::to_string(6 - i)}, {"MSC_AMO", i}});
        ZamknijZbior();
    }
    EXPECT_EQ(liczbaWPliku(), 0u);
    OtworzZbior("AMORTYZ", 4);
    EXPECT_EQ(kolumna("MSC_AMO"), Lista({"5", "4", "3", "2", "1"}));
    ZamknijZbior();
    grupa.zakoncz();
    EXPECT_EQ(liczbaWPliku(), 5u);
    EXPECT_EQ(kolumnaZ("AMORTYZ", "NR_INWEN"), Lista({"N5", "N4", "N3", "N2", "N1"}));
}

// Tables closed under the group (a failed run going back to its restore point) write what waited and
// are let go: a file put in their place afterwards gets nothing from the group.
TEST_F(GrupaDopisowTabeli, ZamknieteTabeleZapisujaCoCzekaloIGrupaIchNieTrzyma) {
    {
        GrupaDopisow grupa("AMORTYZ");
        dopiszDo("AMORTYZ", {{"NR_INWEN", "A"}});
        PulaZbiorow::zamknijWszystkie();
        EXPECT_EQ(liczbaWPliku(), 1u);
        std::filesystem::remove(plik);
        ZapomnijPolozenia();
        utworz("AMORTYZ");
        grupa.zakoncz();
    }
    EXPECT_EQ(liczbaWPliku(), 0u);
}

// In the multi-user mode another process sees every append at once, in a group too.
TEST_F(GrupaDopisowTabeli, WieluUzytkownikowKazdyDopisOdRazu) {
    runtime::pub().host.wersjaSieciowa = true;
    GrupaDopisow grupa("AMORTYZ");
    OtworzZbior("AMORTYZ");
    dopisz({{"NR_INWEN", "A"}});
    EXPECT_EQ(liczbaWPliku(), 1u);
    dopisz({{"NR_INWEN", "B"}});
    EXPECT_EQ(liczbaWPliku(), 2u);
}

}  // namespace
