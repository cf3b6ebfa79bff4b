// Queries "FROM <table> WHERE ROK={1} AND <field>={2}" over the year directories.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
namespace fs = std::filesystem;
using runtime::Value;
using Lista = std::vector<std::string>;

// 2024 and 2025 hold SRODKI, DOKUMENT and AMORTYZ; 2023 has a directory without tables; 2022 none.
class Zapytania : public testy::SrodowiskoTabel {
protected:
    // Both years get the same records, and the year is written into names and document numbers, so
    // a result taken from the wrong directory shows in its text.
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        for (int rok : {2024, 2025}) {
            for (const char* t : {"SRODKI", "DOKUMENT", "AMORTYZ"}) utworz(t, rok);
            std::string r = std::to_string(rok);
            dopiszDo("SRODKI", {{"NR_INWEN", "7"}, {"NAZWA", "Koparka " + r}}, rok);
            dopiszDo("SRODKI", {{"NR_INWEN", "70"}, {"NAZWA", "Dźwig " + r}}, rok);
            for (auto [nr, typ] : {std::pair{"7", "OT"}, {"70", "OT"}, {"7", "LT"}, {"7", "PK"}, {"8", "LT"}})
                dopiszDo("DOKUMENT", {{"NR_INWEN", nr}, {"DOKUMENT", typ}, {"NUMER_DOK", typ + std::string("/") + r}}, rok);
            for (auto [nr, msc] : {std::pair{"7", 1}, {"70", 1}, {"7", 2}, {"", 2}})
                dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"MSC_AMO", msc}}, rok);
        }
        // Called only for its effect: the directory comes into being, while no table is put in it.
        katalogRoku(2023);
        wywolujacy = OtworzZbior("SRODKI");
        // Record 2 is not where a freshly opened SRODKI stands, so a query that reopened or moved
        // the caller's area would be noticed.
        dbGoto(2);
    }
    // Every match as "field value" texts, through the usual loop.
    Lista wyniki(const char* zapytanie, int rok, const Value& wartosc, const char* pole) {
        Lista w;
        // A query that returned false has already restored the caller's area, so only a successful
        // one is closed. An empty list therefore stands for no match as well as for a missing year
        // or table.
        if (Xql(zapytanie, rok, wartosc)) {
            while (XqlNext()) w.push_back(tekstPola(pole));
            XqlClose();
        }
        return w;
    }
    // Checks both the selected area and its record, since a query selects an area of its own while
    // it runs.
    void wywolujacyNienaruszony() {
        EXPECT_EQ(Select(), wywolujacy);
        EXPECT_EQ(RecNo(), 2);
    }
    int wywolujacy = 0;
};

// One query with its two parameters; oczekiwane must be listed in sorted order, because the test
// sorts what it finds before comparing.
struct Przypadek {
    const char* zapytanie;
    int rok;
    Value wartosc;
    const char* pole;
    Lista oczekiwane;
};

std::ostream& operator<<(std::ostream& o, const Przypadek& p) {
    // Only text values are printed as they are; a number shows as "liczba".
    return o << p.zapytanie << " [" << p.rok << ", " << (p.wartosc.isTekst() ? p.wartosc.tekst() : "liczba") << "]";
}

class PiecZapytan : public Zapytania, public testing::WithParamInterface<Przypadek> {};

TEST_P(PiecZapytan, ZnajdujeRekordyRokuIPrzywracaObszar) {
    const auto& p = GetParam();
    Lista w = wyniki(p.zapytanie, p.rok, p.wartosc, p.pole);
    // The sequence in which matches arrive is not part of what is checked here.
    std::sort(w.begin(), w.end());
    EXPECT_EQ(w, p.oczekiwane);
    wywolujacyNienaruszony();
}

// Equality here covers the whole value, unlike a seek: "7" does not bring in asset "70". Trailing
// blanks do not count, so "7 " finds the asset, but a leading blank does, so " 7" finds nothing.
// Month 2 yields "" and "7", since a record with an empty number is still a match. The year
// without tables and the year without a directory both give an empty result, not an error.
INSTANTIATE_TEST_SUITE_P(
    Zapytania, PiecZapytan,
    testing::Values(
        Przypadek{"FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", 2024, Value("7"), "NUMER_DOK",
                  {"LT/2024", "OT/2024", "PK/2024"}},
        // A padded value, as taken from a record, equals the same text without the blanks.
        Przypadek{"FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", 2025, Value(runtime::PadR("70", 20)), "NUMER_DOK",
                  {"OT/2025"}},
        Przypadek{"FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", 2025, Value("7"), "MSC_AMO", {"1", "2"}},
        Przypadek{"FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2025, Value(2), "NR_INWEN", {"", "7"}},
        Przypadek{"FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2025, Value(3), "NR_INWEN", {}},
        // A month with a fraction keys like a whole one after rounding, and matches none.
        Przypadek{"FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2025, Value(1.6), "NR_INWEN", {}},
        Przypadek{"FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2025, Value(2.0), "NR_INWEN", {"", "7"}},
        Przypadek{"FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2025, Value(123), "NR_INWEN", {}},
        Przypadek{"FROM DOKUMENT WHERE ROK={1} AND DOKUMENT={2}", 2025, Value("LT"), "NR_INWEN", {"7", "8"}},
        Przypadek{"FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", 2024, Value("70"), "NAZWA", {"Dźwig 2024"}},
        Przypadek{"FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", 2025, Value("7 "), "NAZWA", {"Koparka 2025"}},
        Przypadek{"FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", 2025, Value(" 7"), "NAZWA", {}},
        Przypadek{"FROM SRODKI WHERE ROK={1} AND NAZWA={2}", 2025, Value("Koparka 2025"), "NR_INWEN", {"7"}},
        Przypadek{"FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", 2023, Value("7"), "NAZWA", {}},
        Przypadek{"FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", 2022, Value("7"), "NAZWA", {}}));

// Xql already stands on the first match, so the first XqlNext must stay there. If it moved, a
// "while (XqlNext())" loop would skip that record, and a query with a single match would yield
// nothing.
TEST_F(Zapytania, PierwszyXqlNextDajePierwszeTrafienie) {
    ASSERT_TRUE(Xql("FROM SRODKI WHERE ROK={1} AND NR_INWEN={2}", 2024, "7"));
    int obszar = Select();
    EXPECT_NE(obszar, wywolujacy);
    EXPECT_EQ(tekstPola("NAZWA"), "Koparka 2024");  // positioned on the first match already
    ASSERT_TRUE(XqlNext());
    EXPECT_EQ(tekstPola("NAZWA"), "Koparka 2024");
    EXPECT_FALSE(XqlNext());
    XqlClose();
    wywolujacyNienaruszony();
    // Selecting the query's old area number again shows that XqlClose closed the table and did not
    // merely switch back to the caller.
    Select(obszar);
    EXPECT_FALSE(Used());
}

TEST_F(Zapytania, BrakRokuLubTabeliNieZostawiaNicOtwartego) {
    for (int rok : {2022, 2023}) {
        EXPECT_FALSE(Xql("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", rok, "7"));
        wywolujacyNienaruszony();
        XqlClose();  // harmless after .F.
        wywolujacyNienaruszony();
    }
    // Here the table exists and only the match is missing; the outcome for the caller must be the
    // same.
    EXPECT_FALSE(Xql("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", 2025, "9"));
    wywolujacyNienaruszony();
    int nastepny = OtworzZbior("AMORTYZ");
    // An area left open by one of the failed queries would lie between the caller's number and the
    // newly opened one, so each number in that gap must be unused.
    for (int n = wywolujacy + 1; n < nastepny; ++n) {
        Select(n);
        EXPECT_FALSE(Used()) << n;
    }
}

// A year another process creates is seen at once: nothing is cached about a missing year or table.
TEST_F(Zapytania, RokUtworzonyPoNieudanymZapytaniu) {
    // The failing queries have to come first: they give a remembered "missing" the chance to form
    // before the tables are created.
    EXPECT_FALSE(Xql("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2022, 1));
    EXPECT_FALSE(Xql("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2023, 1));
    for (int rok : {2022, 2023}) {
        utworz("AMORTYZ", rok);
        dopiszDo("AMORTYZ", {{"NR_INWEN", "nowy"}, {"MSC_AMO", 1}}, rok);
        EXPECT_EQ(wyniki("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", rok, 1, "NR_INWEN"), Lista({"nowy"})) << rok;
    }
}

// The delete loop of the monthly run: query, delete, close, until the query finds nothing.
TEST_F(Zapytania, UsuwanieWPetliZapytania) {
    int przebiegi = 0;
    while (Xql("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", 2025, "7")) {
        // Stops the test if deleted records keep being found, which would otherwise loop forever.
        ASSERT_LT(++przebiegi, 5);
        while (XqlNext()) UsunRekord();
        XqlClose();
        wywolujacyNienaruszony();
    }
    // The first pass deletes both records of asset "7", for months 1 and 2, so the second query
    // returns false and the count stays at 1.
    EXPECT_EQ(przebiegi, 1);
    EXPECT_EQ(wyniki("FROM AMORTYZ WHERE ROK={1} AND MSC_AMO={2}", 2025, 1, "NR_INWEN"), Lista({"70"}));
    OtworzZbior("AMORTYZ");
    // The remaining records are "70" in month 1 and the one without a number in month 2.
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"70", ""}));
}

// A match deleted elsewhere while the query runs is not given.
TEST_F(Zapytania, TrafienieUsunietePodczasZapytania) {
    // Asset "7" has three documents, OT, LT and PK; the query is held on the first while another
    // one is removed.
    ASSERT_TRUE(Xql("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", 2025, "7"));
    ASSERT_TRUE(XqlNext());
    std::string pierwszy = tekstPola("DOKUMENT");
    int zapytanie = Select();
    OtworzZbior("DOKUMENT", 2);
    // In order 2 the character after the padded number separates the asset's own document from the
    // others. With "1" the seek passes the "OT" and lands on "LT", the earlier of the other two.
    ASSERT_TRUE(dbSeek(runtime::PadR("7", 20) + "1"));  // the first of the asset's other documents
    UsunRekord();
    ZamknijZbior();
    // Opening and closing the second area changed the selection. tekstPola reads the current area,
    // so the query's area must be selected again before the loop goes on.
    Select(zapytanie);
    Lista reszta;
    while (XqlNext()) reszta.push_back(tekstPola("DOKUMENT"));
    XqlClose();
    EXPECT_EQ(pierwszy, "OT");
    EXPECT_EQ(reszta, Lista({"PK"}));
}

// Records of the query may be locked and written: settling an asset's documents.
TEST_F(Zapytania, ZapisIBlokadaWObszarzeZapytania) {
    ASSERT_TRUE(Xql("FROM DOKUMENT WHERE ROK={1} AND DOKUMENT={2}", 2025, "LT"));
    while (XqlNext()) {
        // The lock is taken and released for each record inside the loop. The written field is not
        // the one the query compares, so the write does not change which records match.
        ForceRecLock();
        FieldPut("ROZLICZ", true);
        RecUnlock();
    }
    XqlClose();
    EXPECT_EQ(wyniki("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", 2025, "7", "ROZLICZ").size(), 3u);
    OtworzZbior("DOKUMENT", 0);
    // Order 0 lists the records as they were appended: the "LT" documents are the third and the
    // fifth.
    EXPECT_EQ(kolumna("ROZLICZ"), Lista({"F", "F", "T", "F", "T"}));
}

TEST_F(Zapytania, BledneZapytanieToBladKrytyczny) {
    // Must exist before the first faulty query, because it collects the critical messages that are
    // counted below.
    testy::SkryptowaneKomunikaty komunikaty;
    // The texts lack the year condition, use a lower-case keyword, carry a trailing condition,
    // follow another syntax or are empty. Each must return false and report exactly one critical
    // message.
    for (const char* z : {"FROM DOKUMENT WHERE NR_INWEN={2}", "from DOKUMENT WHERE ROK={1} AND NR_INWEN={2}",
                          "FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2} OR 1", "SELECT * FROM DOKUMENT", ""}) {
        EXPECT_FALSE(Xql(z, 2025, "7")) << z;
        wywolujacyNienaruszony();
    }
    EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny).size(), 5u);
    // This text has the right form but names a field the table does not have, which is reported by
    // an exception and not by a message.
    EXPECT_THROW(Xql("FROM DOKUMENT WHERE ROK={1} AND BRAK={2}", 2025, "7"), runtime::BladWykonania);
    wywolujacyNienaruszony();
}

// Two spellings of a year's table are an error, not an empty year.
TEST_F(Zapytania, DwieOdmianyNazwyTabeliRoku) {
    // Creates a second file whose name differs only in letter case, which needs a case-sensitive
    // file system. Picking either file silently could answer from the wrong data, so the query has
    // to throw.
    fs::copy_file(katalogRoku(2024) / "DOKUMENT.dbf", katalogRoku(2024) / "Dokument.dbf");
    EXPECT_THROW(Xql("FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}", 2024, "7"), runtime::BladWykonania);
    wywolujacyNienaruszony();
}

}  // namespace
