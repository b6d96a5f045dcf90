// A count between zero and a maximum; each satisfied wait takes one.
#pragma once

#include "win32/kernel/Waitable.h"

namespace platform {

class Semaphore : public Waitable {
 public:
  Semaphore(LONG count, LONG maximum) : count_(count), maximum_(maximum) {}

  bool isSignaled(DWORD) const override { return count_ > 0; }
  void acquire(DWORD) override { --count_; }
  // False, changing nothing, when the count would pass the maximum.
  bool release(LONG count, LONG& previous);

 private:
  LONG count_;
  const LONG maximum_;
};

}  // namespace platform
