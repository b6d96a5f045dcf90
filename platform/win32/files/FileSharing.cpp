#include "win32/files/FileSharing.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct OpenHandle {
  DWORD access;
  DWORD shareMode;
  int descriptor;
};

using Key = std::pair<dev_t, ino_t>;

struct Registry {
  std::mutex mutex;
  std::map<Key, std::vector<OpenHandle>> files;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

Key keyOf(FileIdentity file) { return {file.device, file.inode}; }

// Whether `access` is allowed by `shareMode` (FILE_SHARE_* bits line up with the access bits).
bool shares(DWORD shareMode, DWORD access) { return (access & ~shareMode) == 0; }

}  // namespace

DWORD sharedAccessOf(DWORD desiredAccess) {
  DWORD access = 0;
  if (desiredAccess & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA)) access |= readAccess;
  if (desiredAccess & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA)) access |= writeAccess;
  if (desiredAccess & (DELETE | GENERIC_ALL)) access |= deleteAccess;
  return access;
}

bool FileSharing::open(FileIdentity file, DWORD access, DWORD shareMode, int descriptor) {
  Registry& files = registry();
  std::lock_guard<std::mutex> lock(files.mutex);
  std::vector<OpenHandle>& handles = files.files[keyOf(file)];
  const bool compatible = std::all_of(handles.begin(), handles.end(), [&](const OpenHandle& other) {
    return shares(other.shareMode, access) && shares(shareMode, other.access);
  });
  // An incompatible open leaves no entry behind: the file had handles open already.
  if (compatible) handles.push_back({access, shareMode, descriptor});
  return compatible;
}

void FileSharing::close(FileIdentity file, int descriptor) {
  Registry& files = registry();
  std::lock_guard<std::mutex> lock(files.mutex);
  const auto found = files.files.find(keyOf(file));
  if (found == files.files.end()) return;
  auto& handles = found->second;
  handles.erase(std::remove_if(handles.begin(), handles.end(), [&](const OpenHandle& handle) { return handle.descriptor == descriptor; }),
                handles.end());
  if (handles.empty()) files.files.erase(found);
}

bool FileSharing::mayDelete(FileIdentity file) {
  Registry& files = registry();
  std::lock_guard<std::mutex> lock(files.mutex);
  const auto found = files.files.find(keyOf(file));
  if (found == files.files.end()) return true;
  return std::all_of(found->second.begin(), found->second.end(),
                     [](const OpenHandle& handle) { return shares(handle.shareMode, deleteAccess); });
}

}  // namespace platform
