#include "win32/Cursor.h"

#include <SDL.h>
#include <windows.h>

namespace platform {
namespace {

// Zero at start: a mouse is taken to be installed.
int displayCounter = 0;

}  // namespace

void applyCursorVisibility() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_ShowCursor(displayCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform

extern "C" int WINAPI ShowCursor(BOOL bShow) {
  platform::displayCounter += bShow ? 1 : -1;
  platform::applyCursorVisibility();
  return platform::displayCounter;
}
