#pragma once
// Public variables of the host, read by the module by name. One process-wide instance; tests reset it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "suite/runtime/Value.h"

namespace runtime {

struct OpcjeHosta {
    char separatorDaty = '.';
    bool tabelaBezKoloru = false;
    bool ukryjWartoscZero = false;
};

struct FirmaHosta {
    bool NumerycznyNISt = false;
};

// Settings of the host that the suite's services read (not public variables of the module).
struct UstawieniaHosta {
    bool wersjaSieciowa = false;                  // multi-user installation
    std::string uzytkownik;                       // current user
    std::vector<std::string> zabronioneOpcje;     // options the current user may not open
    std::map<int, std::string> formatNumeracji;   // document-number format per year
    std::map<int, int> preferowanaNumeracjaRoku;  // 0: serials run through the year
    std::filesystem::path katalogRoboczy;         // work tables of this process
};

struct Publiczne {
    int RokKsiegowy = 0;
    int MiesiacKsiegowy = 1;
    Tablica MiesiacE;  // twelve month names for messages and labels
    Tablica Miesiace;  // twelve month names for the monthly statement
    // Directory variables; the system joins them with a name directly, so they end with a separator.
    std::filesystem::path KatalogKorzenia;
    std::filesystem::path KatalogDanych;
    std::filesystem::path KatalogRdzenia;
    OpcjeHosta Opcje;
    FirmaHosta oFirma;
    Value FIRMA;  // the firm itself, counterparty of internal ledger entries
    bool Ryczalt = false;
    int PreferowanaNumeracja = 0;
    // Declared by the module object.
    Tablica TypAmortyzacji;
    Tablica TypDokumentu;

    UstawieniaHosta host;
};

Publiczne& pub();
void resetujPubliczne();  // back to the defaults above, month names filled

// The refusal of a year whose directory the host has not made yet, naming the host's command that makes it:
// "Nie został założony 2026 rok.\rRok można założyć poleceniem „Załóż rok 2026” w menu Program."
std::string OdmowaNiezalozonegoRoku(int nRok);

}  // namespace runtime
