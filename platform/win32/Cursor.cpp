#include "win32/Cursor.h"

#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <iterator>

#include "common/FaultPoint.h"
#include "common/Utf8.h"
#include "win32/Video.h"
#include "win32/Window.h"

namespace platform {
namespace {

struct SystemCursor {
  WORD id;
  SDL_SystemCursor shape;
};

// Every IDC_*, as the nearest of SDL's shapes.
constexpr SystemCursor systemCursors[] = {
    {32512, SDL_SYSTEM_CURSOR_ARROW},     {32513, SDL_SYSTEM_CURSOR_IBEAM},    {32514, SDL_SYSTEM_CURSOR_WAIT},
    {32515, SDL_SYSTEM_CURSOR_CROSSHAIR}, {32516, SDL_SYSTEM_CURSOR_ARROW},    {32642, SDL_SYSTEM_CURSOR_SIZENWSE},
    {32643, SDL_SYSTEM_CURSOR_SIZENESW},  {32644, SDL_SYSTEM_CURSOR_SIZEWE},   {32645, SDL_SYSTEM_CURSOR_SIZENS},
    {32646, SDL_SYSTEM_CURSOR_SIZEALL},   {32648, SDL_SYSTEM_CURSOR_NO},       {32649, SDL_SYSTEM_CURSOR_HAND},
    {32650, SDL_SYSTEM_CURSOR_WAITARROW}, {32651, SDL_SYSTEM_CURSOR_ARROW},    {32671, SDL_SYSTEM_CURSOR_HAND},
    {32672, SDL_SYSTEM_CURSOR_HAND},
};

HICON__ cursorHandles[std::size(systemCursors)];
// Made on first use and kept: the display may be gone by the time the program ends.
SDL_Cursor* sdlCursors[std::size(systemCursors)];

// Zero at start: a mouse is taken to be installed.
int displayCounter = 0;
// Programs start with the arrow, as a class without a cursor of its own leaves it.
HCURSOR current = &cursorHandles[0];
bool clipped = false;
RECT clipRect{0, 0, 0, 0};

int cursorIndex(HCURSOR cursor) {
  for (std::size_t index = 0; index < std::size(cursorHandles); ++index) {
    if (&cursorHandles[index] == cursor) return static_cast<int>(index);
  }
  return -1;
}

int systemCursorIndex(HINSTANCE instance, const void* name) {
  if (instance != nullptr || !IS_INTRESOURCE(name)) return -1;
  const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  for (std::size_t index = 0; index < std::size(systemCursors); ++index) {
    if (systemCursors[index].id == id) return static_cast<int>(index);
  }
  return -1;
}

void applyShape() {
  const int index = cursorIndex(current);
  if (index < 0 || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (sdlCursors[index] == nullptr) sdlCursors[index] = SDL_CreateSystemCursor(systemCursors[index].shape);
  if (sdlCursors[index] != nullptr && SDL_GetCursor() != sdlCursors[index]) SDL_SetCursor(sdlCursors[index]);
}

// SDL confines the mouse per window: the clip rectangle is set on every window it overlaps.
void applyClip() {
  for (Window* window : Window::all()) {
    if (window->sdlWindow() == nullptr) continue;
    if (!clipped) {
      SDL_SetWindowMouseRect(window->sdlWindow(), nullptr);
      continue;
    }
    const RECT client = window->clientRect();
    const SDL_Rect area{static_cast<int>(clipRect.left - client.left), static_cast<int>(clipRect.top - client.top),
                        static_cast<int>(clipRect.right - clipRect.left),
                        static_cast<int>(clipRect.bottom - clipRect.top)};
    SDL_SetWindowMouseRect(window->sdlWindow(), &area);
  }
}

}  // namespace

void applyCursorVisibility() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  const bool shown = displayCounter >= 0 && current != nullptr;
  if (shown) applyShape();
  if ((SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) != shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform

extern "C" HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName) {
  PLATFORM_FAULT_POINT_OR("LoadCursorW", nullptr);
  const int index = platform::systemCursorIndex(hInstance, lpCursorName);
  if (index < 0) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  return &platform::cursorHandles[index];
}

// Programs have no cursors of their own here, so no name needs converting.
extern "C" HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
  return IS_INTRESOURCE(lpCursorName) ? LoadCursorW(hInstance, reinterpret_cast<LPCWSTR>(lpCursorName))
                                      : LoadCursorW(hInstance, L"");
}

extern "C" HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
  if (hCursor != nullptr && platform::cursorIndex(hCursor) < 0) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return nullptr;
  }
  const HCURSOR previous = platform::current;
  if (hCursor == previous) return previous;
  platform::current = hCursor;
  platform::applyCursorVisibility();
  return previous;
}

extern "C" HCURSOR WINAPI GetCursor(void) { return platform::current; }

extern "C" int WINAPI ShowCursor(BOOL bShow) {
  platform::displayCounter += bShow ? 1 : -1;
  platform::applyCursorVisibility();
  return platform::displayCounter;
}

extern "C" BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (lpPoint == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  if (!platform::initializeVideo()) {
    *lpPoint = POINT{0, 0};
    return TRUE;
  }
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  *lpPoint = POINT{x, y};
  return TRUE;
}

extern "C" BOOL WINAPI SetCursorPos(int X, int Y) {
  if (!platform::initializeVideo()) return FALSE;
  if (platform::clipped) {
    X = std::max<int>(platform::clipRect.left, std::min<int>(X, platform::clipRect.right - 1));
    Y = std::max<int>(platform::clipRect.top, std::min<int>(Y, platform::clipRect.bottom - 1));
  }
  return SDL_WarpMouseGlobal(X, Y) == 0 ? TRUE : FALSE;
}

extern "C" BOOL WINAPI ClipCursor(const RECT* lpRect) {
  platform::clipped = lpRect != nullptr && lpRect->right > lpRect->left && lpRect->bottom > lpRect->top;
  if (platform::clipped) platform::clipRect = *lpRect;
  platform::applyClip();
  return TRUE;
}

extern "C" BOOL WINAPI GetClipCursor(LPRECT lpRect) {
  if (lpRect == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  if (platform::clipped) {
    *lpRect = platform::clipRect;
    return TRUE;
  }
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  *lpRect = RECT{0, 0, width, height};
  return TRUE;
}
