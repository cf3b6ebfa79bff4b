#pragma once
// Host tests: the settings of the demonstration data of March 2025 in a temporary directory, the
// offscreen application and the scripted messages; the tables closed and the public state reset at the end.
#include <optional>

#include <gtest/gtest.h>

#include "app/Aplikacja.h"
#include "app/OknoGlowne.h"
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

// The host started on those settings by the test, and ended before the tables are closed.
class HostUruchamiany : public HostDemonstracyjny {
protected:
    void TearDown() override {
        if (host) host->zakoncz();
        host.reset();
        HostDemonstracyjny::TearDown();
    }
    OknoGlowne& uruchom() {
        host.emplace(ustawienia);
        EXPECT_TRUE(host->uruchom(ST_KATALOG_PROGRAMU));
        return *host->oknoGlowne();
    }
    OknoGlowne& okno() const { return *host->oknoGlowne(); }

    std::optional<Aplikacja> host;
};

}  // namespace testy
