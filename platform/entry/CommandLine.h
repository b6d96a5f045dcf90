// What a Windows program is handed for its command line and arguments, made from the
// arguments the process was started with.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, joined by spaces as a Windows command line: an
// argument that is empty or holds a space, tab or quote is quoted, so that the program's own
// splitting gives the arguments back.
std::string commandLineAfterProgramName(int argc, char** argv);

// The arguments as wide strings, followed by a null pointer, as wmain takes them.
class WideArguments {
 public:
  WideArguments(int argc, char** argv);
  int count() const { return static_cast<int>(texts_.size()); }
  wchar_t** values() { return pointers_.data(); }

 private:
  std::vector<std::wstring> texts_;
  std::vector<wchar_t*> pointers_;
};

}  // namespace platform
