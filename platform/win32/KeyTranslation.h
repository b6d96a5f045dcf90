// Keyboard events as Windows sees them: virtual-key codes, keystroke flags in lParam
// (repeat count, set-1 scan code, extended key, context, previous state, transition) and
// the system-key variants for keys pressed with Alt held and for F10.
#pragma once

#include <SDL.h>
#include <windows.h>

namespace platform {

struct KeyMessage {
  UINT message;
  WPARAM virtualKey;
  LPARAM lParam;
};

// False for keys that have no virtual-key code.
bool translateKeyEvent(const SDL_KeyboardEvent& event, KeyMessage& message);

// The character a key-down of `virtualKey` types under `modifiers`, 0 for none. Only
// characters that are the same on every layout are made.
WCHAR characterForKey(UINT virtualKey, Uint16 modifiers);

}  // namespace platform
