// A window of the layer: the SDL window behind an HWND and the state the window functions
// keep for it. Every SDL window the layer creates has SDL_WINDOW_OPENGL, so a GL context can
// be created on it. A window stays known from its creation until WM_NCDESTROY has returned.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <vector>

struct SDL_Window;

namespace platform {

class WindowClass;

class Window {
 public:
  // nullptr for a null, unknown or destroyed handle.
  static Window* fromHandle(HWND window);
  // nullptr for an SDL window that is not one of ours.
  static Window* fromSdlWindowId(std::uint32_t id);
  // The live windows in creation order (a copy: callers may send messages while they walk it).
  static std::vector<Window*> all();
  // Safe to call from a signal handler.
  static int liveCount() { return liveCount_.load(); }

  // Takes ownership of `sdlWindow` and gives the window a fresh handle that is never reused.
  static Window& add(SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, const RECT& rect);
  // Forgets the window and destroys its SDL window.
  static void remove(HWND window);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND handle() const { return handle_; }
  SDL_Window* sdlWindow() const { return sdlWindow_; }
  WindowClass& windowClass() const { return windowClass_; }
  DWORD style() const { return style_; }
  DWORD exStyle() const { return exStyle_; }
  // Screen coordinates; client and window rectangles coincide (the layer draws no frames).
  const RECT& rect() const { return rect_; }
  void setRect(const RECT& rect) { rect_ = rect; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool destroying() const { return destroying_; }
  void setDestroying() { destroying_ = true; }
  // Something may have changed the window's pixels on screen (an expose, a resize, focus, a
  // box or another window over it, a mode change): what presents into it must draw it again.
  // The count only grows; a presenter compares it with the one it last drew at.
  void contentMayBeDamaged() { ++damage_; }
  std::uint64_t damage() const { return damage_; }
  static void contentMayBeDamagedEverywhere();

 private:
  Window(HWND handle, SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, const RECT& rect);

  static std::atomic<int> liveCount_;

  HWND handle_;
  SDL_Window* sdlWindow_;
  WindowClass& windowClass_;
  DWORD style_;
  DWORD exStyle_;
  RECT rect_;
  bool visible_ = false;
  bool destroying_ = false;
  std::uint64_t damage_ = 0;
};

// Calls the window procedure of a live window; 0 for a dead handle. The procedure may
// destroy the window, so callers look the handle up again afterwards.
LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The SDL window behind `handle`, which win32 hands to GL; null for a null, unknown or destroyed
// handle.
SDL_Window* sdlWindowOf(HWND handle);

}  // namespace platform
