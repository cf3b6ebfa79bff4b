#pragma once
// Trisko's query Xql for a scope: XqlClose at the end when the query found records, so the caller's
// work area is current again on every path.
#include <string_view>

#include "suite/runtime/Value.h"
#include "suite/trisko/Tabele.h"

namespace trisko {

class ZapytanieXql {
public:
    ZapytanieXql(std::string_view zapytanie, int rok, const runtime::Value& wartosc)
        : znalezione_(Xql(zapytanie, rok, wartosc)) {}
    ~ZapytanieXql() {
        if (znalezione_) XqlClose();
    }
    ZapytanieXql(const ZapytanieXql&) = delete;
    ZapytanieXql& operator=(const ZapytanieXql&) = delete;

    explicit operator bool() const { return znalezione_; }

private:
    bool znalezione_;
};

}  // namespace trisko
