#pragma once
// Polls a condition while the event loop turns, until it holds or the time runs out.
#include <chrono>
#include <functional>

namespace testy {

bool czekajAzGui(const std::function<bool()>& warunek, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testy
