#pragma once
// A progress window for a number of steps, shown as soon as it is made, modal to the whole program,
// with a line of text above the bar when given one.
// Zrob advances one step and, when the percentage shown changes or a tenth of a second has passed,
// lets the program handle its pending events: every window repaints and timers run, while the user's
// input waits until the work is done.
#include <chrono>
#include <string>

#include "suite/velmor/Okno.h"

namespace velmor {

class OknoPostepu : public Okno {
public:
    explicit OknoPostepu(int kroki, const std::string& tekst = {});
    ~OknoPostepu() override;

    void Zrob();

private:
    int kroki_;
    int zrobione_ = 0;
    int procent_ = 0;
    std::chrono::steady_clock::time_point zdarzenia_ = std::chrono::steady_clock::now();
};

}  // namespace velmor
