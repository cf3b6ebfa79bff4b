#pragma once
// Asset register tests: SRODKI, DOKUMENT and AMORTYZ of the year, the module set up with June as the
// accounting month, and the register opened the way the host opens it; its edit windows closed without
// questions at the end.
#include <memory>

#include "core/SrodkiTrwale.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/OknoEdycji.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/views/SrodowiskoHistorii.h"
#include "views/PlanEwidencjiSrodkowTrwalych.h"

namespace testy {

class SrodowiskoKartoteki : public HistoriaSrodowisko {
protected:
    void SetUp() override {
        HistoriaSrodowisko::SetUp();
        modul.init();
        runtime::pub().MiesiacKsiegowy = 6;
        for (const char* t : {"SRODKI", "DOKUMENT", "AMORTYZ"}) utworz(t);
    }
    void TearDown() override {
        for (auto* o : okna<velmor::OknoEdycji>()) o->zamknijBezPytan();
        przetworzZdarzenia();
        widok.reset();
        HistoriaSrodowisko::TearDown();
    }

    PlanEwidencjiSrodkowTrwalych& otworz() {
        widok = std::dynamic_pointer_cast<PlanEwidencjiSrodkowTrwalych>(
            runtime::rejestr().utworz("PlanEwidencjiSrodkowTrwalych"));
        EXPECT_TRUE(widok);
        przetworzZdarzenia();
        return *widok;
    }

    SrodkiTrwale modul;
    std::shared_ptr<PlanEwidencjiSrodkowTrwalych> widok;
};

}  // namespace testy
