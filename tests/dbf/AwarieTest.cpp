// A crash at any write of an append with a memo text, torn or not, leaves files that open, whose
// header counts only records that were written whole, each pointing at a memo text written whole;
// and the next append after it works.
#include <gtest/gtest.h>

#include "suite/dbf/Rekord.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/TabeleTestowe.h"

namespace {

using dbf::PlikWPamieci;
using dbf::Rekord;
using dbf::Tabela;

std::string memoRekordu(uint32_t i) { return i % 2 == 0 ? std::string(700, 'a' + static_cast<char>(i)) + " ż" : ""; }

std::string numerRekordu(uint32_t i) {
    std::string w = "R";
    return w += std::to_string(i);
}

runtime::Status dopisz(Tabela& t, uint32_t i) {
    Rekord r(t);
    if (auto s = r.ustawTekst(0, numerRekordu(i)); !s) return s;
    if (auto s = r.ustawLiczbe(1, i * 1.5); !s) return s;
    if (auto s = r.ustawMemo(2, memoRekordu(i)); !s) return s;
    return t.dopisz(r);
}

// Opens the files as the next process would and checks every counted record.
void sprawdz(const testy::PlikiWPamieci& pliki, uint32_t& liczba) {
    auto t = pliki.otworz();
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Rekord r(*t.wartosc());
    std::string nr;
    for (uint32_t i = 1; i <= t.wartosc()->liczbaRekordow(); ++i) {
        EXPECT_TRUE(t.wartosc()->czytaj(i, r));
        r.tekst(0, nr);
        EXPECT_EQ(runtime::RTrim(nr), numerRekordu(i));
        EXPECT_EQ(r.liczba(1), i * 1.5);
        auto memo = r.pobierz(2);
        ASSERT_TRUE(memo.ok()) << i;
        EXPECT_EQ(memo.wartosc().tekst(), memoRekordu(i)) << i;
    }
    liczba = t.wartosc()->liczbaRekordow();
}

struct Awaria {
    bool wMemo;           // the failing change is one of the memo file's
    int zmiana;           // its number among that file's changes
    size_t zapisaneBajty; // bytes of it that reach the file
};

class AwariaPrzyDopisywaniu : public testing::TestWithParam<Awaria> {};

constexpr uint32_t Poczatkowe = 3;
constexpr uint32_t Dopisywane = 3;

TEST_P(AwariaPrzyDopisywaniu, PlikiZostajaSpojne) {
    const Awaria& a = GetParam();
    testy::PlikiWPamieci pliki;
    {
        auto t = pliki.utworz("NR C(10); N N(8,2); UWAGI M");
        for (uint32_t i = 1; i <= Poczatkowe; ++i) ASSERT_TRUE(dopisz(*t, i));
    }
    auto dbf = std::make_unique<PlikWPamieci>(pliki.dbf, "T.DBF");
    auto dbt = std::make_unique<PlikWPamieci>(pliki.dbt, "T.DBT");
    (a.wMemo ? dbt : dbf)->awariaPrzyZmianie(a.zmiana, a.zapisaneBajty);
    auto t = Tabela::otworz(std::move(dbf), std::move(dbt), "T.DBF");
    ASSERT_TRUE(t.ok());
    bool awaria = false;
    for (uint32_t i = Poczatkowe + 1; i <= Poczatkowe + Dopisywane && !awaria; ++i) awaria = !dopisz(*t.wartosc(), i);
    ASSERT_TRUE(awaria) << "the failing change never came";
    t.wartosc().reset();

    uint32_t liczba = 0;
    sprawdz(pliki, liczba);
    EXPECT_GE(liczba, Poczatkowe);
    auto znow = pliki.otworz();
    ASSERT_TRUE(znow.ok());
    ASSERT_TRUE(dopisz(*znow.wartosc(), liczba + 1));
    znow.wartosc().reset();
    uint32_t potem = 0;
    sprawdz(pliki, potem);
    EXPECT_EQ(potem, liczba + 1);
}

// Three appends write 2 changes each to the data file (record, count) and 2 to the memo file for
// each text (blocks, pointer); records 4 and 6 have texts.
std::vector<Awaria> awarie() {
    std::vector<Awaria> w;
    for (int zmiana = 1; zmiana <= 6; ++zmiana)
        for (size_t bajty : {0, 5, 20}) w.push_back({false, zmiana, bajty});
    for (int zmiana = 1; zmiana <= 4; ++zmiana)
        for (size_t bajty : {0, 2, 600}) w.push_back({true, zmiana, bajty});
    return w;
}

INSTANTIATE_TEST_SUITE_P(Tabela, AwariaPrzyDopisywaniu, testing::ValuesIn(awarie()), [](const auto& i) {
    return std::string(i.param.wMemo ? "memo" : "dane") + "_zmiana" + std::to_string(i.param.zmiana) + "_bajty" +
           std::to_string(i.param.zapisaneBajty);
});

// The seam's own promise: nothing reaches the file after the failing change.
TEST(PlikWPamieci, PoAwariiNicNieDochodzi) {
    auto dane = std::make_shared<std::string>();
    PlikWPamieci p(dane);
    p.awariaPrzyZmianie(2, 3);
    EXPECT_TRUE(p.zapisz(0, "abcdef", 6));
    EXPECT_FALSE(p.zapisz(6, "ghijkl", 6));
    EXPECT_FALSE(p.zapisz(0, "zzzzzz", 6));
    EXPECT_FALSE(p.obetnij(0));
    EXPECT_FALSE(p.synchronizuj());
    EXPECT_EQ(*dane, "abcdefghi");
}

}  // namespace
