#pragma once
// A search window over named fields of a work area: the user picks a field by its caption and types a
// text; the first record from the top (in the area's order and filter) whose field holds the text,
// without regard to case, becomes the area's record, poZnalezieniu runs (the browse shows the record)
// and the window closes. When none holds it the user is told and the record stays as it was. The
// area that was current stays current.
#include <functional>
#include <string>
#include <vector>

#include "suite/velmor/OknoModalne.h"

namespace velmor {

class PoleTekstowe;
class PoleZwijane;

class OknoSzukania : public OknoModalne {
public:
    // One caption per field name.
    OknoSzukania(std::vector<std::string> pola, std::vector<std::string> tytuly, int obszar,
                 std::function<void()> poZnalezieniu);

    // Searches the chosen field for the text; true when a record was found.
    bool szukaj();

    PoleZwijane& oPole() const { return *oPole_; }
    PoleTekstowe& oTekst() const { return *oTekst_; }

private:
    std::vector<std::string> pola_;
    int obszar_;
    std::function<void()> poZnalezieniu_;
    PoleZwijane* oPole_;
    PoleTekstowe* oTekst_;
};

}  // namespace velmor
