// A thread started by CreateThread: signaled once its start routine has returned.
#pragma once

#include <winbase.h>

#include <memory>

#include "win32/kernel/Waitable.h"

namespace platform {

class Thread : public Waitable {
 public:
  // Runs `routine(parameter)` on a new thread, at once or, when suspended, from resume().
  // Null when the system cannot start a thread.
  static std::shared_ptr<Thread> start(LPTHREAD_START_ROUTINE routine, LPVOID parameter, bool suspended);

  bool isSignaled(DWORD) const override { return finished_; }
  void acquire(DWORD) override {}
  DWORD id() const { return id_; }
  // The suspend count before the call.
  DWORD resume();
  // STILL_ACTIVE while it runs.
  DWORD exitCode() const;

 private:
  void run(LPTHREAD_START_ROUTINE routine, LPVOID parameter);

  DWORD id_ = 0;
  DWORD suspendCount_ = 0;
  bool finished_ = false;
  DWORD exitCode_ = STILL_ACTIVE;
};

// The calling thread's identifier, the same as its Thread's id().
DWORD currentThreadId();

}  // namespace platform
