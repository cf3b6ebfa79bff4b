// Bringing a table of any bytes to the dictionary's structure. The first byte picks the dictionary's
// table, the rest is its data file, optionally followed by "\x1a--DBT--" and its memo file. A refused
// update leaves the files as they were; a done one leaves a table of the dictionary's fields that
// opens and reads.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Przerwij.h"
#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Xdl.h"

namespace {

namespace fs = std::filesystem;
// The first occurrence splits the input, so a data file holding these bytes itself is cut there
// and what follows becomes the memo file.
constexpr std::string_view Rozdzielnik = "\x1a--DBT--";

// The process number in the name keeps fuzzers running side by side out of each other's files; the
// static initialiser makes the directory once per process.
const fs::path& katalog() {
    static const fs::path k = [] {
        auto p = fs::temp_directory_path() / ("struktura-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return k;
}

void zapisz(const fs::path& p, std::string_view bajty) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

// Name and full bytes of each file. Keyed by name, two snapshots compare equal whatever order the
// directory is listed in, and a file added, removed or altered makes them differ.
std::map<std::string, std::string> pliki() {
    std::map<std::string, std::string> w;
    for (const auto& e : fs::directory_iterator(katalog())) {
        std::ifstream f(e.path(), std::ios::binary);
        w[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return w;
}

// The pointers refer to the elements of WszystkieDefinicje, which therefore have to outlive the
// list; the caller keeps the list in a static.
std::vector<const trisko::DefinicjaTabeli*> tabeleRoku() {
    std::vector<const trisko::DefinicjaTabeli*> w;
    for (const auto& d : trisko::WszystkieDefinicje())
        if (!d.robocza) w.push_back(&d);
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 1) return 0;
    static const auto tabele = tabeleRoku();
    // The remainder maps every byte to a table: with 5 tables, byte 7 picks element 2.
    const trisko::DefinicjaTabeli& d = *tabele[dane[0] % tabele.size()];
    std::string_view wejscie(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1);
    // Files of the previous input must go first: a memo file left over would join a data file that
    // came without one.
    for (const auto& e : fs::directory_iterator(katalog())) fs::remove_all(e.path());
    if (auto gdzie = wejscie.find(Rozdzielnik); gdzie != std::string_view::npos) {
        // The memo is written before wejscie is cut, since it is a part of the same view.
        zapisz(katalog() / (d.nazwa + ".dbt"), wejscie.substr(gdzie + Rozdzielnik.size()));
        wejscie = wejscie.substr(0, gdzie);
    }
    zapisz(katalog() / (d.nazwa + ".dbf"), wejscie);
    // Taken after both files are written and before the update, so a refusal is measured against
    // exactly what the update was given.
    const auto przed = pliki();
    auto s = trisko::XdlStructureUpdate(katalog() / d.nazwa);
    if (!s) {
        FUZZ_SPRAWDZ(pliki() == przed, "odrzucona zmiana struktury zmieniła pliki: %s", s.blad().komunikat.c_str());
        return 0;
    }
    auto t = dbf::Tabela::otworz(katalog() / (d.nazwa + ".dbf"));
    FUZZ_SPRAWDZ(t.ok(), "tabela po zmianie struktury: %s", t.ok() ? "" : t.blad().komunikat.c_str());
    const auto& pola = t.wartosc()->pola();
    // The sizes are compared first because the loop below indexes both lists by the same i.
    FUZZ_SPRAWDZ(pola.size() == d.pola.size(), "pola po zmianie struktury");
    for (size_t i = 0; i < pola.size(); ++i)
        FUZZ_SPRAWDZ(runtime::Upper(pola[i].nazwa) == runtime::Upper(d.pola[i].nazwa) && pola[i].typ == d.pola[i].typ,
                     "pole %zu po zmianie struktury", i);
    dbf::Rekord r(*t.wartosc());
    dbf::CzytnikSekwencyjny c(*t.wartosc());
    for (;;) {
        // Two results in one: a failed read is a finding, while a good read holding false is the
        // end of the table.
        auto jest = c.czytaj(r);
        FUZZ_SPRAWDZ(jest.ok(), "odczyt po zmianie struktury");
        if (!jest.wartosc()) break;
        for (size_t i = 0; i < pola.size(); ++i) {
            auto w = r.pobierz(i);
            FUZZ_SPRAWDZ(w.ok(), "pole %zu po zmianie struktury: %s", i, w.ok() ? "" : w.blad().komunikat.c_str());
        }
    }
    return 0;
}
