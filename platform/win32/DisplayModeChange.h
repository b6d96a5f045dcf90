// The display mode a program asked for with ChangeDisplaySettingsW. Only the desktop's own
// mode can be asked for: it is applied as SDL's desktop full-screen form to every top-level
// window that covers the display, so the physical mode never changes and nothing can be left
// changed behind. ChangeDisplaySettingsW(NULL, 0) takes the windows out of full screen.
#pragma once

#include <windows.h>

namespace platform {

class DisplayModeChange {
 public:
  // True while a change is in effect and `rect` covers the changed display exactly.
  static bool covers(const RECT& rect);
};

}  // namespace platform
