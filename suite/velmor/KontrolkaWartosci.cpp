/*
 * Tells the user's edits from values set in code by keeping two snapshots of PobierzDana.
 * zapamietajWartosc sets both; zmianaUzytkownika moves only ostatnia_ on, so
 * zmienionaPrzezUzytkownika still compares with the value from code. The rest marks a required
 * control and words the message for a character code page 852 lacks.
 */
#include "suite/velmor/KontrolkaWartosci.h"

#include <utility>

#include "suite/runtime/Cp852.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/Czcionka.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/Kolor.h"
#include "suite/velmor/XbpStaticScalable.h"

namespace velmor {

namespace {

constexpr double OdstepGwiazdki = 2;

}  // namespace

KontrolkaWartosci& KontrolkaWartosci::wymagane() {
    // Without a parent the flag stays false, so a later call can still add the asterisk.
    if (oznaczona_ || !setParent()) return *this;
    oznaczona_ = true;
    // Right of the control, level with its top: the label on its left stays clear.
    const Punkt p = currentPos();
    const Rozmiar r = currentSize();
    auto* gwiazdka = new XbpStaticScalable(setParent(), Punkt(p.x + r.szerokosc + OdstepGwiazdki, p.y));
    gwiazdka->AutoSize = true;
    gwiazdka->type = XbpStaticScalable::TypTekst;
    gwiazdka->caption = std::string(1, '*');
    gwiazdka->setColorFG(GraMakeRGBColor({255, 0, 0}));
    gwiazdka->setFont(Czcionka::stworz(std::nullopt, 12));
    gwiazdka->create();
    // The height is known only after create, and y grows upward: a control at y 100, 20 high, puts
    // a 12-high asterisk at 108, both tops at 120.
    gwiazdka->setPos(Punkt(p.x + r.szerokosc + OdstepGwiazdki, p.y + r.wysokosc - gwiazdka->currentSize().wysokosc));
    return *this;
}

std::optional<std::string> KontrolkaWartosci::bladWartosci() const { return std::nullopt; }

bool KontrolkaWartosci::edytowalna() const { return isEnabled(); }

std::string opisZnaku(char32_t znak) {
    if (znak < 32) {
        static const char* cyfry = "0123456789ABCDEF";
        // One hex digit per half: 26 gives 1 and 10, so 0x1A.
        return std::string("sterującego 0x") + cyfry[znak >> 4] + cyfry[znak & 15];
    }
    std::string t = "„";
    runtime::dopiszUtf8(t, znak);
    return t + "”";
}

std::optional<std::string> KontrolkaWartosci::znakSpozaDanych(const std::string& cTekst, bool lZnakiSterujace) {
    for (char32_t z : runtime::doU32(cTekst)) {
        if (lZnakiSterujace && z < 32) continue;
        if (!runtime::mozliwyWCp852(z)) return "znaku " + opisZnaku(z) + " nie można zapisać w danych programu.";
    }
    return std::nullopt;
}

bool KontrolkaWartosci::zmienionaPrzezUzytkownika() const { return PobierzDana() != zKodu_; }

void KontrolkaWartosci::zapamietajWartosc() { zKodu_ = ostatnia_ = PobierzDana(); }

void KontrolkaWartosci::zmianaUzytkownika() {
    runtime::Value biezaca = PobierzDana();
    if (biezaca == ostatnia_) return;
    // ostatnia_ moves on before the callback, so an edit reported from inside bZmiana compares
    // with the new value.
    runtime::Value poprzednia = std::exchange(ostatnia_, biezaca);
    if (bZmiana) GranicaWywolan::wywolaj([&] { bZmiana(poprzednia, biezaca); });
}

}  // namespace velmor
