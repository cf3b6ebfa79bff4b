/*
 * Stands in for a table record when expressions are evaluated. A field name is first turned into
 * an index, and the index then gives the value. Each name search is counted, which lets a test
 * show that a compiled expression keeps its indexes between evaluations.
 */
#pragma once
// The fixed record of the evaluator's tests: one asset with fields of every type the tables hold,
// texts padded to their widths as they come from a DBF file.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/runtime/Value.h"
#include "suite/runtime/expr/ZrodloRekordu.h"

namespace testy {

class RekordTestowy : public runtime::expr::ZrodloRekordu {
public:
    using Pole = std::pair<std::string, runtime::Value>;

    explicit RekordTestowy(std::vector<Pole> pola) : pola_(std::move(pola)) {}

    static RekordTestowy srodek() {
        using runtime::Data;
        using runtime::PadR;
        return RekordTestowy({
            {"GR_RODZ", PadR("010", 10)},
            {"NAZWA", PadR("Żuraw wieżowy Fiat Łódź", 40)},
            {"NR_INWEN", PadR("12/2024", 20)},
            {"TYP", PadR("Typ \"X\"", 20)},
            {"NR_FABR", PadR("ZFA-250", 20)},
            {"MIEJSCE", PadR("Magazyn główny", 30)},
            {"AMORTYZ", 1},
            {"MSC_AMO", 5},
            {"WARTOSC", 1234.56},
            {"WSKAZNIK", 1.5},
            {"DATA_LIK", Data()},
            {"DATA_ZMIAN", Data::z(15, 3, 2024)},
            {"DATA_ZAK", Data::z(30, 11, 2023)},
            {"PODSTAWA", PadR("Decyzja 7/2024", 30)},
            {"DOKUMENT", PadR("PT", 2)},
            {"NUMER_DOK", PadR("PT/5", 10)},
            {"BRAK_AMO", false},
        });
    }

    int indeksPola(std::string_view nazwa) const override {
        // Counted before the search, so a name that is not found adds to the total as well.
        ++wyszukania_;
        // Names match exactly, including case, and the first match wins; -1 reports an unknown
        // field.
        for (size_t i = 0; i < pola_.size(); ++i)
            if (pola_[i].first == nazwa) return static_cast<int>(i);
        return -1;
    }
    // The index is not checked, so it must be a non-negative result of indeksPola on this record.
    runtime::Value wartoscPola(int indeks) const override { return pola_[static_cast<size_t>(indeks)].second; }
    // The object's own address identifies the layout, so two records count as different layouts
    // even with the same fields.
    const void* struktura() const override { return this; }

    int wyszukania() const { return wyszukania_; }

private:
    std::vector<Pole> pola_;
    mutable int wyszukania_ = 0;
};

}  // namespace testy
