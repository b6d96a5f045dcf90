// SDL's desktop full screen for a window, made to hold where no window manager honours the
// request (a bare X server): the window is then placed over the display by hand.
#pragma once

#include <SDL.h>

namespace platform {

// `windowed` receives where the window was, for leaveDesktopFullscreen to put it back.
bool enterDesktopFullscreen(SDL_Window* window, SDL_Rect& windowed);
bool leaveDesktopFullscreen(SDL_Window* window, const SDL_Rect& windowed);

}  // namespace platform
