#include "win32/Displays.h"

#include <SDL.h>

#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {

UINT displayCount() {
  if (!initializeVideo()) return 0;
  const int displays = SDL_GetNumVideoDisplays();
  return displays > 0 ? static_cast<UINT>(displays) : 0;
}

std::vector<DisplayMode> displayModes(UINT display) {
  std::vector<DisplayMode> modes;
  if (!initializeVideo()) return modes;
  const int count = SDL_GetNumDisplayModes(static_cast<int>(display));
  for (int index = 0; index < count; ++index) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(static_cast<int>(display), index, &mode) == 0) {
      modes.push_back(DisplayMode{mode.w, mode.h, mode.refresh_rate});
    }
  }
  return modes;
}

DisplayMode currentDisplayMode(UINT display) {
  SDL_DisplayMode mode;
  if (!initializeVideo() || SDL_GetCurrentDisplayMode(static_cast<int>(display), &mode) != 0) return DisplayMode{};
  return DisplayMode{mode.w, mode.h, mode.refresh_rate};
}

std::string displayName(UINT display) {
  const char* name = SDL_GetDisplayName(static_cast<int>(display));
  return name != nullptr ? name : "";
}

RECT displayBounds(UINT display) {
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(static_cast<int>(display), &bounds);
  return RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
}

UINT displayOfWindow(HWND handle) {
  SDL_Window* window = sdlWindowOf(handle);
  const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
  return display >= 0 ? static_cast<UINT>(display) : 0;
}

}  // namespace platform
