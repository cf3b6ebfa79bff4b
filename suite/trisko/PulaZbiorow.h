#pragma once
// The table files open in this process: one object per file, shared by every area that opens it, and
// kept for a while after its last area closes, so that reopening costs neither a file open nor an index
// build. Every reopen checks that the path still names the same file (another process may have replaced
// it); nothing is cached about files that are missing.
#include <filesystem>
#include <memory>

#include "suite/runtime/Blad.h"

namespace trisko {

class OtwartaTabela;

class PulaZbiorow {
public:
    // Closes every open table of the process (plain, query and context areas) and releases the files
    // at the operating-system level, so that they can be deleted and replaced.
    static void zamknijWszystkie();

    // The open file of a data file path (the path as the file system spells it).
    static runtime::Wynik<std::shared_ptr<OtwartaTabela>> pobierz(const std::filesystem::path& plikDbf);
    // Forgets a file that is being deleted or replaced by this process.
    static void zapomnij(const std::filesystem::path& plikDbf);
    // Writes every record still waiting for the file (before a file is copied, imported or rebuilt).
    static void zapiszWszystko();
    // Releases the files that no area holds.
    static void zwolnijNieuzywane();
};

}  // namespace trisko
