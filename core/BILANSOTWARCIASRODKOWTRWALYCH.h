#pragma once
// The opening balance of the next year, the module's published function: recreates the next year's
// DOKUMENT, AMORTYZ and SRODKI, carries every asset still in use at the new year with its base and
// monthly write-off brought up to date and one "BO" document each, and settles the modernisations and
// liquidations it carries in the current year. It needs a quiet module: it offers to close the open
// windows and gives up when the user declines; it closes every table.
#include <optional>

// lKomunikat (absent: .T.): announce the end. .T. when the balance was created or the user declined;
// .F. when refused.
bool BILANSOTWARCIASRODKOWTRWALYCH(std::optional<bool> lKomunikat = std::nullopt);
