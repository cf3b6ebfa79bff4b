// The module object, its code lists and the names the library publishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SrodkiTrwale.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/uslugi/Modul.h"

namespace {

// Creating the module object writes its code lists into runtime::pub(), which all tests of the
// process share. Both ends of a test therefore reset it, so that lists or a year left by one test
// can't satisfy or spoil another.
class ModulSrodkowTrwalych : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetujPubliczne(); }
    void TearDown() override { runtime::resetujPubliczne(); }
};

// The lower-case name shows that the registry looks classes up without regard to case. The module
// can be found by its caption just as long as its object lives: after reset() the same lookup must
// give null, not a dangling pointer.
TEST_F(ModulSrodkowTrwalych, TworzonyPoNazwieBezArgumentow) {
    auto obiekt = runtime::rejestr().utworz("srodkitrwale");
    auto* modul = dynamic_cast<SrodkiTrwale*>(obiekt.get());
    ASSERT_NE(modul, nullptr);
    EXPECT_EQ(modul->nazwa(), "Środki trwałe");
    EXPECT_EQ(velmor::Modul::znajdz("Środki trwałe"), modul);
    obiekt.reset();
    EXPECT_EQ(velmor::Modul::znajdz("Środki trwałe"), nullptr);
}

TEST_F(ModulSrodkowTrwalych, TypyAmortyzacjiWedlugKodu) {
    // The returned object is dropped at once, so the lists read below must outlive the module that
    // filled them.
    runtime::rejestr().utworz("SrodkiTrwale");
    const auto& typy = runtime::pub().TypAmortyzacji;
    ASSERT_EQ(typy.size(), 5u);
    // Code c has caption c + 1 (1-based).
    EXPECT_EQ(typy[0].tekst(), "Brak");
    EXPECT_EQ(typy[1].tekst(), "Liniowa");
    EXPECT_EQ(typy[2].tekst(), "Degresywna");
    EXPECT_EQ(typy[3].tekst(), "Jednorazowa");
    EXPECT_EQ(typy[4].tekst(), "Proporcjonalna");
}

TEST_F(ModulSrodkowTrwalych, TypyDokumentowZaczynajaSieKodem) {
    runtime::rejestr().utworz("SrodkiTrwale");
    const auto& typy = runtime::pub().TypDokumentu;
    ASSERT_EQ(typy.size(), 6u);
    const char* kody[] = {"BO", "OT", "MT", "LT", "PK", "PT"};
    // The first two letters are the document code, and its place in the list is fixed by this
    // order.
    for (size_t i = 0; i < typy.size(); ++i) EXPECT_EQ(runtime::Left(typy[i].tekst(), 2), kody[i]);
    EXPECT_EQ(typy[1].tekst(), "OT - Przyjęcie środka trwałego");
    EXPECT_EQ(typy[5].tekst(), "PT - Zmiana miejsca użytkowania i przeznaczenia");
}

TEST_F(ModulSrodkowTrwalych, DeklaracjaPonownaZastepujeTablice) {
    // The one-element table tells replacing from appending: appending would leave 6 entries, not
    // 5.
    runtime::pub().TypAmortyzacji = runtime::Tablica{"x"};
    runtime::rejestr().utworz("SrodkiTrwale");
    EXPECT_EQ(runtime::pub().TypAmortyzacji.size(), 5u);
}

TEST(PublikowaneNazwy, KlasyIIchMetodyPoNazwie) {
    const auto& r = runtime::rejestr();
    for (const char* nazwa : {"SrodkiTrwale", "FunkcjeAmortyzacji", "NumeracjaDokumentowSrodkowTrwalych"})
        EXPECT_TRUE(r.zarejestrowana(nazwa)) << nazwa;
    runtime::resetujPubliczne();
    runtime::pub().RokKsiegowy = 2024;
    // Months past December run into the next year: month 13 with RokKsiegowy 2024 gives "202501".
    // The accounting year must be set before this call.
    EXPECT_EQ(r.wywolajMetodeKlasy("FunkcjeAmortyzacji", "numerycznymiesiacamortyzacji", {13}).tekst(), "202501");
    EXPECT_EQ(r.wywolajMetodeKlasy("FunkcjeAmortyzacji", "SlownyMiesiacAmortyzacji", {"202402"}).tekst(), "Luty 2024");
    EXPECT_NE(r.utworz("FunkcjeAmortyzacji"), nullptr);
    EXPECT_NE(r.utworz("NumeracjaDokumentowSrodkowTrwalych"), nullptr);
    runtime::resetujPubliczne();
}

}  // namespace
