// CreateFile and the calls on an open file. Sharing is enforced among the process's own
// handles; other processes are not asked.
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>

#include "win32/files/File.h"
#include "win32/files/PosixErrors.h"
#include "win32/files/WindowsPath.h"
#include "win32/kernel/HandleTable.h"
#include "win32/kernel/StringOutput.h"

namespace {

using platform::File;
using platform::FileIdentity;

HANDLE fail(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

// The error for a missing file: the file, or the directory it would be in.
DWORD missingError(const std::string& path) {
  return platform::parentExists(path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

int openFlags(DWORD sharedAccess) {
  const bool read = sharedAccess & platform::readAccess;
  const bool write = sharedAccess & platform::writeAccess;
  return (write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY) | O_CLOEXEC;
}

// Opens the file for the disposition without truncating it; `existed` tells whether it was
// there before. -1 with errno set on failure.
int openForDisposition(const std::string& path, DWORD disposition, int flags, bool& existed) {
  existed = true;
  if (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING) return open(path.c_str(), flags);
  const int created = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
  if (created >= 0 || errno != EEXIST || disposition == CREATE_NEW) {
    existed = created < 0;
    return created;
  }
  return open(path.c_str(), flags);
}

HANDLE createFile(const std::string& name, DWORD access, DWORD shareMode, DWORD disposition, DWORD flags) {
  if (disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING) return fail(ERROR_INVALID_PARAMETER);
  const DWORD shared = platform::sharedAccessOf(access);
  // Only a handle that may write can truncate; one that reads never changes the file.
  if (disposition == TRUNCATE_EXISTING && !(shared & platform::writeAccess)) return fail(ERROR_INVALID_PARAMETER);
  const std::string path = platform::resolvePath(name);
  struct stat status;
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    if (!(flags & FILE_FLAG_BACKUP_SEMANTICS) || disposition == CREATE_NEW || disposition == CREATE_ALWAYS ||
        disposition == TRUNCATE_EXISTING) {
      return fail(disposition == CREATE_NEW ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
    }
    const int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return platform::failFromErrno(errno, INVALID_HANDLE_VALUE);
    SetLastError(ERROR_SUCCESS);
    return platform::insertHandle(std::make_shared<File>(directory, FileIdentity{status.st_dev, status.st_ino}, 0,
                                                        true, std::string()));
  }
  bool existed;
  const int descriptor = openForDisposition(path, disposition, openFlags(shared), existed);
  if (descriptor < 0) {
    if (errno == ENOENT) return fail(missingError(path));
    return platform::failFromErrno(errno, INVALID_HANDLE_VALUE);
  }
  fstat(descriptor, &status);
  const FileIdentity identity{status.st_dev, status.st_ino};
  if (!platform::FileSharing::open(identity, shared, shareMode, descriptor)) {
    close(descriptor);
    return fail(ERROR_SHARING_VIOLATION);
  }
  auto file = std::make_shared<File>(descriptor, identity, shared, true,
                                     (flags & FILE_FLAG_DELETE_ON_CLOSE) ? path : std::string());
  if (existed && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) && ftruncate(descriptor, 0) != 0) {
    return platform::failFromErrno(errno, INVALID_HANDLE_VALUE);
  }
  SetLastError(existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) ? ERROR_ALREADY_EXISTS
                                                                                      : ERROR_SUCCESS);
  return platform::insertHandle(std::move(file));
}

template <class Char>
HANDLE createFileNamed(const Char* name, DWORD access, DWORD shareMode, DWORD disposition, DWORD flags) {
  std::string path;
  if (!platform::pathArgument(name, path)) return fail(name == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_NAME);
  return createFile(path, access, shareMode, disposition, flags);
}

// The file behind a handle, or null with ERROR_INVALID_HANDLE.
std::shared_ptr<File> fileOf(HANDLE handle) {
  auto file = platform::lookupHandleOf<File>(handle);
  if (file == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return file;
}

off_t overlappedOffset(const OVERLAPPED* overlapped) {
  return static_cast<off_t>((static_cast<ULONGLONG>(overlapped->OffsetHigh) << 32) | overlapped->Offset);
}

// Moves the file's position; false with the last error set, and the position unchanged, when
// the result would be negative or beyond `maximum`.
bool seek(const File& file, LONGLONG distance, DWORD method, LONGLONG maximum, LONGLONG& position) {
  if (method > FILE_END) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const int whence = method == FILE_BEGIN ? SEEK_SET : (method == FILE_CURRENT ? SEEK_CUR : SEEK_END);
  const off_t base = whence == SEEK_SET ? 0 : lseek(file.descriptor(), 0, whence);
  if (base < 0) return platform::failFromErrno(errno, FALSE);
  if (distance < -static_cast<LONGLONG>(base)) {
    SetLastError(ERROR_NEGATIVE_SEEK);
    return false;
  }
  if (distance > maximum - base) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  position = lseek(file.descriptor(), static_cast<off_t>(base + distance), SEEK_SET);
  if (position < 0) return platform::failFromErrno(errno, FALSE);
  SetLastError(ERROR_SUCCESS);
  return true;
}

bool sizeOf(const File& file, LONGLONG& size) {
  struct stat status;
  if (fstat(file.descriptor(), &status) != 0) return platform::failFromErrno(errno, FALSE);
  size = status.st_size;
  return true;
}

std::shared_ptr<File> standardStream(int descriptor) {
  return std::make_shared<File>(descriptor, FileIdentity{}, descriptor == STDIN_FILENO ? platform::readAccess
                                                                                       : platform::writeAccess,
                                false, std::string());
}

}  // namespace

extern "C" HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                                     LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                                     HANDLE) {
  return createFileNamed(lpFileName, dwDesiredAccess, dwShareMode, dwCreationDisposition, dwFlagsAndAttributes);
}

extern "C" HANDLE WINAPI CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                                     LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                                     HANDLE) {
  return createFileNamed(lpFileName, dwDesiredAccess, dwShareMode, dwCreationDisposition, dwFlagsAndAttributes);
}

extern "C" BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                                LPDWORD lpNumberOfBytesRead, LPOVERLAPPED lpOverlapped) {
  const auto file = fileOf(hFile);
  if (file == nullptr) return FALSE;
  if ((lpBuffer == nullptr && nNumberOfBytesToRead > 0) || (lpNumberOfBytesRead == nullptr && lpOverlapped == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = 0;
  if (!file->mayRead()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  auto* bytes = static_cast<char*>(lpBuffer);
  DWORD done = 0;
  while (done < nNumberOfBytesToRead) {
    const ssize_t count = lpOverlapped != nullptr
                              ? pread(file->descriptor(), bytes + done, nNumberOfBytesToRead - done,
                                      overlappedOffset(lpOverlapped) + done)
                              : read(file->descriptor(), bytes + done, nNumberOfBytesToRead - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return platform::failFromErrno(errno, FALSE);
    if (count == 0) break;
    done += static_cast<DWORD>(count);
  }
  if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = done;
  return TRUE;
}

extern "C" BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                                 LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped) {
  const auto file = fileOf(hFile);
  if (file == nullptr) return FALSE;
  if ((lpBuffer == nullptr && nNumberOfBytesToWrite > 0) ||
      (lpNumberOfBytesWritten == nullptr && lpOverlapped == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = 0;
  if (!file->mayWrite()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  const auto* bytes = static_cast<const char*>(lpBuffer);
  DWORD done = 0;
  while (done < nNumberOfBytesToWrite) {
    const ssize_t count = lpOverlapped != nullptr
                              ? pwrite(file->descriptor(), bytes + done, nNumberOfBytesToWrite - done,
                                       overlappedOffset(lpOverlapped) + done)
                              : write(file->descriptor(), bytes + done, nNumberOfBytesToWrite - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return platform::failFromErrno(errno, FALSE);
    done += static_cast<DWORD>(count);
  }
  if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = done;
  return TRUE;
}

extern "C" BOOL WINAPI SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                                        DWORD dwMoveMethod) {
  const auto file = fileOf(hFile);
  LONGLONG position;
  if (file == nullptr || !seek(*file, liDistanceToMove.QuadPart, dwMoveMethod, INT64_MAX, position)) return FALSE;
  if (lpNewFilePointer != nullptr) lpNewFilePointer->QuadPart = position;
  return TRUE;
}

extern "C" DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh,
                                       DWORD dwMoveMethod) {
  const auto file = fileOf(hFile);
  if (file == nullptr) return INVALID_SET_FILE_POINTER;
  // Without the high part the distance is a signed 32-bit value; with it, the two halves.
  const LONGLONG distance =
      lpDistanceToMoveHigh == nullptr
          ? lDistanceToMove
          : static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*lpDistanceToMoveHigh)) << 32) |
                                  static_cast<DWORD>(lDistanceToMove));
  // Without the high part the result must fit in 32 bits, short of the failure value.
  const LONGLONG maximum = lpDistanceToMoveHigh == nullptr ? INVALID_SET_FILE_POINTER - 1 : INT64_MAX;
  LONGLONG position;
  if (!seek(*file, distance, dwMoveMethod, maximum, position)) return INVALID_SET_FILE_POINTER;
  if (lpDistanceToMoveHigh != nullptr) *lpDistanceToMoveHigh = static_cast<LONG>(position >> 32);
  return static_cast<DWORD>(position);
}

extern "C" BOOL WINAPI SetEndOfFile(HANDLE hFile) {
  const auto file = fileOf(hFile);
  if (file == nullptr) return FALSE;
  if (!file->mayWrite()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  const off_t position = lseek(file->descriptor(), 0, SEEK_CUR);
  if (position < 0 || ftruncate(file->descriptor(), position) != 0) return platform::failFromErrno(errno, FALSE);
  return TRUE;
}

extern "C" BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
  const auto file = fileOf(hFile);
  if (file == nullptr) return FALSE;
  if (fsync(file->descriptor()) != 0 && errno != EINVAL) return platform::failFromErrno(errno, FALSE);
  return TRUE;
}

extern "C" BOOL WINAPI GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
  const auto file = fileOf(hFile);
  if (file == nullptr) return FALSE;
  if (lpFileSize == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  LONGLONG size = 0;
  if (!sizeOf(*file, size)) return FALSE;
  lpFileSize->QuadPart = size;
  return TRUE;
}

extern "C" DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  const auto file = fileOf(hFile);
  LONGLONG size = 0;
  if (file == nullptr || !sizeOf(*file, size)) return INVALID_FILE_SIZE;
  if (lpFileSizeHigh != nullptr) *lpFileSizeHigh = static_cast<DWORD>(static_cast<ULONGLONG>(size) >> 32);
  // A size whose low half is INVALID_FILE_SIZE is told from a failure by the last error.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

extern "C" HANDLE WINAPI GetStdHandle(DWORD nStdHandle) {
  static std::once_flag made;
  static HANDLE streams[3];
  std::call_once(made, [] {
    for (int descriptor = 0; descriptor < 3; ++descriptor) streams[descriptor] = platform::insertHandle(standardStream(descriptor));
  });
  if (nStdHandle == STD_INPUT_HANDLE) return streams[0];
  if (nStdHandle == STD_OUTPUT_HANDLE) return streams[1];
  if (nStdHandle == STD_ERROR_HANDLE) return streams[2];
  return fail(ERROR_INVALID_HANDLE);
}
