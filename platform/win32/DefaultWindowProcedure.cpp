// Default processing: Alt+F4 becomes SC_CLOSE, SC_CLOSE becomes WM_CLOSE, WM_CLOSE destroys
// the window, activation gives the focus; everything else is accepted and ignored.
#include <windows.h>

namespace {

constexpr LPARAM altDownFlag = static_cast<LPARAM>(KF_ALTDOWN) << 16;

}  // namespace

extern "C" LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_NCCREATE:
    case WM_NCACTIVATE:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && (lParam & altDownFlag) != 0) SendMessageW(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageW(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) SetFocus(hWnd);
      return 0;
    default:
      return 0;
  }
}
