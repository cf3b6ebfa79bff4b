/*
 * Checks that KontekstZbioru opens tables as a stack, where zamknij() closes the top one and
 * selects the area that was current before it.
 */
#include <gtest/gtest.h>

#include "suite/runtime/Blad.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/uslugi/KontekstZbioru.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace {

using KontekstyZbiorow = testy::SrodowiskoTabel;

// Tables opened for a while, as a stack: each close makes the area before it current again.
TEST_F(KontekstyZbiorow, KontekstZbioruJakoStos) {
    utworz("DOKUMENT");
    trisko::OtworzZbior("DOKUMENT");
    int wlasny = trisko::Select();
    utworz("AMORTYZ");
    int amortyzacja = velmor::KontekstZbioru::otworz("AMORTYZ");
    EXPECT_EQ(trisko::Select(), amortyzacja);
    int dokumenty = velmor::KontekstZbioru::otworz("DOKUMENT", 2);
    EXPECT_EQ(trisko::IndexOrd(), 2);
    velmor::KontekstZbioru::zamknij();
    EXPECT_EQ(trisko::Select(), amortyzacja);
    // Selecting the closed area shows that nothing is open in it; amortyzacja is selected again
    // before the next close.
    trisko::Select(dokumenty);
    EXPECT_FALSE(trisko::Used());
    trisko::Select(amortyzacja);
    velmor::KontekstZbioru::zamknij();
    EXPECT_EQ(trisko::Select(), wlasny);
    // Closing with an empty stack changes nothing, and the failed open below adds no level.
    velmor::KontekstZbioru::zamknij();
    EXPECT_EQ(trisko::Select(), wlasny);
    EXPECT_THROW(velmor::KontekstZbioru::otworz("BRAK"), runtime::BladWykonania);
    EXPECT_EQ(velmor::KontekstZbioru::glebokosc(), 0);
}

}  // namespace
