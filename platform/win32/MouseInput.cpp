#include "win32/MouseInput.h"

#include <SDL.h>

#include <cstdlib>

#include "win32/MessageQueue.h"
#include "win32/MouseTranslation.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

namespace platform {
namespace {

HWND captured = nullptr;
HWND hovered = nullptr;
HWND trackedForLeave = nullptr;
HWND trackedForHover = nullptr;
DWORD hoverTime = 0;
DWORD restingSince = 0;
POINT restingAt{0, 0};
// Windows' defaults: SPI_GETMOUSEHOVERTIME, and SPI_GETMOUSEHOVERWIDTH/HEIGHT about the point.
constexpr DWORD defaultHoverTime = 400;
constexpr LONG hoverReach = 2;
Uint32 buttonsHeld = 0;
POINT lastPosition{0, 0};
DoubleClick doubleClick;

bool inside(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The event's point on the screen: SDL gives it relative to the window it reports for.
bool screenPoint(std::uint32_t windowId, int x, int y, POINT& screen) {
  const Window* source = Window::fromSdlWindowId(windowId);
  if (source == nullptr) return false;
  const RECT client = source->clientRect();
  screen = POINT{client.left + x, client.top + y};
  return true;
}

// The window the mouse reports to; null when the mouse is over none of ours and none captured it.
HWND targetAt(std::uint32_t windowId, POINT screen) {
  if (captured != nullptr) return captured;
  const Window* source = Window::fromSdlWindowId(windowId);
  if (source == nullptr || !inside(source->clientRect(), screen)) return nullptr;
  const Window* child = Window::childAt(source->handle(), screen);
  const Window* target = child != nullptr ? child : source;
  return target->enabled() ? target->handle() : nullptr;
}

POINT clientPoint(HWND window, POINT screen) {
  const Window* target = Window::fromHandle(window);
  const RECT client = target->clientRect();
  return POINT{screen.x - client.left, screen.y - client.top};
}

void leave(HWND window) {
  if (trackedForLeave != window || window == nullptr) return;
  trackedForLeave = nullptr;
  MessageQueue::postInput(window, WM_MOUSELEAVE, 0, 0, MessageQueue::now(), lastPosition);
}

// A move beyond the hover rectangle starts the rest anew.
void noteRest(POINT screen, DWORD time) {
  if (std::abs(screen.x - restingAt.x) <= hoverReach && std::abs(screen.y - restingAt.y) <= hoverReach) return;
  restingAt = screen;
  restingSince = time;
}

void hover(HWND window) {
  if (window == hovered) return;
  leave(hovered);
  hovered = window;
}

void setCursorFor(HWND window, UINT mouseMessage) {
  if (captured != nullptr) return;
  sendMessage(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, mouseMessage));
}

void postMove(HWND window, const MouseMessage& move, DWORD time) {
  MSG* waiting = MessageQueue::lastInput();
  if (waiting != nullptr && waiting->message == WM_MOUSEMOVE && waiting->hwnd == window) {
    waiting->wParam = move.wParam;
    waiting->lParam = move.lParam;
    waiting->time = time;
    waiting->pt = lastPosition;
    return;
  }
  MessageQueue::postInput(window, move.message, move.wParam, move.lParam, time, lastPosition);
}

Uint16 modifiers() { return static_cast<Uint16>(SDL_GetModState()); }

bool wantsDoubleClicks(HWND window) {
  const Window* target = Window::fromHandle(window);
  return target != nullptr && (target->windowClass().style() & CS_DBLCLKS) != 0;
}

}  // namespace

void handleMouseMotion(const SDL_MouseMotionEvent& event) {
  POINT screen;
  if (!screenPoint(event.windowID, event.x, event.y, screen)) return;
  lastPosition = screen;
  noteRest(screen, event.timestamp);
  const HWND target = targetAt(event.windowID, screen);
  hover(target);
  if (target == nullptr) return;
  setCursorFor(target, WM_MOUSEMOVE);
  if (!IsWindow(target)) return;
  postMove(target, translateMotion(event.state, modifiers(), clientPoint(target, screen)), event.timestamp);
}

void handleMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const Uint32 mask = buttonMask(event.button);
  buttonsHeld = down ? buttonsHeld | mask : buttonsHeld & ~mask;
  POINT screen;
  if (mask == 0 || !screenPoint(event.windowID, event.x, event.y, screen)) return;
  lastPosition = screen;
  const HWND target = targetAt(event.windowID, screen);
  if (target == nullptr) return;
  MouseMessage message{};
  const bool second = down && wantsDoubleClicks(target) && doubleClick.press(target, event.button, screen, event.timestamp);
  if (down && !second && !wantsDoubleClicks(target)) doubleClick.forget();
  translateButton(event.button, down, second, buttonsHeld, modifiers(), clientPoint(target, screen), message);
  if (down) setCursorFor(target, message.message);
  if (!IsWindow(target)) return;
  MessageQueue::postInput(target, message.message, message.wParam, message.lParam, event.timestamp, screen);
}

void handleMouseWheel(const SDL_MouseWheelEvent& event) {
  HWND target = captured != nullptr ? captured : GetFocus();
  if (target == nullptr) {
    const Window* source = Window::fromSdlWindowId(event.windowID);
    if (source == nullptr) return;
    target = source->handle();
  }
  MouseMessage messages[2];
  const int count = translateWheel(event, buttonsHeld, modifiers(), lastPosition, messages);
  for (int index = 0; index < count; ++index) {
    MessageQueue::postInput(target, messages[index].message, messages[index].wParam, messages[index].lParam,
                            event.timestamp, lastPosition);
  }
}

void handleMouseLeft(std::uint32_t sdlWindowId) {
  const Window* source = Window::fromSdlWindowId(sdlWindowId);
  if (source == nullptr || captured != nullptr) return;
  const Window* over = Window::fromHandle(hovered);
  // The hovered window, or a child of the top-level window the mouse left.
  if (over != nullptr && (over->handle() == source->handle() || IsChild(source->handle(), over->handle()))) {
    hover(nullptr);
  }
}

void checkMouseHover() {
  const HWND window = trackedForHover;
  if (window == nullptr || hovered != window || MessageQueue::now() - restingSince < hoverTime) return;
  trackedForHover = nullptr;
  const MouseMessage rest =
      translateMotion(buttonsHeld, static_cast<Uint16>(SDL_GetModState()), clientPoint(window, lastPosition));
  MessageQueue::postInput(window, WM_MOUSEHOVER, rest.wParam, rest.lParam, MessageQueue::now(), lastPosition);
}

void forgetMouseWindow(HWND window) {
  if (captured == window) ReleaseCapture();
  if (hovered == window) hovered = nullptr;
  if (trackedForLeave == window) trackedForLeave = nullptr;
  if (trackedForHover == window) trackedForHover = nullptr;
}

POINT lastMousePosition() { return lastPosition; }

}  // namespace platform

using platform::Window;

extern "C" HWND WINAPI SetCapture(HWND hWnd) {
  if (Window::fromHandle(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  const HWND previous = platform::captured;
  platform::captured = hWnd;
  // The mouse keeps reporting here outside the window (SDL asks the display for it).
  if (previous == nullptr) SDL_CaptureMouse(SDL_TRUE);
  if (previous != nullptr && previous != hWnd) {
    platform::sendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
  }
  return previous;
}

extern "C" BOOL WINAPI ReleaseCapture(void) {
  const HWND previous = platform::captured;
  if (previous == nullptr) return TRUE;
  platform::captured = nullptr;
  SDL_CaptureMouse(SDL_FALSE);
  platform::sendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

extern "C" HWND WINAPI GetCapture(void) { return platform::captured; }

extern "C" BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) {
  if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if ((lpEventTrack->dwFlags & TME_QUERY) != 0) {
    const HWND tracked = platform::trackedForLeave != nullptr ? platform::trackedForLeave : platform::trackedForHover;
    lpEventTrack->dwFlags = (platform::trackedForLeave != nullptr ? TME_LEAVE : 0u) |
                            (platform::trackedForHover != nullptr ? TME_HOVER : 0u);
    lpEventTrack->hwndTrack = tracked;
    lpEventTrack->dwHoverTime = platform::trackedForHover != nullptr ? platform::hoverTime : 0;
    return TRUE;
  }
  const HWND window = lpEventTrack->hwndTrack;
  if (Window::fromHandle(window) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const bool cancel = (lpEventTrack->dwFlags & TME_CANCEL) != 0;
  if ((lpEventTrack->dwFlags & TME_HOVER) != 0) {
    if (cancel) {
      if (platform::trackedForHover == window) platform::trackedForHover = nullptr;
    } else {
      platform::trackedForHover = window;
      platform::hoverTime =
          lpEventTrack->dwHoverTime == HOVER_DEFAULT ? platform::defaultHoverTime : lpEventTrack->dwHoverTime;
      platform::restingAt = platform::lastPosition;
      platform::restingSince = platform::MessageQueue::now();
    }
  }
  if ((lpEventTrack->dwFlags & TME_LEAVE) == 0) return TRUE;
  if (cancel) {
    if (platform::trackedForLeave == window) platform::trackedForLeave = nullptr;
    return TRUE;
  }
  platform::trackedForLeave = window;
  // Asked while the mouse is elsewhere: the leave is due at once.
  if (platform::hovered != window) platform::leave(window);
  return TRUE;
}
