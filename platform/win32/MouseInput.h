// Where SDL's mouse events go as messages: to the window that captured the mouse, wherever the
// mouse is; else to the (deepest child) window under it. A move is posted as WM_MOUSEMOVE after
// WM_SETCURSOR is sent (moves waiting unread are merged into one, as Windows does); presses are
// double clicks for classes with CS_DBLCLKS; wheel turns go to the focus window. A window that
// asked with TrackMouseEvent gets WM_MOUSELEAVE once the mouse leaves it, and WM_MOUSEHOVER
// once it has rested over it (within the hover rectangle) for the hover time.
#pragma once

#include <windows.h>

#include <cstdint>

struct SDL_MouseMotionEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseWheelEvent;

namespace platform {

void handleMouseMotion(const SDL_MouseMotionEvent& event);
void handleMouseButton(const SDL_MouseButtonEvent& event);
void handleMouseWheel(const SDL_MouseWheelEvent& event);
// The mouse left the SDL window `sdlWindowId`.
void handleMouseLeft(std::uint32_t sdlWindowId);
// Posts WM_MOUSEHOVER when the mouse has rested long enough (each pump of events looks).
void checkMouseHover();
// A window being destroyed loses the capture and its tracking.
void forgetMouseWindow(HWND window);
// Where the mouse was last seen, in screen coordinates (no round trip to the display).
POINT lastMousePosition();

}  // namespace platform
