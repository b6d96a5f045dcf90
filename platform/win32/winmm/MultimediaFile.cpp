#include "win32/winmm/MultimediaFile.h"

#include <algorithm>
#include <cstring>

namespace platform {

LONG DiskMultimediaFile::read(char* bytes, LONG count) {
  DWORD done = 0;
  return ReadFile(file_, bytes, static_cast<DWORD>(count), &done, nullptr) ? static_cast<LONG>(done) : -1;
}

LONG DiskMultimediaFile::write(const char* bytes, LONG count) {
  DWORD done = 0;
  return WriteFile(file_, bytes, static_cast<DWORD>(count), &done, nullptr) ? static_cast<LONG>(done) : -1;
}

LONG DiskMultimediaFile::seek(LONG offset, int origin) {
  const DWORD method = origin == SEEK_SET ? FILE_BEGIN : (origin == SEEK_CUR ? FILE_CURRENT : FILE_END);
  const DWORD position = SetFilePointer(file_, offset, nullptr, method);
  return position == INVALID_SET_FILE_POINTER ? -1 : static_cast<LONG>(position);
}

LONG MemoryMultimediaFile::read(char* bytes, LONG count) {
  const LONG available = std::min(count, size_ - position_);
  std::memcpy(bytes, bytes_ + position_, static_cast<std::size_t>(available));
  position_ += available;
  return available;
}

LONG MemoryMultimediaFile::write(const char* bytes, LONG count) {
  const LONG room = std::min(count, size_ - position_);
  std::memcpy(bytes_ + position_, bytes, static_cast<std::size_t>(room));
  position_ += room;
  return room;
}

LONG MemoryMultimediaFile::seek(LONG offset, int origin) {
  const LONG base = origin == SEEK_SET ? 0 : (origin == SEEK_CUR ? position_ : size_);
  if (offset < -base || offset > size_ - base) return -1;
  position_ = base + offset;
  return position_;
}

}  // namespace platform
