#include <windows.h>

#include "EntryReport.h"

int wmain(int argc, wchar_t** argv) {
  entry_report::compileServer();
  for (int index = 1; index < argc; ++index) entry_report::wide("argument", argv[index]);
  std::printf("program name: %s\n", argv[0][0] != L'\0' && argv[argc] == nullptr ? "given" : "missing");
  return 24;
}
