// Registered window classes. Names compare without regard to case; a class belongs to the
// module that registered it, and cannot be unregistered while windows of it exist.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

class WindowClass {
 public:
  // By name or by the atom RegisterClassExW returned; CS_GLOBALCLASS classes match any module.
  static WindowClass* find(LPCWSTR nameOrAtom, HINSTANCE instance);

  explicit WindowClass(const WNDCLASSEXW& description, ATOM atom);
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;

  ATOM atom() const { return atom_; }
  const std::wstring& name() const { return name_; }
  HINSTANCE instance() const { return description_.hInstance; }
  WNDPROC procedure() const { return description_.lpfnWndProc; }
  UINT style() const { return description_.style; }
  int windowCount() const { return windowCount_; }
  void addWindow() { ++windowCount_; }
  void removeWindow() { --windowCount_; }

 private:
  std::wstring name_;
  ATOM atom_;
  WNDCLASSEXW description_;
  int windowCount_ = 0;
};

}  // namespace platform
