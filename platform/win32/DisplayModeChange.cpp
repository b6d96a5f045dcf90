#include "win32/DisplayModeChange.h"

#include <SDL.h>

#include "common/FaultPoint.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {
namespace {

constexpr DWORD knownFlags =
    CDS_UPDATEREGISTRY | CDS_TEST | CDS_FULLSCREEN | CDS_GLOBAL | CDS_SET_PRIMARY | CDS_RESET | CDS_NORESET;

bool changed = false;
RECT changedBounds{0, 0, 0, 0};

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Fields the description leaves out keep their current value; 0 and 1 mean the
// hardware's default refresh rate.
bool isDesktopMode(const DEVMODEW& mode, const SDL_DisplayMode& desktop) {
  const DWORD fields = mode.dmFields;
  if ((fields & DM_PELSWIDTH) != 0 && mode.dmPelsWidth != static_cast<DWORD>(desktop.w)) return false;
  if ((fields & DM_PELSHEIGHT) != 0 && mode.dmPelsHeight != static_cast<DWORD>(desktop.h)) return false;
  if ((fields & DM_BITSPERPEL) != 0 && mode.dmBitsPerPel != 32 &&
      mode.dmBitsPerPel != static_cast<DWORD>(SDL_BITSPERPIXEL(desktop.format))) {
    return false;
  }
  if ((fields & DM_DISPLAYFREQUENCY) != 0 && mode.dmDisplayFrequency > 1 &&
      mode.dmDisplayFrequency != static_cast<DWORD>(desktop.refresh_rate)) {
    return false;
  }
  return true;
}

void applyToWindows() {
  Window::contentMayBeDamagedEverywhere();
  for (Window* window : Window::all()) {
    if (!window->destroying() && sameRect(window->windowRect(), changedBounds)) {
      SDL_SetWindowFullscreen(window->sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  }
}

void restore() {
  changed = false;
  Window::contentMayBeDamagedEverywhere();
  for (Window* window : Window::all()) {
    if ((SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_FULLSCREEN) != 0) {
      SDL_SetWindowFullscreen(window->sdlWindow(), 0);
    }
  }
}

}  // namespace

bool DisplayModeChange::covers(const RECT& rect) { return changed && sameRect(rect, changedBounds); }

}  // namespace platform

extern "C" LONG WINAPI ChangeDisplaySettingsW(DEVMODEW* lpDevMode, DWORD dwFlags) {
  PLATFORM_FAULT_POINT_OR("ChangeDisplaySettingsW", DISP_CHANGE_FAILED);
  if ((dwFlags & ~platform::knownFlags) != 0) return DISP_CHANGE_BADFLAGS;
  if (lpDevMode == nullptr) {
    // Back to the mode the desktop keeps (the registry's, on Windows).
    platform::restore();
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (lpDevMode->dmSize != sizeof(DEVMODEW)) return DISP_CHANGE_BADPARAM;
  SDL_DisplayMode desktop;
  if (!platform::initializeVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return DISP_CHANGE_FAILED;
  if (!platform::isDesktopMode(*lpDevMode, desktop)) return DISP_CHANGE_BADMODE;
  if ((dwFlags & CDS_TEST) != 0) return DISP_CHANGE_SUCCESSFUL;
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return DISP_CHANGE_FAILED;
  platform::changed = true;
  platform::changedBounds = RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
  platform::applyToWindows();
  return DISP_CHANGE_SUCCESSFUL;
}
