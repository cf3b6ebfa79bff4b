// The classification tree read from its XML file: rates and their inheritance, display names, the
// flattened order, damaged files, and the project's real classification file against the annex.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Kst.h"
#include "suite/runtime/Tekst.h"
#include "tests/core/PlikKst.h"

namespace {

using testy::DrzewoPrzykladowe;
using testy::PlikKst;

// The codes and rates of the tree, walked level by level, parents first.
std::map<std::string, double> stawkiWezlow(const Kst& kst) {
    // Refinements are left out because they hang under an item's code. The map keeps one rate per
    // code, so if a code occurred twice the later node would win.
    std::map<std::string, double> stawki;
    for (const auto& g : kst.aGrupa) {
        stawki[g->cKod] = g->nStawka;
        for (const auto& p : g->aPodgrupa) {
            stawki[p->cKod] = p->nStawka;
            for (const auto& w : p->aWyszczegolnienie) stawki[w->cKod] = w->nStawka;
        }
    }
    return stawki;
}

class DrzewoKst : public ::testing::Test {
protected:
    // Takes only the group elements, not a whole document. The file has to be written before
    // init(), which reads it.
    Kst& wczytaj(std::string_view grupy) {
        plik.zapiszKst(grupy);
        kst.init();
        return kst;
    }
    // Declared before the tree, so the file object is destroyed after it.
    PlikKst plik;
    Kst kst;
};

TEST_F(DrzewoKst, SplaszczonaListaRodzicPrzedDziecmiBezDoprecyzowan) {
    wczytaj(DrzewoPrzykladowe);
    const auto& g1 = *kst.aGrupa[0];
    const auto& g2 = *kst.aGrupa[1];
    // The entries are the tree's nodes themselves: 1, 10, 100, 101, 11, 2, 20, 200.
    const std::vector<const runtime::Obiekt*> oczekiwane{&g1,
                                                        g1.aPodgrupa[0].get(),
                                                        g1.aPodgrupa[0]->aWyszczegolnienie[0].get(),
                                                        g1.aPodgrupa[0]->aWyszczegolnienie[1].get(),
                                                        g1.aPodgrupa[1].get(),
                                                        &g2,
                                                        g2.aPodgrupa[0].get(),
                                                        g2.aPodgrupa[0]->aWyszczegolnienie[0].get()};
    std::vector<const runtime::Obiekt*> lista;
    // Collects bare addresses, so the comparison is by identity: a copy of a node with equal
    // fields would fail.
    for (const auto& wezel : kst.toList()) lista.push_back(wezel.get());
    EXPECT_EQ(lista, oczekiwane);
    EXPECT_EQ(g1.aPodgrupa[0]->aWyszczegolnienie[1]->cKod, "101");
    EXPECT_EQ(g1.aPodgrupa[1]->cKod, "11");
}

TEST_F(DrzewoKst, GrupaBezPodgrupToJedenWpis) {
    // Neither group has children, so each gives a single entry, and the second entry is the second
    // group itself.
    wczytaj(R"(<grupa nazwa="a" kod="7" stawka="14"/><grupa nazwa="b" kod="8" stawka="20"/>)");
    const auto lista = kst.toList();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].get(), kst.aGrupa[1].get());
}

TEST_F(DrzewoKst, StawkiDziedziczoneWDolDwaPoziomy) {
    wczytaj(DrzewoPrzykladowe);
    // 100 has no rate and 10 has 0: both take the group's 2.5. Group 2's 0 reaches everything below.
    EXPECT_EQ(stawkiWezlow(kst), (std::map<std::string, double>{{"1", 2.5}, {"10", 2.5}, {"100", 2.5}, {"101", 4.5},
                                                      {"11", 18}, {"2", 0}, {"20", 0}, {"200", 0}}));
}

TEST_F(DrzewoKst, DoprecyzowaniaZachowujaWlasnaStawkeTakzeZero) {
    wczytaj(DrzewoPrzykladowe);
    // This is item 100, whose own rate is inherited as 2.5. Its refinements keep 10 and 0: for a
    // refinement 0 is a real rate, while for a subgroup or an item it means "take the parent's".
    const auto& wyszczegolnienie = *kst.aGrupa[0]->aPodgrupa[0]->aWyszczegolnienie[0];
    ASSERT_EQ(wyszczegolnienie.aDoprecyzowanie.size(), 2u);
    const auto& pierwsze = *wyszczegolnienie.aDoprecyzowanie[0];
    const auto& drugie = *wyszczegolnienie.aDoprecyzowanie[1];
    EXPECT_EQ(pierwsze.cNazwa, "Budynki trwale związane z gruntem");
    EXPECT_EQ(pierwsze.nStawka, 10);
    EXPECT_EQ(drugie.cNazwa, "Budynki zabytkowe");
    EXPECT_EQ(drugie.nStawka, 0);
    // The link back to the item is its address, so it holds only as long as the tree keeps that
    // item.
    EXPECT_EQ(drugie.oWyszczegolnienie, &wyszczegolnienie);
    EXPECT_TRUE(kst.aGrupa[0]->aPodgrupa[0]->aWyszczegolnienie[1]->aDoprecyzowanie.empty());
}

TEST_F(DrzewoKst, NazwyPokazywaneIPolaPrzepisane) {
    // Lower-case Polish letters show that upper-casing covers more than ASCII, and the blanks in
    // the codes show that codes are not trimmed.
    wczytaj(R"(<grupa nazwa="łódź abc" kod="5" stawka="14">
                 <podgrupa nazwa="żółw abc" kod=" 50" stawka="14">
                   <wyszczegolnienie nazwa="ćma Abc" kod="500 " stawka="14" pkwiu="28.99.39" pkob="1251"/>
                 </podgrupa>
               </grupa>)");
    const auto& grupa = *kst.aGrupa[0];
    const auto& podgrupa = *grupa.aPodgrupa[0];
    const auto& wyszczegolnienie = *podgrupa.aWyszczegolnienie[0];
    EXPECT_EQ(grupa.cNazwa, "łódź abc");
    // Display names differ by level: a group is upper-cased, a subgroup is upper-cased behind four
    // blanks, and an item keeps its case behind eight.
    EXPECT_EQ(grupa.cNazwaPokazywana, "ŁÓDŹ ABC");
    EXPECT_EQ(podgrupa.cNazwaPokazywana, "    ŻÓŁW ABC");
    EXPECT_EQ(wyszczegolnienie.cNazwaPokazywana, "        ćma Abc");
    // Codes as the file has them, blanks included.
    EXPECT_EQ(podgrupa.cKod, " 50");
    EXPECT_EQ(wyszczegolnienie.cKod, "500 ");
    // An attribute that the element lacks reads as an empty string.
    EXPECT_EQ(grupa.cPKWiU, "");
    EXPECT_EQ(podgrupa.cPKWiU, "");
    EXPECT_EQ(wyszczegolnienie.cPKWiU, "28.99.39");
    EXPECT_EQ(wyszczegolnienie.cPKOB, "1251");
    EXPECT_EQ(podgrupa.oGrupa, &grupa);
    EXPECT_EQ(wyszczegolnienie.oPodgrupa, &podgrupa);
    EXPECT_EQ(grupa.oKst, &kst);
}

// A subgroup's stawka under a group of 7, with an item of no rate below it: the item shows what the
// subgroup ended with.
struct PrzypadekStawki {
    const char* atrybut;  // the whole stawka attribute, or nothing
    double nStawka;
};

class StawkaPodgrupy : public DrzewoKst, public ::testing::WithParamInterface<PrzypadekStawki> {};

TEST_P(StawkaPodgrupy, PrzeliczonaLubPoGrupie) {
    const auto& p = GetParam();
    // The item carries no rate, so it also tests the order of inheritance. With 2.5 on the
    // subgroup the item must show 2.5, not the group's 7, which needs the subgroup settled before
    // its items.
    wczytaj(std::string(R"(<grupa nazwa="g" kod="3" stawka="7"><podgrupa nazwa="p" kod="30" )") + p.atrybut +
            R"(><wyszczegolnienie nazwa="w" kod="300"/></podgrupa></grupa>)");
    const auto& podgrupa = *kst.aGrupa[0]->aPodgrupa[0];
    EXPECT_DOUBLE_EQ(podgrupa.nStawka, p.nStawka);
    EXPECT_DOUBLE_EQ(podgrupa.aWyszczegolnienie[0]->nStawka, p.nStawka);
}

// Blanks around a number are ignored, and reading stops at a comma, so "3,5" gives 3. "0", "",
// "abc" and a missing attribute all come to 0 and therefore take the group's 7.
INSTANTIATE_TEST_SUITE_P(Kst, StawkaPodgrupy,
                         ::testing::Values(PrzypadekStawki{R"(stawka="2.5")", 2.5}, PrzypadekStawki{R"(stawka="18")", 18},
                                           PrzypadekStawki{R"(stawka="  18  ")", 18},
                                           PrzypadekStawki{R"(stawka=" 2.5 ")", 2.5},
                                           PrzypadekStawki{R"(stawka="3,5")", 3}, PrzypadekStawki{R"(stawka="0")", 7},
                                           PrzypadekStawki{R"(stawka="")", 7}, PrzypadekStawki{R"(stawka="abc")", 7},
                                           PrzypadekStawki{"", 7}));

// Whatever the file is like, the tree is empty and nothing fails.
class UszkodzonyPlikKst : public DrzewoKst, public ::testing::WithParamInterface<const char*> {};

TEST_P(UszkodzonyPlikKst, DajePusteDrzewo) {
    // The empty parameter writes nothing, which gives the case of a file that does not exist.
    if (*GetParam()) plik.zapisz(GetParam());
    kst.init();
    EXPECT_TRUE(kst.aGrupa.empty());
    EXPECT_TRUE(kst.toList().empty());
}

// The other cases are text that is not XML, a file cut off inside an attribute, a wrong root
// element, a root without children, and a subgroup placed directly under the root with no group
// around it.
INSTANTIATE_TEST_SUITE_P(Kst, UszkodzonyPlikKst,
                         ::testing::Values("",  // no file at all
                                           "to nie jest XML", R"(<kst><grupa nazwa="a" kod="1" stawka="2)",
                                           R"(<inne><grupa nazwa="a" kod="1" stawka="2"/></inne>)", "<kst/>",
                                           R"(<kst><podgrupa nazwa="a" kod="10" stawka="2"/></kst>)"));

TEST_F(DrzewoKst, PonowneWczytanieZastepujeDrzewo) {
    wczytaj(DrzewoPrzykladowe);
    wczytaj(R"(<grupa nazwa="a" kod="9" stawka="0"/>)");
    // Only code 9 is left, so init() drops the earlier nodes before reading. Its rate stays 0,
    // since a group has no parent to take one from.
    EXPECT_EQ(stawkiWezlow(kst), (std::map<std::string, double>{{"9", 0}}));
}

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
std::vector<std::string> polaCsv(const std::string& linia) {
    // Starts with one field, so a line without commas is one field and a trailing comma adds an
    // empty one.
    std::vector<std::string> pola(1);
    bool wCudzyslowie = false;
    for (size_t i = 0; i < linia.size(); ++i) {
        const char c = linia[i];
        // Has to be tested before the plain quote below, which would otherwise close the field in
        // the middle. For example, the line "a ""b"", c",5 gives the two fields a "b", c and 5:
        // the doubled quotes become single ones and the comma inside stays text.
        if (wCudzyslowie && c == '"' && i + 1 < linia.size() && linia[i + 1] == '"') {
            pola.back() += '"';
            // Steps over the second quote of the pair, so that it does not end the field.
            ++i;
        } else if (c == '"') {
            // Quotes that open or close a field only switch the state and are not copied into the
            // text.
            wCudzyslowie = !wCudzyslowie;
        } else if (c == ',' && !wCudzyslowie) {
            pola.emplace_back();
        } else {
            pola.back() += c;
        }
    }
    return pola;
}

TEST(PrawdziwyPlikKst, LiczbyWezlowIPolskieNazwy) {
    PlikKst plik;
    plik.zainstalujPrawdziwy();
    Kst kst;
    kst.init();
    size_t podgrupy = 0, wyszczegolnienia = 0, doprecyzowania = 0;
    for (const auto& grupa : kst.aGrupa)
        for (const auto& podgrupa : grupa->aPodgrupa) {
            ++podgrupy;
            for (const auto& w : podgrupa->aWyszczegolnienie) {
                ++wyszczegolnienia;
                doprecyzowania += w->aDoprecyzowanie.size();
            }
        }
    EXPECT_EQ(kst.aGrupa.size(), 10u);
    EXPECT_EQ(podgrupy, 55u);
    EXPECT_EQ(wyszczegolnienia, 217u);
    EXPECT_EQ(doprecyzowania, 66u);
    // The flattened list holds groups, subgroups and items, 282 in all; the 66 refinements are not
    // entries in it.
    EXPECT_EQ(kst.toList().size(), 10u + 55u + 217u);
    const auto& podgrupa02 = *kst.aGrupa[0]->aPodgrupa[1];
    EXPECT_EQ(podgrupa02.cKod, "02");
    EXPECT_EQ(podgrupa02.cNazwaPokazywana, "    GRUNTY LEŚNE");
}

TEST(PrawdziwyPlikKst, KazdaStawkaWykazuJestWezlemLubDoprecyzowaniem) {
    PlikKst plik;
    plik.zainstalujPrawdziwy();
    Kst kst;
    kst.init();
    // The rates a code offers: its own, and an item's refinements'.
    std::map<std::string, std::vector<double>> stawki;
    // The node's own rate goes in first; the loop below appends the refinements' rates under the
    // code of their item.
    for (const auto& [kod, stawka] : stawkiWezlow(kst)) stawki[kod].push_back(stawka);
    for (const auto& g : kst.aGrupa)
        for (const auto& p : g->aPodgrupa)
            for (const auto& w : p->aWyszczegolnienie)
                for (const auto& d : w->aDoprecyzowanie) stawki[w->cKod].push_back(d->nStawka);
    std::ifstream csv(PlikKst::zrodla() / "data/kst2016/rates.csv");
    ASSERT_TRUE(csv);
    std::string linia;
    std::getline(csv, linia);
    // The rows below are read by column number, so the header is checked first: a moved column
    // fails here and not as a puzzling rate mismatch.
    ASSERT_EQ(polaCsv(linia)[1], "symbol_kst");
    ASSERT_EQ(polaCsv(linia)[5], "stawka_proc");
    size_t wiersze = 0;
    while (std::getline(csv, linia)) {
        if (linia.empty()) continue;
        // Counted before the exception for symbol 61, so the 143 at the end includes that row.
        // Blank lines are not counted.
        ++wiersze;
        const auto pola = polaCsv(linia);
        const std::string& symbol = pola[1];
        const double stawka = runtime::Val(pola[5]);
        SCOPED_TRACE("wiersz " + pola[0] + ", symbol " + symbol + ", stawka " + pola[5]);
        // Comes before any stawki[symbol], because the index operator would add an empty list for
        // an unknown code and hide that it is missing.
        ASSERT_TRUE(stawki.contains(symbol));
        // The one annex row SOURCES.md lists as not carried: part of subgroup 61, of which no kind is known.
        if (symbol == "61" && stawka == 18) continue;
        // Rates are compared exactly, with no tolerance, so the row's text has to read to the same
        // double as the tree's. One matching rate is enough, whether the node's own or a
        // refinement's.
        EXPECT_NE(std::find(stawki[symbol].begin(), stawki[symbol].end(), stawka), stawki[symbol].end());
    }
    // Guards against a shortened or half-read file, whose remaining rows could all match.
    EXPECT_EQ(wiersze, 143u);
}

}  // namespace
