#pragma once
// Handlers of runtime errors (runtime::BladWykonania), installed for a scope.
//
//   ErrorBlockEx obsluga([&](const runtime::BladWykonania& e) { ... });
//   if (!Sekwencja([&] { ... })) { ... the caller's recovery ... }
//
// The error unwinds the protected region to Sekwencja, which hands it to the handler in force; when the
// handler returns, the caller recovers. A handler that throws passes the error on to the region around.
// An error raised outside every protected region unwinds past the guard, which puts the previous
// handler back first, so the callback boundary hands it to the handler that was in force before.
#include <functional>

#include "suite/runtime/Blad.h"

namespace trisko {

using ObslugaBledu = std::function<void(const runtime::BladWykonania&)>;

class ErrorBlockEx {
public:
    // Installs the handler until the end of the scope.
    explicit ErrorBlockEx(ObslugaBledu obsluga);
    ~ErrorBlockEx();
    ErrorBlockEx(const ErrorBlockEx&) = delete;
    ErrorBlockEx& operator=(const ErrorBlockEx&) = delete;

    // The handler that was in force before, put back at the end of the scope (empty: none).
    const ObslugaBledu& poprzednia() const { return poprzednia_; }

private:
    ObslugaBledu poprzednia_;
};

// The handler in force; empty when none is installed.
const ObslugaBledu& biezacaObslugaBledu();

// Hands the error to the handler in force; with none, reports its text with BladKrytyczny.
void ObsluzBlad(const runtime::BladWykonania& blad);

// Runs the protected region. True when it ended normally; false when it raised a runtime error, which
// has been handed to ObsluzBlad.
bool Sekwencja(const std::function<void()>& region);

}  // namespace trisko
