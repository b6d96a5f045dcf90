// Device contexts: one for the screen and one per window, handles that stand for the screen or
// the window's client area (the layer draws nothing through them).
#pragma once

#include <windows.h>

namespace platform {

// The context of `window`, which must be one.
HDC windowContext(HWND window);

}  // namespace platform
