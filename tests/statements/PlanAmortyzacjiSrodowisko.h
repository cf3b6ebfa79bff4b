#pragma once
// Depreciation plan tests: empty SRODKI, AMORTYZ and DOKUMENT of the accounting year, assets added with
// plain defaults, the view opened as the host opens it, and TABELA read back by inventory number.
#include <QApplication>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "statements/PlanPlanAmortyzacji.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/pandel/SrodowiskoWydruku.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace testy {

class PlanAmortyzacjiSrodowisko : public SrodowiskoWydruku {
public:
    static constexpr int Rok = RokBiezacy;

protected:
    void SetUp() override;
    void TearDown() override;

    // An asset of 1200.00 with 100.00 a month from January of the year, nothing depreciated yet; the
    // fields given replace the defaults.
    void srodek(const std::string& cNr, const PolaRekordu& pola = {});
    void odpis(const std::string& cNr, int nMiesiac, double nWartosc);

    PlanPlanAmortyzacji& otworzPlan();

    // TABELA of the open view in its order 1, from the top: a field of each record.
    std::vector<std::string> kolumnaPlanu(std::string_view pole) const;
    // The twelve month amounts of an asset's record (NaN each when it has none).
    std::array<double, 12> miesiacePlanu(const std::string& cNr) const;

    template <class T>
    static std::vector<T*> okna() {
        return otwarteOkna<T>();
    }

    SkryptowaneKomunikatyGui komunikaty;
    std::shared_ptr<PlanPlanAmortyzacji> plan;
};

}  // namespace testy
