#include "win32/Window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "win32/CloseSignals.h"
#include "win32/MessageQueue.h"
#include "win32/WindowClass.h"
#include "win32/WindowFrame.h"

namespace platform {
namespace {

constexpr const char* windowDataKey = "platform::Window";

// Never destroyed: a window left at exit is the operating system's to clean up. Destroying it
// would talk to the display, which may be the reason the program is ending (DisplayLoss.h).
std::vector<std::unique_ptr<Window>>& windows() {
  static auto* list = new std::vector<std::unique_ptr<Window>>;
  return *list;
}

HWND nextHandle() {
  static std::uintptr_t counter = 0x10000;
  counter += 2;
  return reinterpret_cast<HWND>(counter);
}

}  // namespace

std::atomic<int> Window::liveCount_{0};

Window::Window(HWND handle, SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, HWND parent,
               const RECT& rect)
    : handle_(handle), sdlWindow_(sdlWindow), windowClass_(windowClass), style_(style), exStyle_(exStyle),
      parent_(parent), procedure_(windowClass.procedure()), placement_(rect), restoredPlacement_(rect) {
  if (sdlWindow_ != nullptr) SDL_SetWindowData(sdlWindow_, windowDataKey, this);
  windowClass_.addWindow();
}

Window::~Window() {
  windowClass_.removeWindow();
  if (sdlWindow_ != nullptr) SDL_DestroyWindow(sdlWindow_);
}

RECT Window::windowRect() const {
  RECT rect = placement_;
  if (!isChild()) return rect;
  const Window* parentWindow = fromHandle(parent_);
  if (parentWindow == nullptr) return rect;
  const RECT origin = parentWindow->clientRect();
  return RECT{rect.left + origin.left, rect.top + origin.top, rect.right + origin.left, rect.bottom + origin.top};
}

RECT Window::clientRect() const { return clientRectFor(windowRect(), style_, exStyle_); }

void Window::setClientRect(const RECT& screenRect) { placement_ = windowRectFor(screenRect, style_, exStyle_); }

Window* Window::fromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  for (const auto& entry : windows()) {
    if (entry->handle_ == window) return entry.get();
  }
  return nullptr;
}

Window* Window::fromHandleOrError(HWND window) {
  Window* found = fromHandle(window);
  if (found == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return found;
}

Window* Window::fromSdlWindowId(std::uint32_t id) {
  SDL_Window* sdlWindow = SDL_GetWindowFromID(id);
  if (sdlWindow == nullptr) return nullptr;
  return static_cast<Window*>(SDL_GetWindowData(sdlWindow, windowDataKey));
}

std::vector<Window*> Window::all() {
  std::vector<Window*> list;
  for (const auto& entry : windows()) list.push_back(entry.get());
  return list;
}

void Window::invalidate() {
  if (needsPaint_) return;
  needsPaint_ = true;
  MessageQueue::noteArrival();
}

Window* Window::firstNeedingPaint(HWND filter) {
  for (const auto& entry : windows()) {
    if (!entry->needsPaint_ || !entry->visible_ || entry->destroying_) continue;
    if (filter == nullptr || entry->handle_ == filter) return entry.get();
  }
  return nullptr;
}

Window* Window::childAt(HWND parent, POINT screenPoint) {
  for (const auto& entry : windows()) {
    if (entry->parent_ != parent || !entry->isChild() || !entry->visible_ || entry->destroying_) continue;
    const RECT rect = entry->windowRect();
    if (screenPoint.x < rect.left || screenPoint.x >= rect.right || screenPoint.y < rect.top ||
        screenPoint.y >= rect.bottom) {
      continue;
    }
    Window* deeper = childAt(entry->handle_, screenPoint);
    return deeper != nullptr ? deeper : entry.get();
  }
  return nullptr;
}

void Window::contentMayBeDamagedEverywhere() {
  for (const auto& entry : windows()) entry->contentMayBeDamaged();
}

Window& Window::add(SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, HWND parent,
                    const RECT& rect) {
  windows().push_back(
      std::unique_ptr<Window>(new Window(nextHandle(), sdlWindow, windowClass, style, exStyle, parent, rect)));
  ++liveCount_;
  installCloseSignalHandlers();
  return *windows().back();
}

void Window::remove(HWND window) {
  auto& list = windows();
  auto found = std::find_if(list.begin(), list.end(), [window](const auto& entry) { return entry->handle_ == window; });
  if (found == list.end()) return;
  std::unique_ptr<Window> removed = std::move(*found);
  list.erase(found);
  if (--liveCount_ == 0) forgetCloseRequests();
}

LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* target = Window::fromHandle(window);
  if (target == nullptr) return 0;
  return target->procedure()(window, message, wParam, lParam);
}

SDL_Window* sdlWindowOf(HWND handle) {
  const Window* window = Window::fromHandle(handle);
  return window != nullptr ? window->sdlWindow() : nullptr;
}

}  // namespace platform
