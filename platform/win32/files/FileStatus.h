// What GetFileAttributes and FindFirstFile report of a file: attributes, times, size.
#pragma once

#include <winbase.h>
#include <sys/stat.h>

namespace platform {

struct FileStatus {
  DWORD attributes;
  FILETIME creation, lastAccess, lastWrite;
  DWORD sizeHigh, sizeLow;
};

// A directory has FILE_ATTRIBUTE_DIRECTORY; a file its owner may not write
// FILE_ATTRIBUTE_READONLY; any other FILE_ATTRIBUTE_NORMAL. Times count 100 ns from 1601.
FileStatus fileStatusOf(const struct stat& status);

}  // namespace platform
