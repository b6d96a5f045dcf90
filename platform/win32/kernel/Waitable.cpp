#include "win32/kernel/Waitable.h"

namespace platform {

// Never destroyed: threads a program leaves running may still wait and signal while the
// process exits, as on Windows, where ExitProcess ends them wherever they are.
std::mutex& waitLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::condition_variable& waitChanged() {
  static auto* changed = new std::condition_variable;
  return *changed;
}

}  // namespace platform
