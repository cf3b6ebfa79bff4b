#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "suite/pandel/RaportListy.h"
#include "suite/runtime/Blad.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/pandel/SrodowiskoWydruku.h"
#include "tests/pandel/WidokZastepczy.h"

namespace {

using pandel::Wyrownanie;
using pandel::WierszRaportu;

const char* const FiltrMiesiaca = "MSC_AMO = 1";

class RaportListy : public testy::SrodowiskoWydruku {
protected:
    // The tables have to exist before the view is built, since its constructor opens AMORTYZ; this
    // is why the view sits in an optional. Records are numbered as appended: 003 is record 1, 001
    // is 2, 002 is 3 and 004 is 4. In the view's order and filter the rows are records 2, 1 and 4.
    void SetUp() override {
        SrodowiskoWydruku::SetUp();
        utworz("AMORTYZ");
        utworz("SRODKI");
        for (auto [nr, nazwa, msc, odpis] : {std::tuple{"003", "Wiertarka żółta", 1, 100.5},
                                             std::tuple{"001", "Łódź wiosłowa", 1, 1234.56},
                                             std::tuple{"002", "Koparka", 2, 999.0},
                                             std::tuple{"004", "Ściana działowa", 1, 10.0}})
            dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"NAZWA", nazwa}, {"MSC_AMO", msc}, {"WARTOSC", odpis}});
        dopiszDo("SRODKI", {{"NR_INWEN", "003"}, {"MIEJSCE", "Warsztat"}});
        // The statement's rows in the order of inventory numbers, filtered to January.
        widok_.emplace(4, FiltrMiesiaca);
    }

    testy::WidokZastepczy& widok() { return *widok_; }

private:
    std::optional<testy::WidokZastepczy> widok_;
};

// A carriage return in a column heading starts a new heading line, while in the view's title it
// becomes a space. The total is 1234.56 + 100.50 + 10.00 = 1345.06; the 999.00 of record 3 is
// filtered out and must not be counted.
TEST_F(RaportListy, WierszeWPorzadkuIFiltrzeWidokuZSumaIOpisem) {
    widok().filtrUzytkownika = "Miesiąc: styczeń";
    auto r = pandel::RaportListy(widok(), "Zestawienie amortyzacji miesięcznej", "AM");

    EXPECT_EQ(r.tytul, "Zestawienie amortyzacji miesięcznej");
    EXPECT_EQ(r.podtytul, "Zestawienie amortyzacji na styczeń");
    EXPECT_EQ(r.filtr, "Miesiąc: styczeń");
    EXPECT_EQ(r.porzadek, "Numer inwentarzowy");
    ASSERT_EQ(r.kolumny.size(), 3u);
    EXPECT_EQ(r.kolumny[0].naglowek, (std::vector<std::string>{"Numer", "inwentarzowy"}));
    EXPECT_EQ(r.kolumny[0].szerokosc, 20);
    EXPECT_EQ(r.kolumny[0].wyrownanie, Wyrownanie::DoLewej);
    EXPECT_EQ(r.kolumny[2].wyrownanie, Wyrownanie::DoPrawej);
    EXPECT_EQ(r.wiersze, (std::vector<WierszRaportu>{{"001", "Łódź wiosłowa", "1 234,56"},
                                                     {"003", "Wiertarka żółta", "100,50"},
                                                     {"004", "Ściana działowa", "10,00"}}));
    ASSERT_TRUE(r.suma);
    EXPECT_EQ(*r.suma, (WierszRaportu{"Razem", "", "1 345,06"}));
}

TEST_F(RaportListy, BezKolumnZSumaNieMaWierszaSumy) {
    // The last column is the one that supplies a number for summing, so without it there is
    // nothing to total and the row is left out altogether.
    widok().kolumny.pop_back();
    EXPECT_FALSE(pandel::RaportListy(widok(), "Zestawienie", "AM").suma);
}

TEST_F(RaportListy, KomorkaOtwierajacaInnaTabeleIPrzesuwajacaObszarNieZmieniaWierszy) {
    // As the statement's cells do: another table opened, looked up and closed, this area moved.
    widok().kolumny.push_back({"Miejsce",
                             [] {
                                 // The number is read first, because dbGoTop moves the area to
                                 // 001. A report that merely skipped on from there would go from
                                 // 001 to 003 again and never reach 004, so the position must be
                                 // restored after the cells are evaluated.
                                 std::string nr = trisko::FieldGet("NR_INWEN").tekst();
                                 trisko::dbGoTop();
                                 trisko::OtworzZbior("SRODKI");
                                 runtime::Value miejsce = trisko::dbSeek(nr) ? trisko::FieldGet("MIEJSCE") : "";
                                 trisko::ZamknijZbior();
                                 return miejsce;
                             },
                             12, "C", {}});
    auto r = pandel::RaportListy(widok(), "Zestawienie", "AM");
    ASSERT_EQ(r.wiersze.size(), 3u);
    EXPECT_EQ(r.wiersze[0][0], "001");
    // SRODKI holds just 003, so this row gets a place and the others an empty text. The added
    // column is not summed and leaves an empty cell in the total row.
    EXPECT_EQ(r.wiersze[1], (WierszRaportu{"003", "Wiertarka żółta", "100,50", "Warsztat"}));
    EXPECT_EQ(r.wiersze[2][0], "004");
    EXPECT_EQ(*r.suma, (WierszRaportu{"Razem", "", "1 345,06", ""}));
}

// Where the view's area stood before the printout: a shown record, a record the filter hides, the end.
class StanObszaruPoWydruku : public RaportListy, public ::testing::WithParamInterface<int> {};

TEST_P(StanObszaruPoWydruku, RekordPorzadekFiltrIWybranyObszarWracaja) {
    trisko::Select(widok().obszarWydruku());
    // The parameter 0 stands for the position past the last record: with four records that is 5,
    // where Eof is true.
    const int rekord = GetParam() ? GetParam() : trisko::LastRec() + 1;
    trisko::dbGoto(rekord);
    const std::string filtr = trisko::dbFilter();
    // Opening SRODKI makes another area the selected one, so the report has to switch to the
    // view's area and back again.
    const int inny = trisko::OtworzZbior("SRODKI");

    pandel::RaportListy(widok(), "Zestawienie", "AM");

    EXPECT_EQ(trisko::Select(), inny);
    trisko::Select(widok().obszarWydruku());
    EXPECT_EQ(trisko::RecNo(), rekord);
    EXPECT_EQ(trisko::Eof(), GetParam() == 0);
    EXPECT_EQ(trisko::IndexOrd(), 4);
    EXPECT_EQ(trisko::dbFilter(), filtr);
}

// Record 4 passes the filter and record 3 belongs to month 2. Going back to record 3 works by
// record number, which reaches a record even when the filter hides it.
INSTANTIATE_TEST_SUITE_P(Rekordy, StanObszaruPoWydruku, ::testing::Values(4, 3, 0), [](const auto& i) {
    return i.param == 4 ? std::string("Widoczny") : i.param == 3 ? std::string("Odfiltrowany") : std::string("Koniec");
});

TEST_F(RaportListy, BladKomorkiPrzechodziDalejAObszarWraca) {
    widok().kolumny.push_back({"Zły",
                             [] {
                                 // The row of 001 comes first and succeeds, so the error arises in
                                 // the middle of the walk, when the area has already left record
                                 // 4.
                                 if (trisko::FieldGet("NR_INWEN").tekst().starts_with("003"))
                                     throw runtime::BladWykonania("Nieznane pole");
                                 return runtime::Value("");
                             },
                             5, "C", {}});
    trisko::Select(widok().obszarWydruku());
    trisko::dbGoto(4);
    const int inny = trisko::OtworzZbior("SRODKI");

    EXPECT_THROW(pandel::RaportListy(widok(), "Zestawienie", "AM"), runtime::BladWykonania);

    // The exception must reach the caller unchanged in type, yet the selected area and the record
    // are restored on that way out as well.
    EXPECT_EQ(trisko::Select(), inny);
    trisko::Select(widok().obszarWydruku());
    EXPECT_EQ(trisko::RecNo(), 4);
}

}  // namespace
