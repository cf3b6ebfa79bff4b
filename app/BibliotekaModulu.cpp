/*
 * Holds one dlopen handle: loading closes the previous handle first and closing clears it, so both
 * may be repeated and the destructor takes the same path.
 */
#include "app/BibliotekaModulu.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

BibliotekaModulu::~BibliotekaModulu() { zamknij(); }

runtime::Status BibliotekaModulu::zaladuj(const std::filesystem::path& plik) {
    zamknij();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(plik, ec))
        return runtime::Blad{"Brak biblioteki modułu Środki trwałe: " + plik.string()};
    // Its suite symbols bind to the program's, so the module shares the program's registry and work areas.
    uchwyt_ = dlopen(plik.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!uchwyt_) {
        // dlerror may return null, and building a std::string from null is undefined; the path
        // then serves as the text.
        const char* opis = dlerror();
        return runtime::Blad{"Nie można załadować biblioteki modułu Środki trwałe: " + std::string(opis ? opis : plik.string())};
    }
    return runtime::Sukces();
}

void BibliotekaModulu::zamknij() {
    if (uchwyt_) dlclose(uchwyt_);
    uchwyt_ = nullptr;
}

const char* BibliotekaModulu::nazwaPliku() { return ST_PLIK_MODULU; }

std::filesystem::path BibliotekaModulu::katalogProgramu() {
    std::error_code ec;
    // On Linux this link names the running executable; if it cannot be read, the current directory
    // is used.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : program.parent_path();
}
