// The device's recorded work: the list being recorded, and the list of the last frame that
// reached the screen. Work runs when its results are needed; a frame equal to the one on
// screen does not run at all.
#pragma once

#include "d3d10/backend/CommandExecutor.h"
#include "d3d10/CommandList.h"

namespace platform {

class CommandQueue {
 public:
  CommandQueue(GlContext& context, Pipeline& pipeline) : executor_(context, pipeline) {}

  CommandList& recording() { return recording_; }
  // Runs what is recorded now (a read-back, a flush, a child about to die).
  void submit();
  // At a present: runs the frame unless it equals the one on screen, and says whether it ran.
  bool submitFrame();
  // The screen may no longer show the last frame (damage), or the list of that frame names an
  // object that is gone: the next frame runs.
  void forgetShownFrame() { shownValid_ = false; }

 private:
  CommandExecutor executor_;
  CommandList recording_;
  CommandList shown_;
  bool shownValid_ = false;
  // Part of the frame being recorded has run already, so it is no longer a whole frame.
  bool ranEarly_ = false;
};

}  // namespace platform
