// Creating and destroying windows, with the messages Windows sends on the way: WM_NCCREATE,
// WM_CREATE, WM_SIZE and WM_MOVE during creation (WM_NCCREATE returning FALSE or WM_CREATE
// returning -1 fails it), WM_DESTROY and WM_NCDESTROY on destruction, which takes the window's
// children and owned windows with it.
#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/FaultPoint.h"
#include "common/Utf8.h"
#include "win32/Activation.h"
#include "win32/DisplayModeChange.h"
#include "win32/MouseInput.h"
#include "win32/Video.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"
#include "win32/WindowFrame.h"

namespace platform {
namespace {

// A popup has a frame only when its style asks for one; other top-level windows always have one.
bool hasFrame(DWORD style) {
  if ((style & WS_POPUP) == 0) return true;
  return (style & (WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0;
}

// An overlapped window always has a caption, as Windows gives it one.
DWORD effectiveStyle(DWORD style) {
  if ((style & (WS_POPUP | WS_CHILD)) == 0) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  return style;
}

// CW_USEDEFAULT: the top-left corner for the position; for the size, nothing for a popup or a
// child and three quarters of the desktop for other windows.
RECT placement(DWORD style, int x, int y, int width, int height) {
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    const bool overlapped = (style & (WS_POPUP | WS_CHILD)) == 0;
    width = overlapped ? GetSystemMetrics(SM_CXSCREEN) * 3 / 4 : 0;
    height = overlapped ? GetSystemMetrics(SM_CYSCREEN) * 3 / 4 : 0;
  }
  return RECT{x, y, x + width, y + height};
}

// The SDL window is the client area; the frame around it is reckoned, not drawn.
SDL_Window* createSdlWindow(const std::string& title, DWORD style, DWORD exStyle, const RECT& rect) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  if (!hasFrame(style)) flags |= SDL_WINDOW_BORDERLESS;
  if ((style & WS_THICKFRAME) != 0) flags |= SDL_WINDOW_RESIZABLE;
  if (DisplayModeChange::covers(rect)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const RECT client = clientRectFor(rect, style, exStyle);
  const int width = std::max(1, static_cast<int>(client.right - client.left));
  const int height = std::max(1, static_cast<int>(client.bottom - client.top));
  return SDL_CreateWindow(title.c_str(), client.left, client.top, width, height, flags);
}

// What is left of a window whose WM_NCCREATE refused creation: only WM_NCDESTROY.
void discard(HWND window) {
  sendMessage(window, WM_NCDESTROY, 0, 0);
  Window::remove(window);
}

// A child's parent must be a window; a top-level window's owner, when given, too.
bool validParent(DWORD style, HWND parent) {
  if ((style & WS_CHILD) != 0 && parent == nullptr) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return false;
  }
  if (parent != nullptr && parent != HWND_MESSAGE && Window::fromHandle(parent) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  return true;
}

// What WM_NCCREATE and WM_CREATE point to: the ANSI form for a class registered with it.
class CreationParameter {
 public:
  CreationParameter(const WindowClass& windowClass, const CREATESTRUCTW& wide) : wide_(wide) {
    if (!windowClass.ansi()) return;
    name_ = toUtf8(wide.lpszName);
    className_ = toUtf8(windowClass.name().c_str());
    ansi_ = CREATESTRUCTA{wide.lpCreateParams, wide.hInstance, wide.hMenu, wide.hwndParent, wide.cy,
                          wide.cx, wide.y, wide.x, wide.style, name_.c_str(), className_.c_str(), wide.dwExStyle};
    isAnsi_ = true;
  }
  LPARAM lParam() { return isAnsi_ ? reinterpret_cast<LPARAM>(&ansi_) : reinterpret_cast<LPARAM>(&wide_); }

 private:
  CREATESTRUCTW wide_;
  CREATESTRUCTA ansi_{};
  std::string name_;
  std::string className_;
  bool isAnsi_ = false;
};

void sendInitialGeometry(HWND handle) {
  const Window* window = Window::fromHandle(handle);
  if (window == nullptr) return;
  const RECT client = window->clientRect();
  sendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
  POINT origin{client.left, client.top};
  if (window->isChild()) ScreenToClient(window->parent(), &origin);
  sendMessage(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

// The windows that go with `window`: its children and the top-level windows it owns.
std::vector<HWND> dependants(HWND window) {
  std::vector<HWND> found;
  for (Window* other : Window::all()) {
    if (other->parent() == window && !other->destroying()) found.push_back(other->handle());
  }
  return found;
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
  if (!platform::validParent(dwStyle, hWndParent)) return nullptr;
  if (!platform::initializeVideo()) return nullptr;
  const DWORD style = platform::effectiveStyle(dwStyle);
  const RECT rect = platform::placement(style, X, Y, nWidth, nHeight);
  SDL_Window* sdlWindow = nullptr;
  if ((style & WS_CHILD) == 0) {
    sdlWindow = platform::createSdlWindow(platform::toUtf8(lpWindowName), style, dwExStyle, rect);
    if (sdlWindow == nullptr) return nullptr;
  }
  const HWND parent = hWndParent == HWND_MESSAGE ? nullptr : hWndParent;
  Window& created = Window::add(sdlWindow, *windowClass, style, dwExStyle, parent, rect);
  const HWND window = created.handle();
  created.setText(lpWindowName != nullptr ? lpWindowName : L"");
  if ((style & WS_CHILD) != 0) created.setId(reinterpret_cast<LONG_PTR>(hMenu));

  const CREATESTRUCTW creation{lpParam,
                               hInstance,
                               hMenu,
                               parent,
                               static_cast<int>(rect.bottom - rect.top),
                               static_cast<int>(rect.right - rect.left),
                               static_cast<int>(rect.top),
                               static_cast<int>(rect.left),
                               static_cast<LONG>(style),
                               lpWindowName,
                               windowClass->name().c_str(),
                               dwExStyle};
  platform::CreationParameter parameter(*windowClass, creation);
  if (platform::sendMessage(window, WM_NCCREATE, 0, parameter.lParam()) == FALSE) {
    if (Window::fromHandle(window) != nullptr) platform::discard(window);
    return nullptr;
  }
  if (platform::sendMessage(window, WM_CREATE, 0, parameter.lParam()) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  platform::sendInitialGeometry(window);
  if ((style & WS_VISIBLE) != 0 && IsWindow(window)) ShowWindow(window, SW_SHOW);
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
    if (window->sdlWindow() != nullptr) SDL_HideWindow(window->sdlWindow());
  }
  platform::Activation::forget(hWnd);
  platform::forgetMouseWindow(hWnd);
  platform::sendMessage(hWnd, WM_DESTROY, 0, 0);
  for (HWND dependant : platform::dependants(hWnd)) DestroyWindow(dependant);
  platform::sendMessage(hWnd, WM_NCDESTROY, 0, 0);
  Window::remove(hWnd);
  return TRUE;
}

extern "C" BOOL WINAPI IsWindow(HWND hWnd) { return Window::fromHandle(hWnd) != nullptr ? TRUE : FALSE; }

extern "C" BOOL WINAPI IsWindowVisible(HWND hWnd) {
  Window* window = Window::fromHandle(hWnd);
  return window != nullptr && window->visible() ? TRUE : FALSE;
}
