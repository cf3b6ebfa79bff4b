#pragma once
// The withdrawal of monthly runs to a restore point. The host creates it without arguments: creating it
// checks the user's right (multi-user mode) and that no other user works in the section, has the open windows closed, closes every table and shows
// the modal dialog of the restore points of the accounting year, whose "OK" runs PrzywrocAmortyzacje
// and closes the dialog when it returns .T. The dialog belongs to the object: the host keeps the object
// while the dialog is up.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "suite/runtime/Obiekt.h"
#include "suite/runtime/Value.h"

namespace velmor {
class OknoModalne;
class PoleZwijane;
}  // namespace velmor

class WycofywanieAmortyzacji : public runtime::Obiekt {
public:
    WycofywanieAmortyzacji();
    ~WycofywanieAmortyzacji() override;

    static void initClass();
    // .F. after a refusal (the right, or windows the user would not close); NIL otherwise.
    runtime::Value init();

    // Brings the tables back to the restore point cKatalog (cOpis: its entry in the list) and removes
    // that point and every later one. .T. when done, and when the user declined or the section was not
    // entered; .F. when the point cannot be used: none chosen, gone, or incomplete (then nothing is
    // deleted).
    bool PrzywrocAmortyzacje(const std::filesystem::path& cKatalog, std::string_view cOpis);

private:
    // The list and aPlik from the restore points there are now; cWybrany chosen when it is among them,
    // otherwise the latest.
    void wczytajPunkty(const std::filesystem::path& cWybrany = {});

    std::unique_ptr<velmor::OknoModalne> Okno;
    velmor::PoleZwijane* Pole = nullptr;
    std::vector<std::filesystem::path> aPlik;  // one restore point per list entry, in the same order
};
