#include "d3d10/backend/CommandQueue.h"

namespace platform {

void CommandQueue::submit() {
  if (recording_.empty()) return;
  executor_.run(recording_);
  recording_.clear();
  ranEarly_ = true;
}

bool CommandQueue::submitFrame() {
  const bool still = shownValid_ && !ranEarly_ && recording_.sameAs(shown_);
  if (!still) {
    executor_.run(recording_);
    recording_.swap(shown_);
    shownValid_ = !ranEarly_;
  }
  recording_.clear();
  ranEarly_ = false;
  return !still;
}

}  // namespace platform
