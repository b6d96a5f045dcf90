// A window of the layer: the SDL window behind an HWND and the state the window functions
// keep for it. Every SDL window the layer creates has SDL_WINDOW_OPENGL, so a GL context can
// be created on it; the SDL window is the client area, and the frame its style asks for is
// reckoned around it (WindowFrame.h). A child window has no SDL window: it is a rectangle in
// its parent's client area that gets the messages sent and posted to it. A window stays known
// from its creation until WM_NCDESTROY has returned.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class WindowClass;

class Window {
 public:
  // nullptr for a null, unknown or destroyed handle.
  static Window* fromHandle(HWND window);
  // The same, setting ERROR_INVALID_WINDOW_HANDLE when there is no such window.
  static Window* fromHandleOrError(HWND window);
  // nullptr for an SDL window that is not one of ours.
  static Window* fromSdlWindowId(std::uint32_t id);
  // The live windows in creation order (a copy: callers may send messages while they walk it).
  static std::vector<Window*> all();
  // Safe to call from a signal handler.
  static int liveCount() { return liveCount_.load(); }

  // Takes ownership of `sdlWindow` (null for a child) and gives the window a fresh handle that
  // is never reused. `rect` is the window rectangle, in the parent's client coordinates for a
  // child and in screen coordinates otherwise.
  static Window& add(SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, HWND parent,
                     const RECT& rect);
  // Forgets the window and destroys its SDL window.
  static void remove(HWND window);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND handle() const { return handle_; }
  SDL_Window* sdlWindow() const { return sdlWindow_; }
  WindowClass& windowClass() const { return windowClass_; }
  DWORD style() const { return style_; }
  void setStyle(DWORD value) { style_ = value; }
  DWORD exStyle() const { return exStyle_; }
  void setExStyle(DWORD value) { exStyle_ = value; }
  // The parent of a child window, the owner of a top-level one.
  HWND parent() const { return parent_; }
  bool isChild() const { return (style_ & WS_CHILD) != 0; }
  WNDPROC procedure() const { return procedure_; }
  void setProcedure(WNDPROC value) { procedure_ = value; }
  LONG_PTR userData() const { return userData_; }
  void setUserData(LONG_PTR value) { userData_ = value; }
  LONG_PTR id() const { return id_; }
  void setId(LONG_PTR value) { id_ = value; }
  const std::wstring& text() const { return text_; }
  void setText(std::wstring text) { text_ = std::move(text); }

  // Both in screen coordinates. The client rectangle is the window's less its frame.
  RECT windowRect() const;
  RECT clientRect() const;
  // The window rectangle in the parent's client coordinates (screen ones for a top-level window).
  const RECT& placement() const { return placement_; }
  void setPlacement(const RECT& value) { placement_ = value; }
  // For a top-level window whose SDL window moved or took a new size.
  void setClientRect(const RECT& screenRect);

  bool visible() const { return visible_; }
  // A disabled window takes no input and is not activated by the desktop (a modal box's owner).
  bool enabled() const { return enabled_; }
  void setEnabled(bool value) { enabled_ = value; }
  void setVisible(bool value) { visible_ = value; }
  // Whether the window waits for WM_PAINT: it is made to after it shows, takes a new size or is
  // exposed, and until BeginPaint or ValidateRect.
  bool needsPaint() const { return needsPaint_; }
  void invalidate();
  void validate() { needsPaint_ = false; }
  // The first visible window that needs painting (only `filter`, when not null).
  static Window* firstNeedingPaint(HWND filter);
  // The deepest visible child of `parent` whose window rectangle holds `screenPoint`, or null.
  static Window* childAt(HWND parent, POINT screenPoint);

  bool minimized() const { return minimized_; }
  void setMinimized(bool value) { minimized_ = value; }
  bool maximized() const { return maximized_; }
  void setMaximized(bool value) { maximized_ = value; }
  // Where the window goes back to when restored from maximised.
  const RECT& restoredPlacement() const { return restoredPlacement_; }
  void setRestoredPlacement(const RECT& value) { restoredPlacement_ = value; }
  bool destroying() const { return destroying_; }
  void setDestroying() { destroying_ = true; }
  // Something may have changed the window's pixels on screen (an expose, a resize, focus, a
  // box or another window over it, a mode change): what presents into it must draw it again.
  // The count only grows; a presenter compares it with the one it last drew at.
  void contentMayBeDamaged() { ++damage_; }
  std::uint64_t damage() const { return damage_; }
  static void contentMayBeDamagedEverywhere();

 private:
  Window(HWND handle, SDL_Window* sdlWindow, WindowClass& windowClass, DWORD style, DWORD exStyle, HWND parent,
         const RECT& rect);

  static std::atomic<int> liveCount_;

  HWND handle_;
  SDL_Window* sdlWindow_;
  WindowClass& windowClass_;
  DWORD style_;
  DWORD exStyle_;
  HWND parent_;
  WNDPROC procedure_;
  LONG_PTR userData_ = 0;
  LONG_PTR id_ = 0;
  std::wstring text_;
  RECT placement_;
  RECT restoredPlacement_;
  bool visible_ = false;
  bool enabled_ = true;
  bool needsPaint_ = false;
  bool minimized_ = false;
  bool maximized_ = false;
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
