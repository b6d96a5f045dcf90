// Mouse events as Windows reports them: the message of each of the five buttons (down, up,
// double click), the MK_* keys and buttons held in wParam's low word (the X button in its high
// word), the wheel's turn in multiples of WHEEL_DELTA, and points packed into lParam as signed
// 16-bit halves. The pure part of mouse input, apart from where the messages go (MouseInput.h).
#pragma once

#include <SDL.h>
#include <windows.h>

namespace platform {

struct MouseMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// MK_* for SDL's button mask (SDL_BUTTON(n) bits) and modifier flags.
WORD mouseKeyFlags(Uint32 buttons, Uint16 modifiers);

// SDL's mask bit of `button`, 0 for a button Windows does not have.
Uint32 buttonMask(Uint8 button);

// The message for `button` going down (as a double click, or not) or up; false for a button
// Windows does not have. `buttons` is the mask after the change; `client` the point.
bool translateButton(Uint8 button, bool down, bool doubleClick, Uint32 buttons, Uint16 modifiers, POINT client,
                     MouseMessage& message);

MouseMessage translateMotion(Uint32 buttons, Uint16 modifiers, POINT client);

// WM_MOUSEWHEEL for the vertical turn and WM_MOUSEHWHEEL for the horizontal one, at the cursor
// in screen coordinates; returns how many of the two the event gives.
int translateWheel(const SDL_MouseWheelEvent& event, Uint32 buttons, Uint16 modifiers, POINT screen,
                   MouseMessage (&messages)[2]);

// Tells a second press of a button from a new first one: the same button in the same window,
// within the double-click time and inside the double-click rectangle centred on the first.
// A double click ends the sequence, so a third press is a first one again.
class DoubleClick {
 public:
  bool press(HWND window, Uint8 button, POINT screen, DWORD time);
  void forget() { window_ = nullptr; }

 private:
  HWND window_ = nullptr;
  Uint8 button_ = 0;
  POINT point_{0, 0};
  DWORD time_ = 0;
};

}  // namespace platform
