// Where windows are and how big: moving and sizing a window (its SDL window follows), and the
// WM_MOVE and WM_SIZE messages that tell its procedure what changed.
#pragma once

#include <windows.h>

namespace platform {

class Window;

// Moves and sizes `window` to `rect` (its window rectangle, in the parent's client coordinates
// for a child) and reports what changed.
void placeWindow(HWND window, const RECT& rect);

// Puts a top-level window's SDL window where its client rectangle now is.
void moveSdlWindow(Window& window);

// Sends WM_MOVE and WM_SIZE for what changed since the client rectangle was `before`; WM_SIZE
// also when `always` (a change of maximised or minimised state).
void reportGeometry(HWND window, const RECT& before, bool always);

}  // namespace platform
