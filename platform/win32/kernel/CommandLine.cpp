// GetCommandLine: the process's arguments joined as Windows writes a command line, so that
// CommandLineToArgvW gives them back.
#include "win32/kernel/CommandLine.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/Utf8.h"

namespace platform {

std::string quotedArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (const char character : argument) {
    if (character == '\\') {
      ++backslashes;
      continue;
    }
    out.append(character == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += character;
  }
  out.append(backslashes * 2, '\\');
  return out + '"';
}

}  // namespace platform

namespace {

const std::string& commandLine() {
  static const std::string line = [] {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string arguments((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string joined;
    for (std::size_t start = 0; start < arguments.size();) {
      const std::size_t end = arguments.find('\0', start);
      const std::size_t length = (end == std::string::npos ? arguments.size() : end) - start;
      if (!joined.empty()) joined += ' ';
      joined += platform::quotedArgument(arguments.substr(start, length));
      start += length + 1;
    }
    return joined;
  }();
  return line;
}

}  // namespace

extern "C" LPSTR WINAPI GetCommandLineA(void) { return const_cast<LPSTR>(commandLine().c_str()); }

extern "C" LPWSTR WINAPI GetCommandLineW(void) {
  static std::wstring wide = platform::fromUtf8(commandLine());
  return wide.data();
}
