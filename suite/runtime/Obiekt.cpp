#include "suite/runtime/Obiekt.h"

namespace runtime {

Obiekt::~Obiekt() = default;

}  // namespace runtime
