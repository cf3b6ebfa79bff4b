#pragma once
// Host tests: the settings of the demonstration data of March 2025 in a temporary directory, the
// offscreen application and the scripted messages; the tables closed and the public state reset at the end.
#include "app/Ustawienia.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/PulaZbiorow.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace testy {

class HostDemonstracyjny : public TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        trisko::PulaZbiorow::zamknijWszystkie();
        ustawienia.katalogKorzenia = katalog / "dane";
        ustawienia.demo = ustawienia.katalogKorzenia;
        ustawienia.rok = 2025;
        ustawienia.miesiac = 3;
        ustawienia.firma = "Firma demonstracyjna";
        ustawienia.katalogRoboczy = katalog / "robocze";
    }
    void TearDown() override {
        trisko::PulaZbiorow::zamknijWszystkie();
        runtime::resetujPubliczne();
        TestGui::TearDown();
    }

    TymczasowyKatalog katalog;
    SkryptowaneKomunikatyGui komunikaty;
    Ustawienia ustawienia;
};

}  // namespace testy
