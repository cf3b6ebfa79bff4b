// Several processes on one table: the change counter tells one about another's changes, and inside
// the header section appends and memo blocks of both are all kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <utility>

#include "suite/dbf/BlokadaNaglowkaOfd.h"
#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/TabeleTestowe.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

using dbf::Rekord;
using dbf::Tabela;

// Two objects over the same bytes stand for two processes; their section is always granted, as it
// would be between steps that do not overlap.
class ZawszeWolna : public dbf::BlokadaNaglowka {
public:
    // Keeps a reference to the caller's counter, which must outlive this object; tables given the
    // same counter add up their entries in it.
    explicit ZawszeWolna(int& wejscia) : wejscia_(wejscia) {}
    runtime::Status zablokuj() override {
        ++wejscia_;
        return runtime::Sukces();
    }
    void odblokuj() override {}

private:
    int& wejscia_;
};

// a and b each keep their own view of the header over the same bytes, so one learns of the other's
// changes only by asking or refreshing.
class DwaProcesy : public testing::Test {
protected:
    void SetUp() override {
        // The table returned here is destroyed at once; only the bytes it wrote are needed, and
        // both tables open those.
        pliki.utworz("NR C(10); UWAGI M");
        a = otworz();
        b = otworz();
    }
    std::unique_ptr<Tabela> otworz() {
        auto t = pliki.otworz();
        EXPECT_TRUE(t.ok());
        t.wartosc()->ustawBlokadeNaglowka(std::make_unique<ZawszeWolna>(wejscia));
        return std::move(t.wartosc());
    }
    // Uses a new Rekord for each call, so nothing carries over from an earlier append.
    void dopisz(Tabela& t, const std::string& nr, const std::string& memo = "") {
        Rekord r(t);
        ASSERT_TRUE(r.ustawTekst(0, nr));
        ASSERT_TRUE(r.ustawMemo(1, memo));
        ASSERT_TRUE(t.dopisz(r));
    }
    std::string nr(Tabela& t, uint32_t numer) {
        Rekord r(t);
        std::string w;
        EXPECT_TRUE(t.czytaj(numer, r));
        r.tekst(0, w);
        return runtime::RTrim(w);
    }
    testy::PlikiWPamieci pliki;
    // Declared before the tables so that it is destroyed after them: their locks hold a reference
    // to it.
    int wejscia = 0;
    std::unique_ptr<Tabela> a, b;
};

TEST_F(DwaProcesy, LicznikZmianPokazujeCudzaZmiane) {
    ASSERT_FALSE(a->zmienionaPrzezInnych().wartosc());
    uint32_t licznik = a->licznikZmian();
    dopisz(*a, "A1");
    // A change of its own raises the counter by one and must not look like another's, so a stays
    // unchanged in its own eyes while b notices.
    EXPECT_EQ(a->licznikZmian(), licznik + 1);
    EXPECT_FALSE(a->zmienionaPrzezInnych().wartosc());
    EXPECT_TRUE(b->zmienionaPrzezInnych().wartosc());
    ASSERT_TRUE(b->odswiez());
    EXPECT_EQ(b->liczbaRekordow(), 1u);
    EXPECT_FALSE(b->zmienionaPrzezInnych().wartosc());
    EXPECT_EQ(nr(*b, 1), "A1");

    // A change of one's own after another's must not hide the other's.
    Rekord r(*b);
    ASSERT_TRUE(b->czytaj(1, r));
    ASSERT_TRUE(r.ustawTekst(0, "B1"));
    ASSERT_TRUE(b->zapisz(r));
    Rekord ra(*a);
    ASSERT_TRUE(a->czytaj(1, ra));
    // a has not refreshed since b's write. If it simply took the counter after its own change as
    // the last one seen, b's change would go unnoticed; it must still report it.
    ASSERT_TRUE(a->usun(ra));
    EXPECT_TRUE(a->zmienionaPrzezInnych().wartosc());
    EXPECT_TRUE(b->zmienionaPrzezInnych().wartosc());
}

TEST_F(DwaProcesy, DopisaniaIMemoObuZostaja) {
    // b has not refreshed and still knows an empty table. The append must take the current count
    // from the file inside the section, or B1 would land on A1; the same holds for the next free
    // memo block.
    dopisz(*a, "A1", "tekst A1");
    dopisz(*b, "B1", "tekst B1");
    dopisz(*a, "A2", "tekst A2");
    EXPECT_GT(wejscia, 0);
    // b does not know of A2 yet, while a has the full count from its own last append.
    ASSERT_TRUE(b->odswiez());
    ASSERT_EQ(a->liczbaRekordow(), 3u);
    ASSERT_EQ(b->liczbaRekordow(), 3u);
    Rekord r(*b);
    for (uint32_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(b->czytaj(i, r));
        std::string numer = nr(*b, i);
        EXPECT_EQ(r.pobierz(1).wartosc().tekst(), "tekst " + numer);
    }
    EXPECT_EQ(nr(*b, 2), "B1");
}

// A file whose first read lets another process go ahead before it returns.
class PlikZWtraceniem : public dbf::Plik {
public:
    // Passes calls on to another file and runs wtracenie once, right after the first read or size
    // query.
    PlikZWtraceniem(std::unique_ptr<dbf::Plik> plik, std::function<void()> wtracenie)
        : plik_(std::move(plik)), wtracenie_(std::move(wtracenie)) {}
    runtime::Wynik<size_t> czytaj(uint64_t pozycja, void* bufor, size_t ile) override {
        // The argument is evaluated first, so the inner file is read before the callback runs and
        // the caller gets data that is already out of date.
        return poWtraceniu(plik_->czytaj(pozycja, bufor, ile));
    }
    runtime::Status zapisz(uint64_t pozycja, const void* dane, size_t ile) override {
        return plik_->zapisz(pozycja, dane, ile);
    }
    runtime::Wynik<uint64_t> rozmiar() override { return poWtraceniu(plik_->rozmiar()); }
    runtime::Status obetnij(uint64_t rozmiar) override { return plik_->obetnij(rozmiar); }
    runtime::Status synchronizuj() override { return plik_->synchronizuj(); }

private:
    template <class W>
    W poWtraceniu(W wynik) {
        // Empties the member before the call, so the callback runs only once, even if it came back
        // into this file.
        if (auto w = std::exchange(wtracenie_, nullptr)) w();
        return wynik;
    }
    std::unique_ptr<dbf::Plik> plik_;
    std::function<void()> wtracenie_;
};

// Opening while another process appends: its count may come after its record, never before.
TEST_F(DwaProcesy, OtwarcieWCzasieCudzegoDopisywania) {
    dopisz(*a, "A1");
    // The callback appends through a, which uses its own file object over the same bytes. Opening
    // starts from data with one record while a second arrives.
    auto t = Tabela::otworz(
        std::make_unique<PlikZWtraceniem>(std::make_unique<dbf::PlikWPamieci>(pliki.dbf),
                                          [&] { dopisz(*a, "A2"); }),
        std::make_unique<dbf::PlikWPamieci>(pliki.dbt), "T.DBF");
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    // Either count is right, 1 or 2, depending on whether the header was read before or after the
    // append.
    EXPECT_GE(t.wartosc()->liczbaRekordow(), 1u);
}

// Real processes with the open-file-description lock: every append of both is kept.
TEST(WieluUzytkownikow, DopisaniaDwochProcesow) {
    testy::TymczasowyKatalog katalog;
    auto sciezka = katalog / "T.dbf";
    // The table is closed at the end of this statement, so no open file is inherited by the child.
    ASSERT_TRUE(Tabela::utworz(sciezka, testy::struktura("KTO C(1); NR N(6)")).ok());
    constexpr int Ile = 2000;
    // A starting gate: both processes wait on the pipe so that their appends overlap.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    auto pracuj = [&](char kto) {
        // Opened after the fork, once in each process. Open-file-description locks do not conflict
        // within one description, so a table opened before the fork and shared would not keep the
        // two apart.
        auto t = Tabela::otworz(sciezka);
        if (!t.ok()) return false;
        t.wartosc()->ustawBlokadeNaglowka(std::make_unique<dbf::BlokadaNaglowkaOfd>(t.wartosc()->deskryptor()));
        Rekord r(*t.wartosc());
        char c;
        if (read(start[0], &c, 1) != 1) return false;
        for (int i = 0; i < Ile; ++i)
            if (!r.ustawTekst(0, std::string(1, kto)) || !r.ustawLiczbe(1, i) || !t.wartosc()->dopisz(r)) return false;
        return true;
    };
    pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    // _exit leaves without running the test framework's remaining tests or exit handlers in the
    // child; the exit code carries its result to the parent.
    if (dziecko == 0) _exit(pracuj('B') ? 0 : 1);
    // One byte for each process, as each reads exactly one. They wait in the pipe if a process is
    // not ready yet.
    ASSERT_EQ(write(start[1], "xx", 2), 2);
    EXPECT_TRUE(pracuj('A'));
    int status = 0;
    ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto t = Tabela::otworz(sciezka);
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.wartosc()->liczbaRekordow(), 2u * Ile);
    // The count alone would not reveal a record written twice in place of a lost one. 4000
    // distinct pairs of process and number show that every append of both is there.
    std::set<std::pair<std::string, int>> widziane;
    Rekord r(*t.wartosc());
    dbf::CzytnikSekwencyjny czytnik(*t.wartosc());
    std::string kto;
    while (czytnik.czytaj(r).wartosc()) {
        r.tekst(0, kto);
        widziane.insert({kto, static_cast<int>(r.liczba(1))});
    }
    EXPECT_EQ(widziane.size(), 2u * Ile);
}

}  // namespace
