#pragma once
// One field of a table's structure.
#include <cstdint>
#include <string>

namespace dbf {

struct Pole {
    std::string nazwa;   // 1 to 10 characters: letters, digits and '_', upper case in the file
    char typ = 'C';      // 'C' text, 'N' number, 'D' date, 'L' logical, 'M' memo
    int dlugosc = 0;     // bytes in the record; C: characters. D, L and M have fixed widths (0 takes them)
    int dziesietne = 0;  // N only
    uint32_t pozycja = 0;  // offset in the record (the deleted flag is byte 0); set by the table
};

}  // namespace dbf
