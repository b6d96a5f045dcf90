#include "dxgi/PresentPacer.h"

#include <thread>

namespace platform {

void PresentPacer::setRefreshRate(int hertz) {
  period_ = std::chrono::nanoseconds(1000000000LL / (hertz > 0 ? hertz : 60));
}

void PresentPacer::afterSwap(unsigned interval) {
  const Clock::time_point now = Clock::now();
  if (interval == 0) {
    lastPresent_ = now;
    return;
  }
  // A driver that syncs has held the swap for about `interval` periods already.
  if (now - lastPresent_ >= (period_ * interval * 3) / 4) {
    lastPresent_ = now;
    lastBoundary_ = (now - epoch_) / period_;
    return;
  }
  // Boundaries of a refresh clock of the output's rate: the next one, and at least
  // `interval` after the previous present's.
  long long boundary = (now - epoch_) / period_ + 1;
  if (boundary < lastBoundary_ + static_cast<long long>(interval)) boundary = lastBoundary_ + interval;
  const Clock::time_point target = epoch_ + period_ * boundary;
  std::this_thread::sleep_until(target);
  lastBoundary_ = boundary;
  lastPresent_ = Clock::now();
}

}  // namespace platform
