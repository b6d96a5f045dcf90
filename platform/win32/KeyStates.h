// The thread's key states as GetKeyState and GetKeyboardState read them: each virtual key's
// down bit and toggle bit, moving as the thread reads key and mouse-button messages from its
// queue. The generic Shift, Ctrl and Alt keys follow their left and right keys.
#pragma once

#include <windows.h>

namespace platform {

class KeyStates {
 public:
  static void noteMessage(const MSG& message);
  // 0x80 when down, 0x01 when toggled.
  static BYTE state(UINT virtualKey);
  static void copyAll(BYTE (&states)[256]);
  // Back to every key up and untoggled (tests).
  static void reset();
};

}  // namespace platform
