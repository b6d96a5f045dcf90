#include "win32/WindowClass.h"

#include <cwctype>
#include <memory>
#include <vector>

#include "common/FaultPoint.h"

namespace platform {
namespace {

constexpr ATOM firstAtom = 0xC000;

std::vector<std::unique_ptr<WindowClass>>& classes() {
  static std::vector<std::unique_ptr<WindowClass>> list;
  return list;
}

bool sameName(const std::wstring& name, LPCWSTR other) {
  std::size_t index = 0;
  for (; other[index] != L'\0'; ++index) {
    if (index == name.size() || std::towlower(name[index]) != std::towlower(other[index])) return false;
  }
  return index == name.size();
}

bool matches(const WindowClass& windowClass, LPCWSTR nameOrAtom) {
  if (IS_INTRESOURCE(nameOrAtom)) return windowClass.atom() == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
  return sameName(windowClass.name(), nameOrAtom);
}

}  // namespace

WindowClass::WindowClass(const WNDCLASSEXW& description, ATOM atom, bool ansi)
    : name_(description.lpszClassName), atom_(atom), description_(description), ansi_(ansi) {
  description_.lpszClassName = name_.c_str();
  // The caller's menu name may not outlive the call, and windows here have no menus.
  description_.lpszMenuName = nullptr;
}

WindowClass* WindowClass::find(LPCWSTR nameOrAtom, HINSTANCE instance) {
  if (nameOrAtom == nullptr) return nullptr;
  for (const auto& entry : classes()) {
    if (!matches(*entry, nameOrAtom)) continue;
    if (entry->instance() == instance || (entry->style() & CS_GLOBALCLASS) != 0) return entry.get();
  }
  return nullptr;
}

ATOM WindowClass::registerClass(const WNDCLASSEXW* lpwcx, bool ansi) {
  if (lpwcx == nullptr || lpwcx->lpfnWndProc == nullptr || lpwcx->lpszClassName == nullptr ||
      IS_INTRESOURCE(lpwcx->lpszClassName) || lpwcx->lpszClassName[0] == L'\0' || lpwcx->cbClsExtra < 0 ||
      lpwcx->cbWndExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WindowClass* existing = find(lpwcx->lpszClassName, lpwcx->hInstance);
  if (existing != nullptr && existing->instance() == lpwcx->hInstance) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto& list = classes();
  static ATOM nextAtom = firstAtom;
  list.push_back(std::make_unique<WindowClass>(*lpwcx, nextAtom++, ansi));
  return list.back()->atom();
}

BOOL WindowClass::unregisterClass(LPCWSTR nameOrAtom, HINSTANCE instance) {
  auto& list = classes();
  for (auto entry = list.begin(); entry != list.end(); ++entry) {
    if (nameOrAtom == nullptr || !matches(**entry, nameOrAtom) || (*entry)->instance() != instance) continue;
    if ((*entry)->windowCount() > 0) {
      SetLastError(ERROR_CLASS_HAS_WINDOWS);
      return FALSE;
    }
    list.erase(entry);
    return TRUE;
  }
  SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
  return FALSE;
}

}  // namespace platform

using platform::WindowClass;

extern "C" ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpwcx) {
  PLATFORM_FAULT_POINT_OR("RegisterClassExW", 0);
  if (lpwcx != nullptr && lpwcx->cbSize != sizeof(WNDCLASSEXW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return WindowClass::registerClass(lpwcx, false);
}

extern "C" BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
  PLATFORM_FAULT_POINT_OR("UnregisterClassW", FALSE);
  return WindowClass::unregisterClass(lpClassName, hInstance);
}
