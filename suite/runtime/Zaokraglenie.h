#pragma once

namespace runtime {

// Rounds half away from zero on the decimal value a person reads (1.005 -> 1.01, 2.675 -> 2.68,
// -0.125 -> -0.13), immune to binary representation error. The one rounding routine of the system.
double Zaokraglij(double x, int dziesietne);

}  // namespace runtime
