/*
 * Holds the one process-wide set of public variables, built with its month names on first use; a
 * reset assigns fresh defaults into the same object, so references taken earlier stay valid and
 * see the new values.
 */
#include "suite/runtime/Publiczne.h"

namespace runtime {

namespace {

Tablica nazwyMiesiecy() {
    return Tablica{"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",       "Czerwiec",
                   "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
}

Publiczne domyslne() {
    Publiczne p;
    p.MiesiacE = nazwyMiesiecy();
    p.Miesiace = nazwyMiesiecy();
    return p;
}

}  // namespace

Publiczne& pub() {
    static Publiczne p = domyslne();
    return p;
}

void resetujPubliczne() { pub() = domyslne(); }

std::string OdmowaNiezalozonegoRoku(int nRok) {
    const std::string cRok = std::to_string(nRok);
    return "Nie został założony " + cRok + " rok.\rRok można założyć poleceniem „Załóż rok " + cRok + "” w menu Program.";
}

}  // namespace runtime
