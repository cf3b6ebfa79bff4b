// The classification file's reader over any bytes: the document as the code list reads it, groups
// down to refinements; a broken file is an empty tree, never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Kst.h"
#include "fuzz/Przerwij.h"
#include "suite/velmor/XmlDocument.h"

namespace {

const std::filesystem::path& plikRoboczy() {
    static const std::filesystem::path plik =
        std::filesystem::temp_directory_path() / ("kst-fuzz-" + std::to_string(::getpid()) + ".xml");
    return plik;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    std::FILE* f = std::fopen(plikRoboczy().c_str(), "wb");
    FUZZ_SPRAWDZ(f != nullptr, "plik roboczy");
    std::fwrite(dane, 1, rozmiar, f);
    std::fclose(f);
    velmor::XmlDocument dokument;
    const bool wczytany = dokument.load(plikRoboczy());
    Kst kst;
    for (const auto& element : dokument.getRootElement().selectSingleNode("/kst").select("/grupa"))
        kst.aGrupa.push_back(std::make_shared<KstGrupa>(kst, element));
    FUZZ_SPRAWDZ(wczytany || kst.aGrupa.empty(), "grupy z niewczytanego pliku");
    size_t wezly = 0;
    for (const auto& g : kst.aGrupa) {
        ++wezly;
        for (const auto& p : g->aPodgrupa) {
            ++wezly;
            wezly += p->aWyszczegolnienie.size();
        }
    }
    size_t naLiscie = 0;
    for (const auto& g : kst.aGrupa) naLiscie += g->toList().size();
    FUZZ_SPRAWDZ(naLiscie == wezly, "lista kodów nie liczy każdego węzła");
    return 0;
}
