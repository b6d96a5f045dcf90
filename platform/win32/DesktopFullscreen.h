// SDL's desktop full screen for a window, made to hold where no window manager honours the
// request (a bare X server): the window is then placed over the display by hand.
#pragma once

#include <windows.h>

namespace platform {

// Where a window sat before it went full screen, for leaveDesktopFullscreen to put it back.
struct WindowedPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// False, changing nothing, for a handle that names no window or when SDL refuses.
bool enterDesktopFullscreen(HWND window, WindowedPlacement& windowed);
bool leaveDesktopFullscreen(HWND window, const WindowedPlacement& windowed);
// Gives a windowed window's drawable `width` x `height` (IDXGISwapChain::ResizeTarget).
void resizeWindowed(HWND window, int width, int height);

}  // namespace platform
