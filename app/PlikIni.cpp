/*
 * Reads INI text line by line into a flat list of entries, each carrying its section and line
 * number. A file is first read whole and then parsed as text; the first malformed line ends
 * parsing with an error, so no partial list is returned.
 */
#include "app/PlikIni.h"

#include <fstream>
#include <sstream>

namespace {

// Blanks, tabs and the CR of a line ended with CR LF.
std::string bezOdstepow(std::string_view s) {
    const auto odstep = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && odstep(s.front())) s.remove_prefix(1);
    while (!s.empty() && odstep(s.back())) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

runtime::Wynik<PlikIni> PlikIni::wczytaj(const std::filesystem::path& plik) {
    std::ifstream wejscie(plik, std::ios::binary);
    if (!wejscie) return runtime::Blad{"Nie można odczytać pliku ustawień " + plik.string() + "."};
    std::ostringstream tekst;
    tekst << wejscie.rdbuf();
    return zTekstu(tekst.str(), plik.string());
}

runtime::Wynik<PlikIni> PlikIni::zTekstu(std::string_view tekst, std::string_view nazwa) {
    PlikIni ini;
    ini.nazwa_ = nazwa;
    // A byte-order mark that some editors write.
    if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3);
    std::string sekcja;
    int numer = 0;
    while (!tekst.empty()) {
        const size_t koniec = tekst.find('\n');
        std::string_view linia = tekst.substr(0, koniec);
        // The last line may lack a newline: find gives npos, substr takes the rest, and the whole
        // remainder is consumed.
        tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
        ++numer;
        const std::string t = bezOdstepow(linia);
        // Tested after trimming, so an indented comment counts; a semicolon further along a line
        // stays in the value.
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        const auto blad = [&](const std::string& co) {
            return runtime::Blad{std::string(nazwa) + ", wiersz " + std::to_string(numer) + ": " + co};
        };
        if (t.front() == '[') {
            if (t.back() != ']') return blad("niedomknięta nazwa sekcji.");
            // "[ Dane ]" gives "Dane". A lone "[" has already failed the test above, so size() - 2
            // cannot wrap below zero.
            sekcja = bezOdstepow(std::string_view(t).substr(1, t.size() - 2));
            if (sekcja.empty()) return blad("pusta nazwa sekcji.");
            continue;
        }
        // The first = divides the line: a=b=c gives key a and value b=c. An empty value is
        // accepted.
        const size_t rowna = t.find('=');
        if (rowna == std::string::npos) return blad("oczekiwano „klucz=wartość”.");
        if (sekcja.empty()) return blad("ustawienie przed pierwszą sekcją.");
        std::string klucz = bezOdstepow(std::string_view(t).substr(0, rowna));
        if (klucz.empty()) return blad("pusty klucz.");
        ini.wpisy_.push_back({sekcja, std::move(klucz), bezOdstepow(std::string_view(t).substr(rowna + 1)), numer});
    }
    return ini;
}
