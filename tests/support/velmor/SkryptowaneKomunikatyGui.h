#pragma once
// The scripted message double for GUI tests: as SkryptowaneKomunikaty, but EventLoop and StableEvents
// also really wait on the event loop, so a window the code under test waits for can be driven.
#include "tests/support/trisko/SkryptowaneKomunikaty.h"

namespace testy {

class SkryptowaneKomunikatyGui : public SkryptowaneKomunikaty {
public:
    void EventLoop(const trisko::OknoEkranu& okno) override;
    void StableEvents() override;
};

}  // namespace testy
