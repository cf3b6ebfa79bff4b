// A deferred append (a blank record whose fields come next, the table alone on its file): it is
// counted and read at once by its own table, reaches the file once, with its fields, at its rewrite,
// and any other step writes it as it stands. Until then anyone who opens the file sees it as before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/PlikWPamieci.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/OpisStruktury.h"

namespace {

using dbf::PlikWPamieci;
using dbf::Rekord;
using dbf::Tabela;

const char* const Struktura = "NR C(12); WART N(12,2)";

struct Stol {
    std::shared_ptr<std::string> bajty = std::make_shared<std::string>();
    PlikWPamieci* plik = nullptr;
    std::unique_ptr<Tabela> tabela;

    explicit Stol(int rekordow) {
        auto p = std::make_unique<PlikWPamieci>(bajty, "T.dbf");
        plik = p.get();
        auto t = Tabela::utworz(std::move(p), nullptr, testy::struktura(Struktura), "T.dbf");
        EXPECT_TRUE(t.ok()) << t.blad().komunikat;
        tabela = std::move(t.wartosc());
        tabela->odroczNaglowek(true);
        for (int i = 1; i <= rekordow; ++i) {
            Rekord r(*tabela);
            EXPECT_TRUE(r.ustawTekst(0, "ST/" + std::to_string(i)));
            EXPECT_TRUE(r.ustawLiczbe(1, i));
            EXPECT_TRUE(tabela->dopisz(r));
        }
    }
};

// What another reader opening the bytes now finds: the count and the numbers of the records.
std::string widziInny(const std::shared_ptr<std::string>& bajty) {
    auto t = Tabela::otworz(std::make_unique<PlikWPamieci>(bajty, "T.dbf"), nullptr, "T.dbf");
    if (!t.ok()) return "błąd: " + t.blad().komunikat;
    Rekord r(*t.wartosc());
    dbf::CzytnikSekwencyjny czytnik(*t.wartosc());
    std::string widok = std::to_string(t.wartosc()->liczbaRekordow()) + ":";
    for (;;) {
        auto jest = czytnik.czytaj(r);
        if (!jest.ok()) return "błąd: " + jest.blad().komunikat;
        if (!jest.wartosc()) break;
        widok += " " + runtime::RTrim(r.surowe(0)) + "=" + std::to_string(static_cast<int>(r.liczba(1)));
    }
    return widok;
}

TEST(DopisOdlozony, ZapisanyRazZPolamiPrzyPrzepisaniu) {
    Stol s(2);
    Rekord r(*s.tabela);
    ASSERT_TRUE(s.tabela->dopiszOdlozony(r));
    EXPECT_EQ(r.numer(), 3u);
    EXPECT_EQ(s.tabela->liczbaRekordow(), 3u);
    EXPECT_EQ(widziInny(s.bajty), "2: ST/1=1 ST/2=2");

    // Its own table reads it, one record at a time and in a pass.
    ASSERT_TRUE(r.ustawTekst(0, "ST/3"));
    ASSERT_TRUE(r.ustawLiczbe(1, 3));
    Rekord czytany(*s.tabela);
    ASSERT_TRUE(s.tabela->czytaj(3, czytany));
    EXPECT_EQ(runtime::RTrim(czytany.surowe(0)), "");
    dbf::CzytnikSekwencyjny czytnik(*s.tabela);
    int przeczytane = 0;
    while (czytnik.czytaj(czytany).wartosc()) ++przeczytane;
    EXPECT_EQ(przeczytane, 3);

    const int zmianyPrzed = s.plik->liczbaZmian();
    ASSERT_TRUE(s.tabela->zapisz(r));
    EXPECT_EQ(s.plik->liczbaZmian() - zmianyPrzed, 2) << "the record with its fields, then the count";
    EXPECT_EQ(widziInny(s.bajty), "3: ST/1=1 ST/2=2 ST/3=3");
    ASSERT_TRUE(s.tabela->czytaj(3, czytany));
    EXPECT_EQ(runtime::RTrim(czytany.surowe(0)), "ST/3");
}

// Every other step of the table writes the waiting append as it stands (blank) before its own work.
struct Krok {
    const char* nazwa;
    std::function<void(Tabela&)> wykonaj;
    const char* widok;  // what another reader sees after it
};

class DopisOdlozonyPrzedKrokiem : public ::testing::TestWithParam<Krok> {};

TEST_P(DopisOdlozonyPrzedKrokiem, WypisanyJakJest) {
    Stol s(1);
    Rekord r(*s.tabela);
    ASSERT_TRUE(s.tabela->dopiszOdlozony(r));
    EXPECT_EQ(widziInny(s.bajty), "1: ST/1=1");
    GetParam().wykonaj(*s.tabela);
    EXPECT_EQ(widziInny(s.bajty), GetParam().widok);
}

INSTANTIATE_TEST_SUITE_P(
    Kroki, DopisOdlozonyPrzedKrokiem,
    ::testing::Values(
        Krok{"DopisKolejnego",
             [](Tabela& t) {
                 Rekord r(t);
                 ASSERT_TRUE(r.ustawTekst(0, "ST/3"));
                 ASSERT_TRUE(t.dopisz(r));
                 EXPECT_EQ(r.numer(), 3u);
             },
             "3: ST/1=1 =0 ST/3=0"},
        Krok{"DrugiOdlozony",
             [](Tabela& t) {
                 Rekord r(t);
                 ASSERT_TRUE(t.dopiszOdlozony(r));
                 ASSERT_TRUE(r.ustawTekst(0, "ST/3"));
                 ASSERT_TRUE(t.zapisz(r));
             },
             "3: ST/1=1 =0 ST/3=0"},
        Krok{"PrzepisanieInnego",
             [](Tabela& t) {
                 Rekord r(t);
                 ASSERT_TRUE(t.czytaj(1, r));
                 ASSERT_TRUE(r.ustawLiczbe(1, 7));
                 ASSERT_TRUE(t.zapisz(r));
                 ASSERT_TRUE(t.zapiszNaglowekZalegly());
             },
             "2: ST/1=7 =0"},
        Krok{"NaglowekZalegly", [](Tabela& t) { ASSERT_TRUE(t.zapiszNaglowekZalegly()); }, "2: ST/1=1 =0"},
        Krok{"Synchronizacja", [](Tabela& t) { ASSERT_TRUE(t.synchronizuj()); }, "2: ST/1=1 =0"},
        Krok{"Odswiezenie", [](Tabela& t) { ASSERT_TRUE(t.odswiez()); }, "2: ST/1=1 =0"},
        Krok{"Usuniecie",
             [](Tabela& t) {
                 Rekord r(t);
                 ASSERT_TRUE(t.czytaj(2, r));
                 ASSERT_TRUE(t.usun(r));
             },
             "2: ST/1=1 =0"},
        Krok{"Partia",
             [](Tabela& t) {
                 Tabela::PartiaDopisow partia(t);
                 ASSERT_TRUE(partia.rozpocznij());
                 Rekord r(t);
                 ASSERT_TRUE(r.ustawTekst(0, "ST/3"));
                 ASSERT_TRUE(partia.dopisz(r));
                 ASSERT_TRUE(partia.zakoncz());
             },
             "3: ST/1=1 =0 ST/3=0"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(DopisOdlozony, KoniecTabeliWypisujeGo) {
    Stol s(1);
    Rekord r(*s.tabela);
    ASSERT_TRUE(s.tabela->dopiszOdlozony(r));
    s.tabela.reset();
    EXPECT_EQ(widziInny(s.bajty), "2: ST/1=1 =0");
}

// Grouped, the appends and their rewrites wait together and go a block at a time: another reader sees
// whole blocks of records, each with its fields, and never a count beyond what the file holds.
TEST(DopisOdlozony, GrupowaneIdaBlokamiZPolami) {
    Stol s(1);
    ASSERT_TRUE(s.tabela->grupujDopisy(true));
    const int zmianyPrzed = s.plik->liczbaZmian();
    constexpr int Ile = 3000;  // several blocks
    uint32_t widzianyWczesniej = 1;
    bool zawszeCale = true;
    for (int i = 2; i <= Ile; ++i) {
        Rekord r(*s.tabela);
        ASSERT_TRUE(s.tabela->dopiszOdlozony(r));
        ASSERT_TRUE(r.ustawTekst(0, "ST/" + std::to_string(i)));
        ASSERT_TRUE(r.ustawLiczbe(1, i));
        ASSERT_TRUE(s.tabela->zapisz(r));
        if (i % 500 == 0) {
            const std::string widok = widziInny(s.bajty);
            const uint32_t liczba = static_cast<uint32_t>(std::stoul(widok));
            std::string oczekiwany = std::to_string(liczba) + ":";
            for (uint32_t n = 1; n <= liczba; ++n) oczekiwany += " ST/" + std::to_string(n) + "=" + std::to_string(n);
            if (widok != oczekiwany || liczba < widzianyWczesniej) zawszeCale = false;
            widzianyWczesniej = liczba;
        }
    }
    EXPECT_TRUE(zawszeCale);
    EXPECT_LT(widzianyWczesniej, static_cast<uint32_t>(Ile)) << "the last block still waits";
    EXPECT_GT(widzianyWczesniej, 1u) << "full blocks reached the file";
    ASSERT_TRUE(s.tabela->grupujDopisy(false));
    const std::string widok = widziInny(s.bajty);
    EXPECT_EQ(widok.substr(0, widok.find(':')), std::to_string(Ile));
    EXPECT_NE(widok.find(" ST/3000=3000"), std::string::npos);
    // A block of records and its count per block, not a write per record.
    EXPECT_LT(s.plik->liczbaZmian() - zmianyPrzed, 20);
}

// A write that fails leaves the file as it was before the append, and the table says so.
TEST(DopisOdlozony, NieudanyZapisZostawiaTabeleJakPrzedDopisem) {
    for (int zmiana : {1, 2}) {
        SCOPED_TRACE(zmiana);
        Stol s(1);
        Rekord r(*s.tabela);
        ASSERT_TRUE(s.tabela->dopiszOdlozony(r));
        ASSERT_TRUE(r.ustawTekst(0, "ST/2"));
        s.plik->awariaPrzyZmianie(zmiana);
        EXPECT_FALSE(s.tabela->zapisz(r).ok());
        EXPECT_EQ(s.tabela->liczbaRekordow(), 1u);
        EXPECT_EQ(widziInny(s.bajty), "1: ST/1=1");
    }
}

}  // namespace
