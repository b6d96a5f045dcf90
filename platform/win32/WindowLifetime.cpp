// Creating and destroying windows, with the messages Windows sends on the way: WM_NCCREATE,
// WM_CREATE, WM_SIZE and WM_MOVE during creation (WM_NCCREATE returning FALSE or WM_CREATE
// returning -1 fails it), WM_DESTROY and WM_NCDESTROY on destruction.
#include <SDL.h>
#include <windows.h>

#include <algorithm>

#include "common/FaultPoint.h"
#include "common/Utf8.h"
#include "win32/Activation.h"
#include "win32/DisplayModeChange.h"
#include "win32/Video.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

namespace platform {
namespace {

// A popup has a frame only when its style asks for one; other top-level windows always have one.
bool hasFrame(DWORD style) {
  if ((style & WS_POPUP) == 0) return true;
  return (style & (WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0;
}

// CW_USEDEFAULT: the top-left corner for the position; for the size, nothing for a popup
// and three quarters of the desktop for other windows.
RECT placement(DWORD style, int x, int y, int width, int height) {
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    const bool popup = (style & WS_POPUP) != 0;
    width = popup ? 0 : GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
    height = popup ? 0 : GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
  }
  return RECT{x, y, x + width, y + height};
}

SDL_Window* createSdlWindow(LPCWSTR title, DWORD style, const RECT& rect) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  if (!hasFrame(style)) flags |= SDL_WINDOW_BORDERLESS;
  if ((style & WS_THICKFRAME) != 0) flags |= SDL_WINDOW_RESIZABLE;
  if (DisplayModeChange::covers(rect)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = std::max(1, static_cast<int>(rect.right - rect.left));
  const int height = std::max(1, static_cast<int>(rect.bottom - rect.top));
  return SDL_CreateWindow(toUtf8(title).c_str(), rect.left, rect.top, width, height, flags);
}

// What is left of a window whose WM_NCCREATE refused creation: only WM_NCDESTROY.
void discard(HWND window) {
  sendMessage(window, WM_NCDESTROY, 0, 0);
  Window::remove(window);
}

}  // namespace
}  // namespace platform

using platform::Window;

extern "C" HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                                       int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                                       HINSTANCE hInstance, LPVOID lpParam) {
  PLATFORM_FAULT_POINT_OR("CreateWindowExW", nullptr);
  platform::WindowClass* windowClass = platform::WindowClass::find(lpClassName, hInstance);
  if (windowClass == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // Every window here is a top-level SDL window; child windows have no counterpart.
  if ((dwStyle & WS_CHILD) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!platform::initializeVideo()) return nullptr;
  const RECT rect = platform::placement(dwStyle, X, Y, nWidth, nHeight);
  SDL_Window* sdlWindow = platform::createSdlWindow(lpWindowName, dwStyle, rect);
  if (sdlWindow == nullptr) return nullptr;
  const HWND window = Window::add(sdlWindow, *windowClass, dwStyle, dwExStyle, rect).handle();

  CREATESTRUCTW creation{lpParam,
                         hInstance,
                         hMenu,
                         hWndParent,
                         static_cast<int>(rect.bottom - rect.top),
                         static_cast<int>(rect.right - rect.left),
                         static_cast<int>(rect.top),
                         static_cast<int>(rect.left),
                         static_cast<LONG>(dwStyle),
                         lpWindowName,
                         lpClassName,
                         dwExStyle};
  const LPARAM creationParameter = reinterpret_cast<LPARAM>(&creation);
  if (platform::sendMessage(window, WM_NCCREATE, 0, creationParameter) == FALSE) {
    if (Window::fromHandle(window) != nullptr) platform::discard(window);
    return nullptr;
  }
  if (platform::sendMessage(window, WM_CREATE, 0, creationParameter) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  platform::sendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
  platform::sendMessage(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
  if ((dwStyle & WS_VISIBLE) != 0 && IsWindow(window)) ShowWindow(window, SW_SHOW);
  return IsWindow(window) ? window : nullptr;
}

extern "C" BOOL WINAPI DestroyWindow(HWND hWnd) {
  PLATFORM_FAULT_POINT_OR("DestroyWindow", FALSE);
  Window* window = Window::fromHandle(hWnd);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Already on its way out (DestroyWindow from inside WM_DESTROY, say).
  if (window->destroying()) return TRUE;
  window->setDestroying();
  if (window->visible()) {
    window->setVisible(false);
    SDL_HideWindow(window->sdlWindow());
  }
  platform::Activation::forget(hWnd);
  platform::sendMessage(hWnd, WM_DESTROY, 0, 0);
  platform::sendMessage(hWnd, WM_NCDESTROY, 0, 0);
  Window::remove(hWnd);
  return TRUE;
}

extern "C" BOOL WINAPI IsWindow(HWND hWnd) { return Window::fromHandle(hWnd) != nullptr ? TRUE : FALSE; }

extern "C" BOOL WINAPI IsWindowVisible(HWND hWnd) {
  Window* window = Window::fromHandle(hWnd);
  return window != nullptr && window->visible() ? TRUE : FALSE;
}

extern "C" BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  Window* window = Window::fromHandle(hWnd);
  if (window == nullptr || lpRect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  *lpRect = window->rect();
  return TRUE;
}

extern "C" BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  Window* window = Window::fromHandle(hWnd);
  if (window == nullptr || lpRect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const RECT& rect = window->rect();
  *lpRect = RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  return TRUE;
}
