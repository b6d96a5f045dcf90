// A FindFirstFile search: the names of one directory matching a pattern of `*` and `?`,
// without regard to case, listed when the search begins.
#pragma once

#include <string>
#include <vector>

#include "win32/files/FileStatus.h"
#include "win32/kernel/KernelObject.h"

namespace platform {

class FileSearch : public KernelObject {
 public:
  struct Entry {
    std::string name;
    FileStatus status;
  };

  // The search of `windowsPattern`; false with the last error set when the directory is
  // missing (ERROR_PATH_NOT_FOUND) or nothing matches (ERROR_FILE_NOT_FOUND).
  bool begin(const std::string& windowsPattern);
  // False at the end.
  bool next(Entry& entry);

  static bool matches(const std::string& pattern, const std::string& name);

 private:
  std::string directory_;
  std::vector<std::string> names_;
  std::size_t position_ = 0;
};

}  // namespace platform
