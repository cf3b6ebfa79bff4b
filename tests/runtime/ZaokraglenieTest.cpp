/*
 * Checks that runtime::Zaokraglij rounds to a given number of decimals with halves going away from
 * zero, including decimal halves that a double cannot hold exactly.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "suite/runtime/Zaokraglenie.h"

namespace {

struct Przypadek {
    double x;
    int dziesietne;
    double oczekiwane;
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.x << "," << p.dziesietne; }

class Zaokraglanie : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Zaokraglanie, PolowaOdZera) {
    auto p = GetParam();
    // The comparison allows a few units in the last place, since most decimal results have no
    // exact double.
    EXPECT_DOUBLE_EQ(runtime::Zaokraglij(p.x, p.dziesietne), p.oczekiwane) << p.x;
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Zaokraglanie,
                         ::testing::Values(Przypadek{1.005, 2, 1.01}, Przypadek{2.675, 2, 2.68},
                                           Przypadek{166.665, 2, 166.67}, Przypadek{-0.125, 2, -0.13},
                                           Przypadek{0.125, 2, 0.13}, Przypadek{1.004999, 2, 1.0},
                                           Przypadek{0.1 + 0.2, 2, 0.3}, Przypadek{99.995, 2, 100.0},
                                           Przypadek{0.5, 0, 1.0}, Przypadek{0.4, 0, 0.0},
                                           Przypadek{-2.5, 0, -3.0}, Przypadek{1234567.891, 2, 1234567.89},
                                           Przypadek{0.0049, 2, 0.0}, Przypadek{0.0, 2, 0.0},
                                           Przypadek{12.3456, 0, 12.0}, Przypadek{1e-9, 2, 0.0},
                                           Przypadek{2000.0 / 12, 2, 166.67}, Przypadek{166.67 * 12, 2, 2000.04},
                                           Przypadek{4.3117 * 20000, 2, 86234.0}, Przypadek{-0.994, 2, -0.99},
                                           Przypadek{1234.5678, 3, 1234.568}, Przypadek{0.285, 2, 0.29}));

}  // namespace
