#include <windows.h>

#include "EntryReport.h"

int main(int argc, char** argv) {
  entry_report::compileServer();
  for (int index = 1; index < argc; ++index) entry_report::narrow("argument", argv[index]);
  std::printf("program name: %s\n", argv[0][0] != '\0' && argv[argc] == nullptr ? "given" : "missing");
  return 23;
}
