// Waiting for something another process does: polls `condition` until it holds or
// `timeoutMs` has passed, and says which. Never a measure of how long anything took.
#pragma once

#include <chrono>
#include <thread>

namespace tavrin::test {

template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace tavrin::test
