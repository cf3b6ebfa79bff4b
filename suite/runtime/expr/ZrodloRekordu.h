#pragma once
// The record an expression is evaluated against: the current record of a work area, or a test's record.
#include <string_view>

#include "suite/runtime/Value.h"

namespace runtime::expr {

class ZrodloRekordu {
public:
    virtual ~ZrodloRekordu();
    // Index of the field named (upper case), or -1 when the record has no such field.
    virtual int indeksPola(std::string_view nazwaWielkimi) const = 0;
    virtual Value wartoscPola(int indeks) const = 0;
    // Identity of the field layout: a compiled expression resolves its field names again only when this
    // changes, so two different layouts must never share it while expressions may still meet either.
    virtual const void* struktura() const = 0;
};

}  // namespace runtime::expr
