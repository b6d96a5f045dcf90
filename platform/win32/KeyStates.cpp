#include "win32/KeyStates.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "win32/KeyTranslation.h"

namespace platform {
namespace {

constexpr BYTE downBit = 0x80;
constexpr BYTE toggleBit = 0x01;

BYTE states[256];

void press(UINT virtualKey, bool down) {
  BYTE& key = states[virtualKey & 0xFF];
  if (down && (key & downBit) == 0) key ^= toggleBit;
  key = static_cast<BYTE>(down ? key | downBit : key & ~downBit);
}

// Which of the left and right keys a Shift, Ctrl or Alt message is about: Shift by its scan
// code, Ctrl and Alt by the extended-key bit.
UINT sidedKey(UINT virtualKey, LPARAM lParam) {
  const UINT scanCode = (static_cast<DWORD>(lParam) >> 16) & 0xFF;
  const bool extended = (static_cast<DWORD>(lParam) & (1u << 24)) != 0;
  switch (virtualKey) {
    case VK_SHIFT:
      return scanCode == 0x36 ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
      return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
      return extended ? VK_RMENU : VK_LMENU;
    default:
      return 0;
  }
}

void pressKey(UINT virtualKey, LPARAM lParam, bool down) {
  const UINT sided = sidedKey(virtualKey, lParam);
  if (sided == 0) {
    press(virtualKey, down);
    return;
  }
  press(sided, down);
  const UINT left = virtualKey == VK_SHIFT ? VK_LSHIFT : virtualKey == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
  const bool eitherDown = ((states[left] | states[left + 1]) & downBit) != 0;
  press(virtualKey, eitherDown);
}

}  // namespace

void KeyStates::noteMessage(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      pressKey(static_cast<UINT>(message.wParam), message.lParam, true);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      pressKey(static_cast<UINT>(message.wParam), message.lParam, false);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      press(VK_LBUTTON, message.message != WM_LBUTTONUP);
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      press(VK_RBUTTON, message.message != WM_RBUTTONUP);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      press(VK_MBUTTON, message.message != WM_MBUTTONUP);
      break;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP:
      press(GET_XBUTTON_WPARAM(message.wParam) == XBUTTON1 ? VK_XBUTTON1 : VK_XBUTTON2,
            message.message != WM_XBUTTONUP);
      break;
    default:
      break;
  }
}

BYTE KeyStates::state(UINT virtualKey) { return states[virtualKey & 0xFF]; }

void KeyStates::copyAll(BYTE (&copy)[256]) { std::memcpy(copy, states, sizeof states); }

void KeyStates::reset() { std::fill(std::begin(states), std::end(states), BYTE{0}); }

}  // namespace platform

using platform::KeyStates;

extern "C" SHORT WINAPI GetKeyState(int nVirtKey) {
  if (nVirtKey < 0 || nVirtKey > 0xFF) return 0;
  const BYTE state = KeyStates::state(static_cast<UINT>(nVirtKey));
  const unsigned value = ((state & 0x80) != 0 ? 0xFF80u : 0u) | (state & 0x01u);
  return static_cast<SHORT>(value);
}

extern "C" BOOL WINAPI GetKeyboardState(PBYTE lpKeyState) {
  if (lpKeyState == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  BYTE copy[256];
  KeyStates::copyAll(copy);
  std::memcpy(lpKeyState, copy, sizeof copy);
  return TRUE;
}

extern "C" SHORT WINAPI GetAsyncKeyState(int vKey) {
  if (vKey <= 0 || vKey > 0xFF || SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0;
  return platform::isPhysicallyDown(static_cast<UINT>(vKey)) ? static_cast<SHORT>(0x8000u) : 0;
}
