#include "win32/MouseTranslation.h"

#include <cstdlib>

namespace platform {
namespace {

struct ButtonMessages {
  Uint8 button;
  UINT down;
  UINT up;
  UINT doubleClick;
  WORD xButton;
};

constexpr ButtonMessages buttonMessages[] = {
    {SDL_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, 0},
    {SDL_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, 0},
    {SDL_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, 0},
    {SDL_BUTTON_X1, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, XBUTTON1},
    {SDL_BUTTON_X2, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, XBUTTON2},
};

LPARAM pointParameter(POINT point) { return MAKELPARAM(point.x, point.y); }

// SDL's notches, with a flipped wheel turned back, as Windows' units.
int wheelUnits(Sint32 notches, Uint32 direction) {
  const int sign = direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  return sign * static_cast<int>(notches) * WHEEL_DELTA;
}

}  // namespace

WORD mouseKeyFlags(Uint32 buttons, Uint16 modifiers) {
  WORD flags = 0;
  if ((buttons & SDL_BUTTON_LMASK) != 0) flags |= MK_LBUTTON;
  if ((buttons & SDL_BUTTON_RMASK) != 0) flags |= MK_RBUTTON;
  if ((buttons & SDL_BUTTON_MMASK) != 0) flags |= MK_MBUTTON;
  if ((buttons & SDL_BUTTON_X1MASK) != 0) flags |= MK_XBUTTON1;
  if ((buttons & SDL_BUTTON_X2MASK) != 0) flags |= MK_XBUTTON2;
  if ((modifiers & KMOD_SHIFT) != 0) flags |= MK_SHIFT;
  if ((modifiers & KMOD_CTRL) != 0) flags |= MK_CONTROL;
  return flags;
}

Uint32 buttonMask(Uint8 button) {
  for (const ButtonMessages& entry : buttonMessages) {
    if (entry.button == button) return SDL_BUTTON(button);
  }
  return 0;
}

bool translateButton(Uint8 button, bool down, bool doubleClick, Uint32 buttons, Uint16 modifiers, POINT client,
                     MouseMessage& message) {
  for (const ButtonMessages& entry : buttonMessages) {
    if (entry.button != button) continue;
    message.message = !down ? entry.up : doubleClick ? entry.doubleClick : entry.down;
    message.wParam = MAKEWPARAM(mouseKeyFlags(buttons, modifiers), entry.xButton);
    message.lParam = pointParameter(client);
    return true;
  }
  return false;
}

MouseMessage translateMotion(Uint32 buttons, Uint16 modifiers, POINT client) {
  return MouseMessage{WM_MOUSEMOVE, mouseKeyFlags(buttons, modifiers), pointParameter(client)};
}

int translateWheel(const SDL_MouseWheelEvent& event, Uint32 buttons, Uint16 modifiers, POINT screen,
                   MouseMessage (&messages)[2]) {
  const WORD keys = mouseKeyFlags(buttons, modifiers);
  int count = 0;
  if (event.y != 0) {
    const int delta = wheelUnits(event.y, event.direction);
    messages[count++] = MouseMessage{WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), pointParameter(screen)};
  }
  if (event.x != 0) {
    const int delta = wheelUnits(event.x, event.direction);
    messages[count++] = MouseMessage{WM_MOUSEHWHEEL, MAKEWPARAM(keys, delta), pointParameter(screen)};
  }
  return count;
}

bool DoubleClick::press(HWND window, Uint8 button, POINT screen, DWORD time) {
  const bool second = window_ == window && button_ == button && time - time_ <= GetDoubleClickTime() &&
                      std::abs(screen.x - point_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                      std::abs(screen.y - point_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  if (second) {
    window_ = nullptr;
    return true;
  }
  window_ = window;
  button_ = button;
  point_ = screen;
  time_ = time;
  return false;
}

}  // namespace platform
