#include "Window.h"

namespace {

const WCHAR windowClassName[] = L"Direct3D10Probe";

}  // namespace

bool registerWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = windowClassName;
  return RegisterClassExW(&windowClass) != 0;
}

void unregisterWindowClass(HINSTANCE instance) { UnregisterClassW(windowClassName, instance); }

HWND createProbeWindow(HINSTANCE instance, const WCHAR* title, int width, int height) {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  return CreateWindowExW(0, windowClassName, title, style, CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr,
                         nullptr, instance, nullptr);
}
