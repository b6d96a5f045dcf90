// Painting as Windows schedules it: a window that shows, grows or is exposed needs painting and
// gets WM_PAINT once nothing else waits (MessageQueue.h), until BeginPaint or ValidateRect. The
// whole client area is the update region; device contexts are handles that stand for the
// window's client area (the layer draws nothing through them).
#include <windows.h>

#include <cstring>

#include "win32/DeviceContext.h"
#include "win32/Window.h"

namespace {

using platform::Window;

}  // namespace

extern "C" BOOL WINAPI InvalidateRect(HWND hWnd, const RECT*, BOOL) {
  // A null window stands for all of them.
  if (hWnd == nullptr) {
    for (Window* window : Window::all()) window->invalidate();
    return TRUE;
  }
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  window->invalidate();
  return TRUE;
}

extern "C" BOOL WINAPI ValidateRect(HWND hWnd, const RECT*) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  window->validate();
  return TRUE;
}

extern "C" BOOL WINAPI UpdateWindow(HWND hWnd) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  if (window->needsPaint() && window->visible()) SendMessageW(hWnd, WM_PAINT, 0, 0);
  return TRUE;
}

extern "C" HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr || lpPaint == nullptr) return nullptr;
  window->validate();
  std::memset(lpPaint, 0, sizeof *lpPaint);
  lpPaint->hdc = platform::windowContext(hWnd);
  GetClientRect(hWnd, &lpPaint->rcPaint);
  return lpPaint->hdc;
}

extern "C" BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  return Window::fromHandle(hWnd) != nullptr && lpPaint != nullptr ? TRUE : FALSE;
}

