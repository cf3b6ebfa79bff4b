/*
 * Sets the window up as modal over the host's main window before it is first created, then leaves
 * creation to Okno.
 */
#include "suite/velmor/OknoModalne.h"

#include "suite/velmor/RdzenOkna.h"

namespace velmor {

OknoModalne::OknoModalne(Rozmiar rozmiar, std::string tytul) : Okno(rozmiar, std::move(tytul)) {}

OknoModalne& OknoModalne::create() {
    if (!rdzen().utworzone && !rdzen().zniszczone) rdzen().modalnePrzyOknieGlownym();
    Okno::create();
    return *this;
}

}  // namespace velmor
