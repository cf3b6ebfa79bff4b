// The host in this process: the module's library loaded from beside the program, its module object made
// before the main window, and everything undone at the end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Aplikacja.h"
#include "app/BlokadaKorzenia.h"
#include "app/OknoGlowne.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/uslugi/Modul.h"
#include "tests/app/HostDemonstracyjny.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

namespace fs = std::filesystem;
using testy::RodzajKomunikatu;

using Host = testy::HostDemonstracyjny;

// The inner block bounds the host's life, so the checks after it see the state once both zakoncz
// and the destructor have run. The same facts are tested before, during and after: the class is
// unregistered, registered, then unregistered again.
TEST_F(Host, LadujeModulTworzySrodkiTrwalePrzedOknemIWszystkoCofaNaKoniec) {
    // The registry is shared by the whole process, so a class left over from an earlier test would
    // make the checks below pass or fail for the wrong reason.
    ASSERT_FALSE(runtime::rejestr().zarejestrowana("SrodkiTrwale"));
    {
        Aplikacja host(ustawienia);
        ASSERT_TRUE(host.uruchom(ST_KATALOG_PROGRAMU));
        ASSERT_NE(host.modul(), nullptr);
        EXPECT_NE(velmor::Modul::znajdz("Środki trwałe"), nullptr);
        EXPECT_EQ(runtime::pub().TypAmortyzacji.size(), 5u);
        EXPECT_EQ(runtime::pub().TypDokumentu.size(), 6u);
        // Joining with "" makes the path end in a separator, and the comparison is of strings, so
        // ".../dane/2025" without the final slash would fail.
        EXPECT_EQ(runtime::pub().KatalogDanych, (katalog / "dane" / "2025" / "").string());

        OknoGlowne* okno = host.oknoGlowne();
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(okno->windowTitle().toStdString(), "Środki trwałe - Firma demonstracyjna - rok 2025");
        // An entry must be enabled exactly when a class is registered under its name. Comparing
        // with the registry instead of a fixed list keeps this right when the module gains or
        // loses a window.
        for (const PunktWejscia& p : PunktWejscia::wszystkie())
            EXPECT_EQ(okno->akcja(p.nazwa)->isEnabled(), runtime::rejestr().zarejestrowana(p.nazwa)) << p.nazwa;
        // The main window is visible by now and still the count is 0: it is not one of the windows
        // counted here.
        EXPECT_EQ(runtime::GOkno().IloscOkien(), 0);

        // What no routine traps is reported, and the work goes on.
        velmor::GranicaWywolan::wywolaj([] { throw runtime::BladWykonania("Nieznane pole NR_INW."); });
        // Comparing the whole list demands exactly one critical message, with the exception's text
        // unchanged.
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), (std::vector<std::string>{"Nieznane pole NR_INW."}));
        EXPECT_TRUE(okno->isVisible());

        host.zakoncz();
        EXPECT_EQ(host.oknoGlowne(), nullptr);
    }
    EXPECT_FALSE(runtime::rejestr().zarejestrowana("SrodkiTrwale"));
    EXPECT_EQ(velmor::Modul::znajdz("Środki trwałe"), nullptr);
    EXPECT_FALSE(trisko::biezacaObslugaBledu());
    // With the host gone GOkno throws instead of giving an object without windows.
    EXPECT_THROW(runtime::GOkno(), runtime::BladWykonania);
}

// Without a work directory in the settings: at start the host removes what this user's killed processes
// left in the temporary directory, and nothing of a process still running; the work tables then go to a
// directory of this process alone, removed at the end.
TEST_F(Host, KatalogiRoboczeZabitychProcesowUsunieteNaStarcieAWlasnyNaKoncu) {
    testy::TymczasowyKatalog tmp;
    const char* poprzedni = std::getenv("TMPDIR");
    // Puts TMPDIR back on every way out, a failed ASSERT included. The old value is copied into a
    // string before setenv runs, because the pointer from getenv may not survive the change. Being
    // declared after tmp, it is destroyed first, so TMPDIR stops naming the directory before that
    // goes.
    struct Przywroc {
        bool byl;
        std::string wartosc;
        ~Przywroc() { byl ? ::setenv("TMPDIR", wartosc.c_str(), 1) : ::unsetenv("TMPDIR"); }
    } przywroc{poprzedni != nullptr, poprzedni ? poprzedni : ""};
    ::setenv("TMPDIR", tmp.sciezka().c_str(), 1);
    // Gives a process number known to be dead. The child leaves with _exit, so it runs none of the
    // exit handlers inherited from the test program, and waitpid reaps it: until then the number
    // would still belong to a zombie.
    const pid_t zabity = ::fork();
    if (zabity == 0) ::_exit(0);
    ::waitpid(zabity, nullptr, 0);
    const fs::path pozostawiony = tmp / ("srodki-trwale-" + std::to_string(zabity) + "-Ab3xYz");
    // The parent of the test process serves as the one still running; only the number in the name
    // tells the two directories apart.
    const fs::path dzialajacego = tmp / ("srodki-trwale-" + std::to_string(::getppid()) + "-Qw9rTy");
    for (const fs::path& k : {pozostawiony, dzialajacego}) {
        fs::create_directory(k);
        // A file inside means the directory cannot be removed by a plain rmdir: its contents have
        // to go too.
        std::ofstream(k / "TABELA.dbf") << "x";
    }

    ustawienia.katalogRoboczy.reset();
    fs::path robocze;
    {
        Aplikacja host(ustawienia);
        ASSERT_TRUE(host.uruchom(ST_KATALOG_PROGRAMU));
        EXPECT_FALSE(fs::exists(pozostawiony));
        EXPECT_TRUE(fs::exists(dzialajacego / "TABELA.dbf"));
        trisko::OtworzZbior("Tabela");
        trisko::ZamknijZbior();
        // Copied out while the host runs, since the path is needed again after the block to see
        // that the directory is gone.
        robocze = runtime::pub().host.katalogRoboczy;
        EXPECT_EQ(robocze.parent_path(), tmp.sciezka());
        struct stat st {};
        ASSERT_EQ(::stat(robocze.c_str(), &st), 0);
        // The mask drops the file type bits of st_mode; what remains must be access for the owner
        // alone.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        host.zakoncz();
    }
    EXPECT_FALSE(fs::exists(robocze));
    EXPECT_TRUE(fs::exists(dzialajacego / "TABELA.dbf"));
}

TEST_F(Host, BezBibliotekiModuluKomunikatINicWiecej) {
    // With no demonstration data nothing makes the year's directory, so the test makes it itself;
    // the missing library is then the only obstacle to the start.
    ustawienia.demo.reset();
    ASSERT_TRUE(runtime::MakeDir(katalog / "dane" / "2025"));
    const fs::path pustyProgram = katalog / "program";
    ASSERT_TRUE(runtime::MakeDir(pustyProgram));
    Aplikacja host(ustawienia);
    EXPECT_FALSE(host.uruchom(pustyProgram));
    const auto bledy = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    ASSERT_EQ(bledy.size(), 1u);
    // The message must hold the full path that was tried, which also shows that the library is
    // looked for in the directory given to uruchom.
    EXPECT_NE(bledy[0].find((pustyProgram / "libsrodki_trwale.so").string()), std::string::npos) << bledy[0];
    EXPECT_EQ(host.oknoGlowne(), nullptr);
    EXPECT_EQ(host.modul(), nullptr);
    EXPECT_TRUE(runtime::pub().TypAmortyzacji.empty());
}

TEST_F(Host, BezKataloguRokuKomunikatZeSciezka) {
    // Here the year's directory is left out on purpose, while the program directory is the real
    // one with the library in it.
    ustawienia.demo.reset();
    Aplikacja host(ustawienia);
    EXPECT_FALSE(host.uruchom(ST_KATALOG_PROGRAMU));
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              (std::vector<std::string>{"Brak katalogu danych roku 2025: " + (katalog / "dane" / "2025" / "").string()}));
    EXPECT_EQ(host.oknoGlowne(), nullptr);
    EXPECT_FALSE(runtime::rejestr().zarejestrowana("SrodkiTrwale"));
}

// Another program holding the data root exclusively (a single-user installation) keeps this one out,
// with one message and no window; once it ends, the host starts.
TEST_F(Host, KorzenZajetyPrzezInnyProgramKomunikatIBezOkna) {
    // The root has to exist before inny can take it: zajmij fails on a missing directory, and no
    // host has run yet to make one.
    ASSERT_TRUE(runtime::MakeDir(katalog / "dane" / "2025"));
    BlokadaKorzenia inny;
    // An exclusive hold shuts out a second holder of either kind, so the refusal below does not
    // depend on which kind the host asks for.
    ASSERT_TRUE(inny.zajmij(katalog / "dane", true));
    {
        Aplikacja host(ustawienia);
        EXPECT_FALSE(host.uruchom(ST_KATALOG_PROGRAMU));
        const auto bledy = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
        ASSERT_EQ(bledy.size(), 1u);
        EXPECT_NE(bledy[0].find("są już otwarte w innym programie"), std::string::npos) << bledy[0];
        EXPECT_EQ(host.oknoGlowne(), nullptr);
        EXPECT_FALSE(runtime::rejestr().zarejestrowana("SrodkiTrwale"));
    }
    // The refused host is already destroyed here, so the next one starts afresh with only the hold
    // released.
    inny.zwolnij();
    Aplikacja host(ustawienia);
    EXPECT_TRUE(host.uruchom(ST_KATALOG_PROGRAMU));
}

// The register views of the module, each opened from its entry of the main window on the demonstration
// data: a window of its own, no error, and all of them closed at the end.
TEST_F(Host, WidokiModuluOtwieraneZPunktowOknaGlownego) {
    Aplikacja host(ustawienia);
    ASSERT_TRUE(host.uruchom(ST_KATALOG_PROGRAMU));
    // The windows stay open from one round to the next, so the expected count grows by one each
    // time: from 0 it goes 1, 2, 3, 4.
    int okna = runtime::GOkno().IloscOkien();
    for (const char* widok : {"PlanEwidencjiSrodkowTrwalych", "PlanDokumentowSrodkowTrwalych", "PlanPlanAmortyzacji",
                              "PlanTabelaAmortyzacyjna"}) {
        QAction* a = host.oknoGlowne()->akcja(widok);
        ASSERT_NE(a, nullptr) << widok;
        ASSERT_TRUE(a->isEnabled()) << widok;
        a->trigger();
        // Queued events are handled before the checks, so that a window or an error arriving only
        // with them is counted in the round of its own view.
        testy::przetworzZdarzenia();
        EXPECT_EQ(runtime::GOkno().IloscOkien(), ++okna) << widok;
        // Nothing in the loop clears the messages, so after a failure the later views may report
        // the same text; the first view named is the one to look at.
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty())
            << widok << ": " << (komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty() ? "" : komunikaty.teksty(RodzajKomunikatu::BladKrytyczny)[0]);
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty()) << widok;
    }
    // Called with all four views still open, so the end of the work has to cope with open windows.
    host.zakoncz();
    EXPECT_EQ(host.oknoGlowne(), nullptr);
}

TEST_F(Host, ZrzutOknaGlownego) {
    Aplikacja host(ustawienia);
    ASSERT_TRUE(host.uruchom(ST_KATALOG_PROGRAMU));
    testy::przetworzZdarzenia();
    const fs::path plik = testy::zapiszZrzut(*host.oknoGlowne(), "okno_glowne_hosta");
    ASSERT_FALSE(plik.empty());
    // A rough check that an image was really written; the picture's content is not compared with
    // anything.
    EXPECT_GT(fs::file_size(plik), 1000u);
}

}  // namespace
