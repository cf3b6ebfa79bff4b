#pragma once
// The ledger-entry editors a posting opens, and the save of one with its own button.
#include <gtest/gtest.h>

#include <vector>

#include "suite/orvik/EdycjaWpisu.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/Pisanie.h"

namespace testy {

inline std::vector<orvik::EdycjaWpisu*> edytory() { return otwarteOkna<orvik::EdycjaWpisu>(); }

// The only editor open, saved with its own button: it closes.
inline void zapiszEdytor() {
    const auto e = edytory();
    ASSERT_EQ(e.size(), 1u);
    kliknij(*e[0]->oZapisz);
    przetworzZdarzenia();
    EXPECT_TRUE(edytory().empty());
}

}  // namespace testy
