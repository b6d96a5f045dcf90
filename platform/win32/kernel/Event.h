// A manual- or auto-reset event.
#pragma once

#include "win32/kernel/Waitable.h"

namespace platform {

class Event : public Waitable {
 public:
  Event(bool manualReset, bool signaled) : manualReset_(manualReset), signaled_(signaled) {}

  bool isSignaled(DWORD) const override { return signaled_; }
  void acquire(DWORD) override;
  void set();
  void reset();

 private:
  const bool manualReset_;
  bool signaled_;
};

}  // namespace platform
