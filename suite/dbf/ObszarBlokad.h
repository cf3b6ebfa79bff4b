#pragma once
// Where the byte-range locks of a table lie in its data file: far beyond any data, so a lock never
// stops a read or a write of the file, and every process computes the same bytes.
#include <cstdint>

namespace dbf::ObszarBlokad {

constexpr uint64_t Poczatek = uint64_t{1} << 62;
// The header section (BlokadaNaglowka): appends, the change counter, memo blocks.
constexpr uint64_t Naglowek = Poczatek;
// Record n (1-based) is locked on one byte.
constexpr uint64_t rekord(uint32_t numer) { return Poczatek + numer; }
// From here on the bytes belong to the work-area layer (table locks and the like).
constexpr uint64_t WarstwaObszarow = Poczatek + (uint64_t{1} << 32);

}  // namespace dbf::ObszarBlokad
