/*
 * Builds the settings on first call and hands out one reference.
 */
#include "suite/pandel/UstawieniaWydruku.h"

namespace pandel {

UstawieniaWydruku& ustawieniaWydruku() {
    static UstawieniaWydruku ustawienia;
    return ustawienia;
}

}  // namespace pandel
