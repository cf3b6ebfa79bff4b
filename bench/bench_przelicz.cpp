// The monthly computation with the save flag over a register of 10 000 assets with 3 documents each
// (the asset's lock taken around each call), against the same table work through the platform layer
// without the computation: per asset lock, read, write and unlock the asset record, query its
// documents, and lock, rewrite and unlock those the computation settles. Each iteration starts from a
// fresh copy of the register, made and opened outside the timing.
#include <benchmark/benchmark.h>

#include "bench/Wspolne.h"
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/Xdl.h"

namespace {

using bench::numer;
using bench::sprawdz;

namespace fs = std::filesystem;
using runtime::Value;

constexpr int Rok = 2025;
constexpr int Miesiac = 3;
constexpr int Srodki = 10000;
const char* const kDokumentySrodka = "FROM DOKUMENT WHERE ROK={1} AND NR_INWEN={2}";

class Rejestr {
public:
    Rejestr() {
        korzen_ = bench::nowyKatalog();
        fs::create_directories(korzen_ / "wzor");
        srodki();
        dokumenty();
        runtime::resetujPubliczne();
        auto& p = runtime::pub();
        p.RokKsiegowy = Rok;
        p.KatalogKorzenia = korzen_;
        p.KatalogDanych = korzen_ / std::to_string(Rok);
    }
    ~Rejestr() {
        trisko::PulaZbiorow::zamknijWszystkie();
        std::error_code ec;
        fs::remove_all(korzen_, ec);
    }

    // A fresh copy of the register, its tables opened and their indexes built; SRODKI current, on top.
    int swiezaKopia() {
        trisko::PulaZbiorow::zamknijWszystkie();
        fs::path rok = korzen_ / std::to_string(Rok);
        fs::remove_all(rok);
        fs::copy(korzen_ / "wzor", rok);
        trisko::Xql(kDokumentySrodka, Rok, Value(numer(1)));
        trisko::XqlClose();
        int obszar = trisko::OtworzZbior("SRODKI");
        trisko::dbGoTop();
        return obszar;
    }

private:
    // Straight-line assets of 12 000.00 at 20 %, depreciated from January.
    void srodki() {
        sprawdz(trisko::XdlCreate(korzen_ / "wzor" / "SRODKI", "SRODKI"));
        auto t = dbf::Tabela::otworz(korzen_ / "wzor" / "SRODKI.dbf");
        if (!t) throw std::runtime_error(t.blad().komunikat);
        dbf::Tabela& tab = *t.wartosc();
        for (int i = 1; i <= Srodki; ++i) {
            dbf::Rekord r(tab);
            auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*tab.indeksPola(pole), v)); };
            ustaw("NR_INWEN", numer(i));
            ustaw("NAZWA", "Środek trwały " + std::to_string(i));
            ustaw("AMORTYZ", 1);
            ustaw("WART_POCZ", 12000.0);
            ustaw("WART_INWEN", 12000.0);
            ustaw("UMORZENIE", 400.0);
            ustaw("ST_AMORT", 20.0);
            ustaw("WSKAZNIK", 1.0);
            ustaw("MIES_OA", 200.0);
            ustaw("MIES_NAMOR", "202501");
            ustaw("DATA_PRZ", runtime::Data::z(10, 12, Rok - 1));
            sprawdz(tab.dopisz(r));
        }
    }

    // Per asset its "OT" and a "PK", which the computation settles, and an "MT" of the month itself,
    // which it looks at and leaves.
    void dokumenty() {
        sprawdz(trisko::XdlCreate(korzen_ / "wzor" / "DOKUMENT", "DOKUMENT"));
        auto t = dbf::Tabela::otworz(korzen_ / "wzor" / "DOKUMENT.dbf");
        if (!t) throw std::runtime_error(t.blad().komunikat);
        dbf::Tabela& tab = *t.wartosc();
        struct Dok {
            const char* typ;
            runtime::Data data;
            double zmWinwen;
        };
        const Dok dokumenty[] = {{"OT", runtime::Data::z(10, 1, Rok), 0},
                                 {"PK", runtime::Data::z(15, 2, Rok), -600},
                                 {"MT", runtime::Data::z(5, Miesiac, Rok), 0}};
        for (const Dok& d : dokumenty) {
            for (int i = 1; i <= Srodki; ++i) {
                dbf::Rekord r(tab);
                auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*tab.indeksPola(pole), v)); };
                ustaw("DOKUMENT", d.typ);
                ustaw("NUMER_DOK", std::to_string(i) + "/" + std::to_string(Rok));
                ustaw("NR_INWEN", numer(i));
                ustaw("DATA_DOK", d.data);
                ustaw("WARTOSC", d.typ[0] == 'M' ? 1000.0 : 0.0);
                ustaw("ZM_WINWEN", d.zmWinwen);
                sprawdz(tab.dopisz(r));
            }
        }
    }

    fs::path korzen_;
};

Rejestr& rejestr() {
    static Rejestr r;
    return r;
}

void BM_PrzeliczOurs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        int obszar = rejestr().swiezaKopia();
        state.ResumeTiming();
        double suma = 0;
        for (; !trisko::Eof(); trisko::dbSkip()) {
            trisko::RecLock();
            suma += FunkcjeAmortyzacji::przelicz(Miesiac, true).nOdpis;
            trisko::RecUnlock();
        }
        benchmark::DoNotOptimize(suma);
        state.PauseTiming();
        trisko::Select(obszar);
        trisko::ZamknijZbior();
        state.ResumeTiming();
    }
}

// The same reads, writes, query and locks, without deciding anything.
void BM_PrzeliczPeer(benchmark::State& state) {
    static const char* const kCzytane[] = {
        "NR_INWEN", "AMORTYZ",    "WART_50", "MIES_OA", "WART_INWEN", "UMORZENIE", "ST_AMORT", "WSKAZNIK",
        "SEZON",    "MIES_NAMOR", "SEZON_M", "TRZY",    "PIECDZIES",  "PROPORCJA", "BRAK_AMO", "DATA_PRZ"};
    const runtime::Data koniec = trisko::OstatniDzienMiesiaca(Rok, Miesiac);
    for (auto _ : state) {
        state.PauseTiming();
        int obszar = rejestr().swiezaKopia();
        state.ResumeTiming();
        double suma = 0;
        for (; !trisko::Eof(); trisko::dbSkip()) {
            trisko::RecLock();
            for (const char* pole : kCzytane) benchmark::DoNotOptimize(trisko::FieldGet(pole));
            if (trisko::Xql(kDokumentySrodka, Rok, trisko::FieldGet("NR_INWEN"))) {
                while (trisko::XqlNext()) {
                    if (trisko::FieldGet("DOKUMENT").tekst() == "MT") continue;
                    trisko::ForceRecLock();
                    trisko::FieldPut("ROZLICZ", true);
                    trisko::RecUnlock();
                }
                trisko::XqlClose();
            }
            suma += trisko::FieldGet("MIES_OA").liczba();
            trisko::FieldPut("WART_INWEN", 11400.0);
            trisko::FieldPut("UMORZENIE", 590.0);
            trisko::FieldPut("MIES_OA", 190.0);
            trisko::FieldPut("DATA_OAM", koniec);
            trisko::RecUnlock();
        }
        benchmark::DoNotOptimize(suma);
        state.PauseTiming();
        trisko::Select(obszar);
        trisko::ZamknijZbior();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PrzeliczOurs)->Name("przelicz/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrzeliczPeer)->Name("przelicz/floor_tabele")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
