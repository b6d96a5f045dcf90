#include "win32/WindowFrame.h"

namespace platform {
namespace {

int frameWidth(DWORD style, DWORD exStyle) {
  if ((style & WS_THICKFRAME) != 0) return GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
  if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0) return GetSystemMetrics(SM_CXFIXEDFRAME);
  if ((style & WS_BORDER) != 0) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

int edgeWidth(DWORD exStyle) {
  int width = 0;
  if ((exStyle & WS_EX_CLIENTEDGE) != 0) width += GetSystemMetrics(SM_CXEDGE);
  if ((exStyle & WS_EX_STATICEDGE) != 0) width += GetSystemMetrics(SM_CXBORDER);
  return width;
}

int captionHeight(DWORD style, DWORD exStyle) {
  if ((style & WS_CAPTION) != WS_CAPTION) return 0;
  return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
}

}  // namespace

RECT frameInsets(DWORD style, DWORD exStyle, bool menu) {
  const LONG side = frameWidth(style, exStyle) + edgeWidth(exStyle);
  const LONG top = side + captionHeight(style, exStyle) + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
  return RECT{side, top, side, side};
}

RECT clientRectFor(const RECT& windowRect, DWORD style, DWORD exStyle) {
  const RECT insets = frameInsets(style, exStyle, false);
  RECT client{windowRect.left + insets.left, windowRect.top + insets.top, windowRect.right - insets.right,
              windowRect.bottom - insets.bottom};
  // A window smaller than its frame has an empty client area at the frame's inner corner.
  if (client.right < client.left) client.right = client.left;
  if (client.bottom < client.top) client.bottom = client.top;
  return client;
}

RECT windowRectFor(const RECT& clientRect, DWORD style, DWORD exStyle) {
  const RECT insets = frameInsets(style, exStyle, false);
  return RECT{clientRect.left - insets.left, clientRect.top - insets.top, clientRect.right + insets.right,
              clientRect.bottom + insets.bottom};
}

}  // namespace platform

extern "C" BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
  if (lpRect == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  const RECT insets = platform::frameInsets(dwStyle, dwExStyle, bMenu != FALSE);
  lpRect->left -= insets.left;
  lpRect->top -= insets.top;
  lpRect->right += insets.right;
  lpRect->bottom += insets.bottom;
  return TRUE;
}

extern "C" BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
  return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}
