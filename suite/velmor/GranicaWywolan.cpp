/*
 * Runs a callback under two layers of handlers so that no exception leaves this noexcept function,
 * which would terminate the program. The inner layer chooses a report by the type of exception;
 * the outer one catches whatever that report throws.
 */
#include "suite/velmor/GranicaWywolan.h"

#include <exception>

#include "suite/runtime/Blad.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/uslugi/Diagnostyka.h"

namespace velmor {

namespace {

constexpr const char* NieznanyBlad = "Wystąpił nieoczekiwany błąd.";

}  // namespace

void GranicaWywolan::wywolaj(const std::function<void()>& wywolanie) noexcept {
    try {
        try {
            wywolanie();
        } catch (const runtime::BladWykonania& e) {
            trisko::ObsluzBlad(e);
        } catch (const std::exception& e) {
            Diagnostyka::raportujBlad(e);
        } catch (...) {
            trisko::BladKrytyczny(NieznanyBlad);
        }
    } catch (const std::exception& e) {
        // The last attempt to report: if this fails too, the exception is swallowed.
        try {
            Diagnostyka::raportujBlad(e);
        } catch (...) {
        }
    } catch (...) {
        try {
            trisko::BladKrytyczny(NieznanyBlad);
        } catch (...) {
        }
    }
}

}  // namespace velmor
