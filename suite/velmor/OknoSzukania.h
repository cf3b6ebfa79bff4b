#pragma once
// A search window over named fields of a list's work area: the user picks a field by its caption and
// types a text; the first record from the top (in the area's order and filter) whose field holds the
// text, without regard to case, becomes the area's record, the list shows it and takes the focus, and
// the window closes. The text is matched here, never turned into a filter. When no record holds it the
// user is told and the area stays as it was. Nothing else changes: the order, the filter and the area
// that was current stay.
#include <string>
#include <vector>

#include "suite/velmor/OknoModalne.h"

namespace velmor {

class PoleTekstowe;
class PoleZwijane;
class ProstaPrzegladarka;

class OknoSzukania : public OknoModalne {
public:
    // One caption per field name; the area is the list's, and the list outlives the window.
    OknoSzukania(std::vector<std::string> pola, std::vector<std::string> tytuly, int obszar,
                 ProstaPrzegladarka& oPrzegladarka);

    // Searches the chosen field for the text; true when a record was found.
    bool szukaj();

    PoleZwijane& oPole() const { return *oPole_; }
    PoleTekstowe& oTekst() const { return *oTekst_; }

private:
    std::vector<std::string> pola_;
    int obszar_;
    ProstaPrzegladarka* przegladarka_;
    PoleZwijane* oPole_;
    PoleTekstowe* oTekst_;
};

}  // namespace velmor
