// The program itself, started as the user starts it, on the offscreen platform.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Tekst.h"
#include "tests/support/Czekaj.h"
#include "tests/support/TymczasowyKatalog.h"

// POSIX leaves this declaration to the program that uses the variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program with these arguments, with no settings file of the user's and no display.
class Program {
public:
    // The two string vectors own the text and the pointer arrays only point into it. They are
    // therefore filled after the strings are complete, since a growing vector could move them.
    Program(const std::vector<std::string>& argumenty, const fs::path& konfiguracja) {
        std::vector<std::string> args{ST_PROGRAM};
        args.insert(args.end(), argumenty.begin(), argumenty.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            // Inherited values are dropped so that each variable appears once, with the test's
            // value. Both prefixes, "=" included, are 16 characters long.
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
                env.emplace_back(*e);
        }
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("XDG_CONFIG_HOME=" + konfiguracja.string());
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        for (auto& e : env) envp.push_back(e.data());
        // Both arrays must end with a null pointer.
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        // posix_spawn returns an error number on failure and leaves the pid unspecified, hence the
        // explicit -1.
        if (posix_spawn(&pid_, ST_PROGRAM, nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    }
    // Reached with a live child when an assertion ended the test early. The wait after the kill
    // leaves no zombie.
    ~Program() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool uruchomiony() const { return pid_ > 0; }
    // With WNOHANG, waitpid gives 0 while the child is still running.
    bool dziala() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void zakoncz() const { ::kill(pid_, SIGTERM); }
    // The exit code, or -1 when a signal ended it.
    int czekaj() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The child has been reaped and its pid may be reused, so the destructor must not signal
        // it.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

TEST(ProgramHosta, NaNowymKataloguDemoDzialaAzDostaniePolecenieZakonczenia) {
    testy::TymczasowyKatalog katalog;
    const fs::path demo = katalog / "demo";
    Program program({"--demo", demo.string(), "--firma", "Firma demonstracyjna"}, katalog / "konfiguracja");
    ASSERT_TRUE(program.uruchomiony());
    // The classification file is the demonstration data's last part.
    ASSERT_TRUE(testy::czekajAz([&] { return fs::exists(demo / "Kst" / "Kst2016.xml"); }));
    // No year is given as an option, so the program takes today's.
    const fs::path rok = demo / runtime::StrZero(runtime::Year(runtime::Date()), 4);
    for (const char* plik : {"SRODKI.dbf", "DOKUMENT.dbf", "AMORTYZ.dbf"}) EXPECT_TRUE(fs::exists(rok / plik)) << plik;
    EXPECT_TRUE(program.dziala());
    program.zakoncz();
    // Code 0, not -1: the program handles SIGTERM and leaves in order instead of being killed by
    // it.
    EXPECT_EQ(program.czekaj(), 0);
}

TEST(ProgramHosta, BledneUstawienieKonczyBezOkna) {
    testy::TymczasowyKatalog katalog;
    Program program({"--demo", (katalog / "demo").string(), "--miesiac=13"}, katalog / "konfiguracja");
    ASSERT_TRUE(program.uruchomiony());
    EXPECT_EQ(program.czekaj(), 2);
    // The settings are refused before anything is written, so the demonstration root is never
    // made.
    EXPECT_FALSE(fs::exists(katalog / "demo"));
}

}  // namespace
