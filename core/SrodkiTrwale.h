#pragma once
// The module object: created by the host, without arguments, before any window of the module. It
// registers the module under "Środki trwałe" and declares the public code lists that fields and views
// read; it has no other behaviour.
#include "suite/velmor/uslugi/Modul.h"

class SrodkiTrwale : public velmor::Modul {
public:
    static void initClass();
    void init();
};
