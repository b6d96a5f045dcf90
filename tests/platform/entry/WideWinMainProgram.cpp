#include <windows.h>

#include "EntryReport.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show) {
  entry_report::compileServer();
  entry_report::wide("command line", commandLine);
  std::printf("show: %d\n", show);
  std::printf("instances: %s\n", instance == GetModuleHandleW(nullptr) && previous == nullptr ? "module, none" : "wrong");
  return 22;
}
