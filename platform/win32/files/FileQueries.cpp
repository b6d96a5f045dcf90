// GetFileAttributes(Ex) and the FindFirstFile search calls.
#include <windows.h>

#include <sys/stat.h>

#include <cerrno>

#include "win32/files/FileSearch.h"
#include "win32/files/PosixErrors.h"
#include "win32/files/WindowsPath.h"
#include "win32/kernel/HandleTable.h"
#include "win32/kernel/StringOutput.h"

namespace {

using platform::FileSearch;
using platform::FileStatus;

// The status of the file a path names, or false with the last error set.
template <class Char>
bool statusOf(const Char* name, FileStatus& result) {
  std::string path;
  if (!platform::pathArgument(name, path)) {
    SetLastError(name == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_NAME);
    return false;
  }
  const std::string resolved = platform::resolvePath(path);
  struct stat status;
  if (stat(resolved.c_str(), &status) != 0) {
    SetLastError(errno == ENOENT && !platform::parentExists(resolved) ? ERROR_PATH_NOT_FOUND
                                                                      : platform::errorFromErrno(errno));
    return false;
  }
  result = platform::fileStatusOf(status);
  return true;
}

template <class Char>
DWORD attributesOf(const Char* name) {
  FileStatus status;
  return statusOf(name, status) ? status.attributes : INVALID_FILE_ATTRIBUTES;
}

template <class Char>
BOOL attributesExOf(const Char* name, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
  if (level != GetFileExInfoStandard || information == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FileStatus status;
  if (!statusOf(name, status)) return FALSE;
  *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information) = {status.attributes, status.creation, status.lastAccess,
                                                          status.lastWrite, status.sizeHigh, status.sizeLow};
  return TRUE;
}

template <class FindData>
void fill(const FileSearch::Entry& entry, FindData& data) {
  data = FindData{};
  data.dwFileAttributes = entry.status.attributes;
  data.ftCreationTime = entry.status.creation;
  data.ftLastAccessTime = entry.status.lastAccess;
  data.ftLastWriteTime = entry.status.lastWrite;
  data.nFileSizeHigh = entry.status.sizeHigh;
  data.nFileSizeLow = entry.status.sizeLow;
  const auto name = platform::asText(entry.name, data.cFileName[0]);
  name.copy(data.cFileName, std::min<std::size_t>(name.size(), MAX_PATH - 1));
}

template <class Char, class FindData>
HANDLE findFirst(const Char* pattern, FindData* data) {
  std::string path;
  if (data == nullptr || !platform::pathArgument(pattern, path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  auto search = std::make_shared<FileSearch>();
  FileSearch::Entry entry;
  if (!search->begin(path)) return INVALID_HANDLE_VALUE;
  if (!search->next(entry)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  fill(entry, *data);
  return platform::insertHandle(std::move(search));
}

template <class FindData>
BOOL findNext(HANDLE handle, FindData* data) {
  const auto search = platform::lookupHandleOf<FileSearch>(handle);
  if (search == nullptr || data == nullptr) {
    SetLastError(search == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FileSearch::Entry entry;
  if (!search->next(entry)) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  fill(entry, *data);
  return TRUE;
}

}  // namespace

extern "C" DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) { return attributesOf(lpFileName); }
extern "C" DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName) { return attributesOf(lpFileName); }

extern "C" BOOL WINAPI GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId,
                                            LPVOID lpFileInformation) {
  return attributesExOf(lpFileName, fInfoLevelId, lpFileInformation);
}
extern "C" BOOL WINAPI GetFileAttributesExW(LPCWSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId,
                                            LPVOID lpFileInformation) {
  return attributesExOf(lpFileName, fInfoLevelId, lpFileInformation);
}

extern "C" HANDLE WINAPI FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
  return findFirst(lpFileName, lpFindFileData);
}
extern "C" HANDLE WINAPI FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData) {
  return findFirst(lpFileName, lpFindFileData);
}
extern "C" BOOL WINAPI FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
  return findNext(hFindFile, lpFindFileData);
}
extern "C" BOOL WINAPI FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData) {
  return findNext(hFindFile, lpFindFileData);
}

extern "C" BOOL WINAPI FindClose(HANDLE hFindFile) {
  if (platform::lookupHandleOf<FileSearch>(hFindFile) == nullptr || !platform::removeHandle(hFindFile)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
