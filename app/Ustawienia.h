#pragma once
// The host's settings: an INI file first, then the command-line options, which override it. They fill
// the public variables and the suite's host settings before the module is loaded.
//
// Every setting has a key in the INI file and an option, listed by pomoc(). A setting given twice takes
// the later value; a list (forbidden options) collects its values, and the command line's list replaces
// the file's.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "suite/runtime/Blad.h"

struct Ustawienia {
    std::filesystem::path katalogKorzenia;  // the data root, with a directory per year
    std::optional<std::filesystem::path> katalogRdzenia;  // holds Kst/Kst2016.xml; the data root if not given
    std::optional<std::filesystem::path> katalogRoboczy;  // work tables; a directory per process if not given
    std::optional<std::filesystem::path> demo;            // data root to fill with demonstration data
    int rok = 0;
    int miesiac = 0;
    std::string firma;
    // The firm's short name, the counterparty of its internal ledger entries; empty: the name, cut by
    // the ledger-entry editor after a whole word to its field.
    std::string firmaSkrocona;
    bool ryczalt = false;
    bool numerycznyNISt = false;
    int preferowanaNumeracja = 0;
    std::map<int, std::string> formatNumeracji;  // by year
    std::map<int, int> numeracjaRoku;            // by year: 1 when serials restart every month
    char separatorDaty = '.';
    bool tabelaBezKoloru = false;
    bool ukryjWartoscZero = false;
    bool wersjaSieciowa = false;
    std::string uzytkownik;
    std::vector<std::string> zabronioneOpcje;
    std::optional<std::filesystem::path> katalogWydrukow;  // PDF files; Wydruki in the data root if not given
    bool podgladWydrukow = false;                          // a print preview instead of the files
    bool pomoc = false;  // --pomoc: print the options and stop

    // The arguments after the program's name. Without --ini, domyslnyIni is read when it exists. Year
    // and month default to today's. Every fault is an error naming the option or the file and line.
    static runtime::Wynik<Ustawienia> wczytaj(const std::vector<std::string>& argumenty,
                                              const std::filesystem::path& domyslnyIni = {});
    // $XDG_CONFIG_HOME/srodki-trwale.ini, or ~/.config/srodki-trwale.ini.
    static std::filesystem::path domyslnyPlikIni();
    // The options and INI keys, for --pomoc.
    static std::string pomocTekst();

    std::filesystem::path katalogRdzeniaWMocy() const { return katalogRdzenia.value_or(katalogKorzenia); }
    // Public variables (month names included), the suite's host settings and where the printouts go;
    // every variable the module declares is cleared. FIRMA is the array of the short and the full
    // name, or an empty text without a firm.
    void zastosuj() const;
};
