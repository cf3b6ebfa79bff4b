#pragma once
// Where the printouts go: a print preview, from which the user prints or saves, or PDF files written
// into an output directory. The host fills it from its settings; the printouts never choose by
// themselves.
#include <filesystem>

namespace pandel {

struct UstawieniaWydruku {
    bool podglad = false;
    std::filesystem::path katalogWyjsciowy;
};

// The process-wide settings.
UstawieniaWydruku& ustawieniaWydruku();

}  // namespace pandel
