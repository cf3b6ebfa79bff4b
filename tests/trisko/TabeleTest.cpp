// Opening tables by name and by path, work tables, record locks within one process, Podmien.
#include <fcntl.h>
#include <time.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
namespace fs = std::filesystem;
using runtime::BladWykonania;
using runtime::Value;
using Lista = std::vector<std::string>;

class OtwieranieTabel : public testy::SrodowiskoTabel {};

TEST_F(OtwieranieTabel, NazwaBiezacegoRokuLubKatalogINazwa) {
    utworz("AMORTYZ");
    utworz("AMORTYZ", 2019);
    dopiszDo("AMORTYZ", {{"NR_INWEN", "biezacy"}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "dawny"}}, 2019);
    for (const char* nazwa : {"AMORTYZ", "Amortyz", "amortyz"}) {
        int n = OtworzZbior(nazwa);
        EXPECT_EQ(Select(), n);
        EXPECT_EQ(IndexOrd(), 1);
        EXPECT_EQ(tekstPola("NR_INWEN"), "biezacy") << nazwa;
    }
    OtworzZbior(katalogRoku(2019) / "Amortyz", 0);
    EXPECT_EQ(IndexOrd(), 0);
    EXPECT_EQ(tekstPola("NR_INWEN"), "dawny");
    EXPECT_THROW(OtworzZbior("DOKUMENT"), BladWykonania);
    EXPECT_THROW(OtworzZbior(katalogRoku(2018) / "AMORTYZ"), BladWykonania);
}

// Each open is a new area, even of a table open elsewhere; closing leaves the other areas alone.
TEST_F(OtwieranieTabel, KazdeOtwarcieToNowyObszar) {
    utworz("AMORTYZ");
    int a = OtworzZbior("AMORTYZ");
    int b = OtworzZbior("AMORTYZ");
    EXPECT_NE(a, b);
    ZamknijZbior(true);
    EXPECT_FALSE(Used());
    ZamknijZbior();
    Select(a);
    EXPECT_TRUE(Used());
    EXPECT_EQ(Alias(), "AMORTYZ");
}

// A table brought in from elsewhere under another spelling of its name.
TEST_F(OtwieranieTabel, NazwaPlikuWDowolnejWielkosciLiter) {
    fs::rename(utworz("DOKUMENT", 2019), katalogRoku(RokBiezacy) / "Dokument.DBF");
    dopiszDo("DOKUMENT", {{"NR_INWEN", "7"}});
    OtworzZbior("dokument");
    EXPECT_EQ(tekstPola("NR_INWEN"), "7");
    EXPECT_EQ(Alias(), "DOKUMENT");
}

TEST_F(OtwieranieTabel, DwieOdmianyNazwyToBladZObiemaNazwami) {
    auto plik = utworz("AMORTYZ");
    fs::copy_file(plik, plik.parent_path() / "amortyz.dbf");
    try {
        OtworzZbior("AMORTYZ");
        FAIL() << "two spellings of one table opened";
    } catch (const BladWykonania& e) {
        std::string t = e.what();
        EXPECT_NE(t.find("AMORTYZ.dbf"), std::string::npos) << t;
        EXPECT_NE(t.find("amortyz.dbf"), std::string::npos) << t;
    }
}

// A file system whose clock is coarse: a table made in the same tick as the directory's previous change
// leaves the directory's time as it was, and is found all the same.
TEST_F(OtwieranieTabel, TabelaZTejSamejChwiliZegaraPlikow) {
    auto k = katalogRoku(2020);
    ASSERT_TRUE(ZnajdzTabele(k, "AMORTYZ").wartosc().empty());
    struct stat st = {};
    ASSERT_EQ(::stat(k.c_str(), &st), 0);
    ASSERT_TRUE(XdlCreate(k / "AMORTYZ", "AMORTYZ"));
    timespec czasy[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, k.c_str(), czasy, 0), 0);
    auto plik = ZnajdzTabele(k, "Amortyz");
    ASSERT_TRUE(plik);
    EXPECT_EQ(plik.wartosc(), k / "AMORTYZ.dbf");
}

// Work tables are made on their first use, in this process's own directory.
TEST_F(OtwieranieTabel, TabeleRoboczeWKataloguProcesu) {
    OtworzZbior("Tabela");
    EXPECT_EQ(LastRec(), 0);
    dopisz({{"NR_INWEN", "1"}, {"RAZEM", true}});
    dopisz({{"NR_INWEN", "2"}});
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"2", "1"}));  // the totals row last
    OtworzZbior("HistorST");
    dbZap();
    EXPECT_EQ(LastRec(), 0);
    auto robocze = runtime::pub().host.katalogRoboczy;
    EXPECT_TRUE(fs::exists(robocze / "TABELA.dbf"));
    EXPECT_TRUE(fs::exists(robocze / "HISTORST.dbf"));
    EXPECT_FALSE(fs::exists(katalogRoku(RokBiezacy) / "TABELA.dbf"));
    OtworzZbior("TABELA");
    EXPECT_EQ(LastRec(), 2);
}

// Without a directory named by the host, the work tables go to one made for this process alone: a
// directory another user made beforehand under the old predictable name is never used, and nobody else
// may enter the new one or read its tables.
TEST_F(OtwieranieTabel, KatalogRoboczyProcesuPrywatny) {
    testy::TymczasowyKatalog tmp;
    const char* poprzedni = std::getenv("TMPDIR");
    const std::string zapamietany = poprzedni ? poprzedni : "";
    ::setenv("TMPDIR", tmp.sciezka().c_str(), 1);
    struct Przywroc {
        bool byl;
        std::string wartosc;
        ~Przywroc() { byl ? ::setenv("TMPDIR", wartosc.c_str(), 1) : ::unsetenv("TMPDIR"); }
    } przywroc{poprzedni != nullptr, zapamietany};
    const fs::path obcy = tmp / ("srodki-trwale-" + std::to_string(::getpid()));
    fs::create_directory(obcy);
    fs::permissions(obcy, fs::perms::all);
    { std::ofstream(obcy / "TABELA.dbf") << "cudzy"; }

    runtime::pub().host.katalogRoboczy.clear();
    OtworzZbior("Tabela");
    dopisz({{"NR_INWEN", "1"}});
    {
        WlasnaTabelaRobocza kopia("TABELA");
        EXPECT_EQ(kopia.plik().parent_path(), runtime::pub().host.katalogRoboczy);
        struct stat st {};
        ASSERT_EQ(::stat(kopia.plik().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    const fs::path robocze = runtime::pub().host.katalogRoboczy;
    EXPECT_EQ(robocze.parent_path(), tmp.sciezka());
    EXPECT_NE(robocze, obcy);
    EXPECT_EQ(robocze.filename().string().rfind("srodki-trwale-" + std::to_string(::getpid()) + "-", 0), 0u) << robocze;
    struct stat st {};
    ASSERT_EQ(::stat(robocze.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((robocze / "TABELA.dbf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(LastRec(), 1);
    std::ifstream f(obcy / "TABELA.dbf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "cudzy");
    ZamknijZbior();
}

// Each user's own copy of a work table: a file of its own with the work table's fields and orders, gone
// with the copy; a name given back is handed out again, one whose file someone else holds is not.
TEST_F(OtwieranieTabel, WlasneKopieTabelRoboczych) {
    const auto robocze = runtime::pub().host.katalogRoboczy;
    fs::path plikPierwszej;
    {
        WlasnaTabelaRobocza pierwsza("TABELA"), druga("Tabela"), historia("HistorST");
        EXPECT_NE(pierwsza.nazwa(), druga.nazwa());
        plikPierwszej = pierwsza.plik();
        for (auto* k : {&pierwsza, &druga, &historia}) {
            EXPECT_TRUE(fs::exists(k->plik())) << k->plik();
            EXPECT_EQ(k->plik().parent_path(), robocze);
        }
        const int a = OtworzZbior(pierwsza.nazwa());
        EXPECT_EQ(OrdCount(), 4);
        dopisz({{"NR_INWEN", "1"}, {"RAZEM", true}});
        dopisz({{"NR_INWEN", "2"}});
        EXPECT_EQ(kolumna("NR_INWEN"), Lista({"2", "1"}));  // the totals row last, as in TABELA
        OtworzZbior(druga.nazwa());
        EXPECT_EQ(LastRec(), 0);  // the other copy sees nothing of it
        ZamknijZbior();
        OtworzZbior(historia.nazwa());
        EXPECT_EQ(OrdKey(1), "DTOS(DATA_DOK)");
        ZamknijZbior();
        Select(a);
        ZamknijZbior();
        EXPECT_THROW(WlasnaTabelaRobocza("SRODKI"), BladWykonania);
    }
    EXPECT_FALSE(fs::exists(plikPierwszej));
    EXPECT_TRUE(fs::directory_iterator(robocze) == fs::directory_iterator());
    // Someone else's file under the first free name is left alone.
    std::ofstream(plikPierwszej) << "obcy";
    {
        WlasnaTabelaRobocza kopia("TABELA");
        EXPECT_NE(kopia.plik(), plikPierwszej);
        OtworzZbior(kopia.nazwa());
        EXPECT_EQ(LastRec(), 0);
        ZamknijZbior();
    }
    EXPECT_EQ(fs::file_size(plikPierwszej), 4u);
}

// A table whose file was damaged behind the process's back: its first read is refused, and the
// query leaves no area behind.
TEST_F(OtwieranieTabel, UszkodzonyPlikNieZostawiaObszaru) {
    auto plik = utworz("AMORTYZ");
    for (const char* nr : {"1", "2"}) dopiszDo("AMORTYZ", {{"NR_INWEN", nr}});
    utworz("SRODKI");
    int wlasny = OtworzZbior("SRODKI");
    int obcy = OtworzZbior("AMORTYZ");
    ZamknijZbior();
    Select(wlasny);
    fs::resize_file(plik, 300);  // the header and a piece of the first record
    OtworzZbior("AMORTYZ");
    EXPECT_THROW(dbGoTop(), BladWykonania);
    ZamknijZbior();
    Select(wlasny);
    EXPECT_THROW(Xql("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", RokBiezacy, "1"), BladWykonania);
    EXPECT_EQ(Select(), wlasny);
    int nastepny = OtworzZbior("SRODKI");
    for (int n = obcy + 1; n < nastepny; ++n) {
        Select(n);
        EXPECT_FALSE(Used()) << n;
    }
}

// Locks within one process: per area, counted, never released by another area.
class BlokadyWProcesie : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        utworz("AMORTYZ");
        for (int i = 1; i <= 6; ++i) dopiszDo("AMORTYZ", {{"NR_INWEN", std::to_string(i)}});
    }
};

TEST_F(BlokadyWProcesie, KazdyObszarZwalniaTylkoSwoje) {
    int a = OtworzZbior("AMORTYZ", 0);
    dbGoto(5);
    ASSERT_TRUE(RecLock());
    EXPECT_TRUE(RecLock());  // held already
    int b = OtworzZbior("AMORTYZ", 0);
    dbGoto(5);
    EXPECT_TRUE(RecLock());  // never a deadlock between areas of one process
    dbGoto(2);
    ForceRecLock();
    RecUnlock();
    EXPECT_FALSE(ObszarTrzyma(5));
    EXPECT_FALSE(ObszarTrzyma(2));
    Select(a);
    EXPECT_TRUE(ObszarTrzyma(5));
    Select(b);
    ZamknijZbior();
    Select(a);
    EXPECT_TRUE(ObszarTrzyma(5));
}

TEST_F(BlokadyWProcesie, DopisanyRekordJestZablokowany) {
    OtworzZbior("AMORTYZ");
    RecAppend();
    EXPECT_EQ(RecNo(), 7);
    EXPECT_TRUE(ObszarTrzyma(7));
    EXPECT_TRUE(RecLock());
    EXPECT_EQ(FieldGet("NR_INWEN"), Value(std::string(20, ' ')));
    EXPECT_EQ(FieldGet("MSC_AMO"), Value(0));
    RecUnlock();
    EXPECT_FALSE(ObszarTrzyma(7));
}

// Podmien rewrites every record of a key and leaves the caller where it was.
class Podmiana : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        utworz("DOKUMENT");
        for (auto [nr, typ] : {std::pair{"7", "OT"}, {"70", "PK"}, {"7", "PK"}, {"8", "OT"}, {"7", "LT"}})
            dopiszDo("DOKUMENT", {{"NR_INWEN", nr}, {"DOKUMENT", typ}, {"MIEJSCE_NW", "stare"}});
    }
};

TEST_F(Podmiana, PodmieniaKazdyRekordKluczaIZostawiaWywolujacego) {
    utworz("AMORTYZ");
    int obcy = OtworzZbior("AMORTYZ");
    int wlasny = OtworzZbior("DOKUMENT", 0);
    dbGoto(3);
    ASSERT_TRUE(RecLock());
    Podmien("DOKUMENT", 2, {"NR_INWEN", Value("7")}, {{"MIEJSCE_NW", Value("nowe")}, {"ROZLICZ", Value(true)}});
    EXPECT_EQ(Select(), wlasny);
    EXPECT_EQ(RecNo(), 3);
    EXPECT_EQ(IndexOrd(), 0);
    EXPECT_TRUE(ObszarTrzyma(3));  // the caller's lock is still its own
    EXPECT_EQ(tekstPola("MIEJSCE_NW"), "nowe");
    EXPECT_EQ(kolumna("MIEJSCE_NW"), Lista({"nowe", "stare", "nowe", "stare", "nowe"}));
    EXPECT_EQ(kolumna("ROZLICZ"), Lista({"T", "F", "T", "F", "T"}));
    Select(obcy);
    EXPECT_TRUE(Used());
}

TEST_F(Podmiana, BladZostawiaObszarWywolujacegoINicOtwartego) {
    int wlasny = OtworzZbior("DOKUMENT");
    EXPECT_THROW(Podmien("DOKUMENT", 2, {"BRAK_POLA", Value("7")}, {{"MIEJSCE_NW", Value("x")}}), BladWykonania);
    EXPECT_EQ(Select(), wlasny);
    EXPECT_THROW(Podmien("DOKUMENT", 2, {"NR_INWEN", Value("7")}, {{"MIEJSCE_NW", Value(std::string(31, 'x'))}}),
                 BladWykonania);
    EXPECT_EQ(Select(), wlasny);
    // Nothing of either attempt is left open: the next area is the caller's neighbour.
    int nastepny = OtworzZbior("DOKUMENT");
    for (int n = wlasny + 1; n < nastepny; ++n) {
        Select(n);
        EXPECT_FALSE(Used()) << n;
    }
}

}  // namespace

namespace {

// How the data root's time stands after each change, as a file system and its clock may leave it.
enum class CzasKorzenia {
    Wlasny,       // as the change set it, in the same tick as the listing or the next
    WTakcie,      // held at a time past the listing: every change in the same tick of a coarse clock
    CalaSekunda,  // held at this second: a file system of whole seconds
};

struct LataKorzenia {
    const char* opis;
    CzasKorzenia czas;
    bool sieciowa;
};

std::ostream& operator<<(std::ostream& os, const LataKorzenia& l) { return os << l.opis; }

class LataDanychKorzenia : public testy::SrodowiskoTabel, public ::testing::WithParamInterface<LataKorzenia> {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        runtime::pub().host.wersjaSieciowa = GetParam().sieciowa;
        timespec teraz{};
        ::clock_gettime(CLOCK_REALTIME, &teraz);
        if (GetParam().czas == CzasKorzenia::WTakcie) trzymany_ = {teraz.tv_sec + 3600, 123456789};
        if (GetParam().czas == CzasKorzenia::CalaSekunda) trzymany_ = {teraz.tv_sec, 0};
    }
    // The root's time held as the case says.
    void poZmianie() const {
        if (GetParam().czas == CzasKorzenia::Wlasny) return;
        const timespec czasy[2] = {trzymany_, trzymany_};
        ASSERT_EQ(::utimensat(AT_FDCWD, korzen.sciezka().c_str(), czasy, 0), 0);
    }

private:
    timespec trzymany_{};
};

// A year directory made or removed between two calls is in the second one's answer, whatever the root's
// time says; names that are not years of four digits, or not directories, are no years.
TEST_P(LataDanychKorzenia, KatalogRokuWidacOdRazu) {
    katalogRoku(2021);
    katalogRoku(2023);
    std::ofstream(korzen / "2022") << "plik";
    fs::create_directories(korzen / "robocze");
    poZmianie();
    EXPECT_EQ(LataDanych(2000, 2025), (std::vector<int>{2021, 2023, 2025}));
    EXPECT_EQ(LataDanych(2022, 2024), (std::vector<int>{2023}));

    katalogRoku(2024);
    poZmianie();
    EXPECT_EQ(LataDanych(2000, 2025), (std::vector<int>{2021, 2023, 2024, 2025}));
    fs::remove(korzen / "2021");
    poZmianie();
    EXPECT_EQ(LataDanych(2000, 2025), (std::vector<int>{2023, 2024, 2025}));
    katalogRoku(2020);
    fs::remove(korzen / "2024");
    poZmianie();
    EXPECT_EQ(LataDanych(2000, 2025), (std::vector<int>{2020, 2023, 2025}));
    EXPECT_EQ(LataDanych(2000, 2025), (std::vector<int>{2020, 2023, 2025}));
}

INSTANTIATE_TEST_SUITE_P(
    Tabele, LataDanychKorzenia,
    ::testing::Values(LataKorzenia{"czas zmiany", CzasKorzenia::Wlasny, false},
                      LataKorzenia{"ten sam takt", CzasKorzenia::WTakcie, false},
                      LataKorzenia{"cale sekundy", CzasKorzenia::CalaSekunda, false},
                      LataKorzenia{"siec czas zmiany", CzasKorzenia::Wlasny, true},
                      LataKorzenia{"siec ten sam takt", CzasKorzenia::WTakcie, true}),
    [](const auto& i) {
        std::string n = i.param.opis;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace

namespace {

class OdczytRekordow : public testy::SrodowiskoTabel, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        runtime::pub().host.wersjaSieciowa = GetParam();
        plik = utworz("DOKUMENT");
    }
    // NR_INWEN and WARTOSC of every record the pass gives.
    Lista odczytane() const {
        Lista w;
        CzytajRekordy(plik, {"NR_INWEN", "WARTOSC"}, [&](const PoleOdczytu& pole) {
            w.push_back(runtime::RTrim(pole("NR_INWEN").tekst()) + "=" + runtime::Str(pole("WARTOSC").liczba(), 6, 2));
        });
        return w;
    }
    fs::path plik;
};

// The pass gives what the areas see: deleted records left out, a change and the appends that still wait
// in memory included, in record order.
TEST_P(OdczytRekordow, RekordyJakWidzaJeObszary) {
    for (const char* n : {"A", "B", "C"}) dopiszDo("DOKUMENT", {{"NR_INWEN", n}, {"WARTOSC", 10.0}});
    EXPECT_EQ(odczytane(), Lista({"A= 10.00", "B= 10.00", "C= 10.00"}));
    {
        GrupaDopisow grupa("DOKUMENT");
        const int n = OtworzZbior("DOKUMENT", 0);
        dbGoto(2);
        UsunRekord();
        dbGoto(3);
        ASSERT_TRUE(RecLock());
        FieldPut("WARTOSC", 12.5);
        RecUnlock();
        dopisz({{"NR_INWEN", "D"}, {"WARTOSC", 7.0}});
        EXPECT_EQ(odczytane(), Lista({"A= 10.00", "C= 12.50", "D=  7.00"}));
        Select(n);
        ZamknijZbior();
    }
    EXPECT_EQ(odczytane(), Lista({"A= 10.00", "C= 12.50", "D=  7.00"}));
}

TEST_P(OdczytRekordow, PoleSpozaOdczytuLubTabeliToBlad) {
    dopiszDo("DOKUMENT", {{"NR_INWEN", "A"}});
    EXPECT_THROW(CzytajRekordy(plik, {"NR_INWEN"}, [](const PoleOdczytu& pole) { pole("WARTOSC"); }), BladWykonania);
    EXPECT_THROW(CzytajRekordy(plik, {"NR_INWEN", "ROK"}, [](const PoleOdczytu&) {}), BladWykonania);
    EXPECT_THROW(CzytajRekordy(korzen / "brak.dbf", {"NR_INWEN"}, [](const PoleOdczytu&) {}), BladWykonania);
}

INSTANTIATE_TEST_SUITE_P(Tabele, OdczytRekordow, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "WieluUzytkownikow" : "JedenUzytkownik"; });

}  // namespace
