#pragma once
// What a list view gives its printout: the list it shows. The printout walks the view's work area in
// the area's order and filter and evaluates the columns on each record, as the browse paints them.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Value.h"

namespace pandel {

struct KolumnaWydruku {
    std::string naglowek;                  // heading lines joined by character 13, as the browse takes them
    std::function<runtime::Value()> komorka;  // the cell of the current record, of any kind
    int szerokosc = 0;                     // in characters
    std::string typ;                       // "C", "D", "N" or empty; "N" aligns to the right
    // The amount the current record adds to the column's total; empty: the column has no total.
    std::function<double()> kwota;
    // The column names its row, so a table split across pages by width repeats it on every page. When
    // no column says so, the first one does.
    bool identyfikuje = false;
};

// Marks the columns whose heading begins with one of the texts (lines joined by character 13) as naming
// their row.
inline void OznaczIdentyfikujace(std::vector<KolumnaWydruku>& kolumny, std::initializer_list<std::string_view> naglowki) {
    for (auto& k : kolumny)
        for (std::string_view n : naglowki)
            if (std::string_view(k.naglowek).starts_with(n)) k.identyfikuje = true;
}

class ZrodloWydruku {
public:
    virtual ~ZrodloWydruku() = default;

    // The view's title; a line break in it prints as a blank.
    virtual std::string tytulWydruku() const = 0;
    // The columns the view shows, in their order.
    virtual std::vector<KolumnaWydruku> kolumnyWydruku() const = 0;
    // The work area of the list; the printout selects it itself.
    virtual int obszarWydruku() const = 0;
    // The filter in force as the user chose it; empty when the list is not filtered.
    virtual std::string filtrWydruku() const = 0;
    // The name of the order the list is shown in.
    virtual std::string porzadekWydruku() const = 0;
    // The current record of the work area is the list's own totals row, printed as the table's total.
    virtual bool wierszSumyWydruku() const { return false; }
};

}  // namespace pandel
