/*
 * Reads the answer from the host's public settings on each call.
 */
#include "suite/velmor/uslugi/Siec.h"

#include "suite/runtime/Publiczne.h"

namespace velmor {

bool Siec::wersjaSieciowa() { return runtime::pub().host.wersjaSieciowa; }

}  // namespace velmor
