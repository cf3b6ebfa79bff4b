/*
 * Formats numbers as text and finds dates at the edges of months and years, with the runtime doing
 * the basic conversions. Nothing is kept between calls. Month arguments are checked before the
 * runtime sees them, and year-first parameters are reordered for its day, month, year order.
 */
#include "suite/trisko/Wartosci.h"

#include <algorithm>
#include <cmath>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Zaokraglenie.h"
#include "suite/runtime/expr/Cudzyslow.h"

namespace trisko {

double Zaokraglij(double n, int dziesietne) { return runtime::Zaokraglij(n, dziesietne); }

std::string StrTrim(double n, std::optional<int> szerokosc) {
    if (szerokosc) return runtime::AllTrim(runtime::Str(n, *szerokosc));
    if (!std::isfinite(n)) return runtime::AllTrim(runtime::Str(n));
    // Fifteen significant digits is what a double carries; beyond them is representation error.
    const double a = std::fabs(n);
    // Digits before the point: 1234.5 has a logarithm of about 3.09, so 4, which leaves 11
    // decimals. Values below 1 count as one digit, which also keeps zero away from the logarithm.
    const int calkowite = a < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    const int dziesietne = std::max(0, 15 - calkowite);
    // The two extra columns hold the sign and the point.
    std::string t = runtime::AllTrim(runtime::Str(n, calkowite + dziesietne + 2, dziesietne));
    if (t.find('.') != std::string::npos) {
        // Zeros go only after a point, or 100 would become 1; "5.000" shrinks to "5." and then to
        // "5".
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

namespace {

void sprawdzMiesiac(int miesiac) {
    if (miesiac < 1 || miesiac > 12) {
        throw runtime::BladWykonania("Nieprawidłowy miesiąc: " + std::to_string(miesiac));
    }
}

}  // namespace

int OstatniDzien(int rok, int miesiac) {
    sprawdzMiesiac(miesiac);
    return runtime::OstatniDzien(miesiac, rok);
}

runtime::Data OstatniDzienMiesiaca(int rok, int miesiac) {
    return runtime::Data::z(OstatniDzien(rok, miesiac), miesiac, rok);
}

runtime::Data PierwszyDzienRoku(int rok) { return runtime::Data::z(1, 1, rok); }

std::string BezpiecznyString(std::string_view tekst) {
    return runtime::StrTran(tekst, "\"", runtime::expr::ZastepczyCudzyslowUtf8);
}

}  // namespace trisko
