#pragma once
// The restore point of a monthly run: the directory KatalogDanych + "ST-" + the two-digit month, holding
// copies of the data and memo files of AMORTYZ, DOKUMENT and SRODKI as they were before the month was
// computed. The run makes it; the withdrawal checks it, puts it back and removes it.
//
// Both sides stay safe when the process is killed half way: a point takes its name only once every copy
// is complete (and synced), a withdrawal deletes nothing before the point's files are checked and copied
// beside the tables, and a point loses its name before its files are removed.
#include <array>
#include <filesystem>
#include <string_view>

#include "suite/runtime/Blad.h"

class PunktPrzywrocenia {
public:
    // The tables a point holds, in the order they are handled.
    static constexpr std::array<std::string_view, 3> Tabele = {"AMORTYZ", "DOKUMENT", "SRODKI"};

    // KatalogDanych + "ST-" + the month as two digits, without a trailing separator.
    static std::filesystem::path katalog(int nMiesiac);
    // The month 1 to 12 whose point the directory is exactly; 13 for any other directory.
    static int miesiac(const std::filesystem::path& cKatalog);

    // Makes the month's point from the current tables' files. The copies go to a side directory ("ST-"
    // + month + ".tmp", which no point's name matches) that is renamed to the point's name only when
    // every copy is done; on failure the side directory is removed and the error names the file.
    static runtime::Status utworz(int nMiesiac);

    // Every table of the point opens as the table layer opens it (header, record count against the
    // file's size, the memo file where the header declares memo fields); the error names the file.
    static runtime::Status sprawdz(const std::filesystem::path& cKatalog);

    // Puts a checked point in place of the current tables: its files are first copied beside the tables
    // under temporary names, then the later points are removed (they hold states after this one), then
    // the copies replace the tables' files one rename each, the tables are brought to the dictionary's
    // structure and indexes, and the point is removed last. Stopped by a failure, it leaves the point,
    // so the withdrawal can be repeated.
    static runtime::Status przywroc(const std::filesystem::path& cKatalog);
};
