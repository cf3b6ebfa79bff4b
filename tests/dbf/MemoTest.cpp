// Memo texts in the dBase III memo file: blocks of 512 bytes, the text ended by two 0x1A bytes.
#include <gtest/gtest.h>

#include "suite/dbf/Rekord.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

using dbf::Rekord;

uint32_t wolnyBlok(const std::string& dbt) {
    auto b = [&](int i) { return uint32_t{static_cast<unsigned char>(dbt[i])}; };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

class Memo : public testing::Test {
protected:
    void SetUp() override {
        tabela = pliki.utworz("NR C(5); UWAGI M");
        ASSERT_TRUE(tabela);
    }
    testy::PlikiWPamieci pliki;
    std::unique_ptr<dbf::Tabela> tabela;
};

TEST_F(Memo, DlugiTekstWKilkuBlokach) {
    std::string tekst;
    for (int i = 0; i < 100; ++i) tekst += "Wiersz " + std::to_string(i) + ": zażółć gęślą jaźń\n";
    ASSERT_GT(tekst.size(), 2000u);
    Rekord r(*tabela);
    ASSERT_TRUE(r.ustawMemo(1, tekst));
    ASSERT_TRUE(tabela->dopisz(r));
    EXPECT_EQ(r.blokMemo(1), 1u);
    EXPECT_EQ(r.surowe(1), "         1");
    size_t bajty = runtime::Len(tekst) + 2;
    uint32_t bloki = static_cast<uint32_t>((bajty + 511) / 512);
    EXPECT_EQ(wolnyBlok(*pliki.dbt), 1 + bloki);
    EXPECT_EQ(pliki.dbt->size(), (1 + bloki) * 512u);
    EXPECT_EQ(pliki.dbt->substr(512 + bajty - 2, 2), "\x1a\x1a");

    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Rekord w(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(1, w));
    EXPECT_EQ(w.pobierz(1).wartosc().tekst(), tekst);
}

// A changed text goes to new blocks: the old ones are never overwritten under another record.
TEST_F(Memo, ZmianaTekstuWNowychBlokach) {
    Rekord r(*tabela);
    ASSERT_TRUE(r.ustawMemo(1, "pierwszy"));
    ASSERT_TRUE(tabela->dopisz(r));
    ASSERT_TRUE(r.ustawMemo(1, "drugi"));
    ASSERT_TRUE(tabela->zapisz(r));
    EXPECT_EQ(r.blokMemo(1), 2u);
    EXPECT_EQ(wolnyBlok(*pliki.dbt), 3u);
    EXPECT_EQ(r.pobierz(1).wartosc().tekst(), "drugi");
    EXPECT_EQ(tabela->czytajMemo(1).wartosc(), "pierwszy");
    ASSERT_TRUE(r.ustawMemo(1, ""));
    EXPECT_EQ(r.blokMemo(1), 0u);
    EXPECT_EQ(r.surowe(1), std::string(10, ' '));
    EXPECT_EQ(wolnyBlok(*pliki.dbt), 3u);
}

// A text the memo file cannot hold leaves both the field and the file as they were.
TEST_F(Memo, TekstNieDoZapisania) {
    Rekord r(*tabela);
    ASSERT_TRUE(r.ustawMemo(1, "stary"));
    std::string dbt = *pliki.dbt;
    for (const char* zly : {"koniec \x1a w środku", "cena 5€"}) {
        auto s = r.ustawMemo(1, zly);
        ASSERT_FALSE(s.ok()) << zly;
        EXPECT_NE(s.blad().komunikat.find("UWAGI"), std::string::npos);
    }
    EXPECT_EQ(*pliki.dbt, dbt);
    EXPECT_EQ(r.pobierz(1).wartosc().tekst(), "stary");
}

TEST_F(Memo, NumerBlokuPozaPlikiem) {
    Rekord r(*tabela);
    ASSERT_TRUE(r.ustawMemo(1, "tekst"));
    ASSERT_TRUE(tabela->dopisz(r));
    (*pliki.dbf)[tabela->pozycjaRekordu(1) + 1 + 5 + 9] = '7';
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok());
    Rekord w(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(1, w));
    auto memo = w.pobierz(1);
    ASSERT_FALSE(memo.ok());
    EXPECT_NE(memo.blad().komunikat.find("T.DBF"), std::string::npos) << memo.blad().komunikat;
}

// Other writers leave the last block short; the text still ends at its end mark.
TEST_F(Memo, KrotkiOstatniBlok) {
    (*pliki.dbt)[0] = 2;
    *pliki.dbt += "g\xa9\x98\x1a\x1a";  // "gęś" in code page 852
    auto tekst = tabela->czytajMemo(1);
    ASSERT_TRUE(tekst.ok()) << tekst.blad().komunikat;
    EXPECT_EQ(tekst.wartosc(), "gęś");
}

}  // namespace

// A free-block number past the end of the memo file: a new text is refused by the file's name and
// nothing is written (a text there would leave a hole of gigabytes, or wrap the block number).
class WolnyBlokPozaPlikiem : public Memo, public testing::WithParamInterface<uint32_t> {};

TEST_P(WolnyBlokPozaPlikiem, TekstOdrzuconyBezZapisu) {
    Rekord r(*tabela);
    ASSERT_TRUE(r.ustawMemo(1, "pierwszy"));
    ASSERT_TRUE(tabela->dopisz(r));
    for (int i = 0; i < 4; ++i) (*pliki.dbt)[i] = static_cast<char>(GetParam() >> (8 * i));
    const std::string dbf = *pliki.dbf;
    const std::string dbt = *pliki.dbt;
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Rekord w(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(1, w));
    EXPECT_EQ(w.pobierz(1).wartosc().tekst(), "pierwszy");
    auto s = w.ustawMemo(1, "drugi");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.blad().komunikat.find("Plik memo T.DBF jest uszkodzony"), std::string::npos) << s.blad().komunikat;
    EXPECT_EQ(w.pobierz(1).wartosc().tekst(), "pierwszy");
    EXPECT_EQ(*pliki.dbf, dbf);
    EXPECT_EQ(*pliki.dbt, dbt);
}

INSTANTIATE_TEST_SUITE_P(Memo, WolnyBlokPozaPlikiem, testing::Values(4u, 1000u, 0x7FFFFFu, 0xFFFFFFFFu));
