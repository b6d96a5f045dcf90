// The ANSI forms of the window, class, message and message-box functions. ANSI strings are UTF-8
// here, both ways: each form converts its strings (a byte that is not UTF-8 becomes U+FFFD)
// and calls the wide form. Messages carry no text that needs converting on the way, except
// the characters, which TranslateMessage makes in the window's own encoding (TypedText.h).
#include <windows.h>

#include <string>

#include "common/FaultPoint.h"
#include "common/Utf8.h"
#include "win32/WindowClass.h"

namespace {

// A name that may be an atom (MAKEINTATOM) instead of a string.
class NameOrAtom {
 public:
  explicit NameOrAtom(LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name)) {
      atom_ = reinterpret_cast<LPCWSTR>(name);
      isAtom_ = true;
      return;
    }
    text_ = platform::fromUtf8(name);
  }
  LPCWSTR get() const { return isAtom_ ? atom_ : text_.c_str(); }

 private:
  std::wstring text_;
  LPCWSTR atom_ = nullptr;
  bool isAtom_ = false;
};

// A string that may be null.
class OptionalText {
 public:
  explicit OptionalText(LPCSTR text) : null_(text == nullptr), text_(platform::fromUtf8(text)) {}
  LPCWSTR get() const { return null_ ? nullptr : text_.c_str(); }

 private:
  bool null_;
  std::wstring text_;
};

}  // namespace

extern "C" ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx) {
  PLATFORM_FAULT_POINT_OR("RegisterClassExA", 0);
  if (lpwcx == nullptr || lpwcx->cbSize != sizeof(WNDCLASSEXA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const NameOrAtom className(lpwcx->lpszClassName);
  WNDCLASSEXW wide{sizeof(WNDCLASSEXW), lpwcx->style,  lpwcx->lpfnWndProc,   lpwcx->cbClsExtra,
                   lpwcx->cbWndExtra,   lpwcx->hInstance, lpwcx->hIcon,     lpwcx->hCursor,
                   lpwcx->hbrBackground, nullptr,         className.get(),   lpwcx->hIconSm};
  return platform::WindowClass::registerClass(&wide, true);
}

extern "C" BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance) {
  return UnregisterClassW(NameOrAtom(lpClassName).get(), hInstance);
}

extern "C" HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X,
                                       int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                                       HINSTANCE hInstance, LPVOID lpParam) {
  const NameOrAtom className(lpClassName);
  const OptionalText windowName(lpWindowName);
  return CreateWindowExW(dwExStyle, className.get(), windowName.get(), dwStyle, X, Y, nWidth, nHeight, hWndParent,
                         hMenu, hInstance, lpParam);
}

extern "C" BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  return PeekMessageW(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
}

extern "C" BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  return GetMessageW(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax);
}

extern "C" LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) { return DispatchMessageW(lpMsg); }

extern "C" BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(hWnd, Msg, wParam, lParam);
}

extern "C" LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(hWnd, Msg, wParam, lParam);
}

extern "C" int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  return MessageBoxW(hWnd, OptionalText(lpText).get(), OptionalText(lpCaption).get(), uType);
}
