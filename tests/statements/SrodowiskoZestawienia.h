#pragma once
// Monthly statement tests: a small register of the accounting year (SRODKI and AMORTYZ of months 2 to 4),
// the module's public variables, the scripted messages, printouts written to the data root, and helpers
// that read the statement as it shows itself.
#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "statements/PlanWydrukuAmortyzacji.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/pandel/SrodowiskoWydruku.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace testy {

class SrodowiskoZestawienia : public SrodowiskoWydruku {
protected:
    static constexpr int Miesiac = 3;

    void SetUp() override;
    void TearDown() override;

    // The statement opened as the host opens it, with its first layout done.
    PlanWydrukuAmortyzacji& otworzWidok();

    // Each row the view's filter lets through, from the top: the texts of its nine cells.
    static std::vector<std::vector<std::string>> wiersze(PlanWydrukuAmortyzacji& widok);
    // Column 2 of those rows without trailing blanks; "-" for the month's marker record.
    static std::vector<std::string> numery(PlanWydrukuAmortyzacji& widok);

    // The open windows of a class, in the order Qt lists them.
    template <class T>
    static std::vector<T*> okna() {
        return otwarteOkna<T>();
    }

    SkryptowaneKomunikatyGui komunikaty;
    std::shared_ptr<PlanWydrukuAmortyzacji> widok;
};

}  // namespace testy
