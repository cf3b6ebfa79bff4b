// Reads in blocks (the table alone on its file): records read one after another come from a block,
// and every change of the table, its own or one another writer made and a refresh found, is what the
// next read gives; never a record as it was before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "suite/dbf/PlikWPamieci.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/OpisStruktury.h"

namespace {

using dbf::PlikWPamieci;
using dbf::Rekord;
using dbf::Tabela;

constexpr int Rekordow = 6000;  // several blocks

struct Stol {
    std::shared_ptr<std::string> bajty = std::make_shared<std::string>();
    std::unique_ptr<Tabela> tabela;

    Stol() {
        auto t = Tabela::utworz(std::make_unique<PlikWPamieci>(bajty, "T.dbf"), nullptr,
                                testy::struktura("NR C(12); WART N(12,2)"), "T.dbf");
        EXPECT_TRUE(t.ok()) << t.blad().komunikat;
        tabela = std::move(t.wartosc());
        for (int i = 1; i <= Rekordow; ++i) {
            Rekord r(*tabela);
            EXPECT_TRUE(r.ustawTekst(0, "ST/" + std::to_string(i)));
            EXPECT_TRUE(r.ustawLiczbe(1, i));
            EXPECT_TRUE(tabela->dopisz(r));
        }
        tabela->czytajBlokami(true);
    }
    // Every record read one after another: "numer=WART" of those that differ from the first fill.
    std::string inne() {
        std::string wynik;
        Rekord r(*tabela);
        for (uint32_t n = 1; n <= tabela->liczbaRekordow(); ++n) {
            if (!tabela->czytaj(n, r).ok()) return wynik + " błąd odczytu " + std::to_string(n);
            const int wart = static_cast<int>(r.liczba(1));
            const bool usuniety = r.usuniety();
            if (wart != static_cast<int>(n) || usuniety)
                wynik += " " + std::to_string(n) + "=" + std::to_string(wart) + (usuniety ? "*" : "");
        }
        return wynik;
    }
};

struct Zmiana {
    const char* nazwa;
    std::function<void(Stol&)> wykonaj;
    const char* inne;  // what the next pass reads
};

class CzytanieBlokami : public ::testing::TestWithParam<Zmiana> {};

TEST_P(CzytanieBlokami, NastepnyOdczytWidziZmiane) {
    Stol s;
    ASSERT_EQ(s.inne(), "");
    GetParam().wykonaj(s);
    EXPECT_EQ(s.inne(), GetParam().inne);
}

void przepisz(Tabela& t, uint32_t numer, int wart) {
    Rekord r(t);
    ASSERT_TRUE(t.czytaj(numer, r));
    ASSERT_TRUE(r.ustawLiczbe(1, wart));
    ASSERT_TRUE(t.zapisz(r));
}

INSTANTIATE_TEST_SUITE_P(
    Zmiany, CzytanieBlokami,
    ::testing::Values(
        Zmiana{"Przepisanie", [](Stol& s) { przepisz(*s.tabela, 3, 33); }, " 3=33"},
        Zmiana{"PrzepisanieWDalszymBloku", [](Stol& s) { przepisz(*s.tabela, 5000, 1); }, " 5000=1"},
        Zmiana{"Usuniecie",
               [](Stol& s) {
                   Rekord r(*s.tabela);
                   ASSERT_TRUE(s.tabela->czytaj(10, r));
                   ASSERT_TRUE(s.tabela->usun(r));
               },
               " 10=10*"},
        Zmiana{"Porzadkowanie",
               [](Stol& s) {
                   Rekord r(*s.tabela);
                   ASSERT_TRUE(s.tabela->czytaj(1, r));
                   ASSERT_TRUE(s.tabela->usun(r));
                   ASSERT_TRUE(s.tabela->pack());
                   ASSERT_EQ(s.tabela->liczbaRekordow(), static_cast<uint32_t>(Rekordow - 1));
                   ASSERT_TRUE(s.tabela->czytaj(1, r));
                   EXPECT_EQ(static_cast<int>(r.liczba(1)), 2);
                   // Back to the first fill's values at each place.
                   for (uint32_t n = 1; n < static_cast<uint32_t>(Rekordow); ++n) {
                       ASSERT_TRUE(s.tabela->czytaj(n, r));
                       ASSERT_TRUE(r.ustawLiczbe(1, n));
                       ASSERT_TRUE(s.tabela->zapisz(r));
                   }
               },
               ""},
        Zmiana{"Oproznienie",
               [](Stol& s) {
                   ASSERT_TRUE(s.tabela->zap());
                   Rekord r(*s.tabela);
                   ASSERT_TRUE(r.ustawLiczbe(1, 7));
                   ASSERT_TRUE(s.tabela->dopisz(r));
               },
               " 1=7"},
        // Another writer of the file: its change is read once a refresh has seen the header's counter move.
        Zmiana{"InnyPiszacyIOdswiezenie",
               [](Stol& s) {
                   auto inny = Tabela::otworz(std::make_unique<PlikWPamieci>(s.bajty, "T.dbf"), nullptr, "T.dbf");
                   ASSERT_TRUE(inny.ok());
                   przepisz(*inny.wartosc(), 2, 22);
                   przepisz(*inny.wartosc(), 4000, 44);
                   ASSERT_TRUE(s.tabela->odswiez());
               },
               " 2=22 4000=44"},
        // Turned off (the file shared now), every read is the file's.
        Zmiana{"InnyPiszacyPoWylaczeniu",
               [](Stol& s) {
                   auto inny = Tabela::otworz(std::make_unique<PlikWPamieci>(s.bajty, "T.dbf"), nullptr, "T.dbf");
                   ASSERT_TRUE(inny.ok());
                   inny.wartosc()->odroczNaglowek(true);
                   przepisz(*inny.wartosc(), 2, 22);
                   s.tabela->czytajBlokami(false);
               },
               " 2=22"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
