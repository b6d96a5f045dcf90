#include "win32/files/FileSearch.h"

#include <windows.h>

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "common/Utf8.h"
#include "win32/files/WindowsPath.h"
#include "win32/kernel/NameCase.h"

namespace platform {
namespace {

// Matches by character (a `?` is one character, not one byte), case folded.
bool matchFrom(const wchar_t* pattern, const wchar_t* name) {
  for (; *pattern != L'\0'; ++pattern, ++name) {
    if (*pattern == L'*') {
      for (const wchar_t* rest = name;; ++rest) {
        if (matchFrom(pattern + 1, rest)) return true;
        if (*rest == L'\0') return false;
      }
    }
    if (*name == L'\0' || (*pattern != L'?' && upperCase(*pattern) != upperCase(*name))) return false;
  }
  return *name == L'\0';
}

}  // namespace

bool FileSearch::matches(const std::string& pattern, const std::string& name) {
  // "*.*" is every name, those without a dot too, as Windows has always read it.
  return pattern == "*.*" || matchFrom(fromUtf8(pattern).c_str(), fromUtf8(name).c_str());
}

bool FileSearch::begin(const std::string& windowsPattern) {
  const std::size_t separator = windowsPattern.find_last_of("\\/");
  const std::string pattern = separator == std::string::npos ? windowsPattern : windowsPattern.substr(separator + 1);
  directory_ = separator == std::string::npos ? "." : resolvePath(windowsPattern.substr(0, separator + 1));
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(directory_.c_str()), closedir);
  if (entries == nullptr) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  while (const dirent* entry = readdir(entries.get())) {
    if (matches(pattern, entry->d_name)) names_.emplace_back(entry->d_name);
  }
  std::sort(names_.begin(), names_.end());
  if (names_.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  return true;
}

bool FileSearch::next(Entry& entry) {
  while (position_ < names_.size()) {
    entry.name = names_[position_++];
    struct stat status;
    // An entry removed since the search began is passed over.
    if (stat((directory_ + "/" + entry.name).c_str(), &status) != 0) continue;
    entry.status = fileStatusOf(status);
    return true;
  }
  return false;
}

}  // namespace platform
