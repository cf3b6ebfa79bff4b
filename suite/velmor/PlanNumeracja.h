#pragma once
// The second base of the views whose rows carry a running number ("Lp").
#include <vector>

namespace velmor {

class PlanNumeracja {
public:
    virtual ~PlanNumeracja() = default;

    static void initClass();
    // Renews Numeracja over the current work area (the view's WorkSpace, which the caller selects):
    // walks every record that its order and filter show, and keeps the current record.
    void UstawNumeracje();

    // By record number: the record's running number in the order and filter, 0 for a record not shown.
    // Its size is the table's LastRec() + 1 at the last renewal (element 0 unused), so a record appended
    // since has no number yet.
    std::vector<int> Numeracja;
};

}  // namespace velmor
