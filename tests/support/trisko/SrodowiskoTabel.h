#pragma once
// A fresh table environment per test: a temporary data root with year directories, the host's public
// variables pointing into it (the current year's directory, the work-table directory), every work area
// closed and the file pool empty before and after the test. Tables are made through XdlCreate, as the
// module makes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "suite/runtime/Value.h"
#include "tests/support/TymczasowyKatalog.h"

namespace testy {

using PolaRekordu = std::vector<std::pair<std::string, runtime::Value>>;

class SrodowiskoTabel : public ::testing::Test {
protected:
    static constexpr int RokBiezacy = 2025;

    void SetUp() override;
    void TearDown() override;

    // The directory of a year (created), as KatalogKorzenia + four digits.
    std::filesystem::path katalogRoku(int rok) const;
    // An empty table of the dictionary in that year's directory; gives its data file.
    std::filesystem::path utworz(std::string_view tabela, int rok = RokBiezacy) const;

    // Appends a record to the current area's table (RecAppend, the fields, RecUnlock); gives its number.
    static int dopisz(const PolaRekordu& pola);
    // The same into a table of the year opened for it alone; the current area stays current.
    int dopiszDo(std::string_view tabela, const PolaRekordu& pola, int rok = RokBiezacy) const;

    // A field of every visible record from the top in the current order (texts without trailing blanks,
    // numbers and other values as their text).
    static std::vector<std::string> kolumna(std::string_view pole);
    // The same walked from the bottom to the top.
    static std::vector<std::string> kolumnaWstecz(std::string_view pole);
    // A field of the current record as text, the way kolumna gives it.
    static std::string tekstPola(std::string_view pole);
    // kolumna of a table of the year, opened for it alone; none when the year has no such table. The
    // current area stays current.
    std::vector<std::string> kolumnaZ(std::string_view tabela, std::string_view pole, int rok = RokBiezacy) const;

    TymczasowyKatalog korzen;
};

}  // namespace testy
