/*
 * Searches the control tree under a container, depth first, for the first visible editable field
 * that reports an error, and builds a message that names it by its label. wpisanePoprawne sits on
 * top: it asks pierwszeBledneWpisanie for the field and message, shows the message and then sends
 * the focus to that field. Labels are found by position among siblings, so the wording depends on
 * the layout.
 */
#include "suite/velmor/SprawdzenieWpisanych.h"

#include <cctype>
#include <cmath>

#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/Napis.h"

namespace velmor {

namespace {

// A label stands on its field's row when their bottom edges lie this close.
constexpr double TolerancjaWiersza = 5;

// For a field at x 120, y 40 with labels at x 10 and x 70, both at y 43, the one at 70 wins; a
// label at y 46 is 6 away and is passed over.
const Napis* etykieta(const Kontrolka& pole) {
    const Kontrolka* rodzic = pole.setParent();
    if (!rodzic) return nullptr;
    const Punkt p = pole.currentPos();
    const Napis* najblizszy = nullptr;
    for (const Kontrolka* k : rodzic->childList()) {
        const auto* n = dynamic_cast<const Napis*>(k);
        if (!n || !n->isVisible() || n->caption().empty()) continue;
        const Punkt q = n->currentPos();
        if (q.x >= p.x || std::abs(q.y - p.y) > TolerancjaWiersza) continue;
        if (!najblizszy || q.x > najblizszy->currentPos().x) najblizszy = n;
    }
    return najblizszy;
}

// A hidden child takes its whole subtree out of the search. A composite's own value is asked
// before its parts. When a field is returned, blad holds its error; a field without one resets
// blad to empty.
KontrolkaWartosci* szukaj(const Kontrolka& k, std::optional<std::string>& blad) {
    for (Kontrolka* dziecko : k.childList()) {
        if (!dziecko->isVisible()) continue;
        if (auto* pole = dynamic_cast<KontrolkaWartosci*>(dziecko); pole && pole->edytowalna()) {
            if ((blad = pole->bladWartosci())) return pole;
        }
        if (KontrolkaWartosci* w = szukaj(*dziecko, blad)) return w;
    }
    return nullptr;
}

}  // namespace

std::string nazwaPola(const Kontrolka& pole) {
    // Starts with the field itself, so its own label wins over that of a container around it.
    for (const Kontrolka* k = &pole; k; k = k->setParent())
        if (const Napis* n = etykieta(*k)) return n->caption();
    return "";
}

std::string komunikatPustegoPola(const Kontrolka& pole) {
    const std::string cNazwa = nazwaPola(pole);
    if (cNazwa.empty()) return "Pole nie zostało wypełnione.";
    return "Pole „" + cNazwa + "” nie zostało wypełnione.";
}

std::optional<BledneWpisanie> pierwszeBledneWpisanie(const Kontrolka& obszar) {
    std::optional<std::string> blad;
    KontrolkaWartosci* pole = szukaj(obszar, blad);
    if (!pole) return std::nullopt;
    const std::string cNazwa = nazwaPola(*pole);
    std::string komunikat;
    if (cNazwa.empty()) {
        // With no label in front, the error text opens the sentence, hence the capital.
        komunikat = *blad;
        if (!komunikat.empty()) komunikat[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(komunikat[0])));
    } else {
        komunikat = "Pole „" + cNazwa + "”: " + *blad;
    }
    return BledneWpisanie{pole, std::move(komunikat)};
}

bool wpisanePoprawne(const Kontrolka& obszar) {
    const auto blad = pierwszeBledneWpisanie(obszar);
    if (!blad) return true;
    trisko::Niepowodzenie(blad->komunikat);
    SetAppFocus(*blad->pole);
    return false;
}

}  // namespace velmor
