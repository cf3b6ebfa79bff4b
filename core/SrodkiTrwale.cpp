#include "core/SrodkiTrwale.h"

#include "core/PublikowanaNazwa.h"
#include "suite/runtime/Publiczne.h"

void SrodkiTrwale::initClass() { velmor::Modul::initClass(); }

void SrodkiTrwale::init() {
    velmor::Modul::init("Środki trwałe");
    // The method code is the element number minus one.
    runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa", "Proporcjonalna"};
    // The type code is the first two letters of the caption.
    runtime::pub().TypDokumentu = runtime::Tablica{"BO - Bilans otwarcia",
                                                   "OT - Przyjęcie środka trwałego",
                                                   "MT - Modernizacja środka trwałego",
                                                   "LT - Likwidacja środka trwałego",
                                                   "PK - Korekta wartości początkowych",
                                                   "PT - Zmiana miejsca użytkowania i przeznaczenia"};
}

namespace {

const PublikowanaNazwa publikacja("SrodkiTrwale", PublikowanaNazwa::bezArgumentow<SrodkiTrwale>());

}  // namespace
