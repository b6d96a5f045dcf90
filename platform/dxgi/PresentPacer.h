// Keeps presentation with a sync interval to the output's refresh rate where the driver does
// not: after a swap that came back too soon, it sleeps to the next refresh boundary.
#pragma once

#include <chrono>

namespace platform {

class PresentPacer {
 public:
  using Clock = std::chrono::steady_clock;

  void setRefreshRate(int hertz);
  // After a swap with `interval` (0: no wait). Sleeps, never spins.
  void afterSwap(unsigned interval);

 private:
  Clock::duration period_ = std::chrono::nanoseconds(1000000000 / 60);
  Clock::time_point epoch_ = Clock::now();
  Clock::time_point lastPresent_ = Clock::now();
  long long lastBoundary_ = 0;
};

}  // namespace platform
