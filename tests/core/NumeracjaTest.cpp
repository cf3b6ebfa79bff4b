// Serials of the numbering series of asset documents.
#include <gtest/gtest.h>

#include <optional>

#include "core/NumeracjaDokumentowSrodkowTrwalych.h"
#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "tests/core/RejestrSrodkow.h"

namespace {

using N = NumeracjaDokumentowSrodkowTrwalych;

// Puts numbered and free-form documents into the empty DOKUMENT table and asks the numbering
// service about them. The short helpers fix the year, and by default symbol OT and month 3, so a
// test names only what it varies.
class Numeracja : public testy::RejestrSrodkow {
protected:
    // A document of the series (numbered) or a free-form one carrying the same text.
    void dokument(const char* symbol, int miesiac, int numer, bool numerowany = true) {
        dopiszDo("DOKUMENT", {{"DOKUMENT", symbol},
                              {"NUMER_DOK", bexlin::NumerDokumentuSrodkaTrwalego::zrob(Rok, miesiac, numer, "")},
                              {"NUMER_DOKS", numerowany},
                              {"DATA_DOK", dzien(1, miesiac)}});
    }
    // Without a starting number the search begins at 1.
    static int pierwszy(std::optional<int> od = std::nullopt, const char* symbol = "OT") {
        return N::pierwszyWolny(Rok, symbol, 3, od, "");
    }
    static int kolejny(int miesiac = 3, int numer = 1) { return N::kolejnyWolny(Rok, "OT", miesiac, numer, ""); }
    static bool wolny(int numer) { return N::wolny(Rok, "OT", 3, numer, ""); }
};

TEST_F(Numeracja, PustaTabela) {
    EXPECT_EQ(pierwszy(), 1);
    // In an empty table the starting number is itself free and comes back unchanged.
    EXPECT_EQ(pierwszy(7), 7);
    EXPECT_EQ(kolejny(), 1);
    EXPECT_TRUE(wolny(1));
}

TEST_F(Numeracja, LukaWSerii) {
    // The numbers are added out of order, so the answers can't depend on the order of the records.
    for (int n : {5, 1, 3, 2}) dokument("OT", 3, n);
    EXPECT_EQ(pierwszy(), 4);
    EXPECT_EQ(pierwszy(4), 4);
    // Starting at 5, which is taken, the search moves on to 6; the gap at 4 lies before the start
    // and is not returned.
    EXPECT_EQ(pierwszy(5), 6);
    // The next number follows the highest one, 5, and leaves the gap at 4 alone. This is what sets
    // it apart from the first free number.
    EXPECT_EQ(kolejny(), 6);
    EXPECT_FALSE(wolny(3));
    EXPECT_TRUE(wolny(4));
    EXPECT_FALSE(wolny(5));
}

TEST_F(Numeracja, PowtorzonyNumer) {
    // With 2, 2, 3 in the table the search from 2 has to pass both records of number 2 and then 3.
    // Taking the second 2 for a gap would give a wrong answer.
    for (int n : {2, 3, 2}) dokument("OT", 3, n);
    EXPECT_EQ(pierwszy(2), 4);
    EXPECT_FALSE(wolny(2));
}

TEST_F(Numeracja, NumerDowolnyNieZajmujeNumeru) {
    for (int n : {1, 2, 3}) dokument("OT", 3, n);
    // Only the NUMER_DOKS flag tells this document from a numbered one; its text is that of number
    // 4, which still counts as free.
    dokument("OT", 3, 4, false);
    EXPECT_EQ(pierwszy(), 4);
    EXPECT_TRUE(wolny(4));
    EXPECT_EQ(kolejny(), 4);
}

TEST_F(Numeracja, KolejnyCofaSiePrzezNumeryDowolne) {
    for (int n : {1, 2}) dokument("OT", 3, n);
    // The highest texts, 7 and 8, are free-form. The search for the last number must go back past
    // them to 2, which makes the next one 3.
    for (int n : {7, 8}) dokument("OT", 3, n, false);
    EXPECT_EQ(kolejny(), 3);
}

// With free-form documents alone, the series answers as it does for an empty table.
TEST_F(Numeracja, TylkoNumeryDowolne) {
    for (int n : {1, 2}) dokument("OT", 3, n, false);
    EXPECT_EQ(kolejny(), 1);
    EXPECT_EQ(pierwszy(), 1);
    EXPECT_TRUE(wolny(1));
}

// Numbers of other symbols lie next to the series in the order and never count for it.
TEST_F(Numeracja, InneSerieNieLiczaSie) {
    for (int n : {1, 2, 3, 4, 5}) dokument("PK", 3, n);
    for (int n : {1, 2, 3, 4, 5}) dokument("MT", 3, n);
    dokument("OT", 3, 1);
    EXPECT_EQ(pierwszy(), 2);
    EXPECT_EQ(kolejny(), 2);
    EXPECT_TRUE(wolny(2));
    // LT has no documents and sorts before the others, so a search for it lands on a foreign
    // symbol and must still answer 1.
    EXPECT_EQ(pierwszy(std::nullopt, "LT"), 1);
}

// By default one series runs through the whole year: number 5 used in February is taken in March
// too, and March goes on with 6.
TEST_F(Numeracja, NumeracjaPrzezRokNieZalezyOdMiesiaca) {
    dokument("OT", 2, 5);
    EXPECT_EQ(kolejny(3), 6);
    EXPECT_FALSE(N::wolny(Rok, "OT", 3, 5, ""));
}

TEST_F(Numeracja, NumeracjaMiesiecznaZaczynaOdJedynki) {
    // This setting for the year gives each month a series of its own. February's 5 then leaves
    // March to start at 1, while February goes on with 6.
    runtime::pub().host.preferowanaNumeracjaRoku[Rok] = 1;
    dokument("OT", 2, 5);
    EXPECT_EQ(kolejny(3), 1);
    EXPECT_EQ(kolejny(2), 6);
    EXPECT_TRUE(N::wolny(Rok, "OT", 3, 5, ""));
    EXPECT_EQ(N::pierwszyWolny(Rok, "OT", 2, 5, ""), 6);
}

// The number passed in, be it 1 or 50, does not move the result: after 1 and 2 the next is 3.
TEST_F(Numeracja, PodanyNumerNieWplywaNaKolejny) {
    for (int n : {1, 2}) dokument("OT", 3, n);
    EXPECT_EQ(kolejny(3, 1), 3);
    EXPECT_EQ(kolejny(3, 50), 3);
}

TEST_F(Numeracja, ObszarWywolujacegoBiezacyNaTymSamymRekordzie) {
    for (int n : {1, 2}) dokument("OT", 3, n);
    dopiszDo("SRODKI", {{"NR_INWEN", "A"}});
    // The asset is the second one added, so a record pointer sent back to the first record would
    // show.
    const int nSrodek = dopiszDo("SRODKI", {{"NR_INWEN", "B"}});
    const int nObszar = naSrodku(nSrodek);
    // The results don't matter here; each call works on the documents and must then bring back the
    // caller's area, record and index order.
    pierwszy();
    kolejny();
    wolny(1);
    EXPECT_EQ(trisko::Select(), nObszar);
    EXPECT_EQ(trisko::RecNo(), nSrodek);
    EXPECT_EQ(trisko::IndexOrd(), 1);
}

// The registry finds the method whatever the case of its name, and an empty value in the place of
// the starting number means none: with 1, 2 and 4 taken the first free number is 3.
TEST_F(Numeracja, PrzezRejestrNazw) {
    for (int n : {1, 2, 4}) dokument("OT", 3, n);
    const auto& r = runtime::rejestr();
    EXPECT_EQ(
        r.wywolajMetodeKlasy("NumeracjaDokumentowSrodkowTrwalych", "pierwszywolny", {Rok, "OT", 3, {}, ""}).liczba(),
        3);
    EXPECT_EQ(
        r.wywolajMetodeKlasy("NumeracjaDokumentowSrodkowTrwalych", "KolejnyWolny", {Rok, "OT", 3, 1, ""}).liczba(), 5);
    EXPECT_FALSE(r.wywolajMetodeKlasy("NumeracjaDokumentowSrodkowTrwalych", "Wolny", {Rok, "OT", 3, 4, ""}).logiczny());
}

}  // namespace
