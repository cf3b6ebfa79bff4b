#pragma once
// The count and NR_INWEN/MSC_AMO of each record of an AMORTYZ file, as a process opening it now reads them.
#include <filesystem>
#include <string>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Tekst.h"

namespace testy {

inline std::string stanPlikuAmortyzacji(const std::filesystem::path& plik) {
    auto t = dbf::Tabela::otworz(plik);
    if (!t.ok()) return "błąd: " + t.blad().komunikat;
    dbf::Rekord r(*t.wartosc());
    std::string widok = std::to_string(t.wartosc()->liczbaRekordow()) + ":";
    for (uint32_t n = 1; n <= t.wartosc()->liczbaRekordow(); ++n) {
        if (!t.wartosc()->czytaj(n, r).ok()) return widok + " błąd odczytu";
        widok += " " + runtime::RTrim(r.surowe(*t.wartosc()->indeksPola("NR_INWEN"))) + "/" +
                 runtime::AllTrim(r.surowe(*t.wartosc()->indeksPola("MSC_AMO")));
    }
    return widok;
}

}  // namespace testy
