// The module's library loaded and unloaded as the host does it: loading registers the published names
// and runs nothing else, unloading withdraws them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/uslugi/Modul.h"

namespace {

const char* const kNazwyRdzenia[] = {"BILANSOTWARCIASRODKOWTRWALYCH",
                                     "FunkcjeAmortyzacji",
                                     "KsiegowanieSrodkowTrwalych",
                                     "Kst",
                                     "NaliczanieAmortyzacji",
                                     "NumeracjaDokumentowSrodkowTrwalych",
                                     "SrodkiTrwale",
                                     "WycofywanieAmortyzacji"};

// Owns one dlopen handle; copying is deleted because two owners would call dlclose twice for one
// load.
class Biblioteka {
public:
    // RTLD_NOW resolves the library's functions at once, so an unresolved symbol fails here, with
    // its reason in dlerror(), and not at a later call.
    Biblioteka() : uchwyt_(dlopen(ST_BIBLIOTEKA_MODULU, RTLD_NOW | RTLD_LOCAL)) {}
    ~Biblioteka() { zamknij(); }
    Biblioteka(const Biblioteka&) = delete;
    Biblioteka& operator=(const Biblioteka&) = delete;
    explicit operator bool() const { return uchwyt_ != nullptr; }
    // The handle is cleared first, so a second call or the destructor after it does nothing; with
    // no handle the result is false.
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
    // The names must be absent beforehand; if the test program had them linked in, finding them
    // after loading would prove nothing.
    for (const auto& n : kNazwyRdzenia) ASSERT_FALSE(r.zarejestrowana(n)) << n;

    Biblioteka modul;
    ASSERT_TRUE(modul) << dlerror();
    for (const auto& n : kNazwyRdzenia) EXPECT_TRUE(r.zarejestrowana(n)) << n;
    // Nothing of the module ran: only the module object declares the code lists and registers the module.
    EXPECT_TRUE(runtime::pub().TypAmortyzacji.empty());
    EXPECT_TRUE(runtime::pub().TypDokumentu.empty());
    EXPECT_EQ(velmor::Modul::znajdz("Środki trwałe"), nullptr);

    runtime::pub().RokKsiegowy = 2024;
    // Months past 12 run into the next year: 14 counted from 2024 is 14 - 12 = 2, so February
    // 2025.
    EXPECT_EQ(r.wywolajMetodeKlasy("FunkcjeAmortyzacji", "NumerycznyMiesiacAmortyzacji", {14}).tekst(), "202502");
    {
        // The block destroys the object before the library is closed, since its code, the
        // destructor included, lives there.
        auto obiekt = r.utworz("SrodkiTrwale");
        EXPECT_EQ(runtime::pub().TypAmortyzacji.size(), 5u);
        EXPECT_NE(velmor::Modul::znajdz("Środki trwałe"), nullptr);
    }

    ASSERT_TRUE(modul.zamknij());
    EXPECT_EQ(r.nazwy(), przed);

    // Loaded again, it registers again.
    Biblioteka ponownie;
    ASSERT_TRUE(ponownie) << dlerror();
    EXPECT_TRUE(r.zarejestrowana("SrodkiTrwale"));
    EXPECT_TRUE(ponownie.zamknij());
    EXPECT_FALSE(r.zarejestrowana("SrodkiTrwale"));
    runtime::resetujPubliczne();
}

}  // namespace
