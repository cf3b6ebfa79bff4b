// The year's tables as another program leaves them: written by python-dbf, their logical fields holding
// small "y" and "n". The monthly run reads them as true and false: documents settled or not, an asset's
// depreciation switched off or not.
#include <cstdio>
#include <string>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Slownik.h"
#include "tests/core/gui/OkresRejestru.h"

namespace {

namespace fs = std::filesystem;
using runtime::Value;
using Odpisy = std::vector<std::string>;

// One field's value in the JSON the script reads: a text, a number or a logical.
struct Wartosc {
    std::string pole;
    std::string json;
};

Wartosc tekst(std::string pole, const std::string& t) { return {std::move(pole), "\"" + t + "\""}; }
Wartosc liczba(std::string pole, double n) { return {std::move(pole), std::to_string(n)}; }
Wartosc logiczna(std::string pole, bool b) { return {std::move(pole), b ? "true" : "false"}; }

struct Bajt {
    int rekord;
    const char* pole;
    char znak;
};

class LogiczneObcegoProgramu : public testy::OkresRejestru {
protected:
    // The table's file made again by the script, with the dictionary's fields.
    void zapiszObcymProgramem(const char* cTabela, const std::vector<std::vector<Wartosc>>& rekordy,
                              const std::vector<Bajt>& bajty) {
        trisko::PulaZbiorow::zamknijWszystkie();
        for (const auto& e : fs::directory_iterator(dane()))
            if (runtime::Upper(e.path().filename().string()).starts_with(std::string(cTabela) + "."))
                fs::remove(e.path());
        trisko::ZapomnijPolozenia();

        std::string pola;
        for (const dbf::Pole& p : trisko::Definicja(cTabela)->pola) {
            if (!pola.empty()) pola += "; ";
            pola += p.nazwa + " " + p.typ;
            if (p.typ == 'C') pola += "(" + std::to_string(p.dlugosc) + ")";
            if (p.typ == 'N') pola += "(" + std::to_string(p.dlugosc) + "," + std::to_string(p.dziesietne) + ")";
        }
        std::string json = "{\"sciezka\": \"" + (dane() / (std::string(cTabela) + ".dbf")).string() +
                           "\", \"pola\": \"" + pola + "\", \"rekordy\": [";
        for (size_t i = 0; i < rekordy.size(); ++i) {
            json += i ? ", {" : "{";
            for (size_t j = 0; j < rekordy[i].size(); ++j)
                json += (j ? ", \"" : "\"") + rekordy[i][j].pole + "\": " + rekordy[i][j].json;
            json += "}";
        }
        json += "], \"bajty\": [";
        for (size_t i = 0; i < bajty.size(); ++i)
            json += std::string(i ? ", " : "") + "{\"rekord\": " + std::to_string(bajty[i].rekord) + ", \"pole\": \"" +
                    bajty[i].pole + "\", \"znak\": \"" + bajty[i].znak + "\"}";
        json += "]}";

        const std::string polecenie = "/usr/bin/python3 " + std::string(ST_KATALOG_TESTOW_GUI) + "/tabela_obcego_programu.py";
        FILE* p = ::popen(polecenie.c_str(), "w");
        ASSERT_NE(p, nullptr);
        std::fputs(json.c_str(), p);
        ASSERT_EQ(::pclose(p), 0) << json;
    }

    static std::vector<Wartosc> modernizacja(double nWartosc, bool lRozliczona) {
        return {tekst("DOKUMENT", "MT"),       tekst("NUMER_DOK", "MT/1"), tekst("NR_INWEN", "ST/1"),
                tekst("DATA_DOK", "2025-01-15"), liczba("WARTOSC", nWartosc), logiczna("ROZLICZ", lRozliczona),
                logiczna("NUMER_DOKS", false),  logiczna("SPRZEDAZ", false)};
    }
};

TEST_F(LogiczneObcegoProgramu, MaleYJestRozliczoneAMaleNNie) {
    // 12 000.00 at 20 %: 200.00 a month from January.
    const int rekord = srodek("ST/1");
    naliczDialogiem(1);
    // A modernisation of 2 400.00 settled already ("y"), one of 1 200.00 not yet ("n"): February's base
    // is 13 200.00, 220.00 a month.
    zapiszObcymProgramem("DOKUMENT", {modernizacja(2400, true), modernizacja(1200, false)},
                         {{1, "ROZLICZ", 'y'}, {2, "ROZLICZ", 'n'}, {1, "NUMER_DOKS", 'n'}, {2, "SPRZEDAZ", 'n'}});
    naliczDialogiem(2);

    EXPECT_EQ(zapisaneOdpisy(Rok), (Odpisy{"1:200", "2:220"}));
    EXPECT_EQ(pole("SRODKI", rekord, "WART_INWEN"), Value(13200.0));
    EXPECT_EQ(pole("DOKUMENT", 1, "ROZLICZ"), Value(true));
    EXPECT_EQ(pole("DOKUMENT", 2, "ROZLICZ"), Value(true));
    EXPECT_EQ(pole("DOKUMENT", 2, "SPRZEDAZ"), Value(false));
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

// SRODKI by python-dbf, memo file and all: "y" switches an asset's depreciation off, "n" leaves it on.
TEST_F(LogiczneObcegoProgramu, MaleYWylaczaAmortyzacjeSrodka) {
    auto srodek = [](const char* cNumer) {
        return std::vector<Wartosc>{tekst("NR_INWEN", cNumer),   tekst("NAZWA", "Środek"),       liczba("AMORTYZ", 1),
                                    liczba("WART_POCZ", 12000),  liczba("WART_INWEN", 12000),    liczba("ST_AMORT", 20),
                                    liczba("WSKAZNIK", 1),       liczba("MIES_OA", 200),         tekst("MIES_NAMOR", "202501"),
                                    tekst("DATA_PRZ", "2024-12-10"), tekst("UWAGI", "Uwagi"),    logiczna("BRAK_AMO", false),
                                    logiczna("SEZON_M", false),  logiczna("TRZY", false),        logiczna("PIECDZIES", false),
                                    logiczna("PROPORCJA", false), logiczna("SAMOCHOD", false),   logiczna("KUP", false),
                                    logiczna("SPRZEDAZ", false)};
    };
    zapiszObcymProgramem("SRODKI", {srodek("ST/1"), srodek("ST/2")},
                         {{1, "BRAK_AMO", 'y'}, {2, "BRAK_AMO", 'n'}, {1, "SEZON_M", 'n'}, {2, "TRZY", 'n'}});
    naliczDialogiem(1);

    // Switched off: no write-off, and without a computed month no record of the year.
    EXPECT_EQ(zapisaneOdpisy(Rok, "ST/1"), Odpisy{});
    EXPECT_EQ(zapisaneOdpisy(Rok, "ST/2"), Odpisy{"1:200"});
    EXPECT_EQ(pole("SRODKI", 1, "UMORZENIE"), Value(0.0));
    EXPECT_EQ(pole("SRODKI", 2, "UMORZENIE"), Value(200.0));
    EXPECT_EQ(runtime::RTrim(pole("SRODKI", 1, "UWAGI").tekst()), "Uwagi");
    EXPECT_TRUE(komunikaty.teksty(testy::RodzajKomunikatu::Niepowodzenie).empty());
}

}  // namespace
