// Appends as another process sees them: each record and its count at once; a batch of appends all at
// its end, never part of it, and none when it does not end; the batch keeps other writers out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "suite/dbf/BlokadaNaglowkaOfd.h"
#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Tekst.h"
#include "tests/dbf/OpisStruktury.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

using dbf::Rekord;
using dbf::Tabela;

// The tests reach fields by position, 0 to 3 in this order, so a field added or moved here also
// changes the indexes in ustaw and zobacz.
const char* const Struktura = "NR C(12); NAZWA C(40); WART N(12,2); DATA D";

std::string numer(int i) { return "ST/" + std::to_string(i); }

// Sets all four fields, so one Rekord can be used again for the next i with nothing left over from
// the last. Record 1 gets "ST/1", 100.25 and 2 January 2025. An ASSERT that fails here returns
// from this helper only; the caller goes on.
void ustaw(Rekord& r, int i) {
    ASSERT_TRUE(r.ustawTekst(0, numer(i)));
    ASSERT_TRUE(r.ustawTekst(1, "Środek trwały nr " + std::to_string(i) + " - łódź"));
    ASSERT_TRUE(r.ustawLiczbe(2, 100.25 * i));
    ASSERT_TRUE(r.ustawDate(3, runtime::Data::z(1, 1, 2025).plusDni(i)));
}

// What a process that opens the table now sees: its count, and every counted record with its values.
struct Widok {
    uint32_t liczba = 0;
    // Stays true for a table with no records, so it means something only together with liczba.
    bool wartosciZgodne = true;
};

// Opens the path anew on every call, so the answer comes from the file and not from the state of
// the table under test. A failed open gives a count of 0 and wartosciZgodne false, which no caller
// takes for a good view.
Widok zobacz(const std::filesystem::path& sciezka) {
    Widok w;
    auto t = Tabela::otworz(sciezka);
    if (!t.ok()) {
        w.wartosciZgodne = false;
        return w;
    }
    w.liczba = t.wartosc()->liczbaRekordow();
    Rekord r(*t.wartosc());
    dbf::CzytnikSekwencyjny czytnik(*t.wartosc());
    std::string tekst;
    // The record's place in the file is the i that ustaw was given, so a record lost, doubled or
    // out of order shows as a mismatch.
    for (int i = 1; czytnik.czytaj(r).wartosc(); ++i) {
        r.tekst(1, tekst);
        // Character fields come back padded to their width, hence RTrim. The amounts can be
        // compared exactly: a multiple of 100.25 ends in quarters, which two decimals and a double
        // both hold without rounding.
        if (runtime::RTrim(r.surowe(0)) != numer(i) ||
            runtime::RTrim(tekst) != "Środek trwały nr " + std::to_string(i) + " - łódź" ||
            r.liczba(2) != 100.25 * i || r.data(3) != runtime::Data::z(1, 1, 2025).plusDni(i))
            w.wartosciZgodne = false;
    }
    return w;
}

// A child process opens the table after each of the parent's appends and tells what it saw.
TEST(Dopisywanie, InnyProcesWidziKazdyDopisIJegoLiczbeOdRazu) {
    testy::TymczasowyKatalog katalog;
    const auto sciezka = katalog / "T.dbf";
    auto t = Tabela::utworz(sciezka, testy::struktura(Struktura));
    ASSERT_TRUE(t.ok()) << t.blad().komunikat;
    constexpr int Ile = 60;
    // One pipe each way, one byte per step: the parent appends and signals, the child looks and
    // answers. Neither runs ahead, so after append i the only right count is i.
    int doDziecka[2], doRodzica[2];
    ASSERT_EQ(pipe(doDziecka), 0);
    ASSERT_EQ(pipe(doRodzica), 0);
    pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    // The child leaves by _exit on every path, so neither the destructors of the table it
    // inherited nor the rest of the test run in it. Status 2 means a pipe failed.
    if (dziecko == 0) {
        for (int i = 1; i <= Ile; ++i) {
            char c;
            if (read(doDziecka[0], &c, 1) != 1) _exit(2);
            Widok w = zobacz(sciezka);
            char odpowiedz = w.liczba == static_cast<uint32_t>(i) && w.wartosciZgodne ? 'T' : 'N';
            if (write(doRodzica[1], &odpowiedz, 1) != 1) _exit(2);
        }
        _exit(0);
    }
    Rekord r(*t.wartosc());
    std::string zle;
    for (int i = 1; i <= Ile; ++i) {
        ustaw(r, i);
        ASSERT_TRUE(t.wartosc()->dopisz(r));
        char c = 'x', odpowiedz = 0;
        ASSERT_EQ(write(doDziecka[1], &c, 1), 1);
        // Waiting for the answer here keeps the next append from changing the file while the child
        // reads it.
        ASSERT_EQ(read(doRodzica[0], &odpowiedz, 1), 1);
        // Collects the numbers instead of stopping at the first, so a failure lists every append
        // that was missed.
        if (odpowiedz != 'T') zle += " " + std::to_string(i);
    }
    int status = 0;
    ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(zle, "") << "appends the other process did not see at once";
}

// Enough records for several blocks of the batch's writes.
constexpr int WPartii = 1500;

TEST(PartiaDopisow, InnyWidziWszystkieDopieroPoKoncu) {
    testy::TymczasowyKatalog katalog;
    const auto sciezka = katalog / "T.dbf";
    auto t = Tabela::utworz(sciezka, testy::struktura(Struktura));
    ASSERT_TRUE(t.ok());
    Tabela& tabela = *t.wartosc();
    Rekord r(tabela);
    ustaw(r, 1);
    // One record appended the usual way first: the others then have a count of 1 to see during the
    // batch, which differs from an empty or unreadable table.
    ASSERT_TRUE(tabela.dopisz(r));

    Tabela::PartiaDopisow partia(tabela);
    ASSERT_TRUE(partia.rozpocznij());
    for (int i = 2; i <= WPartii; ++i) {
        ustaw(r, i);
        ASSERT_TRUE(partia.dopisz(r));
        EXPECT_EQ(r.numer(), static_cast<uint32_t>(i));
        // Looks after records 500, 1000 and 1500; the last look comes when every record is in the
        // batch but zakoncz has not been called.
        if (i % 500 == 0) {
            Widok w = zobacz(sciezka);
            EXPECT_EQ(w.liczba, 1u) << "during the batch, after " << i;
            EXPECT_TRUE(w.wartosciZgodne);
        }
    }
    // The batch's records are not the table's yet.
    EXPECT_FALSE(tabela.czytaj(WPartii, r).ok());
    ASSERT_TRUE(partia.zakoncz());
    EXPECT_EQ(tabela.liczbaRekordow(), static_cast<uint32_t>(WPartii));
    Widok w = zobacz(sciezka);
    EXPECT_EQ(w.liczba, static_cast<uint32_t>(WPartii));
    EXPECT_TRUE(w.wartosciZgodne);

    // After it the table appends one by one again.
    ustaw(r, WPartii + 1);
    ASSERT_TRUE(tabela.dopisz(r));
    EXPECT_EQ(zobacz(sciezka).liczba, static_cast<uint32_t>(WPartii + 1));
}

TEST(PartiaDopisow, NiedokonczonaZostawiaTabeleJakPrzedNia) {
    testy::TymczasowyKatalog katalog;
    const auto sciezka = katalog / "T.dbf";
    auto t = Tabela::utworz(sciezka, testy::struktura(Struktura));
    ASSERT_TRUE(t.ok());
    Tabela& tabela = *t.wartosc();
    Rekord r(tabela);
    for (int i = 1; i <= 2; ++i) {
        ustaw(r, i);
        ASSERT_TRUE(tabela.dopisz(r));
    }
    {
        // The block ends the batch's life without zakoncz, and its destructor has to leave the
        // table usable for the append below.
        Tabela::PartiaDopisow partia(tabela);
        ASSERT_TRUE(partia.rozpocznij());
        for (int i = 3; i <= WPartii; ++i) {
            ustaw(r, i);
            ASSERT_TRUE(partia.dopisz(r));
        }
    }
    EXPECT_EQ(tabela.liczbaRekordow(), 2u);
    Widok w = zobacz(sciezka);
    EXPECT_EQ(w.liczba, 2u);
    EXPECT_TRUE(w.wartosciZgodne);
    // The next append takes number 3 over the uncounted bytes.
    ustaw(r, 3);
    ASSERT_TRUE(tabela.dopisz(r));
    EXPECT_EQ(r.numer(), 3u);
    w = zobacz(sciezka);
    EXPECT_EQ(w.liczba, 3u);
    EXPECT_TRUE(w.wartosciZgodne);
}

// With the header section between processes: another process's append waits for the batch's end
// and comes after all of its records.
TEST(PartiaDopisow, TrzymaSekcjeNaglowkaPrzedInnymProcesem) {
    testy::TymczasowyKatalog katalog;
    const auto sciezka = katalog / "T.dbf";
    // The table that creates the file is a temporary, gone at the end of this statement; the test
    // works on one opened afterwards.
    ASSERT_TRUE(Tabela::utworz(sciezka, testy::struktura(Struktura)).ok());
    auto t = Tabela::otworz(sciezka);
    ASSERT_TRUE(t.ok());
    Tabela& tabela = *t.wartosc();
    tabela.ustawBlokadeNaglowka(std::make_unique<dbf::BlokadaNaglowkaOfd>(tabela.deskryptor()));
    Tabela::PartiaDopisow partia(tabela);
    // Begun before the fork, so the batch is already under way whenever the child gets to its
    // append.
    ASSERT_TRUE(partia.rozpocznij());

    int gotowe[2];
    ASSERT_EQ(pipe(gotowe), 0);
    pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        // The child opens the file itself: a descriptor inherited through fork shares one open
        // file description with the parent's, so it would not stand for a separate writer.
        auto inna = Tabela::otworz(sciezka);
        if (!inna.ok()) _exit(2);
        Tabela& druga = *inna.wartosc();
        druga.ustawBlokadeNaglowka(std::make_unique<dbf::BlokadaNaglowkaOfd>(druga.deskryptor()));
        Rekord r(druga);
        // The byte goes out just before the append, telling the parent that the other writer is
        // open and about to write. It may not be waiting yet, but the order of records comes out
        // the same.
        if (!r.ustawTekst(0, "INNY") || write(gotowe[1], "x", 1) != 1) _exit(2);
        _exit(druga.dopisz(r).ok() ? 0 : 1);
    }
    char c;
    ASSERT_EQ(read(gotowe[0], &c, 1), 1);
    Rekord r(tabela);
    for (int i = 1; i <= WPartii; ++i) {
        ustaw(r, i);
        ASSERT_TRUE(partia.dopisz(r));
    }
    // Must come before waitpid: the child's append waits for this end, and the parent would
    // otherwise wait for the child forever.
    ASSERT_TRUE(partia.zakoncz());
    int status = 0;
    ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto po = Tabela::otworz(sciezka);
    ASSERT_TRUE(po.ok());
    // 1500 from the batch and the child's one. A child that had counted its place before the batch
    // ended would have collided with a batch record.
    ASSERT_EQ(po.wartosc()->liczbaRekordow(), static_cast<uint32_t>(WPartii + 1));
    Rekord odczyt(*po.wartosc());
    ASSERT_TRUE(po.wartosc()->czytaj(WPartii + 1, odczyt));
    EXPECT_EQ(runtime::RTrim(odczyt.surowe(0)), "INNY");
    // First, middle and last of the batch, 1, 750 and 1500, each still under its own number.
    for (int i : {1, WPartii / 2, WPartii}) {
        ASSERT_TRUE(po.wartosc()->czytaj(static_cast<uint32_t>(i), odczyt));
        EXPECT_EQ(runtime::RTrim(odczyt.surowe(0)), numer(i));
    }
}

}  // namespace
