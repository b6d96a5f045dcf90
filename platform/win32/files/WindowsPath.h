// Windows paths on this file system. Both `\` and `/` separate; a component that does not
// exist as spelt is looked up in its directory without regard to case, one component after the
// other, as Windows would find it.
#pragma once

#include <string>

namespace platform {

// The path of the file a Windows path names. Components past the first that cannot be found
// stay as spelt, so a path to a file still to be made keeps the name the program gave.
std::string resolvePath(const std::string& windowsPath);

// GetFullPathName's answer: the path made absolute from the current directory, with `.`,
// `..` and repeated separators taken out, `/` separating; lexical, as on Windows, so the file
// need not exist. A trailing separator stays.
std::string fullPath(const std::string& windowsPath);

// Whether the directory holding `path` (already resolved) exists, to tell a missing file
// (ERROR_FILE_NOT_FOUND) from a missing directory (ERROR_PATH_NOT_FOUND).
bool parentExists(const std::string& path);

}  // namespace platform
