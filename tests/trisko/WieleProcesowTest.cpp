// Two real processes on one data directory in the multi-user mode: record locks between them, appends
// of both kept, a file one replaces reopened by the other, and one's writes seen by the other.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using namespace trisko;
namespace fs = std::filesystem;
using Lista = std::vector<std::string>;

// A child process: runs its work after fork and leaves with _exit, never returning into the test
// framework. The two sides talk over a pair of pipes, one byte per message.
class ProcesPotomny {
public:
    explicit ProcesPotomny(const std::function<bool(ProcesPotomny&)>& praca) {
        if (::pipe(doDziecka_) != 0 || ::pipe(doRodzica_) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::close(doDziecka_[1]);
            ::close(doRodzica_[0]);
            czytam_ = doDziecka_[0];
            pisze_ = doRodzica_[1];
            bool ok = false;
            try {
                ok = praca(*this);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(ok ? 0 : 1);
        }
        ::close(doDziecka_[0]);
        ::close(doRodzica_[1]);
        czytam_ = doRodzica_[0];
        pisze_ = doDziecka_[1];
    }
    ~ProcesPotomny() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(czytam_);
        ::close(pisze_);
    }
    ProcesPotomny(const ProcesPotomny&) = delete;
    ProcesPotomny& operator=(const ProcesPotomny&) = delete;

    void wyslij(char c) { (void)!::write(pisze_, &c, 1); }
    // The other side's next message; 0 when it is gone or silent for too long.
    char odbierz() {
        pollfd p{czytam_, POLLIN, 0};
        char c = 0;
        if (::poll(&p, 1, 20000) == 1 && ::read(czytam_, &c, 1) == 1) return c;
        return 0;
    }
    // The child's exit code: 0 when its work succeeded.
    int zakoncz() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int doDziecka_[2] = {-1, -1};
    int doRodzica_[2] = {-1, -1};
    int czytam_ = -1;
    int pisze_ = -1;
};

// AMORTYZ with records "1" to "10", multi-user mode; nothing open when a child starts, so that the two
// processes share no open file.
class DwaProcesy : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        runtime::pub().host.wersjaSieciowa = true;
        utworz("AMORTYZ");
        for (int i = 1; i <= 10; ++i) dopiszDo("AMORTYZ", {{"NR_INWEN", std::to_string(i)}});
        PulaZbiorow::zamknijWszystkie();
    }
};

TEST_F(DwaProcesy, BlokadaInnegoProcesuOdmawiaAForceRecLockCzeka) {
    ProcesPotomny inny([](ProcesPotomny& p) {
        OtworzZbior("AMORTYZ", 0);
        dbGoto(5);
        if (!RecLock()) return false;
        p.wyslij('L');
        if (p.odbierz() != 'U') return false;
        RecUnlock();
        return p.odbierz() == 'K';
    });
    ASSERT_EQ(inny.odbierz(), 'L');
    OtworzZbior("AMORTYZ", 0);
    dbGoto(5);
    EXPECT_FALSE(RecLock());
    EXPECT_FALSE(ObszarTrzyma(5));
    dbGoto(6);
    EXPECT_TRUE(RecLock());
    RecUnlock();
    // The first refused try lets the other process go on; ForceRecLock returns once it has unlocked.
    int czekania = 0;
    UstawOczekiwanieNaBlokade([&] {
        if (czekania++ == 0) inny.wyslij('U');
    });
    dbGoto(5);
    ForceRecLock();
    EXPECT_GE(czekania, 1);
    EXPECT_TRUE(ObszarTrzyma(5));
    inny.wyslij('K');
    EXPECT_EQ(inny.zakoncz(), 0);
}

// Two areas of one process hold record 5; one of them unlocks and the other process is still refused.
TEST_F(DwaProcesy, BlokadaDwochObszarowJednegoProcesu) {
    ProcesPotomny inny([](ProcesPotomny& p) {
        int a = OtworzZbior("AMORTYZ", 0);
        dbGoto(5);
        if (!RecLock()) return false;
        int b = OtworzZbior("AMORTYZ", 0);
        dbGoto(5);
        if (!RecLock()) return false;
        RecUnlock();
        p.wyslij('R');
        if (p.odbierz() != 'A') return false;
        Select(b);
        if (!RecLock()) return false;  // the area's own lock comes back at once
        RecUnlock();
        Select(a);
        ZamknijZbior();  // closing releases the area's locks
        p.wyslij('a');
        return p.odbierz() == 'K';
    });
    ASSERT_EQ(inny.odbierz(), 'R');
    OtworzZbior("AMORTYZ", 0);
    dbGoto(5);
    EXPECT_FALSE(RecLock());
    inny.wyslij('A');
    ASSERT_EQ(inny.odbierz(), 'a');
    EXPECT_TRUE(RecLock());
    inny.wyslij('K');
    EXPECT_EQ(inny.zakoncz(), 0);
}

TEST_F(DwaProcesy, DopisaniaObuProcesowSaZachowane) {
    constexpr int N = 300;
    ProcesPotomny inny([](ProcesPotomny& p) {
        OtworzZbior("AMORTYZ");
        p.wyslij('G');
        if (p.odbierz() != 'S') return false;
        for (int i = 0; i < N; ++i) dopisz({{"NR_INWEN", "D-" + std::to_string(i)}, {"MSC_AMO", 2}});
        return true;
    });
    ASSERT_EQ(inny.odbierz(), 'G');
    OtworzZbior("AMORTYZ");
    inny.wyslij('S');
    for (int i = 0; i < N; ++i) dopisz({{"NR_INWEN", "R-" + std::to_string(i)}, {"MSC_AMO", 1}});
    ASSERT_EQ(inny.zakoncz(), 0);
    OtworzZbior("AMORTYZ", 4);
    EXPECT_EQ(LastRec(), 10 + 2 * N);
    Lista w = kolumna("NR_INWEN");
    std::set<std::string> klucze(w.begin(), w.end());
    EXPECT_EQ(w.size(), 10u + 2 * N);
    EXPECT_EQ(klucze.size(), 10u + 2 * N);
    for (int i = 0; i < N; ++i) {
        EXPECT_TRUE(klucze.count("D-" + std::to_string(i))) << i;
        EXPECT_TRUE(klucze.count("R-" + std::to_string(i))) << i;
    }
    // Every record kept the fields its own process wrote.
    OtworzZbior("AMORTYZ", 0);
    for (dbGoTop(); !Eof(); dbSkip(1)) {
        std::string nr = tekstPola("NR_INWEN");
        std::string oczekiwany = nr[0] == 'D' ? "2" : nr[0] == 'R' ? "1" : "0";
        ASSERT_EQ(tekstPola("MSC_AMO"), oczekiwany) << nr;
    }
}

TEST_F(DwaProcesy, PlikPodmienionyPrzezInnyProces) {
    OtworzZbior("AMORTYZ");
    ZamknijZbior();  // the pool keeps the file
    auto cel = katalogRoku(RokBiezacy) / "AMORTYZ.dbf";
    auto inny = korzen / "inny";
    ProcesPotomny proces([&](ProcesPotomny&) {
        if (!runtime::MakeDir(inny) || !XdlCreate(inny / "AMORTYZ", "AMORTYZ")) return false;
        OtworzZbior(inny / "AMORTYZ");
        dopisz({{"NR_INWEN", "N1"}});
        dopisz({{"NR_INWEN", "N2"}});
        PulaZbiorow::zamknijWszystkie();
        std::error_code ec;
        fs::rename(inny / "AMORTYZ.dbf", cel, ec);
        return !ec;
    });
    ASSERT_EQ(proces.zakoncz(), 0);
    OtworzZbior("AMORTYZ");
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"N1", "N2"}));
    EXPECT_TRUE(Xql("FROM AMORTYZ WHERE ROK={1} AND NR_INWEN={2}", RokBiezacy, "N2"));
    XqlClose();
}

// The other process rewrites a key and the table's indexes here are rebuilt: the next skip goes on
// from the current record's place in the new order, and a seek finds the new key.
TEST_F(DwaProcesy, ZapisInnegoProcesuOdswiezaIndeksy) {
    OtworzZbior("AMORTYZ", 4);  // 1 10 2 3 ... 9
    dbGoTop();
    dbSkip(1);
    ASSERT_EQ(tekstPola("NR_INWEN"), "10");
    ProcesPotomny inny([](ProcesPotomny&) {
        OtworzZbior("AMORTYZ", 4);
        if (!dbSeek("1 ")) return false;
        ForceRecLock();
        FieldPut("NR_INWEN", "99");
        FieldPut("MSC_AMO", 7);
        RecUnlock();
        return true;
    });
    ASSERT_EQ(inny.zakoncz(), 0);
    dbSkip(1);
    EXPECT_EQ(tekstPola("NR_INWEN"), "2");
    ASSERT_TRUE(dbSeek("99"));
    EXPECT_EQ(tekstPola("MSC_AMO"), "7");
    EXPECT_FALSE(dbSeek("1 "));
    EXPECT_EQ(kolumna("NR_INWEN"), Lista({"10", "2", "3", "4", "5", "6", "7", "8", "9", "99"}));
}

}  // namespace
