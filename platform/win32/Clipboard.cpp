// The clipboard is SDL's (the desktop's): CF_TEXT (UTF-8, the ANSI code page here) and
// CF_UNICODETEXT (WCHAR text) go to it and come from it as text. Blocks given to
// SetClipboardData become the clipboard's, as do the ones GetClipboardData hands out; they live
// until the clipboard is emptied or the format is read again.
#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>

#include "common/Utf8.h"
#include "win32/GlobalMemory.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {
namespace {

bool open = false;
std::map<UINT, HGLOBAL> owned;

bool isText(UINT format) { return format == CF_TEXT || format == CF_UNICODETEXT; }

void release(UINT format) {
  const auto found = owned.find(format);
  if (found == owned.end()) return;
  GlobalFree(found->second);
  owned.erase(found);
}

// The block's text up to its terminating zero or its end, whichever comes first.
std::string textOf(UINT format, HGLOBAL block) {
  SIZE_T size = 0;
  const void* bytes = globalBytes(block, size);
  if (bytes == nullptr) return std::string();
  if (format == CF_TEXT) {
    const char* text = static_cast<const char*>(bytes);
    return toUtf8(fromUtf8(std::string(text, strnlen(text, size))).c_str());
  }
  const wchar_t* text = static_cast<const wchar_t*>(bytes);
  const std::wstring wide(text, wcsnlen(text, size / sizeof(wchar_t)));
  return toUtf8(wide.c_str());
}

HGLOBAL blockOf(UINT format, const std::string& utf8) {
  const std::wstring wide = fromUtf8(utf8);
  const SIZE_T size = format == CF_TEXT ? utf8.size() + 1 : (wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) return nullptr;
  void* bytes = GlobalLock(block);
  std::memcpy(bytes, format == CF_TEXT ? static_cast<const void*>(utf8.c_str()) : wide.c_str(), size);
  GlobalUnlock(block);
  return block;
}

bool notOpen() {
  if (open) return false;
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return true;
}

}  // namespace
}  // namespace platform

extern "C" BOOL WINAPI OpenClipboard(HWND hWndNewOwner) {
  if (hWndNewOwner != nullptr && platform::Window::fromHandle(hWndNewOwner) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (platform::open) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  platform::open = true;
  return TRUE;
}

extern "C" BOOL WINAPI CloseClipboard(void) {
  if (platform::notOpen()) return FALSE;
  platform::open = false;
  return TRUE;
}

extern "C" BOOL WINAPI EmptyClipboard(void) {
  if (platform::notOpen()) return FALSE;
  while (!platform::owned.empty()) platform::release(platform::owned.begin()->first);
  if (platform::initializeVideo()) SDL_SetClipboardText("");
  return TRUE;
}

extern "C" HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem) {
  if (platform::notOpen()) return nullptr;
  SIZE_T size = 0;
  if (hMem == nullptr || platform::globalBytes(hMem, size) == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (platform::isText(uFormat)) {
    if (!platform::initializeVideo() || SDL_SetClipboardText(platform::textOf(uFormat, hMem).c_str()) != 0) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
  }
  platform::release(uFormat);
  platform::owned[uFormat] = hMem;
  return hMem;
}

extern "C" HANDLE WINAPI GetClipboardData(UINT uFormat) {
  if (platform::notOpen()) return nullptr;
  if (!platform::isText(uFormat)) {
    const auto found = platform::owned.find(uFormat);
    return found == platform::owned.end() ? nullptr : found->second;
  }
  if (!platform::initializeVideo() || SDL_HasClipboardText() != SDL_TRUE) return nullptr;
  char* text = SDL_GetClipboardText();
  const std::string utf8 = text != nullptr ? text : "";
  SDL_free(text);
  const HGLOBAL block = platform::blockOf(uFormat, utf8);
  if (block == nullptr) return nullptr;
  platform::release(uFormat);
  platform::owned[uFormat] = block;
  return block;
}

extern "C" BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  if (platform::isText(format)) return platform::initializeVideo() && SDL_HasClipboardText() == SDL_TRUE;
  return platform::owned.count(format) != 0 ? TRUE : FALSE;
}
