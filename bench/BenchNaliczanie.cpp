// The monthly run in the single-user mode, every question answered yes:
// monthly_run: one month over 10 000 assets with 3 documents each, restore point included, against the
// floor of the same record-level work in raw file operations (the three tables' files copied, one pread
// per SRODKI and DOKUMENT record read, one pwrite per SRODKI record and per DOKUMENT record the run
// settles, one pwrite per AMORTYZ record appended plus a header write per append, no locks);
// monthly_run_scaling: the same run over 100 000 assets against 10 000.
// Each iteration starts from a fresh copy of the register made outside the timing, none of its tables
// open yet.
#include <benchmark/benchmark.h>

#include "bench/Wspolne.h"
#include "bench/OdpowiedziTak.h"
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/NaliczanieAmortyzacji.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/OknoOczekiwania.h"

namespace {

using bench::numer;
using bench::OdpowiedziTak;
using bench::sprawdz;

namespace fs = std::filesystem;
using runtime::Value;

constexpr int Rok = 2025;
constexpr int Miesiac = 3;
// The documents of every asset, appended kind after kind; the run settles the "OT" and the "PK" and
// leaves the "MT" of the month.
constexpr int DokumentowNaSrodek = 3;
constexpr int Rozliczane = 2;

std::unique_ptr<dbf::Tabela> otworzTabele(const fs::path& plik) {
    auto t = dbf::Tabela::otworz(plik);
    if (!t) throw std::runtime_error(t.blad().komunikat);
    return std::move(t.wartosc());
}

// Where a table's records lie in its data file.
struct Uklad {
    uint16_t naglowek = 0;
    uint16_t rekord = 0;
    off_t pozycja(uint32_t numer) const { return naglowek + off_t{numer - 1} * rekord; }
};

class Rejestr {
public:
    explicit Rejestr(int srodki) : srodki_(srodki) {
        korzen_ = bench::nowyKatalog();
        fs::create_directories(wzor_());
        wypelnijSrodki();
        wypelnijDokumenty();
        sprawdz(trisko::XdlCreate(wzor_() / "AMORTYZ", "AMORTYZ"));
        for (const auto& e : fs::directory_iterator(wzor_())) pliki_.push_back(e.path().filename());
        srodkiUklad_ = uklad("SRODKI");
        dokumentyUklad_ = uklad("DOKUMENT");
        odpisyUklad_ = uklad("AMORTYZ");
    }
    ~Rejestr() {
        trisko::PulaZbiorow::zamknijWszystkie();
        std::error_code ec;
        fs::remove_all(korzen_, ec);
    }

    int srodki() const { return srodki_; }
    fs::path dane() const { return korzen_ / std::to_string(Rok); }
    const std::vector<fs::path>& pliki() const { return pliki_; }
    const Uklad& srodkiUklad() const { return srodkiUklad_; }
    const Uklad& dokumentyUklad() const { return dokumentyUklad_; }
    const Uklad& odpisyUklad() const { return odpisyUklad_; }

    // The year's directory a fresh copy of the register, nothing of it open: the run opens its tables
    // and builds the index orders it uses itself.
    void swiezaKopia() {
        trisko::PulaZbiorow::zamknijWszystkie();
        runtime::resetujPubliczne();
        auto& p = runtime::pub();
        p.RokKsiegowy = Rok;
        p.KatalogKorzenia = korzen_ / "";
        p.KatalogDanych = dane() / "";
        p.host.katalogRoboczy = korzen_ / "robocze";
        fs::remove_all(dane());
        fs::copy(wzor_(), dane());
    }

    // One write-off record per asset: the run has done the whole walk.
    bool naliczony() const {
        trisko::PulaZbiorow::zamknijWszystkie();
        return otworzTabele(dane() / "AMORTYZ.dbf")->liczbaRekordow() == static_cast<uint32_t>(srodki_);
    }

private:
    fs::path wzor_() const { return korzen_ / "wzor"; }

    Uklad uklad(const char* tabela) const {
        auto t = otworzTabele(wzor_() / (std::string(tabela) + ".dbf"));
        return {t->dlugoscNaglowka(), t->dlugoscRekordu()};
    }

    // Straight-line assets of 12 000.00 at 20 %, depreciated from January, 400.00 written off before March.
    void wypelnijSrodki() {
        sprawdz(trisko::XdlCreate(wzor_() / "SRODKI", "SRODKI"));
        auto t = otworzTabele(wzor_() / "SRODKI.dbf");
        for (int i = 1; i <= srodki_; ++i) {
            dbf::Rekord r(*t);
            auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*t->indeksPola(pole), v)); };
            ustaw("NR_INWEN", numer(i));
            ustaw("GR_RODZ", "491");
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
            sprawdz(t->dopisz(r));
        }
    }

    void wypelnijDokumenty() {
        sprawdz(trisko::XdlCreate(wzor_() / "DOKUMENT", "DOKUMENT"));
        auto t = otworzTabele(wzor_() / "DOKUMENT.dbf");
        struct Dok {
            const char* typ;
            runtime::Data data;
            double zmWinwen;
            double wartosc;
        };
        const std::array<Dok, DokumentowNaSrodek> dokumenty = {
            Dok{"OT", runtime::Data::z(10, 1, Rok), 0, 0}, Dok{"PK", runtime::Data::z(15, 2, Rok), -600, 0},
            Dok{"MT", runtime::Data::z(5, Miesiac, Rok), 0, 1000}};
        for (const Dok& d : dokumenty) {
            for (int i = 1; i <= srodki_; ++i) {
                dbf::Rekord r(*t);
                auto ustaw = [&](const char* pole, const Value& v) { sprawdz(r.ustaw(*t->indeksPola(pole), v)); };
                ustaw("DOKUMENT", d.typ);
                ustaw("NUMER_DOK", std::to_string(i) + "/" + std::to_string(Rok));
                ustaw("NR_INWEN", numer(i));
                ustaw("DATA_DOK", d.data);
                ustaw("WARTOSC", d.wartosc);
                ustaw("ZM_WINWEN", d.zmWinwen);
                sprawdz(t->dopisz(r));
            }
        }
    }

    int srodki_;
    fs::path korzen_;
    std::vector<fs::path> pliki_;
    Uklad srodkiUklad_;
    Uklad dokumentyUklad_;
    Uklad odpisyUklad_;
};

Rejestr& rejestr10k() {
    static Rejestr r(10000);
    return r;
}

Rejestr& rejestr100k() {
    static Rejestr r(100000);
    return r;
}

// Deletes the windows the run closed, outside the timing.
void sprzatnijOkna() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The timed part (kept apart for profilers).
[[gnu::noinline]] bool naliczMiesiac() {
    NaliczanieAmortyzacji naliczanie;
    return naliczanie.WykonajAmortyzacje(Miesiac);
}

void naliczanie(benchmark::State& state, Rejestr& r) {
    OdpowiedziTak odpowiedzi;
    for (auto _ : state) {
        state.PauseTiming();
        r.swiezaKopia();
        state.ResumeTiming();
        const bool wynik = naliczMiesiac();
        state.PauseTiming();
        sprzatnijOkna();
        if (!wynik || !odpowiedzi.niepowodzenie.empty() || !r.naliczony()) {
            const std::string powod = "the run did not compute every asset: " + odpowiedzi.niepowodzenie;
            state.SkipWithError(powod.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["srodki"] = r.srodki();
}

class Deskryptor {
public:
    explicit Deskryptor(const fs::path& plik) : fd_(::open(plik.c_str(), O_RDWR)) {
        if (fd_ < 0) throw std::runtime_error("open " + plik.string());
    }
    ~Deskryptor() { ::close(fd_); }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The run's record-level work on the same files, deciding nothing.
[[gnu::noinline]] size_t surowaPraca(const Rejestr& r) {
    const fs::path punkt = r.dane() / "ST-03";
    fs::create_directory(punkt);
    for (const fs::path& plik : r.pliki()) fs::copy_file(r.dane() / plik, punkt / plik);

    Deskryptor srodki(r.dane() / "SRODKI.dbf");
    Deskryptor dokumenty(r.dane() / "DOKUMENT.dbf");
    Deskryptor odpisy(r.dane() / "AMORTYZ.dbf");
    const Uklad& s = r.srodkiUklad();
    const Uklad& d = r.dokumentyUklad();
    const Uklad& a = r.odpisyUklad();
    std::string srodek(s.rekord, ' ');
    std::string dokument(d.rekord, ' ');
    const std::string odpis(a.rekord, ' ');
    std::array<char, 8> naglowek{};
    if (::pread(odpisy.fd(), naglowek.data(), naglowek.size(), 0) != static_cast<ssize_t>(naglowek.size()))
        throw std::runtime_error("AMORTYZ header");
    size_t bajty = 0;
    const auto n = static_cast<uint32_t>(r.srodki());
    for (uint32_t i = 1; i <= n; ++i) {
        bajty += static_cast<size_t>(::pread(srodki.fd(), srodek.data(), srodek.size(), s.pozycja(i)));
        for (uint32_t k = 0; k < DokumentowNaSrodek; ++k) {
            const off_t poz = d.pozycja(k * n + i);
            bajty += static_cast<size_t>(::pread(dokumenty.fd(), dokument.data(), dokument.size(), poz));
            if (k < Rozliczane)
                bajty += static_cast<size_t>(::pwrite(dokumenty.fd(), dokument.data(), dokument.size(), poz));
        }
        bajty += static_cast<size_t>(::pwrite(odpisy.fd(), odpis.data(), odpis.size(), a.pozycja(i)));
        for (int b = 0; b < 4; ++b) naglowek[4 + b] = static_cast<char>((i >> (8 * b)) & 0xff);  // the count
        bajty += static_cast<size_t>(::pwrite(odpisy.fd(), naglowek.data(), naglowek.size(), 0));
        bajty += static_cast<size_t>(::pwrite(srodki.fd(), srodek.data(), srodek.size(), s.pozycja(i)));
    }
    return bajty;
}

void BM_NaliczanieOurs(benchmark::State& state) { naliczanie(state, rejestr10k()); }

void BM_NaliczaniePeer(benchmark::State& state) {
    Rejestr& r = rejestr10k();
    for (auto _ : state) {
        state.PauseTiming();
        r.swiezaKopia();
        state.ResumeTiming();
        benchmark::DoNotOptimize(surowaPraca(r));
    }
}

void BM_SkalowanieOurs(benchmark::State& state) { naliczanie(state, rejestr100k()); }

void BM_Skalowanie10k(benchmark::State& state) { naliczanie(state, rejestr10k()); }

}  // namespace

BENCHMARK(BM_NaliczanieOurs)->Name("monthly_run/ours")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NaliczaniePeer)->Name("monthly_run/floor_raw")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SkalowanieOurs)->Name("monthly_run_scaling/ours")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Skalowanie10k)->Name("monthly_run_scaling/self_10k")->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // The run shows a waiting note: an application without a screen carries it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argcQt = 1;
    QApplication aplikacja(argcQt, argv);
    // The statement the run's last question offers is no part of the run.
    runtime::rejestr().wyrejestruj("PlanWydrukuAmortyzacji");
    // Its fonts are loaded once, before any timing.
    velmor::OknoOczekiwania("Trwa naliczanie amortyzacji").destroy();
    sprzatnijOkna();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
