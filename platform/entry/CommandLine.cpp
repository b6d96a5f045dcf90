#include "entry/CommandLine.h"

#include "common/Utf8.h"
#include "win32/kernel/CommandLine.h"

namespace platform {

std::string commandLineAfterProgramName(int argc, char** argv) {
  std::string line;
  for (int index = 1; index < argc; ++index) {
    if (index > 1) line += ' ';
    line += quotedArgument(argv[index]);
  }
  return line;
}

WideArguments::WideArguments(int argc, char** argv) {
  for (int index = 0; index < argc; ++index) texts_.push_back(fromUtf8(argv[index]));
  for (std::wstring& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace platform
