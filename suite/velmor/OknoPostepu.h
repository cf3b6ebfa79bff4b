#pragma once
// A progress window for a number of steps, shown as soon as it is made. Zrob advances one step and,
// when the percentage shown changes, repaints at once without taking user input.
#include "suite/velmor/Okno.h"

namespace velmor {

class OknoPostepu : public Okno {
public:
    explicit OknoPostepu(int kroki);
    ~OknoPostepu() override;

    void Zrob();

private:
    int kroki_;
    int zrobione_ = 0;
    int procent_ = 0;
};

}  // namespace velmor
