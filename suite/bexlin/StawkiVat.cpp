#include "suite/bexlin/StawkiVat.h"

#include <string>
#include <vector>

#include "suite/runtime/Blad.h"

namespace bexlin {

namespace {

struct Stawka {
    int kod;
    runtime::Data od;  // first day of validity; the empty date comes before every day
    double stawka;
};

// A change of rate is one more row: the code, the first day and the new rate, in date order per code.
const std::vector<Stawka>& tabela() {
    static const std::vector<Stawka> t = {
        {22, runtime::Data(), 0.22},
        {22, runtime::Data::z(1, 1, 2011), 0.23},
    };
    return t;
}

}  // namespace

double StawkiVat::wartoscVAT(int kod, const runtime::Data& data) {
    const Stawka* wazna = nullptr;
    for (const Stawka& s : tabela()) {
        if (s.kod == kod && s.od <= data) wazna = &s;
    }
    if (!wazna) throw runtime::BladWykonania("Nieznany kod stawki VAT: " + std::to_string(kod));
    return wazna->stawka;
}

}  // namespace bexlin
