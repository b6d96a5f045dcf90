// Monitors are SDL's displays: a monitor handle is the display's index plus one.
#include <SDL.h>
#include <windows.h>

#include "win32/Video.h"
#include "win32/Window.h"

namespace {

HMONITOR monitorOf(int display) { return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(display + 1)); }

int displayOf(HMONITOR monitor) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(monitor)) - 1; }

int displayCount() { return platform::initializeVideo() ? SDL_GetNumVideoDisplays() : 0; }

bool inside(const SDL_Rect& bounds, POINT point) {
  return point.x >= bounds.x && point.x < bounds.x + bounds.w && point.y >= bounds.y && point.y < bounds.y + bounds.h;
}

HMONITOR fallback(DWORD flags) { return flags == MONITOR_DEFAULTTONULL || displayCount() == 0 ? nullptr : monitorOf(0); }

}  // namespace

extern "C" HMONITOR WINAPI MonitorFromPoint(POINT pt, DWORD dwFlags) {
  for (int display = 0; display < displayCount(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && inside(bounds, pt)) return monitorOf(display);
  }
  return fallback(dwFlags);
}

extern "C" HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
  const platform::Window* window = platform::Window::fromHandle(hwnd);
  if (window == nullptr) return fallback(dwFlags);
  const RECT rect = window->windowRect();
  return MonitorFromPoint(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, dwFlags);
}

extern "C" BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi) {
  const int display = displayOf(hMonitor);
  SDL_Rect bounds;
  SDL_Rect usable;
  if (lpmi == nullptr || lpmi->cbSize < sizeof(MONITORINFO) || display < 0 || display >= displayCount() ||
      SDL_GetDisplayBounds(display, &bounds) != 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  lpmi->rcMonitor = RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
  lpmi->rcWork = RECT{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  lpmi->dwFlags = display == 0 ? MONITORINFOF_PRIMARY : 0;
  return TRUE;
}

extern "C" BOOL WINAPI GetMonitorInfoA(HMONITOR hMonitor, LPMONITORINFO lpmi) { return GetMonitorInfoW(hMonitor, lpmi); }
