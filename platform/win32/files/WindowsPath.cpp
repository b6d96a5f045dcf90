#include "win32/files/WindowsPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "win32/kernel/NameCase.h"

namespace platform {
namespace {

std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char character : path) {
    if (character == '\\' || character == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += character;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool isSeparator(char character) { return character == '\\' || character == '/'; }

std::string joined(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}

bool exists(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

// The entry of `directory` equal to `name` without regard to case; the first in byte order,
// so the choice among names differing only in case is the same every time.
bool findIgnoringCase(const std::string& directory, const std::string& name, std::string& found) {
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(directory.empty() ? "." : directory.c_str()), closedir);
  if (entries == nullptr) return false;
  bool any = false;
  while (const dirent* entry = readdir(entries.get())) {
    const std::string candidate = entry->d_name;
    if (sameNameIgnoringCase(candidate, name) && (!any || candidate < found)) {
      found = candidate;
      any = true;
    }
  }
  return any;
}

}  // namespace

std::string resolvePath(const std::string& windowsPath) {
  std::string path = !windowsPath.empty() && isSeparator(windowsPath.front()) ? "/" : "";
  const std::vector<std::string> parts = components(windowsPath);
  bool found = true;
  for (const std::string& part : parts) {
    const std::string spelt = joined(path, part);
    std::string actual;
    if (found && !exists(spelt) && part != "." && part != ".." && findIgnoringCase(path, part, actual)) {
      path = joined(path, actual);
    } else {
      found = found && exists(spelt);
      path = spelt;
    }
  }
  if (!parts.empty() && isSeparator(windowsPath.back())) path += '/';
  return path.empty() && !windowsPath.empty() ? "." : path;
}

std::string fullPath(const std::string& windowsPath) {
  std::string start;
  if (windowsPath.empty() || !isSeparator(windowsPath.front())) {
    std::unique_ptr<char, void (*)(void*)> current(getcwd(nullptr, 0), free);
    if (current != nullptr) start = current.get();
  }
  std::vector<std::string> kept = components(start);
  for (const std::string& part : components(windowsPath)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::string path;
  for (const std::string& part : kept) path += "/" + part;
  if (path.empty() || (!windowsPath.empty() && isSeparator(windowsPath.back()))) path += '/';
  return path;
}

bool parentExists(const std::string& path) {
  const std::size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
  if (slash == std::string::npos) return true;
  struct stat status;
  return stat(slash == 0 ? "/" : path.substr(0, slash).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace platform
