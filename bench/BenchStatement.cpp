// One screen of the monthly statement over a register of 10 000 assets (a car with its limit and an asset
// with a deductible share among every ten, write-offs of months 1 to 3): the cells of 30 rows of March
// as the browse evaluates and formats them, the deductible part of each row computed twice, against the
// table work alone through the platform layer: the same 30 write-off records read, and for each the
// asset's record twice opened, sought, read and closed. No rendering.
#include <benchmark/benchmark.h>

#include "bench/Wspolne.h"
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "statements/PlanWydrukuAmortyzacji.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/TekstKomorki.h"

namespace {

using bench::numer;
using bench::sprawdz;

namespace fs = std::filesystem;
using runtime::Value;

constexpr int Rok = 2025;
constexpr int Miesiac = 3;
constexpr int Srodki = 10000;
constexpr int Wierszy = 30;
// The screen starts in the middle of March.
constexpr int PierwszyWiersz = 2 * Srodki + Srodki / 2;

class Rejestr {
public:
    Rejestr() {
        korzen_ = bench::nowyKatalog();
        const fs::path rok = korzen_ / std::to_string(Rok);
        fs::create_directories(rok);
        srodki(rok);
        amortyzacja(rok);
        runtime::resetujPubliczne();
        auto& p = runtime::pub();
        p.RokKsiegowy = Rok;
        p.MiesiacKsiegowy = Miesiac;
        p.KatalogKorzenia = korzen_ / "";
        p.KatalogDanych = rok / "";
        p.TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa", "Proporcjonalna"};
    }
    ~Rejestr() {
        trisko::PulaZbiorow::zamknijWszystkie();
        std::error_code ec;
        fs::remove_all(korzen_, ec);
    }

private:
    static dbf::Tabela& tabela(std::unique_ptr<dbf::Tabela>& t, const fs::path& plik, const char* nazwa) {
        sprawdz(trisko::XdlCreate(plik, nazwa));
        auto wynik = dbf::Tabela::otworz(plik.string() + ".dbf");
        if (!wynik) throw std::runtime_error(wynik.blad().komunikat);
        t = std::move(wynik.wartosc());
        return *t;
    }

    void srodki(const fs::path& rok) {
        std::unique_ptr<dbf::Tabela> t;
        dbf::Tabela& tab = tabela(t, rok / "SRODKI", "SRODKI");
        for (int i = 1; i <= Srodki; ++i) {
            dbf::Rekord r(tab);
            auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*tab.indeksPola(pole), v)); };
            ustaw("NR_INWEN", numer(i));
            ustaw("NAZWA", "Środek trwały " + std::to_string(i));
            if (i % 10 == 1) {
                ustaw("SAMOCHOD", true);
                ustaw("MIES_OAS", 1000.0);
            } else if (i % 10 == 2) {
                ustaw("KUP", true);
                ustaw("KUP_PROC", 75.0);
            }
            sprawdz(tab.dopisz(r));
        }
    }

    void amortyzacja(const fs::path& rok) {
        std::unique_ptr<dbf::Tabela> t;
        dbf::Tabela& tab = tabela(t, rok / "AMORTYZ", "AMORTYZ");
        for (int m = 1; m <= Miesiac; ++m) {
            for (int i = 1; i <= Srodki; ++i) {
                dbf::Rekord r(tab);
                auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*tab.indeksPola(pole), v)); };
                ustaw("NR_INWEN", numer(i));
                ustaw("GR_RODZ", "491");
                ustaw("NAZWA", "Środek trwały " + std::to_string(i));
                ustaw("MSC_AMO", m);
                ustaw("WART_INWEN", 120000.0);
                ustaw("UMORZENIE", 1500.0 * (m - 1));
                ustaw("AMORTYZ", 1);
                ustaw("WARTOSC", 1500.0);
                sprawdz(tab.dopisz(r));
            }
        }
    }

    fs::path korzen_;
};

// The statement of March on screen over the register; main opens it before any timing.
PlanWydrukuAmortyzacji* zestawienie = nullptr;

void BM_EkranOurs(benchmark::State& state) {
    PlanWydrukuAmortyzacji& w = *zestawienie;
    const auto& kolumny = w.Przegladarka->kolumny();
    for (auto _ : state) {
        trisko::Select(w.WorkSpace);
        trisko::dbGoto(PierwszyWiersz);
        for (int n = 0; n < Wierszy; ++n) {
            for (const auto& k : kolumny) benchmark::DoNotOptimize(velmor::tekstKomorki(k.bKomorka()));
            trisko::Select(w.WorkSpace);
            trisko::dbSkip();
        }
    }
}

// The same records read, without deciding or formatting anything.
void BM_EkranPeer(benchmark::State& state) {
    static const char* const kWiersz[] = {"NR_INWEN", "GR_RODZ", "NAZWA", "WART_INWEN", "UMORZENIE", "WARTOSC", "AMORTYZ"};
    static const char* const kSrodek[] = {"SAMOCHOD", "MIES_OAS", "KUP", "KUP_PROC", "SEZON", "SEZON_M"};
    PlanWydrukuAmortyzacji& w = *zestawienie;
    for (auto _ : state) {
        trisko::Select(w.WorkSpace);
        trisko::dbGoto(PierwszyWiersz);
        for (int n = 0; n < Wierszy; ++n) {
            for (const char* pole : kWiersz) benchmark::DoNotOptimize(trisko::FieldGet(pole));
            const Value nr = trisko::FieldGet("NR_INWEN");
            for (int raz = 0; raz < 2; ++raz) {
                trisko::OtworzZbior("SRODKI", 1);
                trisko::dbSeek(nr);
                for (const char* pole : kSrodek) benchmark::DoNotOptimize(trisko::FieldGet(pole));
                trisko::ZamknijZbior();
                trisko::Select(w.WorkSpace);
            }
            trisko::dbSkip();
        }
    }
}

BENCHMARK(BM_EkranOurs)->Name("statement_screen/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EkranPeer)->Name("statement_screen/floor_tabele")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The statement is a window: an application without a screen carries it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argcQt = 1;
    QApplication aplikacja(argcQt, argv);
    Rejestr rejestr;
    auto widok = PlanWydrukuAmortyzacji::New();
    if (!widok->Przegladarka) return 1;
    QCoreApplication::processEvents();
    zestawienie = widok.get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed while its tables and the application are still there.
    widok->destroy();
    widok.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
