// Device contexts of the screen and of windows, for what a program asks of the display
// through them: its size, depth, refresh rate and 96 pixels to the logical inch. Nothing is
// drawn through a DC here, so one context serves every window.
#include <SDL.h>
#include <windows.h>

#include <cstdint>

#include "win32/DeviceContext.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace {

HDC__ screenContext;

// A window's context is its handle moved to odd values, which window handles never take.
constexpr std::uintptr_t windowContextBit = 1;

bool isContext(HDC context) {
  if (context == &screenContext) return true;
  const auto bits = reinterpret_cast<std::uintptr_t>(context);
  return (bits & windowContextBit) != 0 &&
         platform::Window::fromHandle(reinterpret_cast<HWND>(bits & ~windowContextBit)) != nullptr;
}

// The primary display's desktop mode; zeros where no display can be opened.
SDL_DisplayMode desktopMode() {
  SDL_DisplayMode mode{};
  if (!platform::initializeVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) mode = SDL_DisplayMode{};
  return mode;
}

}  // namespace

namespace platform {

HDC windowContext(HWND window) {
  return reinterpret_cast<HDC>(reinterpret_cast<std::uintptr_t>(window) | windowContextBit);
}

}  // namespace platform

extern "C" HDC WINAPI GetDC(HWND hWnd) {
  if (hWnd == nullptr) return &screenContext;
  return platform::Window::fromHandleOrError(hWnd) != nullptr ? platform::windowContext(hWnd) : nullptr;
}

extern "C" int WINAPI ReleaseDC(HWND hWnd, HDC hDC) {
  if (hDC == nullptr) return 0;
  return hDC == GetDC(hWnd) ? 1 : 0;
}

extern "C" int WINAPI GetDeviceCaps(HDC hdc, int index) {
  if (!isContext(hdc)) return 0;
  constexpr int pixelsPerInch = 96;
  constexpr double millimetresPerInch = 25.4;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return pixelsPerInch;
    case PLANES: return 1;
    case BITSPIXEL: {
      const SDL_DisplayMode mode = desktopMode();
      // A 24-bit X visual is laid out in 32 bits per pixel, as Windows reports it.
      return mode.format == 0 ? 0 : (SDL_BITSPERPIXEL(mode.format) == 24 ? 32 : SDL_BITSPERPIXEL(mode.format));
    }
    case HORZRES:
    case DESKTOPHORZRES: return desktopMode().w;
    case VERTRES:
    case DESKTOPVERTRES: return desktopMode().h;
    case HORZSIZE: return static_cast<int>(desktopMode().w * millimetresPerInch / pixelsPerInch + 0.5);
    case VERTSIZE: return static_cast<int>(desktopMode().h * millimetresPerInch / pixelsPerInch + 0.5);
    case VREFRESH: return desktopMode().refresh_rate;
    default: return 0;
  }
}
