#include "win32/TypedText.h"

#include <SDL.h>

#include <deque>
#include <vector>

#include "common/Utf8.h"
#include "win32/MessageQueue.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

namespace platform {
namespace {

struct KeptText {
  MSG keyDown;
  std::u32string text;
};

// Texts for key-downs that no one translates are dropped once this many wait.
constexpr std::size_t keptLimit = 64;

std::deque<KeptText>& kept() {
  static std::deque<KeptText> list;
  return list;
}

bool sameMessage(const MSG& a, const MSG& b) {
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
         a.time == b.time;
}

std::u32string decode(const char* utf8) {
  std::u32string text;
  for (wchar_t character : fromUtf8(utf8)) text += static_cast<char32_t>(character);
  return text;
}

bool isKeyDown(const MSG& message) { return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN; }

// The character messages' wParams for `text` in the window's encoding.
std::vector<WPARAM> units(HWND window, const std::u32string& text) {
  std::vector<WPARAM> out;
  const Window* target = Window::fromHandle(window);
  if (target != nullptr && target->windowClass().ansi()) {
    const std::wstring wide(text.begin(), text.end());
    for (unsigned char byte : toUtf8(wide.c_str())) out.push_back(byte);
    return out;
  }
  for (char32_t character : text) {
    char16_t pair[2];
    const int count = toUtf16(character, pair);
    for (int index = 0; index < count; ++index) out.push_back(pair[index]);
  }
  return out;
}

}  // namespace

void TypedText::report(const char* utf8, HWND focus, DWORD time) {
  const std::u32string text = decode(utf8);
  if (text.empty()) return;
  const MSG* last = MessageQueue::lastInput();
  if (last != nullptr && isKeyDown(*last)) {
    for (KeptText& entry : kept()) {
      if (sameMessage(entry.keyDown, *last)) {
        entry.text += text;
        return;
      }
    }
    if (kept().size() == keptLimit) kept().pop_front();
    kept().push_back(KeptText{*last, text});
    return;
  }
  if (focus == nullptr) return;
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  postCharacters(MSG{focus, WM_KEYDOWN, 0, 0, time, cursor}, WM_CHAR, text);
}

bool TypedText::take(const MSG& keyDown, std::u32string& text) {
  auto& list = kept();
  for (auto entry = list.begin(); entry != list.end(); ++entry) {
    if (!sameMessage(entry->keyDown, keyDown)) continue;
    text = std::move(entry->text);
    list.erase(entry);
    return true;
  }
  return false;
}

void TypedText::postCharacters(const MSG& base, UINT characterMessage, const std::u32string& text) {
  const std::vector<WPARAM> codes = units(base.hwnd, text);
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    MSG typed = base;
    typed.message = characterMessage;
    typed.wParam = *code;
    MessageQueue::postNext(typed);
  }
}

bool TypedText::fromSdl() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace platform
