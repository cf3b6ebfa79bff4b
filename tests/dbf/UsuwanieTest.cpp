// Deleted marks, recall, pack and zap.
#include <gtest/gtest.h>

#include "suite/dbf/Rekord.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

using dbf::Rekord;

// Each record carries its number both in NR and in its memo text, so a test can tell whether a
// record still has its own memo after records have moved.
class Usuwanie : public testing::Test {
protected:
    // Records "1" to "n", with a memo text each.
    void SetUp() override {
        tabela = pliki.utworz("NR C(250); UWAGI M");
        ASSERT_TRUE(tabela);
        Rekord r(*tabela);
        for (int i = 1; i <= 700; ++i) {
            ASSERT_TRUE(r.ustawTekst(0, std::to_string(i)));
            ASSERT_TRUE(r.ustawMemo(1, "notatka " + std::to_string(i)));
            ASSERT_TRUE(tabela->dopisz(r));
        }
    }
    // Lists the record numbers in file order, with "*" after a deleted one. On the way it checks
    // that each memo matches its record, so every caller tests the memo links as well.
    std::vector<std::string> numery(dbf::Tabela& t) {
        std::vector<std::string> w;
        Rekord r(t);
        std::string nr;
        for (uint32_t i = 1; i <= t.liczbaRekordow(); ++i) {
            EXPECT_TRUE(t.czytaj(i, r));
            r.tekst(0, nr);
            EXPECT_EQ(r.pobierz(1).wartosc().tekst(), "notatka " + runtime::RTrim(nr));
            w.push_back(runtime::RTrim(nr) + (r.usuniety() ? "*" : ""));
        }
        return w;
    }
    testy::PlikiWPamieci pliki;
    std::unique_ptr<dbf::Tabela> tabela;
};

TEST_F(Usuwanie, ZnacznikIPrzywrocenie) {
    Rekord r(*tabela);
    ASSERT_TRUE(tabela->czytaj(2, r));
    ASSERT_TRUE(tabela->usun(r));
    EXPECT_TRUE(r.usuniety());
    // The mark is the first byte of the record. A second table opened over the same bytes must see
    // it while the first is still open.
    EXPECT_EQ((*pliki.dbf)[tabela->pozycjaRekordu(2)], '*');
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(numery(*t.wartosc())[1], "2*");
    ASSERT_TRUE(tabela->przywroc(r));
    EXPECT_FALSE(r.usuniety());
    EXPECT_EQ(numery(*tabela)[1], "2");
}

// Pack keeps the other records in their order, with their memo texts, across its blocks.
TEST_F(Usuwanie, PackUsuwaOznaczone) {
    Rekord r(*tabela);
    std::vector<std::string> zostaja;
    for (uint32_t i = 1; i <= 700; ++i) {
        // Marks 1 to 4 and the multiples of 3: 236 records go and 464 stay. The first one kept is
        // 5, so every kept record has to move.
        if (i % 3 == 0 || i < 5) {
            ASSERT_TRUE(tabela->czytaj(i, r));
            ASSERT_TRUE(tabela->usun(r));
        } else {
            zostaja.push_back(std::to_string(i));
        }
    }
    ASSERT_TRUE(tabela->pack());
    EXPECT_EQ(tabela->liczbaRekordow(), zostaja.size());
    // The position one past the last record is where the end mark goes, and the extra 1 is that
    // mark; a file that was not cut after packing would be longer.
    EXPECT_EQ(pliki.dbf->size(), tabela->pozycjaRekordu(tabela->liczbaRekordow() + 1) + 1);
    EXPECT_EQ(pliki.dbf->back(), '\x1a');
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    EXPECT_EQ(numery(*t.wartosc()), zostaja);
}

// With nothing marked, pack must leave the data file identical byte for byte, header included.
TEST_F(Usuwanie, PackBezUsunietychNicNieZmienia) {
    std::string przed = *pliki.dbf;
    ASSERT_TRUE(tabela->pack());
    EXPECT_EQ(*pliki.dbf, przed);
}

// An empty table is its header and the end mark, and the memo file shrinks to its 512-byte first
// block. Memo blocks are then handed out from 1 again, since block 0 is that header.
TEST_F(Usuwanie, ZapZostawiaPustaTabele) {
    ASSERT_TRUE(tabela->zap());
    EXPECT_EQ(tabela->liczbaRekordow(), 0u);
    EXPECT_EQ(pliki.dbf->size(), tabela->dlugoscNaglowka() + 1u);
    EXPECT_EQ(pliki.dbt->size(), 512u);
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    EXPECT_EQ(t.wartosc()->liczbaRekordow(), 0u);
    Rekord r(*t.wartosc());
    ASSERT_TRUE(r.ustawTekst(0, "1"));
    ASSERT_TRUE(r.ustawMemo(1, "notatka 1"));
    EXPECT_EQ(r.blokMemo(1), 1u);
    ASSERT_TRUE(t.wartosc()->dopisz(r));
    EXPECT_EQ(numery(*t.wartosc()), std::vector<std::string>{"1"});
}

}  // namespace
