/*
 * Chooses the conversion by the value's type tag; a number is trimmed first and only then gets its
 * comma, and a type without a case gives the empty string.
 */
#include "suite/velmor/TekstWartosci.h"

#include "suite/runtime/Tekst.h"
#include "suite/trisko/Wartosci.h"

namespace velmor {

std::string TekstWartosci(const runtime::Value& v) {
    switch (v.typ()) {
        case runtime::Typ::Tekst: return v.tekst();
        case runtime::Typ::Liczba: return runtime::StrTran(trisko::StrTrim(v.liczba()), ".", ",");
        case runtime::Typ::Data: return v.data().pusta() ? std::string() : runtime::DToC(v.data());
        case runtime::Typ::Logiczny: return v.logiczny() ? "T" : "N";
        default: return "";
    }
}

}  // namespace velmor
