#include "win32/files/File.h"

#include <unistd.h>

namespace platform {

File::File(int descriptor, FileIdentity identity, DWORD sharedAccess, bool ownsDescriptor, std::string deleteOnClose)
    : descriptor_(descriptor),
      identity_(identity),
      access_(sharedAccess),
      ownsDescriptor_(ownsDescriptor),
      deleteOnClose_(std::move(deleteOnClose)) {}

File::~File() {
  if (!ownsDescriptor_) return;
  if (!deleteOnClose_.empty()) unlink(deleteOnClose_.c_str());
  close(descriptor_);
  FileSharing::close(identity_, descriptor_);
}

}  // namespace platform
