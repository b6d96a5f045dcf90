#include "win32/Window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "win32/CloseSignals.h"
#include "win32/WindowClass.h"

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

Window::Window(HWND handle, SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle,
               const RECT& rect)
    : handle_(handle), sdlWindow_(sdlWindow), windowClass_(windowClass), style_(style), exStyle_(exStyle),
      rect_(rect) {
  SDL_SetWindowData(sdlWindow_, windowDataKey, this);
  windowClass_.addWindow();
}

Window::~Window() {
  windowClass_.removeWindow();
  SDL_DestroyWindow(sdlWindow_);
}

Window* Window::fromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  for (const auto& entry : windows()) {
    if (entry->handle_ == window) return entry.get();
  }
  return nullptr;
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

void Window::contentMayBeDamagedEverywhere() {
  for (const auto& entry : windows()) entry->contentMayBeDamaged();
}

Window& Window::add(SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, const RECT& rect) {
  windows().push_back(std::unique_ptr<Window>(new Window(nextHandle(), sdlWindow, windowClass, style, exStyle, rect)));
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
  return target->windowClass().procedure()(window, message, wParam, lParam);
}

SDL_Window* sdlWindowOf(HWND handle) {
  const Window* window = Window::fromHandle(handle);
  return window != nullptr ? window->sdlWindow() : nullptr;
}

}  // namespace platform
