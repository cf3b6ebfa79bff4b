#pragma once
// An INI file as the host's settings use it: "[Sekcja]" lines, "klucz=wartosc" lines, comments from ";"
// or "#" at the start of a line, blank lines. Entries keep their order, so a later entry overrides an
// earlier one and a key may repeat.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Blad.h"

class PlikIni {
public:
    struct Wpis {
        std::string sekcja;
        std::string klucz;
        std::string wartosc;  // without surrounding blanks
        int wiersz = 0;
    };

    // A line that is none of the above is an error naming the file and the line.
    static runtime::Wynik<PlikIni> wczytaj(const std::filesystem::path& plik);
    static runtime::Wynik<PlikIni> zTekstu(std::string_view tekst, std::string_view nazwa);

    const std::vector<Wpis>& wpisy() const { return wpisy_; }
    const std::string& nazwa() const { return nazwa_; }

private:
    std::string nazwa_;
    std::vector<Wpis> wpisy_;
};
