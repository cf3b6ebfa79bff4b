#include "suite/runtime/Zaokraglenie.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace runtime {

// The value is read as a person reads it: its 15 significant decimal digits, which removes the binary
// representation error of amounts (1.005 is stored as 1.00499999999999989...). The decimal text is then
// rounded half away from zero. to_chars and from_chars ignore the process locale (a Polish one writes a
// decimal comma).
double Zaokraglij(double x, int dziesietne) {
    if (!std::isfinite(x) || x == 0.0) return x;
    if (dziesietne < 0) dziesietne = 0;
    if (dziesietne > 15) return x;
    // Far from a half, reading the value to 15 digits cannot change where it rounds: the scaled value
    // rounds directly, and the quotient of two exact doubles is the double nearest the decimal result.
    static constexpr double potegi[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double skalowana = std::fabs(x) * potegi[dziesietne];
    if (skalowana < 1e14) {
        const double calosc = std::floor(skalowana);
        const double ulamek = skalowana - calosc;
        if (std::fabs(ulamek - 0.5) > 1e-6) {
            const double wynik = (ulamek < 0.5 ? calosc : calosc + 1) / potegi[dziesietne];
            return x < 0 ? -wynik : wynik;
        }
    }
    char buf[64] = {};
    std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14);
    // buf: d.dddddddddddddde[+-]XX
    std::string cyfry;
    cyfry += buf[0];
    cyfry.append(buf + 2, 14);
    int wykladnik = std::atoi(buf + 17);
    // Number = 0.cyfry * 10^(wykladnik+1); digits kept after the point: dziesietne.
    int zostaw = wykladnik + 1 + dziesietne;  // digits of cyfry to keep
    if (zostaw < 0) return 0.0;
    std::string wynik;
    if (zostaw >= static_cast<int>(cyfry.size())) {
        wynik = cyfry;
    } else {
        wynik = cyfry.substr(0, zostaw);
        bool wGore = cyfry[zostaw] >= '5';
        if (wGore) {
            int i = zostaw - 1;
            while (i >= 0 && wynik[i] == '9') wynik[i--] = '0';
            if (i >= 0) {
                ++wynik[i];
            } else {
                wynik.insert(wynik.begin(), '1');
                ++wykladnik;
            }
        }
        if (wynik.empty()) return 0.0;
    }
    std::string tekst = "0." + wynik + "e" + std::to_string(wykladnik + 1);
    double r = 0.0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), r);
    return x < 0 ? -r : r;
}

}  // namespace runtime
