/*
 * Opens and closes tables in pairs on one stack for the whole process, so nested uses must close
 * in reverse order.
 */
#include "suite/velmor/uslugi/KontekstZbioru.h"

#include <utility>
#include <vector>

#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"

namespace velmor {

namespace {

// (the context's area, the area current before it)
std::vector<std::pair<int, int>>& stos() {
    static std::vector<std::pair<int, int>> s;
    return s;
}

}  // namespace

int KontekstZbioru::otworz(const std::filesystem::path& nazwa, std::optional<int> porzadek) {
    int poprzedni = trisko::Select();
    int obszar = trisko::OtworzZbior(nazwa, porzadek);
    stos().emplace_back(obszar, poprzedni);
    return obszar;
}

void KontekstZbioru::zamknij() {
    if (stos().empty()) return;
    auto [obszar, poprzedni] = stos().back();
    stos().pop_back();
    // ZamknijZbior is given no area, so the context's own is selected first, whatever area the
    // caller left current.
    trisko::Select(obszar);
    trisko::ZamknijZbior();
    trisko::Select(poprzedni);
}

int KontekstZbioru::glebokosc() { return static_cast<int>(stos().size()); }

}  // namespace velmor
