#include "win32/files/FileStatus.h"

namespace platform {
namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01.
constexpr ULONGLONG unixEpoch = 116444736000000000ull;

FILETIME fileTimeOf(const timespec& time) {
  const ULONGLONG ticks = unixEpoch + static_cast<ULONGLONG>(time.tv_sec) * 10000000ull +
                          static_cast<ULONGLONG>(time.tv_nsec) / 100;
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

FileStatus fileStatusOf(const struct stat& status) {
  FileStatus result{};
  if (S_ISDIR(status.st_mode)) result.attributes = FILE_ATTRIBUTE_DIRECTORY;
  else if (!(status.st_mode & S_IWUSR)) result.attributes = FILE_ATTRIBUTE_READONLY;
  else result.attributes = FILE_ATTRIBUTE_NORMAL;
  // The inode's change time is the nearest to a creation time POSIX keeps.
  result.creation = fileTimeOf(status.st_ctim);
  result.lastAccess = fileTimeOf(status.st_atim);
  result.lastWrite = fileTimeOf(status.st_mtim);
  if (!S_ISDIR(status.st_mode)) {
    result.sizeHigh = static_cast<DWORD>(static_cast<ULONGLONG>(status.st_size) >> 32);
    result.sizeLow = static_cast<DWORD>(status.st_size);
  }
  return result;
}

}  // namespace platform
