#pragma once
// Reports of errors that no handler took.
#include <exception>

namespace velmor {

class Diagnostyka {
public:
    // Shows the error's text with BladKrytyczny and returns.
    static void raportujBlad(const std::exception& blad);
};

}  // namespace velmor
