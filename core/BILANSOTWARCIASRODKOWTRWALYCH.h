#pragma once
// The opening balance of the next year, the module's published function: recreates the next year's
// DOKUMENT, AMORTYZ and SRODKI, carries every asset still in use at the new year with its base and
// monthly write-off brought up to date and one "BO" document each, and settles the modernisations and
// liquidations it carries in the current year. The next year's tables are built beside them and put in
// their place once whole, and what it carries is worked out the same way every time, so a balance done
// again, or after one stopped half way, gives the same next year. It needs a quiet module: it offers to
// close the open windows and gives up when the user declines; it closes every table.
#include <filesystem>
#include <optional>

#include "suite/runtime/Blad.h"

// lKomunikat (absent: .T.): announce the end. .T. when the balance was created or the user declined;
// .F. when refused.
bool BILANSOTWARCIASRODKOWTRWALYCH(std::optional<bool> lKomunikat = std::nullopt);

namespace BilansOtwarcia {

// The modernisations and liquidations that a balance settled in the year are listed in the year's
// directory, so that a repeated balance carries them again. Putting back tables from before the
// balance (a withdrawal) drops the list: their documents are as they were before it.
runtime::Status zapomnijRozliczone(const std::filesystem::path& cKatalogRoku);

}  // namespace BilansOtwarcia
