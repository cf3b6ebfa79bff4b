#pragma once
// Before what a window shows is stored: the first field under a container whose value cannot be stored
// as it stands (KontrolkaWartosci::bladWartosci), among the visible fields the user can change, in the
// order they were made. The message names the field by its label.
#include <optional>
#include <string>

namespace velmor {

class Kontrolka;
class KontrolkaWartosci;

struct BledneWpisanie {
    KontrolkaWartosci* pole;
    std::string komunikat;
};

std::optional<BledneWpisanie> pierwszeBledneWpisanie(const Kontrolka& obszar);
// The same told: the message shown (Niepowodzenie), the focus put on the field, and false; true when
// every field can be stored.
bool wpisanePoprawne(const Kontrolka& obszar);
// The label of a field: the nearest visible label left of it on its row; for a part of a composite
// field without a label of its own, the composite's. "" when there is none.
std::string nazwaPola(const Kontrolka& pole);
// The refusal of a field left empty, named by its label: "Pole „Data zmiany” nie zostało wypełnione.".
std::string komunikatPustegoPola(const Kontrolka& pole);

}  // namespace velmor
