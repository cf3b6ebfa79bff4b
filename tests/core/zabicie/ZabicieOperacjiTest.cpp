// The monthly run, the opening balance and the withdrawal killed in a child process at a series of
// points of their own work: before the first write, rename or removal they make in the data root, before
// the last one, and at points between. After each kill every table opens and reads whole, and the state
// is the old one or one that the way back (the withdrawal to the run's point) or a repeated operation
// brings to exactly what an uninterrupted operation leaves.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "tests/core/gui/OkresRejestru.h"
#include "tests/core/zabicie/PrzechwytZapisow.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using runtime::Value;

constexpr int R = testy::RejestrSrodkow::Rok;
constexpr int Nastepny = R + 1;
const QString kNaliczanie = "Wybierz miesiąc naliczania amortyzacji";
const QString kWycofywanie = "Wycofywanie amortyzacji";

const char* const kKorzen = "ST_ZABICIE_KORZEN";
const char* const kOperacja = "ST_ZABICIE_OPERACJA";
const char* const kPunkt = "ST_ZABICIE_PUNKT";
const char* const kLicznik = "ST_ZABICIE_LICZNIK";

enum class Operacja { Naliczanie, Bilans, Wycofanie };

struct Przypadek {
    const char* nazwa;
    Operacja operacja;
    bool sieciowa;
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

// The fixture's helpers, for the child's side too.
struct Pomoc : testy::OkresRejestru {
    using OkresRejestru::lista;
    using OkresRejestru::nacisnij;
    using OkresRejestru::okno;
    using OkresRejestru::plikiTabel;
};

// The operation as the user starts it: the month's OK in the run's dialog, the balance by its published
// name, OK on February's point in the withdrawal's dialog. Yes to every question, no to the statement.
// The calls are counted from the moment the user's last action begins.
void wykonaj(Operacja operacja, testy::SkryptowaneKomunikaty& komunikaty, const std::function<void()>& wlacz) {
    switch (operacja) {
        case Operacja::Naliczanie: {
            auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
            QWidget* dialog = Pomoc::okno(kNaliczanie);
            ASSERT_NE(dialog, nullptr);
            Pomoc::lista(*dialog).setCurrentIndex(2);
            komunikaty.odpowiedz(true).odpowiedz(false);
            wlacz();
            Pomoc::nacisnij(*dialog, "OK");
            ASSERT_EQ(Pomoc::okno(kNaliczanie), nullptr);
            break;
        }
        case Operacja::Bilans:
            komunikaty.odpowiedz(true);
            wlacz();
            ASSERT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value(false)}), Value(true));
            break;
        case Operacja::Wycofanie: {
            auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
            QWidget* dialog = Pomoc::okno(kWycofywanie);
            ASSERT_NE(dialog, nullptr);
            Pomoc::lista(*dialog).setCurrentIndex(1);
            komunikaty.odpowiedz(true);
            wlacz();
            Pomoc::nacisnij(*dialog, "OK");
            ASSERT_EQ(Pomoc::okno(kWycofywanie), nullptr);
            break;
        }
    }
}

// The directory's files and directories, with the bytes of the files, below it.
using Stan = std::map<std::string, std::string>;

Stan stanKatalogu(const fs::path& katalog) {
    trisko::PulaZbiorow::zapiszWszystko();
    Stan w;
    if (!fs::exists(katalog)) return w;
    for (const auto& e : fs::recursive_directory_iterator(katalog)) {
        const std::string nazwa = fs::relative(e.path(), katalog).string();
        if (e.is_directory()) {
            w[nazwa + "/"] = "";
        } else {
            std::ifstream f(e.path(), std::ios::binary);
            w[nazwa] = std::string(std::istreambuf_iterator<char>(f), {});
        }
    }
    return w;
}

// What the comparison leaves out: the work tables and the section's lock files are the program's, not
// the operation's; a side directory a kill leaves beside the points ("ST-" + month + ".tmp" or
// ".usuwany") is no point, no list offers it, and the next point of its month removes it.
Stan porownywalny(Stan stan) {
    std::erase_if(stan, [](const auto& p) {
        const fs::path sciezka(p.first);
        auto it = sciezka.begin();
        const std::string pierwszy = it->string();
        const std::string drugi = ++it != sciezka.end() ? it->string() : "";
        return pierwszy.starts_with("robocze") || p.first.ends_with(".lck") ||
               (drugi.starts_with("ST-") && (drugi.ends_with(".tmp") || drugi.ends_with(".usuwany")));
    });
    return stan;
}

// A data file's date of the last change and its change counter (header bytes 1 to 3 and 16 to 19) tell
// how often it was written, not what it holds: a repeated operation writes more often.
std::string bezLicznikow(const std::string& nazwa, std::string tresc) {
    if (!runtime::PasujeDoWzorca(fs::path(nazwa).filename().string(), "*.dbf") || tresc.size() < 32) return tresc;
    for (size_t i : {1, 2, 3, 16, 17, 18, 19}) tresc[i] = 0;
    return tresc;
}

// The names whose contents differ, or that only one side has: the tables are too long to be shown.
std::vector<std::string> rozne(const Stan& a, const Stan& b) {
    std::vector<std::string> w;
    for (const auto& [nazwa, tresc] : a)
        if (auto it = b.find(nazwa); it == b.end() || bezLicznikow(nazwa, it->second) != bezLicznikow(nazwa, tresc))
            w.push_back(nazwa);
    for (const auto& [nazwa, tresc] : b)
        if (!a.contains(nazwa)) w.push_back(nazwa);
    return w;
}

class ZabicieOperacji : public testy::OkresRejestru, public ::testing::WithParamInterface<Przypadek> {
protected:
    void SetUp() override {
        OkresRejestru::SetUp();
        runtime::pub().host.wersjaSieciowa = GetParam().sieciowa;
        for (int i = 1; i <= 6; ++i) {
            const std::string cNumer = "ST/" + std::to_string(i);
            srodek(cNumer, i == 2 ? testy::PolaRekordu{{"AMORTYZ", 2}, {"WSKAZNIK", 2.0}, {"UWAGI", "Uwagi"}}
                                  : testy::PolaRekordu{});
            dokument(cNumer, "OT", dzien(1, 12, R - 1), {{"ROZLICZ", true}});
        }
        dokument("ST/1", "MT", dzien(10, 1), {{"WARTOSC", 600.0}});
        dokument("ST/3", "LT", dzien(20, 2));
        usun("SRODKI", srodek("ST/7"));
        switch (GetParam().operacja) {
            case Operacja::Naliczanie:
                naliczDialogiem(1);
                naliczDialogiem(2);
                break;
            case Operacja::Bilans:
                for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) utworz(tabela, Nastepny);
                dopiszDo("SRODKI", {{"NR_INWEN", "DAWNY"}}, Nastepny);
                for (int m = 1; m <= 11; ++m) naliczDialogiem(m);
                naliczDialogiem(12);
                dokument("ST/4", "MT", dzien(10, 12), {{"WARTOSC", 1500.0}});
                dokument("ST/5", "MT", dzien(15, 12), {{"WARTOSC", -300.0}});
                dokument("ST/6", "LT", dzien(31, 1, Nastepny));
                break;
            case Operacja::Wycofanie:
                for (int m = 1; m <= 3; ++m) {
                    if (m == 2) przedLutym = Pomoc::plikiTabel(dane());
                    naliczDialogiem(m);
                }
                break;
        }
        komunikaty.wyczysc();
        trisko::PulaZbiorow::zamknijWszystkie();
        przed = Pomoc::plikiTabel(dane());
        fs::copy(korzen.sciezka(), wzor.sciezka(), fs::copy_options::recursive);
    }

    void przywrocWzor() {
        trisko::PulaZbiorow::zamknijWszystkie();
        for (const auto& e : fs::directory_iterator(korzen.sciezka())) fs::remove_all(e.path());
        fs::copy(wzor.sciezka(), korzen.sciezka(), fs::copy_options::recursive);
    }

    // The child: this program again, running only the child's test; the signal that ended it, 0 when it
    // ended by itself.
    int uruchomDziecko(long zabijPrzy) {
        trisko::PulaZbiorow::zamknijWszystkie();
        std::vector<std::string> srodowisko;
        for (char** e = environ; *e; ++e) srodowisko.emplace_back(*e);
        srodowisko.push_back(std::string(kKorzen) + "=" + korzen.sciezka().string());
        srodowisko.push_back(std::string(kOperacja) + "=" + std::to_string(static_cast<int>(GetParam().operacja)));
        srodowisko.push_back(std::string(kPunkt) + "=" + std::to_string(zabijPrzy));
        srodowisko.push_back(std::string(kLicznik) + "=" + plikLicznika().string());
        srodowisko.push_back(std::string("ST_ZABICIE_SIECIOWA=") + (GetParam().sieciowa ? "1" : "0"));
        std::vector<char*> env;
        for (auto& s : srodowisko) env.push_back(s.data());
        env.push_back(nullptr);
        std::string program = fs::read_symlink("/proc/self/exe").string();
        std::string filtr = "--gtest_filter=DzieckoOperacji.*";
        std::array<char*, 3> argv = {program.data(), filtr.data(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), env.data()), 0);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) return WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return 0;
    }
    fs::path plikLicznika() const { return wzor.sciezka().parent_path() / (wzor.sciezka().filename().string() + ".n"); }

    // Every table of both years opens and every field of every record reads; only a table of the next
    // year, which the balance replaces, may be missing (no data file) for the balance done again to make.
    void tabeleCale() {
        for (int rok : {R, Nastepny}) {
            const fs::path katalog = runtime::pub().KatalogKorzenia / std::to_string(rok);
            for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
                if (runtime::Directory(katalog / (std::string(tabela) + ".dbf")).empty()) {
                    EXPECT_EQ(rok, Nastepny) << tabela;
                    continue;
                }
                ASSERT_TRUE(trisko::XdlCreateIndexes(katalog / tabela, tabela)) << rok << " " << tabela;
                trisko::OtworzZbior(katalog / tabela, 0);
                for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
                    for (int i = 1; i <= trisko::FCount(); ++i) trisko::FieldGet(trisko::FieldName(i));
                trisko::ZamknijZbior();
            }
        }
    }

    // What the user does after a kill: the withdrawal to the run's point when the run left one, the
    // balance or the withdrawal done again when the point is still there.
    void dokoncz() {
        switch (GetParam().operacja) {
            case Operacja::Naliczanie:
                if (fs::exists(dane() / "ST-03")) {
                    komunikaty.odpowiedz(true);
                    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
                    QWidget* dialog = okno(kWycofywanie);
                    ASSERT_NE(dialog, nullptr);
                    lista(*dialog).setCurrentIndex(lista(*dialog).count() - 1);
                    nacisnij(*dialog, "OK");
                    ASSERT_EQ(okno(kWycofywanie), nullptr);
                }
                EXPECT_EQ(rozne(Pomoc::plikiTabel(dane()), przed), std::vector<std::string>{});
                naliczDialogiem(3);
                break;
            case Operacja::Bilans:
                for (const char* tabela : {"SRODKI", "AMORTYZ"}) {
                    const std::string plik = std::string(tabela) + ".dbf";
                    EXPECT_TRUE(bezLicznikow(plik, Pomoc::plikiTabel(dane())[plik]) == bezLicznikow(plik, przed[plik]))
                        << plik;
                }
                komunikaty.odpowiedz(true);
                ASSERT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value(false)}), Value(true));
                break;
            case Operacja::Wycofanie:
                if (fs::exists(dane() / "ST-02")) {
                    komunikaty.odpowiedz(true);
                    auto obiekt = runtime::rejestr().utworz("WycofywanieAmortyzacji");
                    QWidget* dialog = okno(kWycofywanie);
                    ASSERT_NE(dialog, nullptr);
                    lista(*dialog).setCurrentIndex(1);
                    nacisnij(*dialog, "OK");
                    ASSERT_EQ(okno(kWycofywanie), nullptr);
                }
                EXPECT_EQ(rozne(Pomoc::plikiTabel(dane()), przedLutym), std::vector<std::string>{});
                break;
        }
        komunikaty.wyczysc();
    }

    testy::TymczasowyKatalog wzor;
    testy::PlikiTabel przed;
    testy::PlikiTabel przedLutym;
};

TEST_P(ZabicieOperacji, PoZabiciuStanDawnyAlboDoprowadzonyDoKonca) {
    ASSERT_EQ(uruchomDziecko(0), 0);
    long n = 0;
    std::ifstream(plikLicznika()) >> n;
    ASSERT_GT(n, 3);
    const Stan koniec = stanKatalogu(korzen.sciezka());

    // Every point while few, otherwise the first and last few and an even spread between.
    std::vector<long> punkty;
    for (long k = 1; k <= n; ++k)
        if (n <= 40 || k <= 6 || k > n - 6 || k % (n / 24) == 0) punkty.push_back(k);
    for (long k : punkty) {
        SCOPED_TRACE("zabity przed krokiem " + std::to_string(k) + " z " + std::to_string(n));
        przywrocWzor();
        ASSERT_EQ(uruchomDziecko(k), SIGKILL);
        tabeleCale();
        dokoncz();
        ASSERT_EQ(rozne(porownywalny(stanKatalogu(korzen.sciezka())), porownywalny(koniec)),
                  std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Operacje, ZabicieOperacji,
                         ::testing::Values(Przypadek{"Naliczanie", Operacja::Naliczanie, false},
                                           Przypadek{"NaliczanieWieluUzytkownikow", Operacja::Naliczanie, true},
                                           Przypadek{"Bilans", Operacja::Bilans, false},
                                           Przypadek{"Wycofanie", Operacja::Wycofanie, false},
                                           Przypadek{"WycofanieWieluUzytkownikow", Operacja::Wycofanie, true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The child's side: runs only when the kill test starts it.
TEST(DzieckoOperacji, Wykonaj) {
    const char* korzen = std::getenv(kKorzen);
    if (!korzen) GTEST_SKIP() << "the kill test's child process";
    testy::aplikacjaTestowa();
    runtime::resetujPubliczne();
    auto& p = runtime::pub();
    p.RokKsiegowy = R;
    p.KatalogKorzenia = fs::path(korzen) / "";
    p.KatalogDanych = fs::path(korzen) / std::to_string(R) / "";
    p.host.katalogRoboczy = fs::path(korzen) / "robocze-dziecka";
    p.host.wersjaSieciowa = std::string(std::getenv("ST_ZABICIE_SIECIOWA")) == "1";
    testy::SkryptowaneKomunikaty komunikaty;
    testy::FakeGOkno gokno;
    // The fonts of the waiting notes are loaded before anything is counted.
    velmor::OknoOczekiwania("Trwa naliczanie amortyzacji").destroy();
    const long zabijPrzy = std::stol(std::getenv(kPunkt));
    wykonaj(static_cast<Operacja>(std::stoi(std::getenv(kOperacja))), komunikaty,
            [&] { testy::przechwyt::wlacz(korzen, zabijPrzy); });
    testy::przechwyt::wylacz();
    trisko::PulaZbiorow::zamknijWszystkie();
    std::ofstream(std::getenv(kLicznik)) << testy::przechwyt::licznik();
    komunikaty.wyczysc();
}

}  // namespace
