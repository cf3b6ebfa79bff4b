// The module's library loaded and unloaded as the host does it: loading registers the published names
// and runs nothing else, unloading withdraws them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/uslugi/Modul.h"

namespace {

// Every class of the module but the classification's nodes and the classification field's inner text
// field, and the opening-balance function.
const char* const kNazwyModulu[] = {"BILANSOTWARCIASRODKOWTRWALYCH",
                                    "EdycjaSrodkaTrwalego",
                                    "FunkcjeAmortyzacji",
                                    "KorektaWartosciSrodkaTrwalego",
                                    "KsiegowanieSrodkowTrwalych",
                                    "Kst",
                                    "LikwidacjaSrodkaTrwalego",
                                    "ModernizacjaSrodkaTrwalego",
                                    "NaliczanieAmortyzacji",
                                    "NowyDokumentSrodkowTrwalych",
                                    "NumeracjaDokumentowSrodkowTrwalych",
                                    "PlanDokumentowSrodkowTrwalych",
                                    "PlanEwidencjiSrodkowTrwalych",
                                    "PlanEwidencjiST",
                                    "PlanHistoriiSrodkaTrwalego",
                                    "PlanPlanAmortyzacji",
                                    "PlanTabelaAmortyzacyjna",
                                    "PlanWydrukuAmortyzacji",
                                    "PodgladSrodkaTrwalego",
                                    "PoleDanychSrodkaTrwalego",
                                    "PoleKst",
                                    "PoleKup",
                                    "PoleNumeruDokumentuSrodkaTrwalego",
                                    "PoleSamochoduOsobowego20kEur",
                                    "PoleSezonowosci",
                                    "PoleTypuAmortyzacji",
                                    "PoleWartosciSrodkaTrwalego",
                                    "PoleWDniuPrzekazania",
                                    "PrzekazanieSrodkaTrwalego",
                                    "SrodkiTrwale",
                                    "WycofywanieAmortyzacji",
                                    "ZakupSrodkaTrwalego"};

// Owner of one dlopen handle. Copying is deleted because two owners of the same handle would each
// call dlclose on it.
class Biblioteka {
public:
    // dlopen runs the library's static initialisers before it returns, so whatever they register
    // is in place once the constructor ends. RTLD_NOW resolves every symbol here, so an unresolved
    // one makes the load fail instead of a later call.
    Biblioteka() : uchwyt_(dlopen(ST_BIBLIOTEKA_MODULU, RTLD_NOW | RTLD_LOCAL)) {}
    ~Biblioteka() { zamknij(); }
    Biblioteka(const Biblioteka&) = delete;
    Biblioteka& operator=(const Biblioteka&) = delete;
    explicit operator bool() const { return uchwyt_ != nullptr; }
    // The handle is cleared before dlclose, so a second call, or the destructor after an explicit
    // close, finds null and does nothing. True means that this very call closed the library.
    bool zamknij() {
        void* u = uchwyt_;
        uchwyt_ = nullptr;
        return u && dlclose(u) == 0;
    }

private:
    void* uchwyt_;
};

TEST(ZaladowanieModulu, RejestrujeNazwyINicWiecejAZamkniecieJeWycofuje) {
    runtime::resetujPubliczne();
    auto& r = runtime::rejestr();
    const std::vector<std::string> przed = r.nazwy();
    // If one of the names were registered already, the difference taken below would miss it, so
    // the test stops here.
    for (const auto& n : kNazwyModulu) ASSERT_FALSE(r.zarejestrowana(n)) << n;

    // A failed assertion leaves the test early; the destructor then still unloads the library.
    Biblioteka modul;
    ASSERT_TRUE(modul) << dlerror();
    // Exactly these names come with the library.
    std::set<std::string> dodane;
    // The names found now minus those found before. The set drops the order of registration, so
    // the comparison fails only on a missing or an extra name.
    for (const std::string& n : r.nazwy())
        if (std::find(przed.begin(), przed.end(), n) == przed.end()) dodane.insert(n);
    EXPECT_EQ(dodane, std::set<std::string>(std::begin(kNazwyModulu), std::end(kNazwyModulu)));
    // Nothing of the module ran: only the module object declares the code lists and registers the module.
    EXPECT_TRUE(runtime::pub().TypAmortyzacji.empty());
    EXPECT_TRUE(runtime::pub().TypDokumentu.empty());
    EXPECT_EQ(velmor::Modul::znajdz("Środki trwałe"), nullptr);

    runtime::pub().RokKsiegowy = 2024;
    // Called by its published name, the function reaches code inside the library. Month 14 counted
    // from January 2024 is 12 + 2, February of the next year, hence 202502.
    EXPECT_EQ(r.wywolajMetodeKlasy("FunkcjeAmortyzacji", "NumerycznyMiesiacAmortyzacji", {14}).tekst(), "202502");
    {
        // The inner block ends the object's life before the library is closed, because its code
        // lies in the library and must not run after the unloading.
        auto obiekt = r.utworz("SrodkiTrwale");
        EXPECT_EQ(runtime::pub().TypAmortyzacji.size(), 5u);
        EXPECT_NE(velmor::Modul::znajdz("Środki trwałe"), nullptr);
    }

    ASSERT_TRUE(modul.zamknij());
    // Vectors are compared, so the order of the remaining names must be the old one too.
    EXPECT_EQ(r.nazwy(), przed);

    // Loaded again, it registers again.
    Biblioteka ponownie;
    ASSERT_TRUE(ponownie) << dlerror();
    EXPECT_TRUE(r.zarejestrowana("SrodkiTrwale"));
    // Closed explicitly, since the check that the name is gone comes before the destructor would
    // run.
    EXPECT_TRUE(ponownie.zamknij());
    EXPECT_FALSE(r.zarejestrowana("SrodkiTrwale"));
    runtime::resetujPubliczne();
}

}  // namespace
