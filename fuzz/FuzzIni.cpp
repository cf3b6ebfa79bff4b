// The host's INI reader over any text: an entry or an error naming the file and its line, never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/PlikIni.h"
#include "fuzz/Przerwij.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
    auto ini = PlikIni::zTekstu(tekst, "ustawienia.ini");
    if (!ini) {
        FUZZ_SPRAWDZ(ini.blad().komunikat.find("ustawienia.ini") != std::string::npos, "błąd bez nazwy pliku: %s",
                     ini.blad().komunikat.c_str());
        return 0;
    }
    int wiersz = 0;
    for (const auto& w : ini.wartosc().wpisy()) {
        FUZZ_SPRAWDZ(w.wiersz > wiersz, "wiersze wpisów nie rosną");
        wiersz = w.wiersz;
        FUZZ_SPRAWDZ(w.wartosc.find('\n') == std::string::npos, "wartość przez dwa wiersze");
    }
    return 0;
}
