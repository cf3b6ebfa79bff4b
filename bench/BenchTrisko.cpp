// The work-area layer against plain reads of the same bytes:
// xql_screen: one screen of the register asks every year from 2000 to 2026 for the documents of 30
// assets (Xql, XqlNext over every match, one field read), against pread of those records at their
// known offsets; reopen_seek: opening SRODKI, seeking an asset, reading it and closing, against the
// same seeks and reads in an area kept open.
#include <benchmark/benchmark.h>

#include "bench/Wspolne.h"
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"

namespace {

using bench::numer;
using bench::sprawdz;

namespace fs = std::filesystem;
using runtime::Value;

constexpr int PierwszyRok = 2000;
constexpr int OstatniRok = 2026;
constexpr int Srodki = 5000;
constexpr int DokumentowNaSrodek = 3;
constexpr int Ekran = 30;
constexpr int PierwszyNaEkranie = 2100;
constexpr int SrodkiRejestru = 50000;
// Each iteration of the reopen benchmarks goes through this many keys, so a reported 50 ms means 5
// µs per key.
constexpr int Otwarcia = 10000;

// Generated data shared by all four benchmarks. The directory lives as long as the object, and
// both peers and measured code read the same files in it.
struct Dane {
    fs::path korzen;
    // Record numbers of the screen's documents per year, and each year's record length and header.
    std::vector<std::vector<uint32_t>> rekordyEkranu;
    // One value serves every year: each call of dokumenty overwrites it, and the tables are all
    // created from the same DOKUMENT definition.
    uint16_t dlugoscRekordu = 0;
    uint16_t naglowek = 0;

    // Years are generated in ascending order, so rekordyEkranu[0] belongs to 2000 and [26] to
    // 2026. rejestr() comes last because it writes into the directory that dokumenty made for the
    // last year.
    Dane() {
        korzen = bench::nowyKatalog();
        runtime::resetujPubliczne();
        auto& p = runtime::pub();
        p.RokKsiegowy = OstatniRok;
        p.KatalogKorzenia = korzen;
        p.KatalogDanych = korzen / std::to_string(OstatniRok);
        for (int rok = PierwszyRok; rok <= OstatniRok; ++rok) dokumenty(rok);
        rejestr();
    }
    // The pool's tables are closed before their files are deleted. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    ~Dane() {
        trisko::PulaZbiorow::zamknijWszystkie();
        std::error_code ec;
        fs::remove_all(korzen, ec);
    }

    // The documents of a year, appended as they come over time: every asset's first one, then the
    // second ones, then the third.
    void dokumenty(int rok) {
        fs::path katalog = korzen / std::to_string(rok);
        fs::create_directories(katalog);
        sprawdz(trisko::XdlCreate(katalog / "DOKUMENT", "DOKUMENT"));
        auto t = dbf::Tabela::otworz(katalog / "DOKUMENT.dbf");
        if (!t) throw std::runtime_error(t.blad().komunikat);
        dbf::Tabela& tab = *t.wartosc();
        // The lookup result is dereferenced unchecked, so a name passed here must exist in the
        // table.
        auto pole = [&](const char* n) { return *tab.indeksPola(n); };
        std::vector<uint32_t> ekran;
        static const char* typy[] = {"OT", "MT", "PK"};
        for (int k = 0; k < DokumentowNaSrodek; ++k) {
            for (int i = 1; i <= Srodki; ++i) {
                dbf::Rekord r(tab);
                sprawdz(r.ustawTekst(pole("DOKUMENT"), typy[k]));
                sprawdz(r.ustawTekst(pole("NUMER_DOK"), std::to_string(i) + "/" + std::to_string(rok)));
                sprawdz(r.ustawTekst(pole("NR_INWEN"), numer(i)));
                sprawdz(r.ustawTekst(pole("NAZWA"), "Środek trwały " + std::to_string(i)));
                sprawdz(r.ustawLiczbe(pole("WARTOSC"), 100.0 * i + k));
                sprawdz(tab.dopisz(r));
                // The number is taken after the append. In a fresh table asset 2100 gets records
                // 2100, 7100 and 12100, so a year contributes 90 numbers in three consecutive runs
                // of 30.
                if (i >= PierwszyNaEkranie && i < PierwszyNaEkranie + Ekran) ekran.push_back(r.numer());
            }
        }
        rekordyEkranu.push_back(ekran);
        dlugoscRekordu = tab.dlugoscRekordu();
        naglowek = tab.dlugoscNaglowka();
    }

    void rejestr() {
        fs::path katalog = korzen / std::to_string(OstatniRok);
        sprawdz(trisko::XdlCreate(katalog / "SRODKI", "SRODKI"));
        auto t = dbf::Tabela::otworz(katalog / "SRODKI.dbf");
        if (!t) throw std::runtime_error(t.blad().komunikat);
        dbf::Tabela& tab = *t.wartosc();
        for (int i = 1; i <= SrodkiRejestru; ++i) {
            dbf::Rekord r(tab);
            sprawdz(r.ustawTekst(*tab.indeksPola("NR_INWEN"), numer(i)));
            sprawdz(r.ustawTekst(*tab.indeksPola("NAZWA"), "Środek trwały " + std::to_string(i)));
            sprawdz(r.ustawLiczbe(*tab.indeksPola("WART_POCZ"), 1000.0 + i));
            sprawdz(tab.dopisz(r));
        }
    }
};

// Built on the first call and kept until the program exits. The benchmarks call it before their
// timed loops, so generating the tables is never measured.
Dane& dane() {
    static Dane d;
    return d;
}

// Runs 30 × 27 = 810 queries with three matches each, 2430 field reads in all. The sum is returned
// so that the reads have a used result.
[[gnu::noinline]] double ekranOurs() {
    static const std::string zapytanie = "FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}";
    double suma = 0;
    for (int i = PierwszyNaEkranie; i < PierwszyNaEkranie + Ekran; ++i) {
        Value nr(numer(i));
        for (int rok = PierwszyRok; rok <= OstatniRok; ++rok) {
            if (!trisko::Xql(zapytanie, rok, nr)) continue;
            while (trisko::XqlNext()) suma += trisko::FieldGet("WARTOSC").liczba();
            // Reached only when Xql returned true; a false result goes straight on to the next
            // year.
            trisko::XqlClose();
        }
    }
    return suma;
}

// The timed screens alone, apart from the warm-up (for profilers).
[[gnu::noinline]] double ekranPomiar() { return ekranOurs(); }

void BM_XqlOurs(benchmark::State& state) {
    dane();
    ekranOurs();  // tables opened and indexes built once, outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(ekranPomiar());
}

// Files are opened once, in the same year order as rekordyEkranu, so index r picks matching
// entries in both. Only the reads are timed.
void BM_XqlPeer(benchmark::State& state) {
    Dane& d = dane();
    std::vector<int> pliki;
    for (int rok = PierwszyRok; rok <= OstatniRok; ++rok)
        pliki.push_back(::open((d.korzen / std::to_string(rok) / "DOKUMENT.dbf").c_str(), O_RDONLY));
    std::string bufor(d.dlugoscRekordu, '\0');
    for (auto _ : state) {
        size_t suma = 0;
        for (size_t r = 0; r < pliki.size(); ++r)
            for (uint32_t numerRekordu : d.rekordyEkranu[r]) {
                // Record numbers start at 1, so record 2100 begins 2099 record lengths after the
                // header. The off_t factor keeps the multiplication from being done in 32 bits.
                off_t poz = d.naglowek + off_t{numerRekordu - 1} * d.dlugoscRekordu;
                suma += static_cast<size_t>(::pread(pliki[r], bufor.data(), bufor.size(), poz));
            }
        benchmark::DoNotOptimize(suma);
    }
    for (int f : pliki) ::close(f);
}

// The fixed seed gives both reopen benchmarks the same key sequence. Unsigned overflow wraps by
// definition, and the shift drops the low bits, which repeat with short periods in such a
// generator. The first step gives x = 3554416254, then 13884438 after the shift, 34438 after the
// modulo, and so asset 34439. Keys stay within 1 to 50000 and may repeat.
std::vector<Value> kluczeOtwarc() {
    std::vector<Value> k;
    uint32_t x = 12345;
    for (int i = 0; i < Otwarcia; ++i) {
        x = x * 1103515245u + 12345u;
        k.emplace_back(numer(1 + static_cast<int>((x >> 8) % SrodkiRejestru)));
    }
    return k;
}

// Every key pays for its own opening and closing; the seek and the field read are the same as in
// BM_ReopenPeer, so the difference between the two is the cost of reopening.
[[gnu::noinline]] size_t otwarciaOurs(const std::vector<Value>& klucze) {
    size_t suma = 0;
    for (const auto& k : klucze) {
        trisko::OtworzZbior("SRODKI");
        trisko::dbSeek(k);
        suma += trisko::FieldGet("NAZWA").tekst().size();
        trisko::ZamknijZbior();
    }
    return suma;
}

void BM_ReopenOurs(benchmark::State& state) {
    dane();
    auto klucze = kluczeOtwarc();
    // One opening and closing before the loop keeps first-use work out of the timing.
    trisko::OtworzZbior("SRODKI");
    trisko::ZamknijZbior();
    for (auto _ : state) benchmark::DoNotOptimize(otwarciaOurs(klucze));
}

void BM_ReopenPeer(benchmark::State& state) {
    dane();
    auto klucze = kluczeOtwarc();
    // The area stays current through the whole loop, which is why dbSeek and FieldGet need no
    // Select there.
    int obszar = trisko::OtworzZbior("SRODKI");
    for (auto _ : state) {
        size_t suma = 0;
        for (const auto& k : klucze) {
            trisko::dbSeek(k);
            suma += trisko::FieldGet("NAZWA").tekst().size();
        }
        benchmark::DoNotOptimize(suma);
    }
    // ZamknijZbior takes no argument and acts on the current area, so the one opened above is
    // selected first.
    trisko::Select(obszar);
    trisko::ZamknijZbior();
}

}  // namespace

// The part before the slash pairs a measured path with its floor, so a filter such as reopen_seek
// runs both sides of one comparison.
BENCHMARK(BM_XqlOurs)->Name("xql_screen/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XqlPeer)->Name("xql_screen/floor_pread")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReopenOurs)->Name("reopen_seek/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReopenPeer)->Name("reopen_seek/floor_kept_open")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
