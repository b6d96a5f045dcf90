// Events, mutexes and semaphores. Names are accepted and not shared: each call makes a new
// object, as the first call of a name does.
#include <windows.h>

#include "win32/kernel/Event.h"
#include "win32/kernel/HandleTable.h"
#include "win32/kernel/Mutex.h"
#include "win32/kernel/Semaphore.h"
#include "win32/kernel/Thread.h"

namespace {

HANDLE created(std::shared_ptr<platform::KernelObject> object) {
  SetLastError(ERROR_SUCCESS);
  return platform::insertHandle(std::move(object));
}

template <class Kind>
std::shared_ptr<Kind> objectOf(HANDLE handle) {
  auto object = platform::lookupHandleOf<Kind>(handle);
  if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace

extern "C" HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCWSTR) {
  return created(std::make_shared<platform::Event>(bManualReset != FALSE, bInitialState != FALSE));
}

extern "C" HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR) {
  return CreateEventW(nullptr, bManualReset, bInitialState, nullptr);
}

extern "C" BOOL WINAPI SetEvent(HANDLE hEvent) {
  const auto event = objectOf<platform::Event>(hEvent);
  if (event == nullptr) return FALSE;
  event->set();
  return TRUE;
}

extern "C" BOOL WINAPI ResetEvent(HANDLE hEvent) {
  const auto event = objectOf<platform::Event>(hEvent);
  if (event == nullptr) return FALSE;
  event->reset();
  return TRUE;
}

extern "C" HANDLE WINAPI CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCWSTR) {
  return created(std::make_shared<platform::Mutex>(bInitialOwner ? platform::currentThreadId() : 0));
}

extern "C" HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCSTR) {
  return CreateMutexW(nullptr, bInitialOwner, nullptr);
}

extern "C" BOOL WINAPI ReleaseMutex(HANDLE hMutex) {
  const auto mutex = objectOf<platform::Mutex>(hMutex);
  if (mutex == nullptr) return FALSE;
  if (!mutex->release(platform::currentThreadId())) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  return TRUE;
}

extern "C" HANDLE WINAPI CreateSemaphoreW(LPSECURITY_ATTRIBUTES, LONG lInitialCount, LONG lMaximumCount, LPCWSTR) {
  if (lMaximumCount <= 0 || lInitialCount < 0 || lInitialCount > lMaximumCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return created(std::make_shared<platform::Semaphore>(lInitialCount, lMaximumCount));
}

extern "C" HANDLE WINAPI CreateSemaphoreA(LPSECURITY_ATTRIBUTES, LONG lInitialCount, LONG lMaximumCount, LPCSTR) {
  return CreateSemaphoreW(nullptr, lInitialCount, lMaximumCount, nullptr);
}

extern "C" BOOL WINAPI ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LPLONG lpPreviousCount) {
  const auto semaphore = objectOf<platform::Semaphore>(hSemaphore);
  if (semaphore == nullptr) return FALSE;
  LONG previous = 0;
  if (lReleaseCount <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!semaphore->release(lReleaseCount, previous)) {
    SetLastError(ERROR_TOO_MANY_POSTS);
    return FALSE;
  }
  if (lpPreviousCount != nullptr) *lpPreviousCount = previous;
  return TRUE;
}
