/*
 * Checks how a process enters, holds and leaves a named section guarded by a lock file in the data
 * directory. wejdz enters and counts, opusc counts back and frees the lock at the last exit, and
 * wolna asks without entering. The rival holder is played by a second open of the file in this
 * process, by a forked child, or by a helper acting as another user. The fixture points the
 * runtime's public state at a temporary directory and gathers messages in komunikaty, so a refusal
 * is judged by its result and by what the user is told.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"
#include "tests/support/Czekaj.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/trisko/InnyUzytkownikSekcji.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"

namespace {

namespace fs = std::filesystem;
using testy::RodzajKomunikatu;
using velmor::SekcjaSieciowa;

const char* const kSekcja = "Środki trwałe";
// The lock file of "Środki trwałe" as docs/formats/sekcja.md names it.
const char* const kPlikSekcji = "sekcja-c59a726f646b692074727761c58265.lck";

// Another holder of the section's lock: its own open file description, as another process has.
class ObcaBlokada {
public:
    // flock belongs to the open file description, so a separate open conflicts with the section's
    // lock even inside one process. O_CREAT lets the probe run before the section has made its
    // file.
    explicit ObcaBlokada(const fs::path& plik) : fd_(::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {}
    ~ObcaBlokada() {
        // Closing the only descriptor also drops a lock that is still held, so a test need not
        // call zwolnij.
        if (fd_ >= 0) ::close(fd_);
    }
    // LOCK_NB makes a taken lock return at once instead of blocking the test. A file that could
    // not be opened gives false as well.
    bool zablokuj() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void zwolnij() { ::flock(fd_, LOCK_UN); }

private:
    int fd_;
};

class Sekcja : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::resetujPubliczne();
        // Joining with "" ends the path with a separator, as in "dir/".
        runtime::pub().KatalogKorzenia = katalog.sciezka() / "";
        // Locking between stations is the default here; the single-station test switches it off
        // for itself.
        runtime::pub().host.wersjaSieciowa = true;
    }
    void TearDown() override { runtime::resetujPubliczne(); }

    // Whether a holder outside this process's section could take the lock now.
    bool wolnaDlaInnych() {
        // The probe really takes the lock, and its destructor gives it back on return, so asking
        // leaves the section as it was.
        ObcaBlokada inna(katalog / kPlikSekcji);
        return inna.zablokuj();
    }

    testy::TymczasowyKatalog katalog;
    testy::SkryptowaneKomunikaty komunikaty;
};

TEST_F(Sekcja, WejsciaLiczoneWProcesieBlokadaDoOstatniegoOpusc) {
    ASSERT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true));
    ASSERT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true));
    EXPECT_FALSE(wolnaDlaInnych());
    SekcjaSieciowa::opusc(kSekcja);
    // Two entries and one exit leave a count of one, so the lock has to stay.
    EXPECT_FALSE(wolnaDlaInnych());
    SekcjaSieciowa::opusc(kSekcja);
    EXPECT_TRUE(wolnaDlaInnych());
    SekcjaSieciowa::opusc(kSekcja);  // not held: nothing happens
    // Shows that the surplus opusc did not push the count below zero: a single entry must take the
    // lock again.
    EXPECT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true));
    EXPECT_FALSE(wolnaDlaInnych());
    SekcjaSieciowa::opusc(kSekcja);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Sekcja, OdmowaMowiUzytkownikowiRazAlboMilczy) {
    ObcaBlokada inna(katalog / kPlikSekcji);
    ASSERT_TRUE(inna.zablokuj());
    EXPECT_FALSE(SekcjaSieciowa::wejdz(kSekcja, true));
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              std::vector<std::string>{"Inny użytkownik pracuje w tej części systemu (Środki trwałe)."});
    // With false the refusal is silent, so the message count stays at the one from the call
    // before.
    EXPECT_FALSE(SekcjaSieciowa::wejdz(kSekcja, false));
    EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
    // The refused entries are not counted: once free, one entry and one opusc release it.
    inna.zwolnij();
    ASSERT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true));
    SekcjaSieciowa::opusc(kSekcja);
    EXPECT_TRUE(wolnaDlaInnych());
}

TEST_F(Sekcja, JednostanowiskowoZawszeWchodzi) {
    runtime::pub().host.wersjaSieciowa = false;
    ObcaBlokada inna(katalog / kPlikSekcji);
    ASSERT_TRUE(inna.zablokuj());
    // Enters although another holder has the file locked: outside the network version the lock
    // does not decide.
    EXPECT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true));
    SekcjaSieciowa::opusc(kSekcja);
    SekcjaSieciowa::opusc(kSekcja);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

TEST_F(Sekcja, NazwaNieWychodziPozaKatalogDanych) {
    // The data directory sits one level down, so a file written beside it would turn up in the
    // second listing.
    const fs::path wewnatrz = katalog / "dane";
    fs::create_directory(wewnatrz);
    runtime::pub().KatalogKorzenia = wewnatrz / "";
    const std::string nazwa = "../../x/Środki/..";
    ASSERT_TRUE(SekcjaSieciowa::wejdz(nazwa, true));
    SekcjaSieciowa::opusc(nazwa);
    std::vector<std::string> pliki;
    for (const auto& p : fs::directory_iterator(wewnatrz)) pliki.push_back(p.path().filename().string());
    // The whole name ends up in one file name without a slash, its only dot being that of the
    // extension, so the ".." parts cannot lead out of the directory.
    EXPECT_EQ(pliki, std::vector<std::string>{"sekcja-2e2e2f2e2e2f782fc59a726f646b692f2e2e.lck"});
    std::vector<std::string> obok;
    for (const auto& p : fs::directory_iterator(katalog.sciezka())) obok.push_back(p.path().filename().string());
    EXPECT_EQ(obok, std::vector<std::string>{"dane"});
}

TEST_F(Sekcja, BrakKataloguDanychToOdmowaZWyjasnieniem) {
    runtime::pub().KatalogKorzenia = katalog / "nie ma" / "";
    EXPECT_FALSE(SekcjaSieciowa::wejdz(kSekcja, true));
    auto teksty = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    ASSERT_EQ(teksty.size(), 1u);
    // rfind with position 0 tests for a prefix; whatever follows in the message is left open.
    EXPECT_EQ(teksty[0].rfind("Nie można otworzyć pliku blokady części systemu (Środki trwałe)", 0), 0u) << teksty[0];
}

TEST_F(Sekcja, WejscieNaCzasZakresu) {
    {
        // Wejscie enters in its constructor and leaves at the end of the block. It converts to
        // bool, so a refused entry can be told from a granted one.
        SekcjaSieciowa::Wejscie w(kSekcja, true);
        ASSERT_TRUE(w);
        EXPECT_FALSE(wolnaDlaInnych());
    }
    EXPECT_TRUE(wolnaDlaInnych());
    ObcaBlokada inna(katalog / kPlikSekcji);
    ASSERT_TRUE(inna.zablokuj());
    SekcjaSieciowa::Wejscie odmowa(kSekcja, false);
    EXPECT_FALSE(odmowa);
}

// Two real processes: the child holds the section, this process is refused; once the child is killed
// the kernel frees its lock and this process enters.
TEST_F(Sekcja, DrugiProcesOdrzuconyAPoZabiciuTrzymajacegoWchodzi) {
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        ::close(rura[0]);
        // The outcome travels through the pipe as one character, because a failed expectation in
        // the child would not reach the parent's results.
        const char wynik = SekcjaSieciowa::wejdz(kSekcja, false) ? '1' : '0';
        // _exit ends the child without running destructors or exit handlers, which belong to the
        // parent's run of the test.
        if (::write(rura[1], &wynik, 1) != 1) ::_exit(2);
        // Keeps the section held until the kill and never lets the child return into the test
        // runner.
        for (;;) ::pause();
    }
    ::close(rura[1]);
    char wynik = 0;
    // Waits until the child has reported, so the section is held before this process tries. The
    // parent closed its own write end first; otherwise a child that died silently would leave this
    // read waiting forever.
    const bool przeczytane = ::read(rura[0], &wynik, 1) == 1;
    ::close(rura[0]);
    EXPECT_TRUE(przeczytane);
    EXPECT_EQ(wynik, '1');

    EXPECT_FALSE(SekcjaSieciowa::wejdz(kSekcja, true));
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);

    // SIGKILL gives the child no chance to call opusc, so only the kernel can release the lock.
    ASSERT_EQ(::kill(dziecko, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);
    EXPECT_TRUE(WIFSIGNALED(status));
    // Retries silently until the lock is free. The call that succeeds is itself an entry, which
    // the single opusc below pairs.
    EXPECT_TRUE(testy::czekajAz([] { return SekcjaSieciowa::wejdz(kSekcja, false); }));
    SekcjaSieciowa::opusc(kSekcja);
}

std::string stanowisko() {
    // Zeroed and filled to one byte less than its size, so the text stays terminated even if the
    // host name is cut.
    char nazwa[256] = {};
    ::gethostname(nazwa, sizeof nazwa - 1);
    return nazwa;
}

const char* const kOdmowa = "Inny użytkownik pracuje w tej części systemu (Środki trwałe).";

struct Trzymajacy {
    const char* nazwa;
    std::vector<std::string> otwarte;    // the holder's entries
    std::vector<std::string> zamkniete;  // and the ones it left again
    // Includes the closing full stop, so a holder with nothing to name has just ".".
    std::string opis;                    // the holder as the refusal names it, after "(stanowisko …)"
};

void PrintTo(const Trzymajacy& p, std::ostream* os) { *os << p.nazwa; }

class DrugiUzytkownik : public Sekcja, public ::testing::WithParamInterface<Trzymajacy> {};

// A second user's process holds the section: the refusal names the user, the station and what is open
// there, beside the system's text, and the check before asking says the same without entering.
TEST_P(DrugiUzytkownik, OdmowaNazywaKtoIZCzymPracuje) {
    testy::InnyUzytkownikSekcji anna("anna", GetParam().otwarte, GetParam().zamkniete);
    // The system's sentence comes first, then "\r", then the sentence about the holder.
    const std::string cOczekiwany = std::string(kOdmowa) + "\rPracuje w niej użytkownik „anna” (stanowisko " +
                                    stanowisko() + ")" + GetParam().opis;
    EXPECT_FALSE(SekcjaSieciowa::wolna(kSekcja, true));
    EXPECT_FALSE(SekcjaSieciowa::wejdz(kSekcja, true, "Naliczanie amortyzacji"));
    // The text appears twice because wolna and wejdz each report the refusal once.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (std::vector<std::string>{cOczekiwany, cOczekiwany}));
    // The holder's end frees the section; what it wrote is not taken for this process's.
    anna.zakoncz();
    ASSERT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true, "Zestawienie amortyzacji miesięcznej"));
    SekcjaSieciowa::opusc(kSekcja, "Zestawienie amortyzacji miesięcznej");
    // The last exit empties the file but leaves it in place, so no stale holder can be read from
    // it.
    EXPECT_EQ(fs::file_size(katalog / kPlikSekcji), 0u);
}

// The rows cover how the list of open names is built: a closed name disappears, a name entered
// twice is listed once, and an empty one adds nothing. A control character turns into a space, so
// "\r " comes out as two spaces.
INSTANTIATE_TEST_SUITE_P(
    Sekcja, DrugiUzytkownik,
    ::testing::Values(
        Trzymajacy{"JednoOkno", {"Kartoteka środków trwałych"}, {}, ", otwarte: Kartoteka środków trwałych."},
        Trzymajacy{"OknoINaliczanie",
                   {"Kartoteka środków trwałych", "Naliczanie amortyzacji"},
                   {},
                   ", otwarte: Kartoteka środków trwałych, Naliczanie amortyzacji."},
        Trzymajacy{"ZamknieteOknoZnika",
                   {"Kartoteka środków trwałych", "Dokumenty środków trwałych"},
                   {"Kartoteka środków trwałych"},
                   ", otwarte: Dokumenty środków trwałych."},
        Trzymajacy{"DwaRazyToSamoRaz",
                   {"Plan amortyzacji", "Plan amortyzacji"},
                   {},
                   ", otwarte: Plan amortyzacji."},
        Trzymajacy{"BezNazwyOtwartego", {""}, {}, "."},
        Trzymajacy{"ZnakiSterujaceJakoOdstep", {"Plan amortyzacji\r na rok 2025"}, {},
                   ", otwarte: Plan amortyzacji  na rok 2025."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// What this process holds, it keeps in the lock file while it holds it.
TEST_F(Sekcja, TrzymajacyZapisujeSiebieIOtwarte) {
    runtime::pub().host.uzytkownik = "jan";
    ASSERT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true, "Kartoteka środków trwałych"));
    ASSERT_TRUE(SekcjaSieciowa::wejdz(kSekcja, true, "Naliczanie amortyzacji"));
    // One of two entries ends: the lock stays, and only that entry's "otwarte" line has to go.
    SekcjaSieciowa::opusc(kSekcja, "Naliczanie amortyzacji");
    // flock is advisory, so a plain read works while the section is held.
    std::ifstream plik(katalog / kPlikSekcji);
    const std::string tekst((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
    EXPECT_EQ(tekst, "uzytkownik=jan\nstanowisko=" + stanowisko() + "\nproces=" + std::to_string(::getpid()) +
                         "\notwarte=Kartoteka środków trwałych\n");
    // The check before asking passes the holder itself.
    EXPECT_TRUE(SekcjaSieciowa::wolna(kSekcja, true));
    SekcjaSieciowa::opusc(kSekcja, "Kartoteka środków trwałych");
    EXPECT_TRUE(wolnaDlaInnych());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

}  // namespace
