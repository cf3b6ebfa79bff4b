/*
 * Swaps handlers in and out of one process-wide slot; guards must end in reverse order of
 * creation, or an older handler comes back too late.
 */
#include "suite/trisko/ErrorBlockEx.h"

#include <utility>

#include "suite/trisko/Komunikaty.h"

namespace trisko {

namespace {

ObslugaBledu& wMocy() {
    static ObslugaBledu obsluga;
    return obsluga;
}

}  // namespace

ErrorBlockEx::ErrorBlockEx(ObslugaBledu obsluga) : poprzednia_(std::exchange(wMocy(), std::move(obsluga))) {}

ErrorBlockEx::~ErrorBlockEx() { wMocy() = std::move(poprzednia_); }

const ObslugaBledu& biezacaObslugaBledu() { return wMocy(); }

void ObsluzBlad(const runtime::BladWykonania& blad) {
    // A copy: the handler may install or remove handlers while it runs.
    ObslugaBledu obsluga = wMocy();
    if (obsluga) {
        obsluga(blad);
    } else {
        BladKrytyczny(blad.what());
    }
}

bool Sekwencja(const std::function<void()>& region) {
    try {
        // Other exception types are not caught here and leave Sekwencja without reaching the
        // handler.
        region();
        return true;
    } catch (const runtime::BladWykonania& blad) {
        ObsluzBlad(blad);
        return false;
    }
}

}  // namespace trisko
