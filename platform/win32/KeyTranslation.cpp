#include "win32/KeyTranslation.h"

#include <iterator>

#include "win32/MessageQueue.h"
#include "win32/TypedText.h"

namespace platform {
namespace {

struct KeyEntry {
  SDL_Scancode scancode;
  BYTE virtualKey;
  BYTE scanCode;  // set 1, without the E0 prefix
  bool extended;
  BYTE virtualKeyWithoutNumLock;  // keypad keys only: their navigation meaning
};

constexpr KeyEntry keyTable[] = {
    {SDL_SCANCODE_A, 'A', 0x1E, false, 0},
    {SDL_SCANCODE_B, 'B', 0x30, false, 0},
    {SDL_SCANCODE_C, 'C', 0x2E, false, 0},
    {SDL_SCANCODE_D, 'D', 0x20, false, 0},
    {SDL_SCANCODE_E, 'E', 0x12, false, 0},
    {SDL_SCANCODE_F, 'F', 0x21, false, 0},
    {SDL_SCANCODE_G, 'G', 0x22, false, 0},
    {SDL_SCANCODE_H, 'H', 0x23, false, 0},
    {SDL_SCANCODE_I, 'I', 0x17, false, 0},
    {SDL_SCANCODE_J, 'J', 0x24, false, 0},
    {SDL_SCANCODE_K, 'K', 0x25, false, 0},
    {SDL_SCANCODE_L, 'L', 0x26, false, 0},
    {SDL_SCANCODE_M, 'M', 0x32, false, 0},
    {SDL_SCANCODE_N, 'N', 0x31, false, 0},
    {SDL_SCANCODE_O, 'O', 0x18, false, 0},
    {SDL_SCANCODE_P, 'P', 0x19, false, 0},
    {SDL_SCANCODE_Q, 'Q', 0x10, false, 0},
    {SDL_SCANCODE_R, 'R', 0x13, false, 0},
    {SDL_SCANCODE_S, 'S', 0x1F, false, 0},
    {SDL_SCANCODE_T, 'T', 0x14, false, 0},
    {SDL_SCANCODE_U, 'U', 0x16, false, 0},
    {SDL_SCANCODE_V, 'V', 0x2F, false, 0},
    {SDL_SCANCODE_W, 'W', 0x11, false, 0},
    {SDL_SCANCODE_X, 'X', 0x2D, false, 0},
    {SDL_SCANCODE_Y, 'Y', 0x15, false, 0},
    {SDL_SCANCODE_Z, 'Z', 0x2C, false, 0},
    {SDL_SCANCODE_1, '1', 0x02, false, 0},
    {SDL_SCANCODE_2, '2', 0x03, false, 0},
    {SDL_SCANCODE_3, '3', 0x04, false, 0},
    {SDL_SCANCODE_4, '4', 0x05, false, 0},
    {SDL_SCANCODE_5, '5', 0x06, false, 0},
    {SDL_SCANCODE_6, '6', 0x07, false, 0},
    {SDL_SCANCODE_7, '7', 0x08, false, 0},
    {SDL_SCANCODE_8, '8', 0x09, false, 0},
    {SDL_SCANCODE_9, '9', 0x0A, false, 0},
    {SDL_SCANCODE_0, '0', 0x0B, false, 0},
    {SDL_SCANCODE_RETURN, VK_RETURN, 0x1C, false, 0},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01, false, 0},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E, false, 0},
    {SDL_SCANCODE_TAB, VK_TAB, 0x0F, false, 0},
    {SDL_SCANCODE_SPACE, VK_SPACE, 0x39, false, 0},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS, 0x0C, false, 0},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, 0x0D, false, 0},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, 0x1A, false, 0},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, 0x1B, false, 0},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5, 0x2B, false, 0},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5, 0x2B, false, 0},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, 0x27, false, 0},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, 0x28, false, 0},
    {SDL_SCANCODE_GRAVE, VK_OEM_3, 0x29, false, 0},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, 0x33, false, 0},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, 0x34, false, 0},
    {SDL_SCANCODE_SLASH, VK_OEM_2, 0x35, false, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102, 0x56, false, 0},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0x3A, false, 0},
    {SDL_SCANCODE_F1, VK_F1, 0x3B, false, 0},
    {SDL_SCANCODE_F2, VK_F2, 0x3C, false, 0},
    {SDL_SCANCODE_F3, VK_F3, 0x3D, false, 0},
    {SDL_SCANCODE_F4, VK_F4, 0x3E, false, 0},
    {SDL_SCANCODE_F5, VK_F5, 0x3F, false, 0},
    {SDL_SCANCODE_F6, VK_F6, 0x40, false, 0},
    {SDL_SCANCODE_F7, VK_F7, 0x41, false, 0},
    {SDL_SCANCODE_F8, VK_F8, 0x42, false, 0},
    {SDL_SCANCODE_F9, VK_F9, 0x43, false, 0},
    {SDL_SCANCODE_F10, VK_F10, 0x44, false, 0},
    {SDL_SCANCODE_F11, VK_F11, 0x57, false, 0},
    {SDL_SCANCODE_F12, VK_F12, 0x58, false, 0},
    {SDL_SCANCODE_F13, VK_F13, 0x64, false, 0},
    {SDL_SCANCODE_F14, VK_F14, 0x65, false, 0},
    {SDL_SCANCODE_F15, VK_F15, 0x66, false, 0},
    {SDL_SCANCODE_F16, VK_F16, 0x67, false, 0},
    {SDL_SCANCODE_F17, VK_F17, 0x68, false, 0},
    {SDL_SCANCODE_F18, VK_F18, 0x69, false, 0},
    {SDL_SCANCODE_F19, VK_F19, 0x6A, false, 0},
    {SDL_SCANCODE_F20, VK_F20, 0x6B, false, 0},
    {SDL_SCANCODE_F21, VK_F21, 0x6C, false, 0},
    {SDL_SCANCODE_F22, VK_F22, 0x6D, false, 0},
    {SDL_SCANCODE_F23, VK_F23, 0x6E, false, 0},
    {SDL_SCANCODE_F24, VK_F24, 0x76, false, 0},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0x37, true, 0},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0x46, false, 0},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, 0x45, false, 0},
    {SDL_SCANCODE_INSERT, VK_INSERT, 0x52, true, 0},
    {SDL_SCANCODE_HOME, VK_HOME, 0x47, true, 0},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, true, 0},
    {SDL_SCANCODE_DELETE, VK_DELETE, 0x53, true, 0},
    {SDL_SCANCODE_END, VK_END, 0x4F, true, 0},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, true, 0},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, true, 0},
    {SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, true, 0},
    {SDL_SCANCODE_DOWN, VK_DOWN, 0x50, true, 0},
    {SDL_SCANCODE_UP, VK_UP, 0x48, true, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0x45, true, 0},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, 0x35, true, 0},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, 0x37, false, 0},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, 0x4A, false, 0},
    {SDL_SCANCODE_KP_PLUS, VK_ADD, 0x4E, false, 0},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x1C, true, 0},
    {SDL_SCANCODE_KP_1, VK_NUMPAD1, 0x4F, false, VK_END},
    {SDL_SCANCODE_KP_2, VK_NUMPAD2, 0x50, false, VK_DOWN},
    {SDL_SCANCODE_KP_3, VK_NUMPAD3, 0x51, false, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_NUMPAD4, 0x4B, false, VK_LEFT},
    {SDL_SCANCODE_KP_5, VK_NUMPAD5, 0x4C, false, VK_CLEAR},
    {SDL_SCANCODE_KP_6, VK_NUMPAD6, 0x4D, false, VK_RIGHT},
    {SDL_SCANCODE_KP_7, VK_NUMPAD7, 0x47, false, VK_HOME},
    {SDL_SCANCODE_KP_8, VK_NUMPAD8, 0x48, false, VK_UP},
    {SDL_SCANCODE_KP_9, VK_NUMPAD9, 0x49, false, VK_PRIOR},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, 0x52, false, VK_INSERT},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, 0x53, false, VK_DELETE},
    {SDL_SCANCODE_APPLICATION, VK_APPS, 0x5D, true, 0},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D, false, 0},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A, false, 0},
    {SDL_SCANCODE_LALT, VK_MENU, 0x38, false, 0},
    {SDL_SCANCODE_LGUI, VK_LWIN, 0x5B, true, 0},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, 0x1D, true, 0},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36, false, 0},
    {SDL_SCANCODE_RALT, VK_MENU, 0x38, true, 0},
    {SDL_SCANCODE_RGUI, VK_RWIN, 0x5C, true, 0},
};

const KeyEntry* findKey(SDL_Scancode scancode) {
  for (const KeyEntry& entry : keyTable) {
    if (entry.scancode == scancode) return &entry;
  }
  return nullptr;
}

// Letter keys follow the layout, as Windows maps them; every other key follows its position.
UINT virtualKeyFor(const KeyEntry& entry, const SDL_Keysym& keysym) {
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return static_cast<UINT>('A' + (keysym.sym - SDLK_a));
  if (entry.virtualKeyWithoutNumLock != 0 && (keysym.mod & KMOD_NUM) == 0) return entry.virtualKeyWithoutNumLock;
  return entry.virtualKey;
}

bool isAltKey(SDL_Scancode scancode) { return scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT; }

}  // namespace

bool translateKeyEvent(const SDL_KeyboardEvent& event, KeyMessage& message) {
  const KeyEntry* entry = findKey(event.keysym.scancode);
  if (entry == nullptr) return false;
  const bool down = event.type == SDL_KEYDOWN;
  const UINT virtualKey = virtualKeyFor(*entry, event.keysym);
  // Alt counts as held for its own release too; with Ctrl it is AltGr, not a system key.
  const bool altHeld = (event.keysym.mod & KMOD_ALT) != 0 || (!down && isAltKey(event.keysym.scancode));
  const bool ctrlHeld = (event.keysym.mod & KMOD_CTRL) != 0;
  const bool systemKey = (altHeld && !ctrlHeld) || virtualKey == VK_F10;

  DWORD flags = 1;  // repeat count
  flags |= static_cast<DWORD>(entry->scanCode) << 16;
  if (entry->extended) flags |= 1u << 24;
  if (systemKey && altHeld) flags |= 1u << 29;
  if (!down || event.repeat != 0) flags |= 1u << 30;
  if (!down) flags |= 1u << 31;

  if (systemKey) {
    message.message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
  } else {
    message.message = down ? WM_KEYDOWN : WM_KEYUP;
  }
  message.virtualKey = virtualKey;
  message.lParam = static_cast<LPARAM>(flags);
  return true;
}

WCHAR characterForKey(UINT virtualKey, Uint16 modifiers) {
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const bool control = (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0;
  switch (virtualKey) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
      return static_cast<WCHAR>(virtualKey);
    case VK_MULTIPLY:
      return L'*';
    case VK_ADD:
      return L'+';
    case VK_SUBTRACT:
      return L'-';
    case VK_DIVIDE:
      return L'/';
    case VK_DECIMAL:
      return L'.';
    default:
      break;
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    if (control) return static_cast<WCHAR>(virtualKey - 'A' + 1);
    const bool upper = shift != ((modifiers & KMOD_CAPS) != 0);
    return static_cast<WCHAR>(upper ? virtualKey : virtualKey - 'A' + 'a');
  }
  if (virtualKey >= '0' && virtualKey <= '9' && !shift && !control) return static_cast<WCHAR>(virtualKey);
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return static_cast<WCHAR>(L'0' + (virtualKey - VK_NUMPAD0));
  return 0;
}

namespace {

// The left and right keys of Shift, Ctrl and Alt, by their SDL keys.
struct SidedKey {
  UINT virtualKey;
  SDL_Scancode scancode;
};
constexpr SidedKey sidedKeys[] = {
    {VK_LSHIFT, SDL_SCANCODE_LSHIFT}, {VK_RSHIFT, SDL_SCANCODE_RSHIFT}, {VK_LCONTROL, SDL_SCANCODE_LCTRL},
    {VK_RCONTROL, SDL_SCANCODE_RCTRL}, {VK_LMENU, SDL_SCANCODE_LALT},   {VK_RMENU, SDL_SCANCODE_RALT},
};

bool mouseButtonDown(UINT virtualKey) {
  const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  switch (virtualKey) {
    case VK_LBUTTON:
      return (buttons & SDL_BUTTON_LMASK) != 0;
    case VK_RBUTTON:
      return (buttons & SDL_BUTTON_RMASK) != 0;
    case VK_MBUTTON:
      return (buttons & SDL_BUTTON_MMASK) != 0;
    case VK_XBUTTON1:
      return (buttons & SDL_BUTTON_X1MASK) != 0;
    case VK_XBUTTON2:
      return (buttons & SDL_BUTTON_X2MASK) != 0;
    default:
      return false;
  }
}

// The first scan code of `virtualKey`, with 0xE0 in the high byte for an extended key when
// `withPrefix`.
UINT scanCodeOf(UINT virtualKey, bool withPrefix) {
  for (const SidedKey& sided : sidedKeys) {
    if (sided.virtualKey != virtualKey) continue;
    const KeyEntry* entry = findKey(sided.scancode);
    return entry->scanCode | (withPrefix && entry->extended ? 0xE000u : 0u);
  }
  for (const KeyEntry& entry : keyTable) {
    if (entry.virtualKey == virtualKey) return entry.scanCode | (withPrefix && entry.extended ? 0xE000u : 0u);
  }
  return 0;
}

// The virtual key of a scan code (0xE0-prefixed for extended keys); `sided` tells left and
// right Shift, Ctrl and Alt apart.
UINT virtualKeyOf(UINT scanCode, bool sided) {
  const bool extended = (scanCode & 0xFF00) == 0xE000;
  const UINT code = scanCode & 0xFF;
  for (const KeyEntry& entry : keyTable) {
    if (entry.scanCode != code || entry.extended != extended || entry.virtualKeyWithoutNumLock != 0) continue;
    if (!sided) return entry.virtualKey;
    for (const SidedKey& side : sidedKeys) {
      if (side.scancode == entry.scancode) return side.virtualKey;
    }
    return entry.virtualKey;
  }
  return 0;
}

}  // namespace

bool isPhysicallyDown(UINT virtualKey) {
  if (mouseButtonDown(virtualKey)) return true;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  for (const SidedKey& sided : sidedKeys) {
    if (sided.virtualKey == virtualKey) return keys[sided.scancode] != 0;
  }
  for (const KeyEntry& entry : keyTable) {
    if ((entry.virtualKey == virtualKey || entry.virtualKeyWithoutNumLock == virtualKey) && keys[entry.scancode] != 0) {
      return true;
    }
  }
  return false;
}

UINT mapVirtualKey(UINT code, UINT mapType) {
  switch (mapType) {
    case MAPVK_VK_TO_VSC:
      return scanCodeOf(code, false);
    case MAPVK_VK_TO_VSC_EX:
      return scanCodeOf(code, true);
    case MAPVK_VSC_TO_VK:
      return virtualKeyOf(code & 0xFF, false);
    case MAPVK_VSC_TO_VK_EX:
      return virtualKeyOf(code, true);
    case MAPVK_VK_TO_CHAR:
      // Letters give their capital, as the key caps show them.
      if (code >= 'A' && code <= 'Z') return code;
      return static_cast<UINT>(characterForKey(code, 0));
    default:
      return 0;
  }
}

}  // namespace platform

namespace {

// SDL's modifier flags as a key-state array holds them.
Uint16 modifiersOf(const BYTE* keyState) {
  Uint16 modifiers = 0;
  if ((keyState[VK_SHIFT] & 0x80) != 0) modifiers |= KMOD_LSHIFT;
  if ((keyState[VK_CONTROL] & 0x80) != 0) modifiers |= KMOD_LCTRL;
  if ((keyState[VK_MENU] & 0x80) != 0) modifiers |= KMOD_LALT;
  if ((keyState[VK_CAPITAL] & 0x01) != 0) modifiers |= KMOD_CAPS;
  if ((keyState[VK_NUMLOCK] & 0x01) != 0) modifiers |= KMOD_NUM;
  return modifiers;
}

}  // namespace

extern "C" UINT WINAPI MapVirtualKeyW(UINT uCode, UINT uMapType) { return platform::mapVirtualKey(uCode, uMapType); }

extern "C" UINT WINAPI MapVirtualKeyA(UINT uCode, UINT uMapType) { return platform::mapVirtualKey(uCode, uMapType); }

// One keyboard layout here: the layout handle is not consulted.
extern "C" UINT WINAPI MapVirtualKeyExW(UINT uCode, UINT uMapType, HKL) {
  return platform::mapVirtualKey(uCode, uMapType);
}

extern "C" UINT WINAPI MapVirtualKeyExA(UINT uCode, UINT uMapType, HKL) {
  return platform::mapVirtualKey(uCode, uMapType);
}

extern "C" int WINAPI ToUnicode(UINT wVirtKey, UINT wScanCode, const BYTE* lpKeyState, LPWSTR pwszBuff, int cchBuff,
                                UINT) {
  // A released key (the scan code's top bit) types nothing.
  if (lpKeyState == nullptr || pwszBuff == nullptr || cchBuff <= 0 || (wScanCode & 0x8000) != 0) return 0;
  const WCHAR character = platform::characterForKey(wVirtKey, modifiersOf(lpKeyState));
  if (character == 0) return 0;
  pwszBuff[0] = character;
  if (cchBuff > 1) pwszBuff[1] = L'\0';
  return 1;
}

extern "C" int WINAPI ToAscii(UINT uVirtKey, UINT uScanCode, const BYTE* lpKeyState, LPWORD lpChar, UINT uFlags) {
  WCHAR character[2];
  if (lpChar == nullptr || ToUnicode(uVirtKey, uScanCode, lpKeyState, character, 2, uFlags) != 1) return 0;
  if (character[0] > 0x7F) return 0;
  *lpChar = static_cast<WORD>(character[0]);
  return 1;
}

namespace {

// Where SDL makes the printable characters, the key makes only the control ones.
bool typesControlCharacter(WCHAR character) { return character < 0x20 || character == 0x7F; }

}  // namespace

extern "C" BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (lpMsg == nullptr) return FALSE;
  const UINT message = lpMsg->message;
  if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_SYSKEYDOWN && message != WM_SYSKEYUP) return FALSE;
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    const UINT characterMessage = message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    std::u32string text;
    if (!platform::TypedText::take(*lpMsg, text)) {
      const Uint16 modifiers = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? static_cast<Uint16>(SDL_GetModState()) : 0;
      const WCHAR character = platform::characterForKey(static_cast<UINT>(lpMsg->wParam), modifiers);
      if (character != 0 && (!platform::TypedText::fromSdl() || typesControlCharacter(character))) {
        text = static_cast<char32_t>(character);
      }
    }
    platform::TypedText::postCharacters(*lpMsg, characterMessage, text);
  }
  // Nonzero for every key message, whether or not it typed a character.
  return TRUE;
}
