/*
 * Checks the rate that code 22 gives on dates around its change from 0.22 to 0.23, and that an
 * unknown code throws instead of giving a rate.
 */
#include <gtest/gtest.h>

#include "suite/bexlin/StawkiVat.h"
#include "suite/runtime/Blad.h"

namespace {

using bexlin::StawkiVat;
using runtime::Data;

struct Przypadek {
    Data data;
    double stawka;
};

std::ostream& operator<<(std::ostream& os, const Przypadek& p) { return os << p.data.dbf() << " -> " << p.stawka; }

class StawkaKodu22 : public ::testing::TestWithParam<Przypadek> {};

TEST_P(StawkaKodu22, ObowiazujacaWDniu) {
    EXPECT_DOUBLE_EQ(StawkiVat::wartoscVAT(22, GetParam().data), GetParam().stawka);
}

// 31 December 2010 and 1 January 2011 pin the change to the day. An empty date takes 0.22.
INSTANTIATE_TEST_SUITE_P(Daty, StawkaKodu22,
                         ::testing::Values(Przypadek{Data::z(5, 7, 1993), 0.22}, Przypadek{Data::z(31, 12, 2010), 0.22},
                                           Przypadek{Data::z(1, 1, 2011), 0.23}, Przypadek{Data::z(15, 6, 2025), 0.23},
                                           Przypadek{Data(), 0.22}));

TEST(StawkiVat, NieznanyKodJestBledemWykonania) {
    EXPECT_THROW(StawkiVat::wartoscVAT(7, Data::z(1, 1, 2025)), runtime::BladWykonania);
}

}  // namespace
