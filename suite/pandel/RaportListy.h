#pragma once
// The generic list printout: the rows a view shows, in its order and filter, with its headings.
#include <string>

#include "suite/pandel/Raport.h"
#include "suite/pandel/ZrodloWydruku.h"

namespace pandel {

// Walks the view's work area from the top in the area's order and filter, one row per visible record,
// and sums the columns that have a total. Afterwards the area's record, order and filter and the
// selected area are as they were, also when a cell raises an error (which passes on). The view's title
// becomes the subtitle when it differs from the printout's own. A record the view calls its totals row
// becomes the table's totals row in place of the column sums.
Raport RaportListy(const ZrodloWydruku& zrodlo, std::string tytul, std::string nazwaPliku);

}  // namespace pandel
