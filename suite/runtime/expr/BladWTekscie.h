#pragma once
// A fault found while compiling or evaluating an expression, at a byte offset of its text. Raised only
// inside the evaluator; Wyrazenie turns it into an error value with a character position.
#include <string>

namespace runtime::expr {

struct BladWTekscie {
    int bajt;
    std::string komunikat;
};

}  // namespace runtime::expr
