// Which window is active (the foreground top-level window) and which has the keyboard
// focus, with the messages Windows sends as they change: WM_ACTIVATEAPP, WM_NCACTIVATE and
// WM_ACTIVATE to the windows losing and gaining activation, WM_KILLFOCUS and WM_SETFOCUS for
// the focus. Default processing of WM_ACTIVATE gives the activated window the focus.
#pragma once

#include <windows.h>

namespace platform {

class Activation {
 public:
  static HWND active() { return active_; }
  static HWND focus() { return focus_; }

  // Makes `window` the active window (null: none), deactivating the previous one.
  static void activate(HWND window);
  // Gives `window` (null: nobody) the focus, activating it first; returns the previous focus.
  static HWND setFocus(HWND window);
  // A window being destroyed loses activation and focus.
  static void forget(HWND window);

 private:
  static HWND active_;
  static HWND focus_;
};

}  // namespace platform
