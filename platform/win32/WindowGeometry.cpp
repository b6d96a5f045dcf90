#include "win32/WindowGeometry.h"

#include <SDL.h>

#include <algorithm>

#include "win32/Window.h"

namespace platform {
namespace {

WPARAM sizeKind(const Window& window) {
  if (window.minimized()) return SIZE_MINIMIZED;
  return window.maximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

LONG width(const RECT& rect) { return rect.right - rect.left; }
LONG height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

void reportGeometry(HWND handle, const RECT& before, bool always) {
  Window* window = Window::fromHandle(handle);
  if (window == nullptr) return;
  const RECT client = window->clientRect();
  if (client.left != before.left || client.top != before.top) {
    POINT origin{client.left, client.top};
    if (window->isChild()) ScreenToClient(window->parent(), &origin);
    sendMessage(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    if ((window = Window::fromHandle(handle)) == nullptr) return;
  }
  const bool resized = width(client) != width(before) || height(client) != height(before);
  if (!resized && !always) return;
  // A minimised window has no client area to speak of.
  const LPARAM size = window->minimized() ? 0 : MAKELPARAM(width(client), height(client));
  sendMessage(handle, WM_SIZE, sizeKind(*window), size);
  // A grown window has new pixels to paint.
  if ((window = Window::fromHandle(handle)) != nullptr && resized) window->invalidate();
}

void moveSdlWindow(Window& window) {
  if (window.sdlWindow() == nullptr) return;
  const RECT client = window.clientRect();
  SDL_SetWindowPosition(window.sdlWindow(), client.left, client.top);
  SDL_SetWindowSize(window.sdlWindow(), std::max(1, static_cast<int>(width(client))),
                    std::max(1, static_cast<int>(height(client))));
  window.contentMayBeDamaged();
}

void placeWindow(HWND handle, const RECT& rect) {
  Window* window = Window::fromHandle(handle);
  const RECT before = window->clientRect();
  window->setPlacement(rect);
  moveSdlWindow(*window);
  reportGeometry(handle, before, false);
}

}  // namespace platform

using platform::Window;

extern "C" BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  if (lpRect == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *lpRect = window->windowRect();
  return TRUE;
}

extern "C" BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  if (lpRect == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  const RECT client = window->clientRect();
  *lpRect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
  return TRUE;
}

extern "C" BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr || lpPoint == nullptr) return FALSE;
  const RECT client = window->clientRect();
  lpPoint->x -= client.left;
  lpPoint->y -= client.top;
  return TRUE;
}

extern "C" BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr || lpPoint == nullptr) return FALSE;
  const RECT client = window->clientRect();
  lpPoint->x += client.left;
  lpPoint->y += client.top;
  return TRUE;
}

extern "C" BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  if ((uFlags & SWP_HIDEWINDOW) != 0) ShowWindow(hWnd, SW_HIDE);
  if ((window = Window::fromHandle(hWnd)) == nullptr) return TRUE;
  RECT rect = window->placement();
  if ((uFlags & SWP_NOMOVE) == 0) rect = RECT{X, Y, X + (rect.right - rect.left), Y + (rect.bottom - rect.top)};
  if ((uFlags & SWP_NOSIZE) == 0) rect = RECT{rect.left, rect.top, rect.left + std::max(0, cx), rect.top + std::max(0, cy)};
  platform::placeWindow(hWnd, rect);
  if ((window = Window::fromHandle(hWnd)) == nullptr) return TRUE;
  if ((uFlags & SWP_NOZORDER) == 0 && window->sdlWindow() != nullptr && hWndInsertAfter == HWND_TOPMOST) {
    SDL_SetWindowAlwaysOnTop(window->sdlWindow(), SDL_TRUE);
  } else if ((uFlags & SWP_NOZORDER) == 0 && window->sdlWindow() != nullptr && hWndInsertAfter == HWND_NOTOPMOST) {
    SDL_SetWindowAlwaysOnTop(window->sdlWindow(), SDL_FALSE);
  }
  if ((uFlags & SWP_SHOWWINDOW) != 0) ShowWindow(hWnd, (uFlags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
  return TRUE;
}

extern "C" BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL) {
  return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

extern "C" BOOL WINAPI IsIconic(HWND hWnd) {
  Window* window = Window::fromHandle(hWnd);
  return window != nullptr && window->minimized() ? TRUE : FALSE;
}

extern "C" BOOL WINAPI IsZoomed(HWND hWnd) {
  Window* window = Window::fromHandle(hWnd);
  return window != nullptr && window->maximized() ? TRUE : FALSE;
}
