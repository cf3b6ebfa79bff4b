#pragma once
// What the benchmarks share: inventory numbers, a check of the fixture's steps, a fresh data root.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"

namespace bench {

inline std::string numer(int i) { return "ST/" + runtime::StrZero(i, 6); }

inline void sprawdz(const runtime::Status& s) {
    if (!s) throw std::runtime_error(s.blad().komunikat);
}

inline std::filesystem::path nowyKatalog() {
    char wzor[] = "/tmp/st-bench-XXXXXX";
    if (!mkdtemp(wzor)) throw std::runtime_error("mkdtemp");
    return wzor;
}

// Removes a directory only inside one made by nowyKatalog: a wrong path never takes anything else.
inline void usunKatalog(const std::filesystem::path& katalog) {
    const std::string p = katalog.lexically_normal().string();
    if (!p.starts_with("/tmp/st-bench-") || p.find("/..") != std::string::npos) return;
    std::error_code ec;
    std::filesystem::remove_all(katalog, ec);
}

}  // namespace bench
