// A Windows program that probes the Direct3D 10 device API on a small window: each check
// prints "PASS name" or "FAIL name: detail", and the exit code is 0 only if every check passed.
#include <windows.h>

#include <cstdio>

#include "ProbeRun.h"
#include "Report.h"

namespace {

const WCHAR windowClassName[] = L"Direct3D10Probe";

HWND createWindow(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = windowClassName;
  if (RegisterClassExW(&windowClass) == 0) return nullptr;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  return CreateWindowExW(0, windowClassName, L"Direct3D 10 probe", style, CW_USEDEFAULT, CW_USEDEFAULT, 160, 120,
                         nullptr, nullptr, instance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  Report report;
  const HWND window = createWindow(instance);
  if (window == nullptr) {
    report.record("window", "CreateWindowExW gave no window");
    return 1;
  }
  ShowWindow(window, showCommand);
  runProbe(window, report);
  DestroyWindow(window);
  UnregisterClassW(windowClassName, instance);
  return report.failures() == 0 ? 0 : 1;
}
