#include "win32/kernel/Thread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace platform {

DWORD currentThreadId() {
  thread_local const DWORD id = static_cast<DWORD>(syscall(SYS_gettid));
  return id;
}

std::shared_ptr<Thread> Thread::start(LPTHREAD_START_ROUTINE routine, LPVOID parameter, bool suspended) {
  auto thread = std::make_shared<Thread>();
  thread->suspendCount_ = suspended ? 1 : 0;
  std::unique_lock<std::mutex> lock(waitLock());
  try {
    std::thread([thread, routine, parameter] { thread->run(routine, parameter); }).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  // The caller is handed the id at once, as CreateThread's lpThreadId promises.
  waitChanged().wait(lock, [&] { return thread->id_ != 0; });
  return thread;
}

void Thread::run(LPTHREAD_START_ROUTINE routine, LPVOID parameter) {
  {
    std::unique_lock<std::mutex> lock(waitLock());
    id_ = currentThreadId();
    waitChanged().notify_all();
    waitChanged().wait(lock, [this] { return suspendCount_ == 0; });
  }
  const DWORD result = routine(parameter);
  {
    std::lock_guard<std::mutex> lock(waitLock());
    exitCode_ = result;
    finished_ = true;
  }
  waitChanged().notify_all();
}

DWORD Thread::resume() {
  DWORD previous;
  {
    std::lock_guard<std::mutex> lock(waitLock());
    previous = suspendCount_;
    if (suspendCount_ > 0) --suspendCount_;
  }
  waitChanged().notify_all();
  return previous;
}

DWORD Thread::exitCode() const {
  std::lock_guard<std::mutex> lock(waitLock());
  return exitCode_;
}

}  // namespace platform
