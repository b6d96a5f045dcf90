// Registered window classes. Names compare without regard to case; a class belongs to the
// module that registered it, and cannot be unregistered while windows of it exist. A class
// registered through the ANSI form is an ANSI class: its windows get the ANSI forms of the
// messages that carry text.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

class WindowClass {
 public:
  // By name or by the atom RegisterClassExW returned; CS_GLOBALCLASS classes match any module.
  static WindowClass* find(LPCWSTR nameOrAtom, HINSTANCE instance);
  // RegisterClassEx's work once the description is wide: 0 with the last error set on failure.
  static ATOM registerClass(const WNDCLASSEXW* description, bool ansi);
  static BOOL unregisterClass(LPCWSTR nameOrAtom, HINSTANCE instance);

  WindowClass(const WNDCLASSEXW& description, ATOM atom, bool ansi);
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;

  ATOM atom() const { return atom_; }
  const std::wstring& name() const { return name_; }
  HINSTANCE instance() const { return description_.hInstance; }
  WNDPROC procedure() const { return description_.lpfnWndProc; }
  UINT style() const { return description_.style; }
  HCURSOR cursor() const { return description_.hCursor; }
  bool ansi() const { return ansi_; }
  int windowCount() const { return windowCount_; }
  void addWindow() { ++windowCount_; }
  void removeWindow() { --windowCount_; }

 private:
  std::wstring name_;
  ATOM atom_;
  WNDCLASSEXW description_;
  bool ansi_;
  int windowCount_ = 0;
};

}  // namespace platform
