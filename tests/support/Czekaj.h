#pragma once
// Polls a condition until it holds or the time runs out; for waits on another process.
#include <chrono>
#include <functional>
#include <thread>

namespace testy {

inline bool czekajAz(const std::function<bool()>& warunek,
                     std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto koniec = std::chrono::steady_clock::now() + limit;
    while (!warunek()) {
        if (std::chrono::steady_clock::now() > koniec) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace testy
