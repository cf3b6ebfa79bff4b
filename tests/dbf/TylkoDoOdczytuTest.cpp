// Tables on disk that may not be written (a past year on a read-only share) open for reading and refuse
// every change with a message naming the file; damaged files on disk are refused and never written.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "tests/dbf/BezPrawaZapisu.h"
#include "tests/dbf/OpisStruktury.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

namespace fs = std::filesystem;
using dbf::Rekord;
using dbf::Tabela;

// An empty file and one that cannot be opened both give an empty string. Binary mode keeps the
// bytes free of line-end translation, which matters because the tests cut and patch them by
// offset.
std::string zawartosc(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces the whole content; the stream closes on return, so the bytes are written out before a
// table is opened on them.
void zapiszPlik(const fs::path& p, const std::string& bajty) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bajty;
}

// Every file of the directory with its bytes.
std::map<std::string, std::string> pliki(const fs::path& katalog) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory iterator
    // gives, and a comparison shows added, lost and changed files. A directory gets a fixed mark,
    // as it has no bytes to read; its entries are not listed.
    std::map<std::string, std::string> w;
    for (const auto& e : fs::directory_iterator(katalog))
        w[e.path().filename().string()] = e.is_directory() ? "<katalog>" : zawartosc(e.path());
    return w;
}

class ZapisOdrzucony : public testing::Test {
protected:
    void SetUp() override {
        // The table is local to SetUp, so it is gone before a test takes rights away or damages
        // the files.
        auto t = Tabela::utworz(dbf, testy::struktura("NR C(6); WART N(10,2); UWAGI M"));
        ASSERT_TRUE(t.ok()) << t.blad().komunikat;
        Rekord r(*t.wartosc());
        for (const char* nr : {"ST/1", "ST/2"}) {
            ASSERT_TRUE(r.ustawTekst(0, nr));
            ASSERT_TRUE(r.ustawLiczbe(1, 1250.5));
            ASSERT_TRUE(r.ustawMemo(2, std::string("notatka ") + nr));
            ASSERT_TRUE(t.wartosc()->dopisz(r));
        }
        // After the loop r stands for the record appended last, so record 2 is the deleted one and
        // record 1 stays live.
        ASSERT_TRUE(t.wartosc()->usun(r));
    }
    // Must stay declared before dbf and dbt: members are initialized in declaration order and both
    // paths are built from it.
    testy::TymczasowyKatalog katalog;
    fs::path dbf = katalog / "SRODKI.dbf";
    fs::path dbt = katalog / "SRODKI.dbt";
};

struct Zmiana {
    const char* nazwa;
    std::function<runtime::Status(Tabela&, Rekord&)> wykonaj;
};

// The zapisz case first changes the record in memory; if that step fails, it returns success,
// which fails the test instead of passing for a refusal. The ustawMemo case ignores its table
// because the record itself reaches the memo file.
const Zmiana Zmiany[] = {
    {"zapisz", [](Tabela& t, Rekord& r) { return r.ustawTekst(0, "ST/9") ? t.zapisz(r) : runtime::Sukces(); }},
    {"dopisz", [](Tabela& t, Rekord& r) { return t.dopisz(r); }},
    {"usun", [](Tabela& t, Rekord& r) { return t.usun(r); }},
    {"przywroc", [](Tabela& t, Rekord& r) { return t.przywroc(r); }},
    {"ustawMemo", [](Tabela&, Rekord& r) { return r.ustawMemo(2, "nowa notatka"); }},
    {"pack", [](Tabela& t, Rekord&) { return t.pack(); }},
    {"zap", [](Tabela& t, Rekord&) { return t.zap(); }},
};

// Both files read-only: the table reads as ever, and every change names the data file.
TEST_F(ZapisOdrzucony, TabelaTylkoDoOdczytu) {
    const auto przed = pliki(katalog.sciezka());
    testy::BezPrawaZapisu bez({dbf, dbt});
    auto t = Tabela::otworz(dbf);
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    Tabela& tabela = *t.wartosc();
    EXPECT_TRUE(tabela.tylkoDoOdczytu());
    ASSERT_EQ(tabela.liczbaRekordow(), 2u);
    Rekord r(tabela);
    ASSERT_TRUE(tabela.czytaj(1, r));
    EXPECT_EQ(r.liczba(1), 1250.5);
    EXPECT_EQ(r.pobierz(2).wartosc(), runtime::Value("notatka ST/1"));
    ASSERT_TRUE(tabela.czytaj(2, r));
    EXPECT_TRUE(r.usuniety());
    for (const auto& z : Zmiany) {
        // Read again for each change, since the zapisz case has already put ST/9 into r before the
        // table refuses it.
        ASSERT_TRUE(tabela.czytaj(1, r));
        auto s = z.wykonaj(tabela, r);
        ASSERT_FALSE(s.ok()) << z.nazwa;
        EXPECT_NE(s.blad().komunikat.find(dbf.string() + " jest tylko do odczytu"), std::string::npos)
            << z.nazwa << ": " << s.blad().komunikat;
        EXPECT_EQ(tabela.liczbaRekordow(), 2u) << z.nazwa;
    }
    // The table is closed before the comparison, so a write made while closing would show too.
    t.wartosc().reset();
    EXPECT_EQ(pliki(katalog.sciezka()), przed);
}

// Only the memo file read-only: the table refuses its changes too, naming the memo file.
TEST_F(ZapisOdrzucony, PlikMemoTylkoDoOdczytu) {
    const auto przed = pliki(katalog.sciezka());
    testy::BezPrawaZapisu bez({dbt});
    auto t = Tabela::otworz(dbf);
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    EXPECT_TRUE(t.wartosc()->tylkoDoOdczytu());
    Rekord r(*t.wartosc());
    ASSERT_TRUE(t.wartosc()->czytaj(1, r));
    auto s = r.ustawMemo(2, "nowa");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.blad().komunikat.find(dbt.string() + " jest tylko do odczytu"), std::string::npos)
        << s.blad().komunikat;
    // The data file itself may be written here, yet the append is refused as well, with the memo
    // file's name.
    s = t.wartosc()->dopisz(r);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.blad().komunikat.find(dbt.string()), std::string::npos) << s.blad().komunikat;
    t.wartosc().reset();
    EXPECT_EQ(pliki(katalog.sciezka()), przed);
}

// A writable table opens for writing, as before.
TEST_F(ZapisOdrzucony, TabelaDoZapisu) {
    // Counterpart of the two tests above: a tylkoDoOdczytu that returned true for any table would
    // pass those and fail here.
    auto t = Tabela::otworz(dbf);
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    EXPECT_FALSE(t.wartosc()->tylkoDoOdczytu());
    Rekord r(*t.wartosc());
    ASSERT_TRUE(r.ustawMemo(2, "trzecia"));
    ASSERT_TRUE(t.wartosc()->dopisz(r));
}

struct UszkodzenieNaDysku {
    const char* nazwa;
    const char* plikWKomunikacie;  // the file the message must name
    std::function<void(const fs::path& dbf, const fs::path& dbt)> zmien;
};

// SetUp of ZapisOdrzucony first makes a good table, which zmien then damages. WithParamInterface
// adds just the parameter; TestWithParam would bring in a second testing::Test base.
class UszkodzonyNaDysku : public ZapisOdrzucony, public testing::WithParamInterface<UszkodzenieNaDysku> {};

TEST_P(UszkodzonyNaDysku, OdrzuconyBezZapisu) {
    GetParam().zmien(dbf, dbt);
    // Taken after the damage, so the comparison shows what the opening itself did: a missing table
    // must not be created, nor an empty one filled.
    const auto przed = pliki(katalog.sciezka());
    auto t = Tabela::otworz(dbf);
    ASSERT_FALSE(t.ok());
    EXPECT_NE(t.blad().komunikat.find((katalog / GetParam().plikWKomunikacie).string()), std::string::npos)
        << t.blad().komunikat;
    EXPECT_EQ(pliki(katalog.sciezka()), przed);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, UszkodzonyNaDysku,
    testing::Values(
        UszkodzenieNaDysku{"katalogZamiastTabeli", "SRODKI.dbf",
                           [](const fs::path& dbf, const fs::path&) {
                               fs::remove(dbf);
                               fs::create_directory(dbf);
                           }},
        UszkodzenieNaDysku{"brakTabeli", "SRODKI.dbf", [](const fs::path& dbf, const fs::path&) { fs::remove(dbf); }},
        UszkodzenieNaDysku{"pustaTabela", "SRODKI.dbf",
                           [](const fs::path& dbf, const fs::path&) { zapiszPlik(dbf, ""); }},
        UszkodzenieNaDysku{"ucietyRekord", "SRODKI.dbf",
                           [](const fs::path& dbf, const fs::path&) {
                               auto b = zawartosc(dbf);
                               // A record has 1 + 6 + 10 + 10 = 27 bytes. Ten off the end take the
                               // end mark and the last nine bytes of record 2, leaving 18 of it
                               // while the header still counts two records.
                               zapiszPlik(dbf, b.substr(0, b.size() - 10));
                           }},
        UszkodzenieNaDysku{"katalogZamiastMemo", "SRODKI.dbt",
                           [](const fs::path&, const fs::path& dbt) {
                               fs::remove(dbt);
                               fs::create_directory(dbt);
                           }},
        UszkodzenieNaDysku{"pustyPlikMemo", "SRODKI.dbt",
                           [](const fs::path&, const fs::path& dbt) { zapiszPlik(dbt, ""); }},
        UszkodzenieNaDysku{"wolnyBlokMemoZerem", "SRODKI.dbt",
                           [](const fs::path&, const fs::path& dbt) {
                               auto b = zawartosc(dbt);
                               // The first four bytes hold the next free block number, and block 0
                               // is the header's own. The count constructor is needed because a
                               // literal of zero characters would convert to an empty string.
                               b.replace(0, 4, std::string(4, '\0'));
                               zapiszPlik(dbt, b);
                           }}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A memo block number past the end of the memo file: the record reads, its text is refused by name.
TEST_F(ZapisOdrzucony, BlokMemoPozaPlikiem) {
    auto b = zawartosc(dbf);
    {
        // Opened just to learn where the M field of record 1 lies; the table is closed again
        // before the file is rewritten.
        auto t = Tabela::otworz(dbf);
        ASSERT_TRUE(t.ok());
        const auto gdzie = t.wartosc()->pozycjaRekordu(1) + t.wartosc()->pole(2).pozycja;
        // The field holds the block number as ten characters, right-aligned. Two short texts take
        // blocks 1 and 2, so 9999 lies far past the end.
        b.replace(gdzie, 10, "      9999");
    }
    zapiszPlik(dbf, b);
    const auto przed = pliki(katalog.sciezka());
    {
        auto t = Tabela::otworz(dbf);
        ASSERT_TRUE(t.ok()) << t.blad().komunikat;
        Rekord r(*t.wartosc());
        ASSERT_TRUE(t.wartosc()->czytaj(1, r));
        // Opening the table and czytaj both succeed with the bad number; it is refused when
        // pobierz fetches the text.
        auto memo = r.pobierz(2);
        ASSERT_FALSE(memo.ok());
        EXPECT_NE(memo.blad().komunikat.find(dbt.string()), std::string::npos) << memo.blad().komunikat;
    }
    EXPECT_EQ(pliki(katalog.sciezka()), przed);
}

}  // namespace
