/*
 * Checks an ordered index of key and record number pairs against plain standard containers.
 * Entries go in through a bulk build or single inserts, and the index is then read back by walking
 * its positions, by key prefix or by ordinal number. The expected order is that of std::pair: key
 * text first, then record number, so equal keys stay distinct entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "suite/trisko/Indeks.h"

namespace {

using trisko::Indeks;
using Wzor = std::set<std::pair<std::string, uint32_t>>;

// Walks from the first position to the end one, copying each entry, so the result also checks that
// stepping forward skips and repeats nothing.
std::vector<std::pair<std::string, uint32_t>> zawartosc(const Indeks& ix) {
    std::vector<std::pair<std::string, uint32_t>> w;
    for (auto p = ix.poczatek(); !ix.naKoncu(p); p = ix.nastepna(p)) w.emplace_back(ix.klucz(p), ix.rekord(p));
    return w;
}

// Random inserts and removals across many blocks agree with an ordered reference set.
TEST(Indeks, ZgodnyZeWzoremPrzyLosowychZmianach) {
    // A fixed seed makes every run repeat the same changes.
    std::mt19937 los(7);
    Indeks ix;
    Wzor wzor;
    std::vector<std::pair<std::string, uint32_t>> start;
    for (uint32_t r = 1; r <= 3000; ++r) {
        // Only 200 possible keys for 3000 records, so many entries differ by record number alone.
        std::string k = std::to_string(los() % 200);
        start.emplace_back(k, r);
        wzor.emplace(k, r);
    }
    ix.zbuduj(start);
    for (uint32_t krok = 0; krok < 4000; ++krok) {
        if (los() % 3 == 0 && !wzor.empty()) {
            auto it = wzor.begin();
            std::advance(it, los() % wzor.size());
            // The index removal reads the pair through the iterator, so it has to come before the
            // erase that invalidates it.
            EXPECT_TRUE(ix.usun(it->first, it->second));
            wzor.erase(it);
        } else {
            std::string k = std::to_string(los() % 200);
            // Numbers from 10000 up cannot meet the initial 1 to 3000, so no pair is inserted
            // twice.
            uint32_t r = 10000 + krok;
            ix.wstaw(k, r);
            wzor.emplace(k, r);
        }
    }
    ASSERT_EQ(ix.rozmiar(), wzor.size());
    std::vector<std::pair<std::string, uint32_t>> oczekiwane(wzor.begin(), wzor.end());
    EXPECT_EQ(zawartosc(ix), oczekiwane);
    EXPECT_FALSE(ix.usun("brak", 1));
}

// A bulk build orders entries given in any order: sorted, in a few ascending runs, or shuffled.
TEST(Indeks, BudowaZWpisowWDowolnejKolejnosci) {
    std::mt19937 los(11);
    std::vector<std::pair<std::string, uint32_t>> rosnace;
    // Neighbouring records share a key: 3, 4 and 5 all get "1001".
    for (uint32_t r = 1; r <= 2000; ++r) rosnace.emplace_back(std::to_string(1000 + r / 3), r);
    auto serie = rosnace;  // three kinds appended one after another
    // Records 1, 2 and 3 become "11000", "21000" and "01001", so the order falls back at every
    // multiple of three.
    for (auto& [k, r] : serie) k = std::to_string(r % 3).append(k);
    std::vector<std::pair<std::string, uint32_t>> duzoSerii;
    for (uint32_t r = 1; r <= 2000; ++r) duzoSerii.emplace_back(std::to_string(r % 40).append(std::to_string(r)), r);
    auto losowe = serie;
    std::shuffle(losowe.begin(), losowe.end(), los);
    // The last input is empty and must build an index with no entries.
    for (const auto& wpisy : {rosnace, serie, duzoSerii, losowe, decltype(losowe){}}) {
        Indeks ix;
        ix.zbuduj(wpisy);
        auto oczekiwane = wpisy;
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(zawartosc(ix), oczekiwane);
        EXPECT_EQ(ix.rozmiar(), wpisy.size());
    }
}

TEST(Indeks, RowneKluczeWKolejnosciRekordow) {
    Indeks ix;
    ix.wstaw("B", 5);
    ix.wstaw("A", 9);
    ix.wstaw("B", 2);
    ix.wstaw("B", 7);
    auto w = zawartosc(ix);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1].second, 2u);
    EXPECT_EQ(w[2].second, 5u);
    EXPECT_EQ(w[3].second, 7u);
}

TEST(Indeks, SzukanieWedlugPrefiksu) {
    Indeks ix;
    // In index order the records are 1, 4, 2, 3, 5, 6. The last entry for "AB1" is therefore
    // record 2, whose key "AB12" also starts with it. The 0xFF key must sort after the letters,
    // and an empty prefix matches everything.
    ix.zbuduj({{"AB1", 1}, {"AB12", 2}, {"AB2", 3}, {"AB1", 4}, {"AC", 5}, {std::string("\xFF\xFF", 2), 6}});
    EXPECT_EQ(ix.rekord(ix.pierwszyZPrefiksem("AB1")), 1u);
    EXPECT_EQ(ix.rekord(ix.ostatniZPrefiksem("AB1")), 2u);
    EXPECT_EQ(ix.rekord(ix.ostatniZPrefiksem("AB")), 3u);
    EXPECT_TRUE(ix.naKoncu(ix.pierwszyZPrefiksem("AB3")));
    EXPECT_TRUE(ix.naKoncu(ix.ostatniZPrefiksem("B")));
    EXPECT_EQ(ix.rekord(ix.ostatniZPrefiksem("\xFF")), 6u);
    EXPECT_EQ(ix.rekord(ix.pierwszyZPrefiksem("")), 1u);
    EXPECT_EQ(ix.rekord(ix.ostatniZPrefiksem("")), 6u);
}

TEST(Indeks, NumeryPozycji) {
    Indeks ix;
    std::vector<std::pair<std::string, uint32_t>> w;
    // Keys of equal length sort as their numbers do, so record r stands at position r, counted
    // from 1.
    for (uint32_t r = 1; r <= 2000; ++r) w.emplace_back(std::to_string(100000 + r), r);
    ix.zbuduj(w);
    for (size_t n : {size_t{1}, size_t{257}, size_t{1999}, size_t{2000}}) {
        auto p = ix.wgNumeru(n);
        EXPECT_EQ(ix.numer(p), n);
        EXPECT_EQ(ix.rekord(p), n);
    }
    EXPECT_TRUE(ix.naKoncu(ix.wgNumeru(2001)));
    // Stepping back from the first entry gives the end position, and stepping back from the end
    // gives the last entry.
    EXPECT_TRUE(ix.naKoncu(ix.poprzednia(ix.poczatek())));
    EXPECT_EQ(ix.rekord(ix.poprzednia(ix.koniec())), 2000u);
}

}  // namespace
