#pragma once
// The memo file (.dbt) of the dBase III kind: blocks of 512 bytes, block 0 holds the number of the next
// free block; a text starts at a block boundary and ends with two 0x1A bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "suite/dbf/Plik.h"

namespace dbf {

class PlikMemo {
public:
    static constexpr uint32_t RozmiarBloku = 512;

    static runtime::Wynik<std::unique_ptr<PlikMemo>> otworz(std::unique_ptr<Plik> plik, std::string nazwa);
    // Writes the header block of an empty memo file.
    static runtime::Wynik<std::unique_ptr<PlikMemo>> utworz(std::unique_ptr<Plik> plik, std::string nazwa);

    // The UTF-8 text starting at blok; block 0 is the empty text.
    runtime::Wynik<std::string> czytaj(uint32_t blok);
    // Writes the text in new blocks, then the next-free pointer; gives the first block (0 for "").
    // The caller holds the header section when processes share the file.
    runtime::Wynik<uint32_t> zapisz(std::string_view utf8);
    // Back to an empty memo file.
    runtime::Status wyczysc();

    Plik& plik() { return *plik_; }
    const std::string& nazwa() const { return nazwa_; }

private:
    PlikMemo(std::unique_ptr<Plik> plik, std::string nazwa) : plik_(std::move(plik)), nazwa_(std::move(nazwa)) {}
    runtime::Wynik<uint32_t> czytajWolny();
    runtime::Blad uszkodzony(const std::string& co) const;

    std::unique_ptr<Plik> plik_;
    std::string nazwa_;
};

}  // namespace dbf
