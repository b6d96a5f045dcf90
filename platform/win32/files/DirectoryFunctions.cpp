// Deleting files, making and removing directories, the current directory, full path names
// and the system directory.
#include <windows.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "win32/files/FileSharing.h"
#include "win32/files/PosixErrors.h"
#include "win32/files/WindowsPath.h"
#include "win32/kernel/StringOutput.h"

namespace {

// The resolved path of a path argument, or false with the last error set.
template <class Char>
bool resolvedArgument(const Char* name, std::string& path) {
  if (!platform::pathArgument(name, path)) {
    SetLastError(name == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_NAME);
    return false;
  }
  path = platform::resolvePath(path);
  return true;
}

BOOL failMissing(const std::string& path) {
  SetLastError(errno == ENOENT && !platform::parentExists(path) ? ERROR_PATH_NOT_FOUND
                                                                : platform::errorFromErrno(errno));
  return FALSE;
}

template <class Char>
BOOL deleteFile(const Char* name) {
  std::string path;
  if (!resolvedArgument(name, path)) return FALSE;
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return failMissing(path);
  if (S_ISDIR(status.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!platform::FileSharing::mayDelete({status.st_dev, status.st_ino})) {
    SetLastError(ERROR_SHARING_VIOLATION);
    return FALSE;
  }
  if (unlink(path.c_str()) != 0) return failMissing(path);
  return TRUE;
}

template <class Char>
BOOL createDirectory(const Char* name) {
  std::string path;
  if (!resolvedArgument(name, path)) return FALSE;
  if (mkdir(path.c_str(), 0777) == 0) return TRUE;
  if (errno == EEXIST) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : platform::errorFromErrno(errno));
  return FALSE;
}

template <class Char>
BOOL removeDirectory(const Char* name) {
  std::string path;
  if (!resolvedArgument(name, path)) return FALSE;
  if (rmdir(path.c_str()) == 0) return TRUE;
  if (errno == ENOTDIR) {
    SetLastError(ERROR_DIRECTORY);
    return FALSE;
  }
  return failMissing(path);
}

std::string currentDirectory() {
  const std::unique_ptr<char, void (*)(void*)> current(getcwd(nullptr, 0), free);
  return current == nullptr ? std::string() : std::string(current.get());
}

template <class Char>
BOOL setCurrentDirectory(const Char* name) {
  std::string path;
  if (!resolvedArgument(name, path)) return FALSE;
  if (chdir(path.c_str()) == 0) return TRUE;
  if (errno == ENOTDIR) {
    SetLastError(ERROR_DIRECTORY);
    return FALSE;
  }
  return failMissing(path);
}

template <class Char>
DWORD fullPathName(const Char* name, DWORD size, Char* buffer, Char** filePart) {
  std::string path;
  if (!platform::pathArgument(name, path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (path.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  const std::string full = platform::fullPath(path);
  const DWORD result = platform::copyOrMeasure(full, buffer, size);
  if (filePart != nullptr && result < size) {
    const auto text = platform::asText(full, Char{});
    const std::size_t slash = text.find_last_of(Char('/'));
    *filePart = slash + 1 < text.size() ? buffer + slash + 1 : nullptr;
  }
  return result;
}

// There is no Windows folder here; the system's libraries are what stands nearest.
constexpr char systemDirectory[] = "/usr/lib";

}  // namespace

extern "C" BOOL WINAPI DeleteFileA(LPCSTR lpFileName) { return deleteFile(lpFileName); }
extern "C" BOOL WINAPI DeleteFileW(LPCWSTR lpFileName) { return deleteFile(lpFileName); }
extern "C" BOOL WINAPI CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES) { return createDirectory(lpPathName); }
extern "C" BOOL WINAPI CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES) { return createDirectory(lpPathName); }
extern "C" BOOL WINAPI RemoveDirectoryA(LPCSTR lpPathName) { return removeDirectory(lpPathName); }
extern "C" BOOL WINAPI RemoveDirectoryW(LPCWSTR lpPathName) { return removeDirectory(lpPathName); }

extern "C" DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
  return platform::copyOrMeasure(currentDirectory(), lpBuffer, nBufferLength);
}
extern "C" DWORD WINAPI GetCurrentDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer) {
  return platform::copyOrMeasure(currentDirectory(), lpBuffer, nBufferLength);
}
extern "C" BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName) { return setCurrentDirectory(lpPathName); }
extern "C" BOOL WINAPI SetCurrentDirectoryW(LPCWSTR lpPathName) { return setCurrentDirectory(lpPathName); }

extern "C" DWORD WINAPI GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
  return fullPathName(lpFileName, nBufferLength, lpBuffer, lpFilePart);
}
extern "C" DWORD WINAPI GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer,
                                         LPWSTR* lpFilePart) {
  return fullPathName(lpFileName, nBufferLength, lpBuffer, lpFilePart);
}

extern "C" UINT WINAPI GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize) {
  return platform::copyOrMeasure(systemDirectory, lpBuffer, uSize);
}
extern "C" UINT WINAPI GetSystemDirectoryW(LPWSTR lpBuffer, UINT uSize) {
  return platform::copyOrMeasure(systemDirectory, lpBuffer, uSize);
}
