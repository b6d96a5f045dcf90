// The test interface of the user-interface layer: message boxes captured instead of shown,
// which box really showed, and system metrics pinned to chosen values.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace platform::testing {

struct CapturedMessageBox {
  HWND owner;
  std::wstring text;
  std::wstring caption;
  UINT type;
};

// From now on MessageBoxW records each box and answers IDOK instead of showing it. The modal
// loop still runs around it: messages already posted are dispatched before it answers.
void captureMessageBoxes();
// Shows real boxes again and forgets the recorded ones.
void stopCapturingMessageBoxes();
// The boxes recorded since capturing started, in order.
const std::vector<CapturedMessageBox>& capturedMessageBoxes();

// How the last shown MessageBoxW went: SDL's box, the layer's own where SDL's cannot show
// (no X core fonts), or none, with the reasons. A test waiting for a box on the display
// stops at once when none came.
enum class ShownMessageBox { None, System, Drawn };
struct MessageBoxOutcome {
  ShownMessageBox shown;
  std::string systemBoxError;
  std::string drawnBoxError;
};
MessageBoxOutcome lastMessageBoxOutcome();

// GetSystemMetrics(index) reports `value` until resetSystemMetrics().
void setSystemMetric(int index, int value);
void resetSystemMetrics();

}  // namespace platform::testing
