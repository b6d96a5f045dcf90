#include "win32/kernel/Event.h"

namespace platform {

void Event::acquire(DWORD) {
  if (!manualReset_) signaled_ = false;
}

void Event::set() {
  {
    std::lock_guard<std::mutex> lock(waitLock());
    signaled_ = true;
  }
  waitChanged().notify_all();
}

void Event::reset() {
  std::lock_guard<std::mutex> lock(waitLock());
  signaled_ = false;
}

}  // namespace platform
