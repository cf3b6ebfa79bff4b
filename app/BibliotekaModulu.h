#pragma once
// The module's shared library, loaded by path. Loading registers its published names with the
// runtime's registry; unloading withdraws them, so every object the module made must be gone first.
#include <filesystem>

#include "suite/runtime/Blad.h"

class BibliotekaModulu {
public:
    BibliotekaModulu() = default;
    ~BibliotekaModulu();
    BibliotekaModulu(const BibliotekaModulu&) = delete;
    BibliotekaModulu& operator=(const BibliotekaModulu&) = delete;

    // A library loaded before is unloaded first. The error carries the loader's own text.
    runtime::Status zaladuj(const std::filesystem::path& plik);
    void zamknij();
    bool zaladowana() const { return uchwyt_ != nullptr; }

    // The file name the build gives the library, which it places next to the program.
    static const char* nazwaPliku();
    // The directory of the running program.
    static std::filesystem::path katalogProgramu();

private:
    void* uchwyt_ = nullptr;
};
