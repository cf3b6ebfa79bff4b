#pragma once
// A table opened for a scope through Velmor's KontekstZbioru: current in an area of its own from the
// start, closed at the end with the area that was current before made current again.
#include <filesystem>
#include <optional>

#include "suite/velmor/uslugi/KontekstZbioru.h"

namespace velmor {

class OtwartyZbior {
public:
    explicit OtwartyZbior(const std::filesystem::path& nazwa, std::optional<int> porzadek = std::nullopt) {
        KontekstZbioru::otworz(nazwa, porzadek);
    }
    ~OtwartyZbior() { KontekstZbioru::zamknij(); }
    OtwartyZbior(const OtwartyZbior&) = delete;
    OtwartyZbior& operator=(const OtwartyZbior&) = delete;
};

}  // namespace velmor
