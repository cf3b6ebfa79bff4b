/*
 * Keeps an edit window on the list of one view at a time and takes it off when the window dies.
 */
#include "suite/velmor/OknoZalezne.h"

#include "suite/velmor/Plan.h"

namespace velmor {

OknoZalezne::~OknoZalezne() {
    if (widok_) widok_->odlacz(*this);
}

void OknoZalezne::dolaczDo(Plan& widok) {
    if (widok_) widok_->odlacz(*this);
    widok.dolacz(*this);
}

}  // namespace velmor
