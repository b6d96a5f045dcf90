// What an HMMIO stands for: a file, or the caller's memory for FOURCC_MEM, read and written at
// one position.
#pragma once

#include <windows.h>
#include <mmsystem.h>

namespace platform {

class MultimediaFile {
 public:
  virtual ~MultimediaFile() = default;
  // The bytes moved, or -1.
  virtual LONG read(char* bytes, LONG count) = 0;
  virtual LONG write(const char* bytes, LONG count) = 0;
  // The new position, or -1 when it would be negative or past what the source allows.
  virtual LONG seek(LONG offset, int origin) = 0;

  // The handle a program holds, and back.
  HMMIO handle() { return reinterpret_cast<HMMIO>(this); }
};

// A file opened with CreateFile by mmioOpen's flags; the handle is owned.
class DiskMultimediaFile : public MultimediaFile {
 public:
  explicit DiskMultimediaFile(HANDLE file) : file_(file) {}
  ~DiskMultimediaFile() override { CloseHandle(file_); }
  DiskMultimediaFile(const DiskMultimediaFile&) = delete;
  DiskMultimediaFile& operator=(const DiskMultimediaFile&) = delete;

  LONG read(char* bytes, LONG count) override;
  LONG write(const char* bytes, LONG count) override;
  LONG seek(LONG offset, int origin) override;

 private:
  HANDLE file_;
};

// The caller's buffer, which does not grow.
class MemoryMultimediaFile : public MultimediaFile {
 public:
  MemoryMultimediaFile(char* bytes, LONG size) : bytes_(bytes), size_(size) {}

  LONG read(char* bytes, LONG count) override;
  LONG write(const char* bytes, LONG count) override;
  LONG seek(LONG offset, int origin) override;

 private:
  char* bytes_;
  LONG size_;
  LONG position_ = 0;
};

}  // namespace platform
