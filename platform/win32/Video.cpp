#include "win32/Video.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "win32/Cursor.h"
#include "win32/DisplayLoss.h"

namespace platform {
namespace {

// Where no display can be opened SDL falls back to drivers that show nothing; those count
// only when asked for by name (SDL_VIDEODRIVER).
bool isDisplay(const char* driver) {
  if (driver == nullptr) return false;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return requested != nullptr && std::strstr(requested, driver) != nullptr;
}

// SDL's drivers that make window surfaces in software themselves.
bool hasPlainFramebuffer(const char* driver) {
  return std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

bool initializeVideo() {
  // Looked for once: a display that could not be opened is not tried again.
  static bool unavailable = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  if (unavailable) return false;
  // The layer turns SIGINT/SIGTERM into close requests itself (CloseSignals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A full-screen window stays put while a message box or another program has the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    unavailable = true;
    return false;
  }
  if (!isDisplay(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unavailable = true;
    return false;
  }
  // The layer's own message box draws into a window surface. SDL would back it with a GL
  // renderer, which makes the window anew (a new X window under the same title) and a GL
  // context current on this thread, the device's own; X11's plain framebuffer needs neither.
  // Other drivers (Wayland) have no plain framebuffer: there the renderer is the only way,
  // and the box puts the device's context back (DrawnMessageBox.cpp). SDL reads the hint at
  // the first window surface, so setting it here, once the driver is known, is in time.
  if (hasPlainFramebuffer(SDL_GetCurrentVideoDriver())) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // X11 picks a GL window's visual when the window is made: the swap chain's depth-stencil
  // buffer is the window's own, so every window asks for depth 24 and stencil 8.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  installDisplayLossHandler();
  applyCursorVisibility();
  return true;
}

}  // namespace platform
