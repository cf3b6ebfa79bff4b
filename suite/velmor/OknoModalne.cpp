#include "suite/velmor/OknoModalne.h"

#include "suite/velmor/Przycisk.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

OknoModalne::OknoModalne(Rozmiar rozmiar, std::string tytul) : Okno(rozmiar, std::move(tytul)) {}

OknoModalne& OknoModalne::create() {
    if (!rdzen().utworzone && !rdzen().zniszczone) rdzen().modalnePrzyOknieGlownym();
    Okno::create();
    return *this;
}

namespace {

Przycisk* przyciskOK(const Kontrolka& k) {
    for (Kontrolka* dziecko : k.childList()) {
        if (auto* p = dynamic_cast<Przycisk*>(dziecko); p && p->isVisible() && p->caption() == "OK") return p;
        if (Przycisk* p = przyciskOK(*dziecko)) return p;
    }
    return nullptr;
}

}  // namespace

Przycisk* OknoModalne::przyciskDomyslny() const { return domyslny ? domyslny : przyciskOK(drawingArea()); }

}  // namespace velmor
