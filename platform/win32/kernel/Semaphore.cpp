#include "win32/kernel/Semaphore.h"

namespace platform {

bool Semaphore::release(LONG count, LONG& previous) {
  {
    std::lock_guard<std::mutex> lock(waitLock());
    if (count > maximum_ - count_) return false;
    previous = count_;
    count_ += count;
  }
  waitChanged().notify_all();
  return true;
}

}  // namespace platform
