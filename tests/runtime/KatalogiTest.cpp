/*
 * Tests directory and file operations on a real file system, each test inside a temporary
 * directory of its own. Beyond plain success they check what a failure leaves behind: no partial
 * copy, an old file still whole, and a message naming the path concerned. A lowered file size
 * limit makes writes fail midway, and must be undone after each test because it holds for the
 * whole process. Further tables cover name patterns, which ignore letter case, and the clearing of
 * directories left by ended processes, where the process id in the name, the owner and the kind of
 * entry decide.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "suite/runtime/Katalogi.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

namespace fs = std::filesystem;
using Nazwy = std::vector<std::string>;

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next call sees the whole text.
void zapisz(const fs::path& p, const std::string& tresc) { std::ofstream(p) << tresc; }

// A missing file reads as empty text, so tests that care about existence check it separately.
std::string czytaj(const fs::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class Katalogi : public ::testing::Test {
protected:
    testy::TymczasowyKatalog tmp;
};

TEST_F(Katalogi, IstniejeZSeparatoremIBez) {
    fs::create_directory(tmp / "2024");
    zapisz(tmp / "plik", "x");
    EXPECT_TRUE(runtime::KatalogIstnieje(tmp / "2024"));
    EXPECT_TRUE(runtime::KatalogIstnieje((tmp / "2024").string() + "/"));
    EXPECT_FALSE(runtime::KatalogIstnieje(tmp / "2023"));
    EXPECT_FALSE(runtime::KatalogIstnieje((tmp / "2023").string() + "/"));
    EXPECT_FALSE(runtime::KatalogIstnieje(tmp / "plik"));
    EXPECT_FALSE(runtime::KatalogIstnieje(""));
}

TEST_F(Katalogi, TworzenieIUsuwanie) {
    // Neither level exists yet, so MakeDir has to create the parent as well.
    auto k = tmp / "2024" / "ST-01";
    ASSERT_TRUE(runtime::MakeDir(k).ok());
    zapisz(k / "SRODKI.DBF", "x");
    EXPECT_TRUE(runtime::MakeDir(k).ok());  // reused
    EXPECT_TRUE(fs::exists(k / "SRODKI.DBF"));
    zapisz(tmp / "plik", "x");
    // An existing directory counts as success, but a plain file holding the name does not.
    EXPECT_FALSE(runtime::MakeDir(tmp / "plik").ok());

    ASSERT_TRUE(runtime::UsunKatalog(tmp / "2024").ok());
    EXPECT_FALSE(fs::exists(tmp / "2024"));
    // Removing a directory that is already gone is reported as an error, unlike
    // std::filesystem::remove_all, which just counts zero.
    auto brak = runtime::UsunKatalog(tmp / "2024");
    ASSERT_FALSE(brak.ok());
    EXPECT_NE(brak.blad().komunikat.find("2024"), std::string::npos);
}

TEST_F(Katalogi, KopiowanieIUsuwaniePlikow) {
    zapisz(tmp / "a.dbf", "nowy");
    // The old target is longer than the source, so a copy that failed to truncate it would leave a
    // tail of the old text.
    zapisz(tmp / "b.dbf", "stary i dłuższy");
    ASSERT_TRUE(runtime::KopiujPlik(tmp / "a.dbf", tmp / "b.dbf").ok());
    EXPECT_EQ(czytaj(tmp / "b.dbf"), "nowy");
    EXPECT_FALSE(runtime::KopiujPlik(tmp / "brak.dbf", tmp / "c.dbf").ok());
    // A copy that cannot read its source must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(tmp / "c.dbf"));
    EXPECT_FALSE(runtime::KopiujPlik(tmp / "a.dbf", tmp / "brak" / "a.dbf").ok());

    ASSERT_TRUE(runtime::UsunPlik(tmp / "a.dbf").ok());
    EXPECT_FALSE(fs::exists(tmp / "a.dbf"));
    EXPECT_FALSE(runtime::UsunPlik(tmp / "a.dbf").ok());
    // The directory is empty, which std::filesystem::remove would delete; UsunPlik must still
    // refuse it.
    fs::create_directory(tmp / "kat");
    EXPECT_FALSE(runtime::UsunPlik(tmp / "kat").ok());
    EXPECT_TRUE(fs::exists(tmp / "kat"));
}

TEST_F(Katalogi, KopiaNaSiebieNieNiszczyPliku) {
    zapisz(tmp / "a.dbf", "dane");
    // Opening the target for writing would truncate the source before it was read, so copying a
    // file onto itself has to be refused first.
    EXPECT_FALSE(runtime::KopiujPlik(tmp / "a.dbf", tmp / "a.dbf").ok());
    EXPECT_EQ(czytaj(tmp / "a.dbf"), "dane");
}

// The file size limit stands for a full disk: writes past it fail as they would on one.
class PelnyDysk : public Katalogi {
protected:
    // Call this only after the large input files are written, since the limit applies to the
    // test's own writes too.
    void ogranicz() {
        getrlimit(RLIMIT_FSIZE, &dawny);
        // A write past the limit raises SIGXFSZ, which by default ends the process; once ignored,
        // the write returns an error that the tested code can report.
        poprzedni = signal(SIGXFSZ, SIG_IGN);
        ograniczony = true;
        // Only the soft limit drops to 4096 bytes. The hard limit stays, because an unprivileged
        // process could not raise it again in TearDown.
        const rlimit maly{4096, dawny.rlim_max};
        setrlimit(RLIMIT_FSIZE, &maly);
    }
    void TearDown() override {
        // Without a call to ogranicz, dawny is all zeros, and setting that as the limit would
        // forbid the process to write to files at all.
        if (!ograniczony) return;
        setrlimit(RLIMIT_FSIZE, &dawny);
        signal(SIGXFSZ, poprzedni);
    }
    rlimit dawny{};
    void (*poprzedni)(int) = nullptr;
    bool ograniczony = false;
};

TEST_F(PelnyDysk, KopiaNazywaBrakMiejscaIZnika) {
    // At 6000 bytes the file passes the 4096-byte limit partway, so the copy fails after some data
    // could already have been written.
    zapisz(tmp / "a.dbf", std::string(3000, 'x') + std::string(3000, 'y'));
    fs::create_directory(tmp / "ST-03.tmp");
    ogranicz();
    const auto s = runtime::KopiujPlik(tmp / "a.dbf", tmp / "ST-03.tmp" / "a.dbf");
    ASSERT_FALSE(s.ok());
    // The message names the directory where space ran out, which is the target's and not the
    // source's.
    EXPECT_EQ(s.blad().komunikat, "Nie można skopiować pliku " + (tmp / "a.dbf").string() + " do " +
                                      (tmp / "ST-03.tmp" / "a.dbf").string() + ": brak miejsca na dysku w katalogu " +
                                      (tmp / "ST-03.tmp").string());
    EXPECT_FALSE(fs::exists(tmp / "ST-03.tmp" / "a.dbf"));
}

TEST_F(PelnyDysk, ZapisZostawiaDawnyPlik) {
    zapisz(tmp / "lista.txt", "dawna");
    ogranicz();
    const auto s = runtime::ZapiszPlik(tmp / "lista.txt", std::string(6000, 'z'));
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.blad().komunikat.find("brak miejsca na dysku w katalogu " + tmp.sciezka().string()), std::string::npos)
        << s.blad().komunikat;
    // The failed write was larger than the limit, yet the old content is whole, so the target may
    // not be truncated before the new text is completely written.
    EXPECT_EQ(czytaj(tmp / "lista.txt"), "dawna");
    // The listing also shows that no temporary file remains beside the old one.
    EXPECT_EQ(runtime::Directory(tmp / "*.*"), Nazwy{"lista.txt"});
    // The limit is still in force here; four bytes fit under it, so the earlier failure does not
    // block a later write.
    ASSERT_TRUE(runtime::ZapiszPlik(tmp / "lista.txt", "nowa").ok());
    EXPECT_EQ(czytaj(tmp / "lista.txt"), "nowa");
}

struct Wzorzec {
    const char* wzorzec;
    Nazwy nazwy;
};

void PrintTo(const Wzorzec& p, std::ostream* os) { *os << p.wzorzec; }

class Wzorce : public ::testing::TestWithParam<Wzorzec> {
protected:
    void SetUp() override {
        for (const char* n : {"SRODKI.DBF", "Srodki.dbt", "DOKUMENT.DBF", "README", "a.b.c", "Środki.txt", "x1.txt",
                              "x12.txt"})
            zapisz(tmp / n, "");
        // This directory matches "*.*" and "*.DBF" but stands in no expected list: Directory
        // returns files only.
        fs::create_directory(tmp / "ST-01.DBF");
    }
    testy::TymczasowyKatalog tmp;
};

TEST_P(Wzorce, Directory) {
    EXPECT_EQ(runtime::Directory(tmp / GetParam().wzorzec), GetParam().nazwy) << GetParam().wzorzec;
}

// The order is by bytes: capitals precede small letters, "x1.txt" precedes "x12.txt" because '.'
// is below '2', and "Ś" comes last as its UTF-8 bytes lie above ASCII.
const Nazwy kWszystkie = {"DOKUMENT.DBF", "README", "SRODKI.DBF", "Srodki.dbt", "a.b.c", "x1.txt", "x12.txt",
                          "Środki.txt"};

// "*.*" and "README.*" also match a name without an extension. "*.b" does not match "a.b.c",
// whereas "a.*" does, and case is ignored for "Ś" as well as for ASCII letters.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, Wzorce,
    ::testing::Values(Wzorzec{"*.*", kWszystkie}, Wzorzec{"*", kWszystkie},
                      Wzorzec{"SRODKI.db*", {"SRODKI.DBF", "Srodki.dbt"}},
                      Wzorzec{"*.DBF", {"DOKUMENT.DBF", "SRODKI.DBF"}}, Wzorzec{"x?.txt", {"x1.txt"}},
                      Wzorzec{"x*.TXT", {"x1.txt", "x12.txt"}}, Wzorzec{"README.*", {"README"}},
                      Wzorzec{"readme", {"README"}}, Wzorzec{"ŚRODKI.*", {"Środki.txt"}},
                      Wzorzec{"*.b", {}}, Wzorzec{"a.*", {"a.b.c"}}, Wzorzec{"nic*", {}}));

TEST_F(Katalogi, DirectoryBrakujacegoKatalogu) { EXPECT_TRUE(runtime::Directory(tmp / "brak" / "*.*").empty()); }

TEST_F(Katalogi, ZnajdzPlikBezWzgleduNaWielkoscLiter) {
    zapisz(tmp / "Dokument.dbf", "");
    // The path comes back as the name is spelled on disk, not as it was asked for.
    EXPECT_EQ(runtime::ZnajdzPlik(tmp.sciezka(), "DOKUMENT.DBF"), std::vector<fs::path>{tmp / "Dokument.dbf"});
    zapisz(tmp / "srodki.dbf", "");
    zapisz(tmp / "SRODKI.DBF", "");
    fs::create_directory(tmp / "Srodki.DBF");
    // Several files may differ only in case; all are returned in byte order, and the directory of
    // the same name is left out.
    EXPECT_EQ(runtime::ZnajdzPlik(tmp.sciezka(), "Srodki.dbf"),
              (std::vector<fs::path>{tmp / "SRODKI.DBF", tmp / "srodki.dbf"}));
    EXPECT_TRUE(runtime::ZnajdzPlik(tmp.sciezka(), "AMORTYZ.DBF").empty());
    EXPECT_TRUE(runtime::ZnajdzPlik(tmp / "brak", "AMORTYZ.DBF").empty());
}

// Two private directories with one prefix: both new, apart, and only their owner may enter them.
TEST_F(Katalogi, KatalogPrywatnyNowyINiedostepnyInnym) {
    // A directory named exactly like the prefix already exists, so the function must add to the
    // name and may not hand this one back.
    fs::create_directory(tmp / "srodki-trwale-7-");
    auto a = runtime::UtworzKatalogPrywatny(tmp.sciezka(), "srodki-trwale-7-");
    auto b = runtime::UtworzKatalogPrywatny(tmp.sciezka(), "srodki-trwale-7-");
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(a.wartosc(), b.wartosc());
    for (const fs::path& k : {a.wartosc(), b.wartosc()}) {
        EXPECT_EQ(k.parent_path(), tmp.sciezka());
        EXPECT_EQ(k.filename().string().rfind("srodki-trwale-7-", 0), 0u) << k;
        EXPECT_GT(k.filename().string().size(), std::string("srodki-trwale-7-").size()) << k;
        struct stat st {};
        // lstat does not follow links, so a symbolic link to a directory would fail the next
        // check.
        ASSERT_EQ(::lstat(k.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << k;
        EXPECT_EQ(st.st_uid, ::getuid());
    }
    auto brak = runtime::UtworzKatalogPrywatny(tmp / "brak", "x-");
    ASSERT_FALSE(brak.ok());
    EXPECT_NE(brak.blad().komunikat.find("Nie można utworzyć katalogu roboczego w " + (tmp / "brak").string()),
              std::string::npos)
        << brak.blad().komunikat;
}

// What is left in the temporary directory: only this user's directories of processes that are gone go.
struct Pozostawiony {
    // Also used as the test's name suffix, so it may hold only characters that GoogleTest allows
    // there.
    const char* nazwa;
    enum Proces { Zakonczony, Dzialajacy, Biezacy } proces;
    enum Rodzaj { Katalog, CudzyKatalog, Dowiazanie, Plik } rodzaj;
    const char* przyrostek;  // after the process's id
    bool usuniety;
};

void PrintTo(const Pozostawiony& p, std::ostream* os) { *os << p.nazwa; }

class KatalogiPozostawione : public Katalogi, public ::testing::WithParamInterface<Pozostawiony> {
protected:
    // The id of a process that has ended.
    static pid_t zakonczony() {
        const pid_t pid = ::fork();
        // _exit leaves without running the exit handlers or flushing the buffers inherited from
        // the test process. The parent then waits, since an unreaped child would still hold its
        // id.
        if (pid == 0) ::_exit(0);
        ::waitpid(pid, nullptr, 0);
        return pid;
    }
};

TEST_P(KatalogiPozostawione, UsuwaTylkoWlasneKatalogiZakonczonychProcesow) {
    const auto& p = GetParam();
    // The parent process serves as one that is running but is not this one.
    const pid_t pid = p.proces == Pozostawiony::Zakonczony ? zakonczony()
                      : p.proces == Pozostawiony::Dzialajacy ? ::getppid()
                                                             : ::getpid();
    const std::string nazwa = "srodki-trwale-" + std::to_string(pid) + p.przyrostek;
    const fs::path k = tmp / nazwa;
    switch (p.rodzaj) {
        case Pozostawiony::Katalog:
        case Pozostawiony::CudzyKatalog:
            fs::create_directory(k);
            zapisz(k / "TABELA.dbf", "x");
            break;
        case Pozostawiony::Dowiazanie:
            // The link's target has a name outside the prefix, so it can be lost only if the
            // removal follows the link.
            fs::create_directory(tmp / "cel");
            zapisz(tmp / "cel" / "TABELA.dbf", "x");
            fs::create_directory_symlink(tmp / "cel", k);
            break;
        case Pozostawiony::Plik: zapisz(k, "x"); break;
    }
    // Only the superuser can give a directory away.
    const bool oddany = p.rodzaj != Pozostawiony::CudzyKatalog || ::chown(k.c_str(), ::getuid() + 4321, ::getgid()) == 0;
    // For the other kinds the value is true without calling chown. Where ownership cannot be given
    // away the case proves nothing, so it is skipped.
    if (!oddany) {
        GTEST_SKIP() << "chown";
    }
    const auto usuniete = runtime::UsunPozostawioneKatalogi(tmp.sciezka(), "srodki-trwale-");
    EXPECT_EQ(usuniete, p.usuniety ? Nazwy{nazwa} : Nazwy{});
    // symlink_status looks at the link itself; plain exists would follow it and report on the
    // target.
    EXPECT_EQ(fs::exists(fs::symlink_status(k)), !p.usuniety);
    if (p.rodzaj == Pozostawiony::Dowiazanie) {
        EXPECT_TRUE(fs::exists(tmp / "cel" / "TABELA.dbf"));
    }
}

// The id must be followed by the end of the name or by '-': with the suffix "x" the directory
// stays, though its process has ended and the owner is right.
INSTANTIATE_TEST_SUITE_P(
    Katalogi, KatalogiPozostawione,
    ::testing::Values(
        Pozostawiony{"ZakonczonegoProcesu", Pozostawiony::Zakonczony, Pozostawiony::Katalog, "-a1B2c3", true},
        Pozostawiony{"DawnejNazwyBezPrzyrostka", Pozostawiony::Zakonczony, Pozostawiony::Katalog, "", true},
        Pozostawiony{"DzialajacegoProcesu", Pozostawiony::Dzialajacy, Pozostawiony::Katalog, "-a1B2c3", false},
        Pozostawiony{"TegoProcesu", Pozostawiony::Biezacy, Pozostawiony::Katalog, "-a1B2c3", false},
        Pozostawiony{"InnegoUzytkownika", Pozostawiony::Zakonczony, Pozostawiony::CudzyKatalog, "-a1B2c3", false},
        Pozostawiony{"Dowiazanie", Pozostawiony::Zakonczony, Pozostawiony::Dowiazanie, "-a1B2c3", false},
        Pozostawiony{"Plik", Pozostawiony::Zakonczony, Pozostawiony::Plik, "-a1B2c3", false},
        Pozostawiony{"InnaNazwa", Pozostawiony::Zakonczony, Pozostawiony::Katalog, "x", false}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
