// What a key press types. SDL reports text apart from the key (after it, in the same batch of
// events, as the keyboard layout and input method make it); the text is kept with the key-down
// message it belongs to until TranslateMessage turns that message into characters. Text with no
// waiting key-down (an input method's) is posted as characters at once.
//
// Characters reach a window as its class expects them: a wide window gets UTF-16 code units,
// one WM_CHAR each, so a character beyond U+FFFF comes as a surrogate pair (high, then low) in
// two messages, as on Windows; an ANSI window gets the UTF-8 bytes, one WM_CHAR each.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

class TypedText {
 public:
  // Text SDL reported (UTF-8), for the newest waiting key-down or, with none, for `focus`.
  static void report(const char* utf8, HWND focus, DWORD time);
  // The text kept for `keyDown`, taken away; false when there is none.
  static bool take(const MSG& keyDown, std::u32string& text);
  // Posts `text` as `characterMessage` (WM_CHAR or WM_SYSCHAR) messages for `base.hwnd`, ahead
  // of everything waiting, in order.
  static void postCharacters(const MSG& base, UINT characterMessage, const std::u32string& text);
  // Whether SDL makes the printable characters (its text input is on).
  static bool fromSdl();
};

}  // namespace platform
