#include "win32/Activation.h"

#include <SDL.h>

#include <algorithm>

#include "common/FaultPoint.h"
#include "win32/Window.h"
#include "win32/WindowFrame.h"
#include "win32/WindowGeometry.h"

namespace platform {
namespace {

// A child window's SDL window is its top-level ancestor's.
Window* topLevel(HWND window) {
  Window* target = Window::fromHandle(window);
  while (target != nullptr && target->isChild()) target = Window::fromHandle(target->parent());
  return target;
}

void raiseWindow(HWND window) {
  Window* target = topLevel(window);
  if (target != nullptr && target->visible()) SDL_RaiseWindow(target->sdlWindow());
}

void takeInputFocus(HWND window) {
  Window* target = topLevel(window);
  if (target != nullptr && target->visible()) SDL_SetWindowInputFocus(target->sdlWindow());
}

void show(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target->visible()) return;
  sendMessage(window, WM_SHOWWINDOW, TRUE, 0);
  target = Window::fromHandle(window);
  if (target == nullptr) return;
  target->setVisible(true);
  if (target->sdlWindow() != nullptr) SDL_ShowWindow(target->sdlWindow());
}

void hide(HWND window) {
  Window* target = Window::fromHandle(window);
  if (!target->visible()) return;
  sendMessage(window, WM_SHOWWINDOW, FALSE, 0);
  target = Window::fromHandle(window);
  if (target == nullptr) return;
  target->setVisible(false);
  if (target->sdlWindow() != nullptr) SDL_HideWindow(target->sdlWindow());
  if (Activation::active() == window) Activation::activate(nullptr);
}

void minimize(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target == nullptr || target->minimized()) return;
  if (target->sdlWindow() != nullptr) SDL_MinimizeWindow(target->sdlWindow());
  target->setMinimized(true);
  reportGeometry(window, target->clientRect(), true);
}

// A maximised window's client area fills the desktop's usable area below its caption, its side
// frame beyond the edges, as on Windows.
void maximize(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target == nullptr || target->isChild() || (target->maximized() && !target->minimized())) return;
  if (!target->maximized()) target->setRestoredPlacement(target->placement());
  SDL_Rect usable{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(target->sdlWindow())), &usable);
  const LONG side = frameInsets(target->style(), target->exStyle(), false).left;
  const RECT rect{usable.x - side, usable.y - side, usable.x + usable.w + side, usable.y + usable.h + side};
  const RECT before = target->clientRect();
  target->setMinimized(false);
  target->setMaximized(true);
  target->setPlacement(rect);
  SDL_MaximizeWindow(target->sdlWindow());
  moveSdlWindow(*target);
  reportGeometry(window, before, true);
}

void restore(HWND window) {
  Window* target = Window::fromHandle(window);
  if (target == nullptr || (!target->minimized() && !target->maximized())) return;
  const RECT before = target->clientRect();
  const bool wasMaximized = target->maximized() && !target->minimized();
  target->setMinimized(false);
  if (target->sdlWindow() != nullptr) SDL_RestoreWindow(target->sdlWindow());
  if (wasMaximized) {
    target->setMaximized(false);
    target->setPlacement(target->restoredPlacement());
    moveSdlWindow(*target);
  }
  reportGeometry(window, before, true);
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
  const Window* owner = topLevel(window);
  const HWND activated = owner != nullptr ? owner->handle() : window;
  if (window != nullptr && active_ != activated) {
    activate(activated);
    if (focus_ == window) return previous;
  }
  // Activation may have moved the focus on the way (to the child's top-level window).
  const HWND losing = focus_;
  focus_ = window;
  if (losing != nullptr) sendMessage(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window != nullptr && focus_ == window) {
    sendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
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
      platform::minimize(hWnd);
      if (Activation::active() == hWnd) Activation::activate(nullptr);
      break;
    default:
      platform::show(hWnd);
      if (nCmdShow == SW_MAXIMIZE) platform::maximize(hWnd);
      if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) platform::restore(hWnd);
      if ((window = Window::fromHandle(hWnd)) == nullptr || window->isChild()) break;
      if ((window->exStyle() & WS_EX_NOACTIVATE) == 0) Activation::activate(hWnd);
      break;
  }
  return wasVisible;
}

extern "C" BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  Window* window = Window::fromHandleOrError(hWnd);
  if (window == nullptr) return FALSE;
  const BOOL wasDisabled = window->enabled() ? FALSE : TRUE;
  if (window->enabled() == (bEnable != FALSE)) return wasDisabled;
  window->setEnabled(bEnable != FALSE);
  if (bEnable == FALSE && Activation::focus() == hWnd) Activation::setFocus(nullptr);
  platform::sendMessage(hWnd, WM_ENABLE, bEnable != FALSE ? TRUE : FALSE, 0);
  return wasDisabled;
}

extern "C" BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  const Window* window = Window::fromHandle(hWnd);
  return window != nullptr && window->enabled() ? TRUE : FALSE;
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
