// A Windows program that probes the Direct3D 10 device API on a small window: each check
// prints "PASS name" or "FAIL name: detail", and the exit code is 0 only if every check passed.
#include <windows.h>

#include "ProbeRun.h"
#include "Report.h"
#include "Window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  Report report;
  const HWND window = registerWindowClass(instance) ? createProbeWindow(instance, L"Direct3D 10 probe", 160, 120)
                                                    : nullptr;
  if (window == nullptr) {
    report.record("window", "CreateWindowExW gave no window");
    return 1;
  }
  ShowWindow(window, showCommand);
  runProbe(instance, window, report);
  DestroyWindow(window);
  unregisterWindowClass(instance);
  return report.failures() == 0 ? 0 : 1;
}
