#include "win32/DesktopFullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "win32/Window.h"

namespace platform {
namespace {

// Moves the X window to `bounds` unless the server already has it there.
void placeX11Window(SDL_Window* window, const SDL_Rect& bounds) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  ::Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  XSync(display, False);
  if (!XGetGeometry(display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth)) return;
  XTranslateCoordinates(display, info.info.x11.window, root, 0, 0, &x, &y, &child);
  if (x == bounds.x && y == bounds.y && int(width) == bounds.w && int(height) == bounds.h) return;
  XMoveResizeWindow(display, info.info.x11.window, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                    static_cast<unsigned>(bounds.h));
  XRaiseWindow(display, info.info.x11.window);
  XSync(display, False);
}

}  // namespace

bool enterDesktopFullscreen(HWND handle, WindowedPlacement& windowed) {
  SDL_Window* window = sdlWindowOf(handle);
  if (window == nullptr) return false;
  SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
  SDL_GetWindowSize(window, &windowed.width, &windowed.height);
  if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) placeX11Window(window, bounds);
  return true;
}

bool leaveDesktopFullscreen(HWND handle, const WindowedPlacement& windowed) {
  SDL_Window* window = sdlWindowOf(handle);
  if (window == nullptr || SDL_SetWindowFullscreen(window, 0) != 0) return false;
  // SDL keeps the full-screen size where no window manager answered; tell it the real one.
  SDL_SetWindowSize(window, windowed.width, windowed.height);
  SDL_SetWindowPosition(window, windowed.x, windowed.y);
  placeX11Window(window, SDL_Rect{windowed.x, windowed.y, windowed.width, windowed.height});
  return true;
}

void resizeWindowed(HWND handle, int width, int height) {
  SDL_Window* window = sdlWindowOf(handle);
  if (window != nullptr) SDL_SetWindowSize(window, width, height);
}

}  // namespace platform
