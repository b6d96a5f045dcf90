// Critical sections: a recursive mutex of the layer's behind LockSemaphore; OwningThread and
// RecursionCount kept as documented, for programs that look.
#include <windows.h>

#include <mutex>

#include "win32/kernel/Thread.h"

namespace {

std::recursive_mutex& lockOf(LPCRITICAL_SECTION section) {
  return *static_cast<std::recursive_mutex*>(section->LockSemaphore);
}

void entered(LPCRITICAL_SECTION section) {
  section->OwningThread = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(platform::currentThreadId()));
  ++section->RecursionCount;
}

}  // namespace

extern "C" BOOL WINAPI InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount) {
  *lpCriticalSection = CRITICAL_SECTION{};
  lpCriticalSection->LockCount = -1;
  lpCriticalSection->SpinCount = dwSpinCount;
  lpCriticalSection->LockSemaphore = new std::recursive_mutex;
  return TRUE;
}

extern "C" void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  InitializeCriticalSectionAndSpinCount(lpCriticalSection, 0);
}

extern "C" void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  delete &lockOf(lpCriticalSection);
  lpCriticalSection->LockSemaphore = nullptr;
}

extern "C" void WINAPI EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  lockOf(lpCriticalSection).lock();
  entered(lpCriticalSection);
}

extern "C" BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  if (!lockOf(lpCriticalSection).try_lock()) return FALSE;
  entered(lpCriticalSection);
  return TRUE;
}

extern "C" void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  if (--lpCriticalSection->RecursionCount == 0) lpCriticalSection->OwningThread = nullptr;
  lockOf(lpCriticalSection).unlock();
}
