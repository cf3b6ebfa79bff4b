#pragma once
// The text inside the classification-symbol field: the code, four characters. Up, Down and Enter go to
// the field around it; every other key is typed and edited here.
#include "suite/velmor/PoleTekstowe.h"

class PoleKstInner : public velmor::PoleTekstowe {
public:
    using velmor::PoleTekstowe::PoleTekstowe;

    void keyboard(int nKey) override;
};
