#include "win32/Activation.h"

#include <SDL.h>

#include "common/FaultPoint.h"
#include "win32/Window.h"

namespace platform {
namespace {

void raiseWindow(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target != nullptr && target->visible()) SDL_RaiseWindow(target->sdlWindow());
}

void takeInputFocus(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target != nullptr && target->visible()) SDL_SetWindowInputFocus(target->sdlWindow());
}

void show(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target->visible()) return;
  sendMessage(window, WM_SHOWWINDOW, TRUE, 0);
  target = Window::fromHandle(window);
  if (target == nullptr) return;
  target->setVisible(true);
  SDL_ShowWindow(target->sdlWindow());
}

void hide(HWND window) {
  Window* target = Window::fromHandle(window);
  if (!target->visible()) return;
  sendMessage(window, WM_SHOWWINDOW, FALSE, 0);
  target = Window::fromHandle(window);
  if (target == nullptr) return;
  target->setVisible(false);
  SDL_HideWindow(target->sdlWindow());
  if (Activation::active() == window) Activation::activate(nullptr);
}

}  // namespace

HWND Activation::active_ = nullptr;
HWND Activation::focus_ = nullptr;

void Activation::activate(HWND window) {
  const HWND previous = active_;
  if (window == previous) return;
  if (previous != nullptr) {
    sendMessage(previous, WM_NCACTIVATE, FALSE, 0);
    sendMessage(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
    if (window == nullptr) sendMessage(previous, WM_ACTIVATEAPP, FALSE, 0);
  }
  active_ = window;
  if (window != nullptr) {
    if (previous == nullptr) sendMessage(window, WM_ACTIVATEAPP, TRUE, 0);
    sendMessage(window, WM_NCACTIVATE, TRUE, 0);
    // Default processing moves the focus here, from the previous window.
    sendMessage(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
    raiseWindow(window);
  }
  // The focus never stays behind in a window that is no longer active.
  if (previous != nullptr && focus_ == previous) {
    focus_ = nullptr;
    sendMessage(previous, WM_KILLFOCUS, 0, 0);
  }
}

HWND Activation::setFocus(HWND window) {
  const HWND previous = focus_;
  if (window == previous) return previous;
  if (window != nullptr && active_ != window) {
    activate(window);
    if (focus_ == window) return previous;
  }
  focus_ = window;
  if (previous != nullptr) sendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window != nullptr && focus_ == window) {
    sendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    takeInputFocus(window);
  }
  return previous;
}

void Activation::forget(HWND window) {
  if (active_ == window) activate(nullptr);
  if (focus_ == window) {
    focus_ = nullptr;
    sendMessage(window, WM_KILLFOCUS, 0, 0);
  }
}

}  // namespace platform

using platform::Activation;
using platform::Window;

extern "C" BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  Window* window = Window::fromHandle(hWnd);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const BOOL wasVisible = window->visible() ? TRUE : FALSE;
  switch (nCmdShow) {
    case SW_HIDE:
      platform::hide(hWnd);
      break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
      platform::show(hWnd);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      platform::show(hWnd);
      if ((window = Window::fromHandle(hWnd)) != nullptr) SDL_MinimizeWindow(window->sdlWindow());
      if (Activation::active() == hWnd) Activation::activate(nullptr);
      break;
    default:
      platform::show(hWnd);
      if ((window = Window::fromHandle(hWnd)) == nullptr) break;
      if (nCmdShow == SW_MAXIMIZE) SDL_MaximizeWindow(window->sdlWindow());
      if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) SDL_RestoreWindow(window->sdlWindow());
      if ((window->exStyle() & WS_EX_NOACTIVATE) == 0) Activation::activate(hWnd);
      break;
  }
  return wasVisible;
}

extern "C" BOOL WINAPI SetForegroundWindow(HWND hWnd) {
  PLATFORM_FAULT_POINT_OR("SetForegroundWindow", FALSE);
  if (Window::fromHandle(hWnd) == nullptr) return FALSE;
  Activation::activate(hWnd);
  return TRUE;
}

extern "C" HWND WINAPI GetForegroundWindow(void) { return Activation::active(); }

extern "C" HWND WINAPI GetActiveWindow(void) { return Activation::active(); }

extern "C" HWND WINAPI SetFocus(HWND hWnd) {
  PLATFORM_FAULT_POINT_OR("SetFocus", nullptr);
  if (hWnd != nullptr && Window::fromHandle(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return Activation::setFocus(hWnd);
}

extern "C" HWND WINAPI GetFocus(void) { return Activation::focus(); }
