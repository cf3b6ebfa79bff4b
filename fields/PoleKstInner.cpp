/*
 * Sends three navigation keys up to the parent control and edits text with the rest.
 */
#include "fields/PoleKstInner.h"

#include "suite/velmor/Klawisze.h"

void PoleKstInner::keyboard(int nKey) {
    if (nKey == velmor::klawisz::Gora || nKey == velmor::klawisz::Dol || nKey == velmor::klawisz::Enter) {
        setParent()->keyboard(nKey);
        return;
    }
    velmor::PoleTekstowe::keyboard(nKey);
}
