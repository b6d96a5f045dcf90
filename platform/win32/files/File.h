// An open file (or directory) behind a handle: its descriptor, the access it was opened for,
// and its place in the sharing rules while it is open.
#pragma once

#include <windef.h>

#include <string>

#include "win32/files/FileSharing.h"
#include "win32/kernel/KernelObject.h"

namespace platform {

class File : public KernelObject {
 public:
  // Takes the descriptor; `sharedAccess` is already registered with FileSharing (0 for the
  // standard streams, which are neither registered nor closed).
  File(int descriptor, FileIdentity identity, DWORD sharedAccess, bool ownsDescriptor, std::string deleteOnClose);
  ~File() override;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  int descriptor() const { return descriptor_; }
  bool mayRead() const { return (access_ & readAccess) != 0; }
  bool mayWrite() const { return (access_ & writeAccess) != 0; }

 private:
  const int descriptor_;
  const FileIdentity identity_;
  const DWORD access_;
  const bool ownsDescriptor_;
  const std::string deleteOnClose_;
};

}  // namespace platform
