// What a window keeps for its program: its text (the SDL window's title), the values of
// Get/SetWindowLongPtr (procedure, user data, style, extended style, instance, parent, id),
// and how it stands to other windows (parent, child).
#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "common/Utf8.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"
#include "win32/WindowGeometry.h"

namespace platform {
namespace {

// The style as GWL_STYLE reads it: with the visibility and minimised and maximised states.
LONG_PTR currentStyle(const Window& window) {
  DWORD style = window.style() & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  if (window.visible()) style |= WS_VISIBLE;
  if (window.minimized()) style |= WS_MINIMIZE;
  if (window.maximized()) style |= WS_MAXIMIZE;
  return static_cast<LONG_PTR>(style);
}

// A new style keeps the window rectangle; the client area within it follows the new frame.
void restyle(Window& window, DWORD style, DWORD exStyle) {
  const RECT before = window.clientRect();
  window.setStyle(style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE));
  window.setExStyle(exStyle);
  if (window.sdlWindow() != nullptr) {
    const bool framed = (style & WS_POPUP) == 0 || (style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME)) != 0;
    SDL_SetWindowBordered(window.sdlWindow(), framed ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(window.sdlWindow(), (style & WS_THICKFRAME) != 0 ? SDL_TRUE : SDL_FALSE);
  }
  moveSdlWindow(window);
  reportGeometry(window.handle(), before, false);
}

LONG_PTR getLong(HWND hWnd, int index) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(window->procedure());
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(window->windowClass().instance());
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(window->parent());
    case GWLP_ID:
      return window->id();
    case GWL_STYLE:
      return currentStyle(*window);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(window->exStyle());
    case GWLP_USERDATA:
      return window->userData();
    default:
      // No window has extra bytes here.
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

LONG_PTR setLong(HWND hWnd, int index, LONG_PTR value) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return 0;
  const LONG_PTR previous = getLong(hWnd, index);
  // Success with a previous value of 0 is told from failure by a cleared last error.
  SetLastError(ERROR_SUCCESS);
  switch (index) {
    case GWLP_WNDPROC:
      if (value == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      window->setProcedure(reinterpret_cast<WNDPROC>(value));
      return previous;
    case GWLP_ID:
      window->setId(value);
      return previous;
    case GWLP_USERDATA:
      window->setUserData(value);
      return previous;
    case GWL_STYLE:
      restyle(*window, static_cast<DWORD>(value), window->exStyle());
      return previous;
    case GWL_EXSTYLE:
      restyle(*window, window->style(), static_cast<DWORD>(value));
      return previous;
    default:
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

}  // namespace
}  // namespace platform

using platform::Window;

extern "C" BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  window->setText(lpString != nullptr ? lpString : L"");
  if (window->sdlWindow() != nullptr) SDL_SetWindowTitle(window->sdlWindow(), platform::toUtf8(lpString).c_str());
  return TRUE;
}

extern "C" BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  return SetWindowTextW(hWnd, platform::fromUtf8(lpString).c_str());
}

extern "C" int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr || lpString == nullptr || nMaxCount <= 0) return 0;
  const std::size_t count = std::min(window->text().size(), static_cast<std::size_t>(nMaxCount - 1));
  std::wmemcpy(lpString, window->text().c_str(), count);
  lpString[count] = L'\0';
  return static_cast<int>(count);
}

// A cut never splits a character's bytes.
extern "C" int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr || lpString == nullptr || nMaxCount <= 0) return 0;
  const std::string text = platform::toUtf8(window->text().c_str());
  std::size_t count = std::min(text.size(), static_cast<std::size_t>(nMaxCount - 1));
  while (count > 0 && count < text.size() && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80) --count;
  std::copy_n(text.begin(), count, lpString);
  lpString[count] = '\0';
  return static_cast<int>(count);
}

extern "C" int WINAPI GetWindowTextLengthW(HWND hWnd) {
  Window* window = Window::fromHandleOrError(hWnd);
  return window == nullptr ? 0 : static_cast<int>(window->text().size());
}

extern "C" int WINAPI GetWindowTextLengthA(HWND hWnd) {
  Window* window = Window::fromHandleOrError(hWnd);
  return window == nullptr ? 0 : static_cast<int>(platform::toUtf8(window->text().c_str()).size());
}

extern "C" LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) { return platform::getLong(hWnd, nIndex); }

extern "C" LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) { return platform::getLong(hWnd, nIndex); }

extern "C" LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  return platform::setLong(hWnd, nIndex, dwNewLong);
}

extern "C" LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  return platform::setLong(hWnd, nIndex, dwNewLong);
}

extern "C" LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex) {
  return static_cast<LONG>(platform::getLong(hWnd, nIndex));
}

extern "C" LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  return static_cast<LONG>(platform::getLong(hWnd, nIndex));
}

extern "C" LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
  return static_cast<LONG>(platform::setLong(hWnd, nIndex, dwNewLong));
}

extern "C" LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  return static_cast<LONG>(platform::setLong(hWnd, nIndex, dwNewLong));
}

extern "C" LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (lpPrevWndFunc == nullptr) return 0;
  return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

extern "C" LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(lpPrevWndFunc, hWnd, Msg, wParam, lParam);
}

extern "C" HWND WINAPI GetParent(HWND hWnd) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return nullptr;
  // A top-level window's owner counts only for a popup.
  if (!window->isChild() && (window->style() & WS_POPUP) == 0) return nullptr;
  return window->parent();
}

extern "C" BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  const Window* window = Window::fromHandle(hWnd);
  while (window != nullptr && window->isChild()) {
    if (window->parent() == hWndParent) return TRUE;
    window = Window::fromHandle(window->parent());
  }
  return FALSE;
}
