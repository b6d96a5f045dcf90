#include "win32/Video.h"

#include <SDL.h>

#include "win32/Cursor.h"

namespace platform {

bool initializeVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  // The layer turns SIGINT/SIGTERM into close requests itself (CloseSignals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A full-screen window stays put while a message box or another program has the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // X11 picks a GL window's visual when the window is made: the swap chain's depth-stencil
  // buffer is the window's own, so every window asks for depth 24 and stencil 8.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  applyCursorVisibility();
  return true;
}

}  // namespace platform
