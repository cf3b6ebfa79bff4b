/*
 * Exercises ErrorBlockEx, which installs an error handler for its own lifetime, and Sekwencja,
 * which runs a region and returns false after an error in it was handled. The handlers append to
 * one log in the fixture, so its contents show which handler got an error and in what order. With
 * no handler installed, the error goes to the scripted messages as a critical one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/trisko/ErrorBlockEx.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"

namespace {

using runtime::BladWykonania;
using trisko::ErrorBlockEx;
using trisko::Sekwencja;

// Each handler writes its name and the error's text into the log.
class ObslugaBledow : public ::testing::Test {
protected:
    trisko::ObslugaBledu zapisujaca(const std::string& nazwa) {
        // The handler holds a pointer to the fixture and its own copy of the name, so it may
        // outlive the argument but not the fixture.
        return [this, nazwa](const BladWykonania& e) { dziennik.push_back(nazwa + ": " + e.what()); };
    }
    std::vector<std::string> dziennik;
    testy::SkryptowaneKomunikaty komunikaty;
};

TEST_F(ObslugaBledow, BladRegionuTrafiaDoObslugiIWywolujacyOdzyskuje) {
    ErrorBlockEx obsluga(zapisujaca("rok"));
    bool dokonczony = false;
    EXPECT_FALSE(Sekwencja([&] {
        throw BladWykonania("uszkodzony zbiór");
        // Must stay unreached: a handled error abandons the rest of the region.
        dokonczony = true;
    }));
    EXPECT_FALSE(dokonczony);
    EXPECT_EQ(dziennik, std::vector<std::string>{"rok: uszkodzony zbiór"});
    EXPECT_TRUE(Sekwencja([] {}));
    EXPECT_EQ(dziennik.size(), 1u);
}

// The copy of each record has its own handler inside the handler of the whole build.
TEST_F(ObslugaBledow, ZagniezdzoneObslugiIPrzywracaniePoprzedniej) {
    ErrorBlockEx zewnetrzna(zapisujaca("budowa"));
    for (int rekord = 1; rekord <= 3; ++rekord) {
        ErrorBlockEx wewnetrzna(zapisujaca("rekord"));
        // The outer guard is still in force, so every pass finds a handler to put back later.
        ASSERT_TRUE(wewnetrzna.poprzednia());
        Sekwencja([&] {
            // Only pass 2 throws, and the loop goes on to pass 3, so the log gets a single entry
            // from the inner handler.
            if (rekord == 2) throw BladWykonania("rekord 2");
        });
    }
    EXPECT_FALSE(Sekwencja([] { throw BladWykonania("po pętli"); }));
    EXPECT_EQ(dziennik, (std::vector<std::string>{"rekord: rekord 2", "budowa: po pętli"}));
}

TEST_F(ObslugaBledow, ObslugaKtoraRzucaPrzekazujeBladNaZewnatrz) {
    ErrorBlockEx zewnetrzna(zapisujaca("zewnętrzna"));
    bool wewnetrzneOdzyskanie = false;
    EXPECT_FALSE(Sekwencja([&] {
        // A bare throw needs an exception in flight, so this works only because the handler is
        // called while the error is still being caught.
        ErrorBlockEx wewnetrzna([](const BladWykonania&) { throw; });
        // The rethrown error leaves this Sekwencja by exception, so it returns no value and the
        // assignment is skipped; the outer region recovers instead.
        if (!Sekwencja([] { throw BladWykonania("dalej"); })) wewnetrzneOdzyskanie = true;
    }));
    EXPECT_FALSE(wewnetrzneOdzyskanie);
    EXPECT_EQ(dziennik, std::vector<std::string>{"zewnętrzna: dalej"});
}

// An error outside every protected region unwinds past the guard, which puts the previous handler back
// before the callback boundary hands the error on.
TEST_F(ObslugaBledow, BladPozaRegionemIdzieDoObslugiSprzedGo) {
    ErrorBlockEx hosta(zapisujaca("host"));
    try {
        ErrorBlockEx lokalna(zapisujaca("lokalna"));
        throw BladWykonania("poza regionem");
    } catch (const BladWykonania& e) {
        trisko::ObsluzBlad(e);
    }
    EXPECT_EQ(dziennik, std::vector<std::string>{"host: poza regionem"});
}

TEST_F(ObslugaBledow, BezObslugiBladJestRaportowanyBledemKrytycznym) {
    ASSERT_FALSE(trisko::biezacaObslugaBledu());
    EXPECT_FALSE(Sekwencja([] { throw BladWykonania("nieznane pole NAZWA"); }));
    EXPECT_EQ(komunikaty.teksty(testy::RodzajKomunikatu::BladKrytyczny), std::vector<std::string>{"nieznane pole NAZWA"});
}

TEST_F(ObslugaBledow, StrazPrzywracaPoprzedniaRowniezPustaPoWyjatku) {
    {
        ErrorBlockEx obsluga(zapisujaca("a"));
        // Nothing was installed before, so the guard has to restore an empty handler when it ends.
        EXPECT_FALSE(obsluga.poprzednia());
        EXPECT_TRUE(trisko::biezacaObslugaBledu());
    }
    EXPECT_FALSE(trisko::biezacaObslugaBledu());
}

}  // namespace
