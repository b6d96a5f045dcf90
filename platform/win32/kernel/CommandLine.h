// Arguments written as a Windows command line holds them, which GetCommandLine gives and the
// entry hands WinMain.
#pragma once

#include <string>

namespace platform {

// The argument as it stands in a command line: as it is, or quoted when it is empty or holds a
// space, a tab or a quote, by the rules the C runtime and CommandLineToArgvW read (backslashes
// count only before a quote, where each is doubled).
std::string quotedArgument(const std::string& argument);

}  // namespace platform
