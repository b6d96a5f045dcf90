// Global memory blocks (GlobalAlloc and the rest), which the clipboard takes and hands out. A
// fixed block's handle is its address; a movable one's is a handle apart, locked to reach it.
// Handles are checked against the blocks alive, so a stale or made-up one fails cleanly.
#pragma once

#include <windows.h>

namespace platform {

// The block's bytes without locking it, and its size; null for a handle that is no block.
const void* globalBytes(HGLOBAL handle, SIZE_T& size);

}  // namespace platform
