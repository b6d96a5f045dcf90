// What a kernel handle stands for: a file, a search, a thread, an event, a mutex, a semaphore.
#pragma once

namespace platform {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

}  // namespace platform
