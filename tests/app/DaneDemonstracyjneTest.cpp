// The demonstration data root: the year's directory, its three empty tables of the dictionary and the
// classification file, made only where missing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DaneDemonstracyjne.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

namespace fs = std::filesystem;

std::string zawartosc(const fs::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class DaneDemo : public ::testing::Test {
protected:
    void SetUp() override {
        trisko::PulaZbiorow::zamknijWszystkie();
        runtime::resetujPubliczne();
    }
    void TearDown() override {
        trisko::PulaZbiorow::zamknijWszystkie();
        runtime::resetujPubliczne();
    }

    fs::path kstProgramu() const { return fs::path(ST_KATALOG_PROGRAMU) / "Kst" / "Kst2016.xml"; }
    // Records of the table in the year's directory; the table must open with the dictionary's fields.
    int rekordy(const std::string& tabela) const {
        trisko::OtworzZbior(katalog / "2025" / tabela);
        const int n = trisko::LastRec();
        trisko::ZamknijZbior();
        return n;
    }
    // The exchange rates of the root, in date order: "date currency rate".
    std::vector<std::string> kursy() const {
        std::vector<std::string> w;
        trisko::OtworzZbior(katalog / "KURSY");
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip(1))
            w.push_back(trisko::FieldGet("DATA").data().dbf() + " " + trisko::FieldGet("WALUTA").tekst() + " " +
                        trisko::StrTrim(trisko::FieldGet("KURS").liczba()));
        trisko::ZamknijZbior();
        return w;
    }

    testy::TymczasowyKatalog katalog;
};

TEST_F(DaneDemo, RokTrzyPusteTabeleIPlikKlasyfikacji) {
    auto s = DaneDemonstracyjne::utworz(katalog.sciezka(), 2025, katalog.sciezka(), kstProgramu());
    ASSERT_TRUE(s) << s.blad().komunikat;
    for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
        EXPECT_TRUE(fs::exists(katalog / "2025" / (std::string(tabela) + ".dbf"))) << tabela;
        EXPECT_EQ(rekordy(tabela), 0) << tabela;
    }
    // A rate for every day of the year: the latest one on or before it.
    EXPECT_EQ(kursy(), (std::vector<std::string>{"20241231 EUR 4.273", "20250331 EUR 4.281", "20250630 EUR 4.269",
                                                  "20250930 EUR 4.284"}));
    // The build placed the project's file beside the program; the root gets that very file.
    const std::string projektu = zawartosc(ST_PLIK_KST_PROJEKTU);
    ASSERT_FALSE(projektu.empty());
    EXPECT_EQ(zawartosc(kstProgramu()), projektu);
    EXPECT_EQ(zawartosc(katalog / "Kst" / "Kst2016.xml"), projektu);
    EXPECT_FALSE(fs::exists(katalog / "Kst" / "Kst2016.xml.tmp"));
}

TEST_F(DaneDemo, PonownieNiczegoNieNadpisuje) {
    ASSERT_TRUE(DaneDemonstracyjne::utworz(katalog.sciezka(), 2025, katalog / "rdzen", kstProgramu()));
    trisko::OtworzZbior(katalog / "2025" / "SRODKI");
    trisko::RecAppend();
    trisko::FieldPut("NR_INWEN", runtime::Value("ST/1"));
    trisko::RecUnlock();
    trisko::ZamknijZbior();
    std::ofstream(katalog / "rdzen" / "Kst" / "Kst2016.xml", std::ios::binary) << "<kst/>";
    trisko::PulaZbiorow::zamknijWszystkie();

    ASSERT_TRUE(DaneDemonstracyjne::utworz(katalog.sciezka(), 2025, katalog / "rdzen", kstProgramu()));
    EXPECT_EQ(rekordy("SRODKI"), 1);
    EXPECT_EQ(kursy().size(), 4u);
    EXPECT_EQ(zawartosc(katalog / "rdzen" / "Kst" / "Kst2016.xml"), "<kst/>");
}

TEST_F(DaneDemo, BrakPlikuKlasyfikacjiToBladZNazwaPliku) {
    auto s = DaneDemonstracyjne::utworz(katalog.sciezka(), 2025, katalog.sciezka(), katalog / "nie-ma.xml");
    ASSERT_FALSE(s);
    EXPECT_NE(s.blad().komunikat.find("nie-ma.xml"), std::string::npos) << s.blad().komunikat;
    EXPECT_FALSE(fs::exists(katalog / "Kst" / "Kst2016.xml"));
}

TEST_F(DaneDemo, PlikZamiastKataloguRokuToBlad) {
    std::ofstream(katalog / "2025") << "x";
    auto s = DaneDemonstracyjne::utworz(katalog.sciezka(), 2025, katalog.sciezka(), kstProgramu());
    ASSERT_FALSE(s);
    EXPECT_NE(s.blad().komunikat.find("2025"), std::string::npos) << s.blad().komunikat;
}

}  // namespace
