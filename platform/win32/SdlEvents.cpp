#include "win32/SdlEvents.h"

#include <SDL.h>
#include <windows.h>

#include "win32/Activation.h"
#include "win32/DisplayLoss.h"
#include "win32/KeyTranslation.h"
#include "win32/MessageQueue.h"
#include "win32/MouseInput.h"
#include "win32/TypedText.h"
#include "win32/Window.h"
#include "win32/WindowGeometry.h"

namespace platform {
namespace {

// Keys go to the focus window; with none, the active window gets them as system keys.
void postKey(const SDL_KeyboardEvent& event) {
  KeyMessage key;
  if (!translateKeyEvent(event, key)) return;
  HWND target = GetFocus();
  if (target == nullptr) {
    target = GetActiveWindow();
    if (target == nullptr) return;
    if (key.message == WM_KEYDOWN) key.message = WM_SYSKEYDOWN;
    if (key.message == WM_KEYUP) key.message = WM_SYSKEYUP;
  }
  MessageQueue::postInput(target, key.message, key.virtualKey, key.lParam, event.timestamp, lastMousePosition());
}

void moved(Window& window, int x, int y) {
  const RECT before = window.clientRect();
  if (x == before.left && y == before.top) return;
  window.setClientRect(RECT{x, y, x + (before.right - before.left), y + (before.bottom - before.top)});
  reportGeometry(window.handle(), before, false);
}

void resized(Window& window, int width, int height) {
  const RECT before = window.clientRect();
  window.setClientRect(RECT{before.left, before.top, before.left + width, before.top + height});
  reportGeometry(window.handle(), before, false);
}

// The desktop minimised, maximised or restored the window.
void stateChanged(Window& window, bool minimized, bool maximized) {
  if (window.minimized() == minimized && window.maximized() == maximized) return;
  window.setMinimized(minimized);
  window.setMaximized(maximized);
  reportGeometry(window.handle(), window.clientRect(), true);
}

void handleWindowEvent(const SDL_WindowEvent& event) {
  Window* window = Window::fromSdlWindowId(event.windowID);
  if (window == nullptr) return;
  const HWND handle = window->handle();
  // Exposes, resizes, focus and the rest: any of them may leave the pixels on screen stale.
  window->contentMayBeDamaged();
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      MessageQueue::post(handle, WM_CLOSE, 0, 0, event.timestamp);
      break;
    case SDL_WINDOWEVENT_MOVED:
      moved(*window, event.data1, event.data2);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      resized(*window, event.data1, event.data2);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      stateChanged(*window, true, false);
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      stateChanged(*window, false, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      stateChanged(*window, false, false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      window->invalidate();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      handleMouseLeft(event.windowID);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // The desktop gave the window the keyboard (a click on it, say): it becomes the active one.
      if (window->visible() && window->enabled() && Activation::active() != handle) Activation::activate(handle);
      break;
    default:
      break;
  }
}

// A display was connected, removed or turned: every top-level window hears of the desktop's
// new size.
void displayChanged(DWORD time) {
  const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  for (Window* window : Window::all()) {
    if (!window->isChild() && !window->destroying()) MessageQueue::post(window->handle(), WM_DISPLAYCHANGE, 32, size, time);
  }
}

// The layer turns off every other source of SDL's quit event (signals, the last window
// closing); SDL's Wayland driver sends one when the compositor goes away.
bool lostCompositor() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && SDL_strcmp(driver, "wayland") == 0;
}

void handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      postKey(event.key);
      break;
    case SDL_TEXTINPUT:
      TypedText::report(event.text.text, GetFocus(), event.text.timestamp);
      break;
    case SDL_MOUSEMOTION:
      handleMouseMotion(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouseButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      handleMouseWheel(event.wheel);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_DISPLAYEVENT:
      displayChanged(event.display.timestamp);
      break;
    case SDL_QUIT:
      if (lostCompositor()) exitOnLostDisplay();
      break;
    default:
      break;
  }
}

}  // namespace

void pumpSdlEvents(SdlEventClaim claim, void* context) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (claim != nullptr && claim(event, context)) continue;
    handleEvent(event);
  }
  checkMouseHover();
}

}  // namespace platform
