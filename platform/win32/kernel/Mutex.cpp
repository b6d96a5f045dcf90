#include "win32/kernel/Mutex.h"

namespace platform {

void Mutex::acquire(DWORD threadId) {
  owner_ = threadId;
  ++count_;
}

bool Mutex::release(DWORD threadId) {
  {
    std::lock_guard<std::mutex> lock(waitLock());
    if (owner_ != threadId || count_ == 0) return false;
    if (--count_ > 0) return true;
    owner_ = 0;
  }
  waitChanged().notify_all();
  return true;
}

}  // namespace platform
