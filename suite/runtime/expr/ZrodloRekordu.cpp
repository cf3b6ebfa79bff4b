/*
 * Defines the virtual destructor of the record interface out of line.
 */
#include "suite/runtime/expr/ZrodloRekordu.h"

namespace runtime::expr {

ZrodloRekordu::~ZrodloRekordu() = default;

}  // namespace runtime::expr
