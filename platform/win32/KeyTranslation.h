// Keyboard events as Windows sees them: virtual-key codes, keystroke flags in lParam
// (repeat count, set-1 scan code, extended key, context, previous state, transition) and
// the system-key variants for keys pressed with Alt held and for F10; the mapping between
// virtual keys, scan codes and characters.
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

// Whether a key of `virtualKey` (a sided one for Shift, Ctrl and Alt, or a mouse button) is down
// on the keyboard or mouse now.
bool isPhysicallyDown(UINT virtualKey);

// MapVirtualKey's translations; 0 where there is none.
UINT mapVirtualKey(UINT code, UINT mapType);

}  // namespace platform
