#pragma once
// The ledger entry of an asset's purchase, prepared in the ledger-entry editor. Nothing is written to
// the module's tables: saving the entry is the editor's business, so a purchase can be prepared again.
#include <memory>
#include <string_view>

#include "suite/runtime/Obiekt.h"

namespace orvik {
class EdycjaWpisu;
}

class KsiegowanieSrodkowTrwalych : public runtime::Obiekt {
public:
    static void initClass();
    KsiegowanieSrodkowTrwalych& init();

    // The editor, on screen and filled in for the purchase of the asset of RokKsiegowy's SRODKI; null
    // after the message when there is no such asset or it was bought in another year, and when the
    // ledger already holds the purchase and the user does not want it posted again. The editor stays
    // open after the call until the user closes it.
    static std::shared_ptr<orvik::EdycjaWpisu> ksieguj(std::string_view cNrInwen);
};
