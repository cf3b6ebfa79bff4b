#pragma once
// Document list tests: DOKUMENT, AMORTYZ and SRODKI of the year, the document types as the module names
// them, and the list opened the way the host opens it.
#include <memory>
#include <string>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/views/SrodowiskoHistorii.h"
#include "views/PlanDokumentowSrodkowTrwalych.h"

namespace testy {

class SrodowiskoListyDokumentow : public HistoriaSrodowisko {
protected:
    void SetUp() override {
        HistoriaSrodowisko::SetUp();
        runtime::pub().TypDokumentu = runtime::Tablica{"BO - Bilans otwarcia",
                                                       "OT - Przyjęcie środka trwałego",
                                                       "MT - Modernizacja środka trwałego",
                                                       "LT - Likwidacja środka trwałego",
                                                       "PK - Korekta wartości początkowych",
                                                       "PT - Zmiana miejsca użytkowania i przeznaczenia"};
        for (const char* t : {"DOKUMENT", "AMORTYZ", "SRODKI"}) utworz(t);
    }

    PlanDokumentowSrodkowTrwalych& otworzWidok() {
        widok = std::dynamic_pointer_cast<PlanDokumentowSrodkowTrwalych>(
            runtime::rejestr().utworz("PlanDokumentowSrodkowTrwalych"));
        EXPECT_TRUE(widok);
        przetworzZdarzenia();
        return *widok;
    }
    // Puts the list on the document of that number.
    void naDokumencie(const std::string& cNumer) {
        trisko::Select(widok->WorkSpace);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (runtime::RTrim(trisko::FieldGet("NUMER_DOK").tekst()) == cNumer) return;
        FAIL() << cNumer;
    }

    std::shared_ptr<PlanDokumentowSrodkowTrwalych> widok;
};

}  // namespace testy
