// The process entry of a program whose entry is WinMain, wWinMain or wmain: main() calls the
// one the program defines, in that order of preference. It sits in an archive of its own,
// linked after the program, so the linker takes it only when the program defines no main().
// WinMain and wWinMain get the module handle, the command line after the program's name and
// SW_SHOWDEFAULT; wmain gets the arguments as wide strings.
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/Utf8.h"
#include "entry/CommandLine.h"

#pragma weak WinMain
#pragma weak wWinMain
#pragma weak wmain

int main(int argc, char** argv) {
  if (WinMain != nullptr) {
    std::string commandLine = platform::commandLineAfterProgramName(argc, argv);
    return WinMain(GetModuleHandleW(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
  }
  if (wWinMain != nullptr) {
    std::wstring commandLine = platform::fromUtf8(platform::commandLineAfterProgramName(argc, argv));
    return wWinMain(GetModuleHandleW(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
  }
  if (wmain != nullptr) {
    platform::WideArguments arguments(argc, argv);
    return wmain(arguments.count(), arguments.values());
  }
  std::fprintf(stderr, "%s: the program defines none of WinMain, wWinMain, main and wmain\n", argv[0]);
  return 1;
}
