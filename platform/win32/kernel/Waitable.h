// An object a thread can wait for. Every waitable object's state is guarded by one lock and
// every change is announced on one condition, so a wait for several objects sees them together.
#pragma once

#include <windef.h>

#include <condition_variable>
#include <mutex>

#include "win32/kernel/KernelObject.h"

namespace platform {

class Waitable : public KernelObject {
 public:
  // Both are called with waitLock() held.
  virtual bool isSignaled(DWORD threadId) const = 0;
  // What a satisfied wait takes: an auto-reset event's signal, a semaphore's count, a mutex.
  virtual void acquire(DWORD threadId) = 0;
};

std::mutex& waitLock();
// Notified whenever an object may have become signaled; waiters check again.
std::condition_variable& waitChanged();

}  // namespace platform
