// The share modes of the process's open files: an open is refused when a handle already open
// on the file does not share the access it asks for, or when it does not share the access a
// handle already open has. Files are told apart by device and inode, whatever path named them.
#pragma once

#include <windef.h>
#include <sys/types.h>

namespace platform {

struct FileIdentity {
  dev_t device;
  ino_t inode;
};

// The access bits that sharing is about, taken from a desired access mask.
enum SharedAccess : DWORD { readAccess = 1, writeAccess = 2, deleteAccess = 4 };
DWORD sharedAccessOf(DWORD desiredAccess);

class FileSharing {
 public:
  // Records the open and returns true, or returns false when it would violate sharing.
  static bool open(FileIdentity file, DWORD access, DWORD shareMode, int descriptor);
  static void close(FileIdentity file, int descriptor);
  // Whether the file may be deleted: every handle open on it shares deletion.
  static bool mayDelete(FileIdentity file);
};

}  // namespace platform
