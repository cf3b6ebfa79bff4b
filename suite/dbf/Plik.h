#pragma once
// The file access seam of the table engine: positioned reads and writes on one file.
#include <cstddef>
#include <cstdint>

#include "suite/runtime/Blad.h"

namespace dbf {

class Plik {
public:
    virtual ~Plik() = default;
    // Reads up to ile bytes at pozycja; fewer only where the file ends.
    virtual runtime::Wynik<size_t> czytaj(uint64_t pozycja, void* bufor, size_t ile) = 0;
    // Writes all ile bytes at pozycja, extending the file when needed.
    virtual runtime::Status zapisz(uint64_t pozycja, const void* dane, size_t ile) = 0;
    virtual runtime::Wynik<uint64_t> rozmiar() = 0;
    virtual runtime::Status obetnij(uint64_t rozmiar) = 0;
    virtual runtime::Status synchronizuj() = 0;
    // The operating system's descriptor, for byte-range locks; -1 where there is none.
    virtual int deskryptor() const { return -1; }
};

}  // namespace dbf
