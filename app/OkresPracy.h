#pragma once
// The working period: the accounting year and month the host publishes, and the year directories of
// the data root with the module's tables.
#include <filesystem>

#include "suite/runtime/Blad.h"

namespace OkresPracy {

// The year's directory in the data root, ending with a separator as the public variables do.
std::filesystem::path katalogRoku(const std::filesystem::path& katalogKorzenia, int rok);

// The year's directory with the module's tables, each made empty when it is missing; what exists is
// kept as it is.
runtime::Status utworzRok(const std::filesystem::path& katalogKorzenia, int rok);

// Publishes the year and month (RokKsiegowy, MiesiacKsiegowy, KatalogDanych) after closing every open
// table of the period left. The year's directory must exist.
runtime::Status ustaw(int rok, int miesiac);

}  // namespace OkresPracy
