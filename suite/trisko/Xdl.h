#pragma once
// File-level maintenance of tables, as the table dictionary defines them.
#include <filesystem>
#include <string>
#include <string_view>

#include "suite/runtime/Blad.h"

namespace trisko {

// A directory path followed by the table's name (any case). The file is created under the canonical
// name: the name in upper case with ".dbf" (and ".dbt" for memo fields).
runtime::Status XdlCreate(const std::filesystem::path& sciezka, std::string_view nazwa);
// Indexes live in memory and are built from the dictionary's keys when the table is next opened, so
// this only checks that the table opens and drops what the process held of it: it writes nothing.
runtime::Status XdlCreateIndexes(const std::filesystem::path& sciezka, std::string_view nazwa);
// Removes the table's files, every case variant of its name.
runtime::Status XdlDelete(const std::filesystem::path& sciezka);
// Brings an existing table to the dictionary's structure, keeping its records (deleted ones packed). A
// table whose structure already matches is left untouched, byte for byte.
runtime::Status XdlStructureUpdate(const std::filesystem::path& sciezka);

// The name of the default table engine and the extension of its data files (without a dot).
std::string DomyslnySilnik();
std::string DbComponentDataExt(std::string_view silnik);

runtime::Status CopyFile(const std::filesystem::path& zrodlo, const std::filesystem::path& cel);
runtime::Status DeleteFile(const std::filesystem::path& plik);
// Removes the directory with whatever it still holds; a missing directory is no error.
runtime::Status RemoveDir(const std::filesystem::path& katalog);

}  // namespace trisko
