#include "win32/kernel/Waitable.h"

namespace platform {

std::mutex& waitLock() {
  static std::mutex lock;
  return lock;
}

std::condition_variable& waitChanged() {
  static std::condition_variable changed;
  return changed;
}

}  // namespace platform
