// Linked into the program's benchmark builds beside the program's own sources: records the
// figures of the first frames the program presents, prints them, then posts the quit
// message, so the program ends through its own shutdown as on a close request.
#include <windows.h>

#include <cstdio>

#include "FrameRecorder.h"
#include "dxgi/AdapterProperties.h"
#include "platform/GraphicsTesting.h"
#include "platform/PresentObserver.h"

namespace {

tavrin::bench::FrameRecorder recorder(tavrin::bench::requestedFrames());

void presented() {
  recorder.presented(platform::testing::glCalls());
  if (!recorder.complete()) return;
  platform::testing::observePresents(nullptr);
  recorder.print();
  std::printf("output_refresh_hz=%d\n", platform::refreshRate(0));
  std::fflush(stdout);
  PostQuitMessage(0);
}

// Before WinMain runs: the first present is observed too.
const bool observing = (platform::testing::observePresents(&presented), true);

}  // namespace
