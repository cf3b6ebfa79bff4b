#include <gtest/gtest.h>

#include <string>

#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Publiczne.h"

namespace {

using N = bexlin::NumerDokumentuSrodkaTrwalego;

class Numeracja : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::resetujPubliczne();
        runtime::pub().RokKsiegowy = 2025;
    }
    void TearDown() override { runtime::resetujPubliczne(); }
    static void ustawFormat(const std::string& f) { runtime::pub().host.formatNumeracji[2025] = f; }
};

TEST_F(Numeracja, FormatRokuZUstawienHostaADomyslnyGdyBrak) {
    EXPECT_EQ(N::format(2025), "NNNN/MM/RRRR");
    runtime::pub().host.formatNumeracji[2024] = "NN/RR";
    runtime::pub().host.formatNumeracji[2025] = "   ";
    EXPECT_EQ(N::format(2024), "NN/RR");
    EXPECT_EQ(N::format(2025), "NNNN/MM/RRRR");  // a blank setting is no format
}

struct Sklad {
    std::string format;
    int miesiac;
    int numer;
    std::string trzeci;
    std::string wynik;
    // What parsing gives back: a part the format lacks reads 0 or "".
    int miesiacOdczytany;
    std::string trzeciOdczytany;
};

std::ostream& operator<<(std::ostream& os, const Sklad& s) { return os << s.format << " -> " << s.wynik; }

class SkladanieIRozbior : public Numeracja, public ::testing::WithParamInterface<Sklad> {};

TEST_P(SkladanieIRozbior, NumerWracaDoSwoichCzesci) {
    const Sklad& s = GetParam();
    ustawFormat(s.format);
    const std::string numer = N::zrob(2025, s.miesiac, s.numer, s.trzeci);
    EXPECT_EQ(numer, s.wynik);
    EXPECT_EQ(N::rok(numer), 2025);
    EXPECT_EQ(N::miesiac(numer), s.miesiacOdczytany);
    EXPECT_EQ(N::numer(numer), s.numer);
    EXPECT_EQ(N::trzeciCzlon(numer), s.trzeciOdczytany);
    // A stored NUMER_DOK comes padded with blanks to the field's width.
    EXPECT_EQ(N::numer(numer + "        "), s.numer);
}

INSTANTIATE_TEST_SUITE_P(
    Formaty, SkladanieIRozbior,
    ::testing::Values(
        Sklad{"NNNN/MM/RRRR", 3, 1, "", "0001/03/2025", 3, ""},
        Sklad{"RRRR-MM/NNNNN", 11, 42, "", "2025-11/00042", 11, ""},
        Sklad{"NN/YY", 3, 7, "", "07/25", 0, ""},
        Sklad{"YY/NN", 3, 7, "", "25/07", 0, ""},
        Sklad{"MM-YY/NNN", 3, 1, "", "03-25/001", 3, ""},
        Sklad{"nnnn/mm/rrrr", 3, 1, "", "0001/03/2025", 3, ""},
        Sklad{"FV NNNN/MM-RRRR", 3, 1, "", "FV 0001/03-2025", 3, ""},
        // A second serial token is text, as the field shows it.
        Sklad{"NNNN NNN", 3, 12, "", "0012 NNN", 0, ""},
        // A run of slashes is one; a trailing slash is left out.
        Sklad{"NNNN//RRRR", 3, 1, "", "0001/2025", 0, ""},
        Sklad{"NNNN/RRRR/", 3, 1, "", "0001/2025", 0, ""},
        // The second third member adds nothing; the third member may hold the separators.
        Sklad{"NNNN/CCCCCCCCC/CCCCCCCCC/RRRR", 3, 1, "A/B", "0001/A/B/2025", 0, "A/B"},
        Sklad{"CCCCCCCCC-NNNN", 3, 5, "X-1", "X-1-0005", 0, "X-1"},
        Sklad{"NNNN/MM/RRRR/CCCCCCCCC", 3, 1, "  DZ  ", "0001/03/2025/DZ", 3, "DZ"},
        Sklad{"NNNN/CCCCCCCCC/RRRR", 3, 1, "", "0001//2025", 0, ""},
        // A serial longer than its token keeps all its digits, also next to another number.
        Sklad{"NNNN/MM/RRRR", 3, 12345, "", "12345/03/2025", 3, ""},
        Sklad{"NNNNRRRR", 3, 12345, "", "123452025", 0, ""},
        Sklad{"RRRRNNNN", 3, 12, "", "20250012", 0, ""}));

TEST_F(Numeracja, CzesciBezTokenuCzytajaSieJakPoleIchNieMa) {
    ustawFormat("NNNN");
    EXPECT_EQ(N::zrob(2025, 3, 9, "X"), "0009");
    EXPECT_EQ(N::rok("0009"), 2025);  // the accounting year
    EXPECT_EQ(N::miesiac("0009"), 0);
    EXPECT_EQ(N::trzeciCzlon("0009"), "");
}

TEST_F(Numeracja, RokDwucyfrowyPonizejStuToRokPoDwutysiecznym) {
    ustawFormat("NN/YY");
    runtime::pub().host.formatNumeracji[2005] = "NN/YY";
    EXPECT_EQ(N::zrob(2005, 0, 7, ""), "07/05");
    EXPECT_EQ(N::rok("07/05"), 2005);
}

TEST_F(Numeracja, TekstSpozaFormatuDajeCzesciPuste) {
    for (const char* tekst : {"Faktura 12", "", "   ", "/", "0001/", "0001/13"}) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(N::rok(tekst), 2025);
        EXPECT_EQ(N::trzeciCzlon(tekst), "");
    }
    EXPECT_EQ(N::numer("Faktura 12"), 0);
    EXPECT_EQ(N::numer("0001/"), 1);
    EXPECT_EQ(N::miesiac("0001/13"), 13);  // read as written; the field rejects the month
}

TEST_F(Numeracja, TrzeciCzlonNieWchodziNaCzesciObok) {
    ustawFormat("NNNN/CCCCCCCCC/RRRR");
    // Too short to hold both ends: the year is not taken from the serial's digits.
    EXPECT_EQ(N::numer("0007"), 7);
    EXPECT_EQ(N::rok("0007"), 2025);
    EXPECT_EQ(N::trzeciCzlon("0007"), "");
}

TEST_F(Numeracja, PreferowanaNumeracjaRokuZUstawienHosta) {
    EXPECT_EQ(N::preferowanaNumeracja(2025), 0);
    runtime::pub().host.preferowanaNumeracjaRoku[2025] = 1;
    EXPECT_EQ(N::preferowanaNumeracja(2025), 1);
    EXPECT_EQ(N::preferowanaNumeracja(2024), 0);
}

}  // namespace
