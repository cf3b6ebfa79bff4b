#pragma once
// The classification of fixed assets, read from KatalogRdzenia/Kst/Kst2016.xml into a tree of groups,
// subgroups, items and refinements. Nothing is cached: every class method reads the file anew, so a
// changed file counts from the next call. A missing or unreadable file gives a tree without groups.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/KstGrupa.h"
#include "suite/runtime/Obiekt.h"

class Kst : public runtime::Obiekt {
public:
    Kst() = default;
    Kst(const Kst&) = delete;
    Kst& operator=(const Kst&) = delete;

    static void initClass();
    // Reads the whole tree from the file.
    Kst& init();

    // The nodes themselves, every group, subgroup and item in file order, each parent before its
    // children; no refinements. These are the rows of the code list.
    std::vector<std::shared_ptr<runtime::Obiekt>> toList() const;

    // The modal code list, opened on the row carrying exactly that code (row 1 when none does); the
    // chosen row's code, or "" when the list is closed without a choice.
    static std::string wybierz(std::string_view cKod);
    // The yearly rate in percent of the group, subgroup or item carrying exactly that code; 0 when none
    // does. For an item with refinements the user picks one (or "Inne", the item's own rate) in a modal
    // list; 0 when that list is closed without a choice.
    static double stawkaAmortyzacji(std::string_view cKod);

    std::vector<std::shared_ptr<KstGrupa>> aGrupa;
};
