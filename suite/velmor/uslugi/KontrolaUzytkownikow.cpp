/*
 * Grants an option unless the host's list of forbidden ones holds it, with both sides trimmed and
 * upper-cased, so " druk " matches "DRUK".
 */
#include "suite/velmor/uslugi/KontrolaUzytkownikow.h"

#include <algorithm>
#include <string>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"

namespace velmor {

bool KontrolaUzytkownikow::dostep(std::string_view opcja) {
    const std::string szukana = runtime::Upper(runtime::AllTrim(opcja));
    const auto& zabronione = runtime::pub().host.zabronioneOpcje;
    return std::none_of(zabronione.begin(), zabronione.end(), [&](const std::string& z) {
        return runtime::Upper(runtime::AllTrim(z)) == szukana;
    });
}

}  // namespace velmor
