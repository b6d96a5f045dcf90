// WaitForSingleObject and WaitForMultipleObjects over the objects' shared lock and condition.
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "win32/kernel/HandleTable.h"
#include "win32/kernel/Thread.h"
#include "win32/kernel/Waitable.h"

namespace {

using platform::Waitable;
using Objects = std::array<std::shared_ptr<Waitable>, MAXIMUM_WAIT_OBJECTS>;

// The index of the object a wait for any takes, or `count` when none is signaled; for a wait
// for all, 0 when every one is signaled.
DWORD satisfiedIndex(const Objects& objects, DWORD count, bool all, DWORD threadId) {
  if (all) {
    const bool every = std::all_of(objects.begin(), objects.begin() + count,
                                   [&](const auto& object) { return object->isSignaled(threadId); });
    return every ? 0 : count;
  }
  for (DWORD index = 0; index < count; ++index) {
    if (objects[index]->isSignaled(threadId)) return index;
  }
  return count;
}

DWORD wait(const Objects& objects, DWORD count, bool all, DWORD milliseconds) {
  const DWORD threadId = platform::currentThreadId();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  std::unique_lock<std::mutex> lock(platform::waitLock());
  for (;;) {
    const DWORD index = satisfiedIndex(objects, count, all, threadId);
    if (index < count) {
      if (all) {
        for (DWORD each = 0; each < count; ++each) objects[each]->acquire(threadId);
      } else {
        objects[index]->acquire(threadId);
      }
      return WAIT_OBJECT_0 + index;
    }
    if (milliseconds == INFINITE) {
      platform::waitChanged().wait(lock);
    } else if (platform::waitChanged().wait_until(lock, deadline) == std::cv_status::timeout &&
               satisfiedIndex(objects, count, all, threadId) == count) {
      return WAIT_TIMEOUT;
    }
  }
}

}  // namespace

extern "C" DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                               DWORD dwMilliseconds) {
  if (lpHandles == nullptr || nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  Objects objects;
  for (DWORD index = 0; index < nCount; ++index) {
    objects[index] = platform::lookupHandleOf<Waitable>(lpHandles[index]);
    if (objects[index] == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    // Waiting for all of one object twice could never be satisfied the way it reads.
    if (bWaitAll && std::find(lpHandles, lpHandles + index, lpHandles[index]) != lpHandles + index) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return WAIT_FAILED;
    }
  }
  return wait(objects, nCount, bWaitAll != FALSE, dwMilliseconds);
}

extern "C" DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  return WaitForMultipleObjects(1, &hHandle, FALSE, dwMilliseconds);
}
