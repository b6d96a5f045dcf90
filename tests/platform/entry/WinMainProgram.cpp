#include <windows.h>

#include "EntryReport.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  entry_report::compileServer();
  entry_report::narrow("command line", commandLine);
  std::printf("show: %d\n", show);
  std::printf("instances: %s\n", instance == GetModuleHandleW(nullptr) && previous == nullptr ? "module, none" : "wrong");
  return 21;
}
