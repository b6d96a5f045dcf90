// Default processing: Alt+F4 becomes SC_CLOSE, SC_CLOSE becomes WM_CLOSE, WM_CLOSE destroys
// the window, the minimise, maximise and restore commands show the window so, activation gives
// the focus, WM_SETCURSOR sets the class's cursor over the client area, WM_PAINT validates the
// window, a child passes wheel turns on to its parent; everything else is accepted and ignored.
#include <windows.h>

#include "win32/Window.h"
#include "win32/WindowClass.h"

namespace {

constexpr LPARAM altDownFlag = static_cast<LPARAM>(KF_ALTDOWN) << 16;

LRESULT systemCommand(HWND hWnd, WPARAM command) {
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      SendMessageW(hWnd, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(hWnd, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(hWnd, SW_MAXIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(hWnd, SW_RESTORE);
      break;
    default:
      break;
  }
  return 0;
}

LRESULT setClassCursor(HWND hWnd, LPARAM lParam) {
  const platform::Window* window = platform::Window::fromHandle(hWnd);
  if (window == nullptr || LOWORD(lParam) != HTCLIENT) return FALSE;
  const HCURSOR cursor = window->windowClass().cursor();
  if (cursor == nullptr) return FALSE;
  SetCursor(cursor);
  return TRUE;
}

// Wheel turns a child does not take go up to its parent.
LRESULT passWheelUp(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const platform::Window* window = platform::Window::fromHandle(hWnd);
  if (window == nullptr || !window->isChild()) return 0;
  return SendMessageW(window->parent(), Msg, wParam, lParam);
}

}  // namespace

extern "C" LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_NCCREATE:
    case WM_NCACTIVATE:
      return TRUE;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && (lParam & altDownFlag) != 0) SendMessageW(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      return systemCommand(hWnd, wParam);
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) SetFocus(hWnd);
      return 0;
    case WM_SETCURSOR:
      return setClassCursor(hWnd, lParam);
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(hWnd, &paint);
      EndPaint(hWnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return TRUE;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return passWheelUp(hWnd, Msg, wParam, lParam);
    default:
      return 0;
  }
}

// Nothing here depends on a message's text form.
extern "C" LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hWnd, Msg, wParam, lParam);
}
