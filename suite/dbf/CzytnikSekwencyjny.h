#pragma once
// Reads a table's records in record order, many at a time: for a pass over the whole table (index
// builds, imports, counts). What it reads is the file as it was when its block was read.
#include <cstdint>
#include <string>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"

namespace dbf {

class CzytnikSekwencyjny {
public:
    explicit CzytnikSekwencyjny(const Tabela& tabela, uint32_t odNumeru = 1);
    // The next record into rekord; false after the last one the table counts.
    runtime::Wynik<bool> czytaj(Rekord& rekord);

private:
    const Tabela& tabela_;
    std::string bufor_;
    uint32_t nastepny_;        // number of the record czytaj gives next
    uint32_t pierwszyWBuforze_ = 0;
    uint32_t wBuforze_ = 0;
};

}  // namespace dbf
