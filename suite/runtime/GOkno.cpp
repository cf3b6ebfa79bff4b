/*
 * Keeps one process-wide, unowned pointer to the window manager, which must outlive its
 * installation; access without one throws.
 */
#include "suite/runtime/GOkno.h"

#include "suite/runtime/Blad.h"

namespace runtime {

namespace {

IGOkno*& menedzer() {
    static IGOkno* m = nullptr;
    return m;
}

}  // namespace

void ustawGOkno(IGOkno* m) { menedzer() = m; }

IGOkno& GOkno() {
    if (!menedzer()) throw BladWykonania("Nie ustawiono menedżera okien GOkno");
    return *menedzer();
}

}  // namespace runtime
