#include "win32/GlobalMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace platform {
namespace {

struct Block {
  std::unique_ptr<unsigned char[]> bytes;
  SIZE_T size;
  bool movable;
  int locks = 0;
};

std::map<HGLOBAL, Block>& blocks() {
  static std::map<HGLOBAL, Block> live;
  return live;
}

Block* find(HGLOBAL handle) {
  const auto found = blocks().find(handle);
  return found == blocks().end() ? nullptr : &found->second;
}

// Movable blocks' handles: addresses of nothing, never equal to a block's bytes.
HGLOBAL nextMovableHandle() {
  static std::uintptr_t counter = 0x40000;
  counter += 8;
  return reinterpret_cast<HGLOBAL>(counter | 4u);
}

}  // namespace

const void* globalBytes(HGLOBAL handle, SIZE_T& size) {
  const Block* block = find(handle);
  if (block == nullptr) return nullptr;
  size = block->size;
  return block->bytes.get();
}

}  // namespace platform

using platform::Block;

extern "C" HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  if ((uFlags & ~(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // A zero-byte block still has an address of its own.
  std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[dwBytes == 0 ? 1 : dwBytes]);
  if (bytes == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if ((uFlags & GMEM_ZEROINIT) != 0) std::memset(bytes.get(), 0, dwBytes);
  const bool movable = (uFlags & GMEM_MOVEABLE) != 0;
  const HGLOBAL handle = movable ? platform::nextMovableHandle() : static_cast<HGLOBAL>(bytes.get());
  platform::blocks().emplace(handle, Block{std::move(bytes), dwBytes, movable});
  return handle;
}

extern "C" HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
  if (hMem == nullptr) return nullptr;
  if (platform::blocks().erase(hMem) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return hMem;
  }
  return nullptr;
}

extern "C" LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
  Block* block = platform::find(hMem);
  if (block == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (block->movable) ++block->locks;
  return block->bytes.get();
}

extern "C" BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
  Block* block = platform::find(hMem);
  if (block == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!block->movable || block->locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  --block->locks;
  // Still locked: nonzero; unlocked at last: zero with no error.
  if (block->locks > 0) return TRUE;
  SetLastError(ERROR_SUCCESS);
  return FALSE;
}

extern "C" SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
  const Block* block = platform::find(hMem);
  if (block == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return block->size;
}
