// A mutex owned by one thread at a time, which may take it again as often as it releases it.
#pragma once

#include "win32/kernel/Waitable.h"

namespace platform {

class Mutex : public Waitable {
 public:
  explicit Mutex(DWORD initialOwner) : owner_(initialOwner), count_(initialOwner != 0 ? 1 : 0) {}

  bool isSignaled(DWORD threadId) const override { return owner_ == 0 || owner_ == threadId; }
  void acquire(DWORD threadId) override;
  // False when `threadId` does not own it.
  bool release(DWORD threadId);

 private:
  DWORD owner_;
  unsigned count_;
};

}  // namespace platform
