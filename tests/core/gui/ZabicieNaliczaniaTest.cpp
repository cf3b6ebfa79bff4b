// The monthly run killed half way in a child process, over a register of a few thousand assets, in the
// single-user and the multi-user mode: once while it copies the restore point (the file size limit
// stops it there: the copy of DOKUMENT outgrows it) and once while it walks the assets (held at an
// asset whose record this process keeps locked). Afterwards the tables open, the section can be
// entered, and the withdrawal to the month brings back exactly the tables before the run, or, after a
// kill during the copy, the unfinished point is not offered and the tables were never touched.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "core/NaliczanieAmortyzacji.h"
#include "core/WycofywanieAmortyzacji.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/uslugi/SekcjaSieciowa.h"
#include "tests/core/gui/OkresRejestru.h"
#include "tests/support/Czekaj.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testy::RodzajKomunikatu;

constexpr int Srodki = 3000;
constexpr int Miesiac = 3;
// The asset at which the walk is held.
constexpr int Zatrzymany = 1500;
const char* const kKorzen = "ST_DZIECKO_NALICZANIA";
const char* const kSieciowa = "ST_DZIECKO_SIECIOWA";
const char* const kLimit = "ST_DZIECKO_LIMIT";

enum class Faza { Kopia, Przeglad };

struct Zabicie {
    const char* nazwa;
    bool sieciowa;
    Faza faza;
};

void PrintTo(const Zabicie& z, std::ostream* os) { *os << z.nazwa; }

class ZabicieNaliczania : public testy::OkresRejestru, public ::testing::WithParamInterface<Zabicie> {
protected:
    void SetUp() override {
        OkresRejestru::SetUp();
        runtime::pub().host.wersjaSieciowa = GetParam().sieciowa;
        trisko::OtworzZbior("SRODKI");
        for (int i = 1; i <= Srodki; ++i)
            dopisz({{"NR_INWEN", "ST/" + runtime::StrZero(i, 5)},
                    {"NAZWA", "Środek"},
                    {"AMORTYZ", 1},
                    {"WART_INWEN", 12000.0},
                    {"ST_AMORT", 20.0},
                    {"WSKAZNIK", 1.0},
                    {"MIES_NAMOR", "202501"},
                    {"DATA_PRZ", dzien(1, 12, Rok - 1)}});
        trisko::dbGoto(7);
        trisko::UsunRekord();
        trisko::ZamknijZbior();
        trisko::OtworzZbior("DOKUMENT");
        for (int i = 1; i <= Srodki; ++i) {
            const std::string cNumer = "ST/" + runtime::StrZero(i, 5);
            dopisz({{"NR_INWEN", cNumer}, {"DOKUMENT", "OT"}, {"DATA_DOK", dzien(1, 12, Rok - 1)}});
            dopisz({{"NR_INWEN", cNumer}, {"DOKUMENT", "MT"}, {"DATA_DOK", dzien(5, 1)}, {"WARTOSC", 600.0}});
            dopisz({{"NR_INWEN", cNumer}, {"DOKUMENT", "PT"}, {"DATA_DOK", dzien(9, 2)}});
        }
        trisko::dbGoto(11);
        trisko::UsunRekord();
        trisko::ZamknijZbior();
        trisko::PulaZbiorow::zamknijWszystkie();
        przed = plikiTabel(dane());
    }

    // The child: this test program again, running only the child's test below.
    pid_t uruchomDziecko(std::optional<long> limit) {
        std::vector<std::string> srodowisko;
        for (char** e = environ; *e; ++e) srodowisko.emplace_back(*e);
        srodowisko.push_back(std::string(kKorzen) + "=" + korzen.sciezka().string());
        srodowisko.push_back(std::string(kSieciowa) + "=" + (GetParam().sieciowa ? "1" : "0"));
        if (limit) srodowisko.push_back(std::string(kLimit) + "=" + std::to_string(*limit));
        std::vector<char*> env;
        for (auto& s : srodowisko) env.push_back(s.data());
        env.push_back(nullptr);
        std::string program = fs::read_symlink("/proc/self/exe").string();
        std::string filtr = "--gtest_filter=DzieckoNaliczania.*";
        std::array<char*, 3> argv = {program.data(), filtr.data(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), env.data()), 0);
        return pid;
    }
    static int zakonczenie(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    // The number of records the file of AMORTYZ holds by its size.
    std::uintmax_t rekordyOdpisow() const {
        const fs::path plik = dane() / "AMORTYZ.dbf";
        std::array<unsigned char, 12> naglowek{};
        std::ifstream(plik, std::ios::binary).read(reinterpret_cast<char*>(naglowek.data()), naglowek.size());
        const unsigned dlugoscNaglowka = naglowek[8] | naglowek[9] << 8;
        const unsigned dlugoscRekordu = naglowek[10] | naglowek[11] << 8;
        const auto rozmiar = fs::file_size(plik);
        return rozmiar > dlugoscNaglowka ? (rozmiar - dlugoscNaglowka) / dlugoscRekordu : 0;
    }

    testy::PlikiTabel przed;
};

TEST_P(ZabicieNaliczania, TabeleCaleAWycofaniePrzywracaStanSprzedNaliczenia) {
    if (GetParam().faza == Faza::Kopia) {
        const pid_t dziecko = uruchomDziecko(256 * 1024);
        ASSERT_EQ(zakonczenie(dziecko), SIGXFSZ);
        ASSERT_TRUE(fs::exists(dane() / "ST-03.tmp" / "AMORTYZ.dbf"));
    } else {
        trisko::OtworzZbior("SRODKI", 0);
        trisko::dbGoto(Zatrzymany);
        ASSERT_TRUE(trisko::RecLock());
        const pid_t dziecko = uruchomDziecko(std::nullopt);
        // Every asset before the held one has its record (record 7 is deleted); a child that ended by
        // itself ends the wait too.
        int status = 0;
        bool skonczone = false;
        testy::czekajAz(
            [&] {
                skonczone = waitpid(dziecko, &status, WNOHANG) == dziecko;
                return skonczone || rekordyOdpisow() >= Zatrzymany - 2;
            },
            std::chrono::seconds(120));
        ASSERT_FALSE(skonczone) << "the child ended before it was killed";
        kill(dziecko, SIGKILL);
        ASSERT_EQ(zakonczenie(dziecko), SIGKILL);
        trisko::RecUnlock();
        ASSERT_TRUE(fs::exists(dane() / "ST-03"));
    }
    trisko::PulaZbiorow::zamknijWszystkie();

    for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
        trisko::OtworzZbior(tabela);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) trisko::FieldGet("NR_INWEN");
        trisko::ZamknijZbior();
    }
    ASSERT_TRUE(velmor::SekcjaSieciowa::wejdz("Środki trwałe", true));
    velmor::SekcjaSieciowa::opusc("Środki trwałe");

    WycofywanieAmortyzacji wycofywanie;
    if (GetParam().faza == Faza::Kopia) {
        EXPECT_TRUE(wycofywanie.init().isNil());
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
                  std::vector<std::string>{"Nie można wycofać żadnej amortyzacji."});
    } else {
        EXPECT_GE(rekordyOdpisow(), static_cast<std::uintmax_t>(Zatrzymany - 2));
        komunikaty.odpowiedz(true);
        EXPECT_TRUE(
            wycofywanie.PrzywrocAmortyzacje(dane() / "ST-03", "Przed naliczeniem amortyzacji za Marzec 2025 rok"));
        EXPECT_FALSE(fs::exists(dane() / "ST-03"));
    }
    EXPECT_TRUE(plikiTabel(dane()) == przed);
}

INSTANTIATE_TEST_SUITE_P(Naliczanie, ZabicieNaliczania,
                         ::testing::Values(Zabicie{"KopiaJedenUzytkownik", false, Faza::Kopia},
                                           Zabicie{"KopiaWieluUzytkownikow", true, Faza::Kopia},
                                           Zabicie{"PrzegladJedenUzytkownik", false, Faza::Przeglad},
                                           Zabicie{"PrzegladWieluUzytkownikow", true, Faza::Przeglad}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The child's side: runs only when the kill test starts it, and is killed before it ends.
TEST(DzieckoNaliczania, Nalicz) {
    const char* korzen = std::getenv(kKorzen);
    if (!korzen) GTEST_SKIP() << "the kill test's child process";
    testy::aplikacjaTestowa();
    runtime::resetujPubliczne();
    auto& p = runtime::pub();
    p.RokKsiegowy = testy::RejestrSrodkow::Rok;
    p.KatalogKorzenia = fs::path(korzen) / "";
    p.KatalogDanych = fs::path(korzen) / std::to_string(p.RokKsiegowy) / "";
    p.host.katalogRoboczy = fs::path(korzen) / "robocze-dziecka";
    p.host.wersjaSieciowa = std::string(std::getenv(kSieciowa)) == "1";
    testy::SkryptowaneKomunikaty komunikaty;
    komunikaty.odpowiedz(true).odpowiedz(false);
    // The fonts of the waiting note are loaded before the limit, which only the point's copy reaches.
    velmor::OknoOczekiwania("Trwa naliczanie amortyzacji").destroy();
    if (const char* limit = std::getenv(kLimit)) {
        const rlimit bezZrzutu{0, 0};
        setrlimit(RLIMIT_CORE, &bezZrzutu);
        const rlimit rozmiar{std::stoul(limit), std::stoul(limit)};
        setrlimit(RLIMIT_FSIZE, &rozmiar);
    }
    NaliczanieAmortyzacji naliczanie;
    naliczanie.WykonajAmortyzacje(Miesiac);
}

}  // namespace
