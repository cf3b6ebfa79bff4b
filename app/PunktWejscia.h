#pragma once
// An entry point of the module that the host offers: a published class it creates by name, or a
// published function it calls by name.
#include <string>
#include <vector>

#include "suite/runtime/Rejestr.h"

struct PunktWejscia {
    enum class Rodzaj {
        Widok,    // a list view, a window inside the main window
        Dialog,   // an operation that opens its dialog when it is created
        Funkcja,  // a function called with `argumenty`
    };

    std::string nazwa;  // the published name
    std::string opis;   // the caption in the main window
    Rodzaj rodzaj;
    runtime::Argumenty argumenty;

    // The six views, the monthly run, the withdrawal and the opening balance, in the main window's order.
    static const std::vector<PunktWejscia>& wszystkie();
};
