// The displays SDL sees, as DXGI's outputs report them: names, bounds, modes, refresh rates,
// and which display a window is on.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace platform {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // hertz; 0 where the display does not say
};

// How many displays there are; 0 without a display.
UINT displayCount();
// In SDL's order; empty for a display that is not there.
std::vector<DisplayMode> displayModes(UINT display);
// The display's mode now; refreshRate 0 when unknown.
DisplayMode currentDisplayMode(UINT display);
// UTF-8; empty when the display has no name.
std::string displayName(UINT display);
// Where the display sits on the desktop; empty when unknown.
RECT displayBounds(UINT display);
// The display most of `window` is on; 0 when it cannot be told.
UINT displayOfWindow(HWND window);

}  // namespace platform
