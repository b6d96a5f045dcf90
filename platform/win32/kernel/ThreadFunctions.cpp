// CreateThread and what a program asks of a thread it made.
#include <windows.h>

#include <unistd.h>

#include "win32/kernel/HandleTable.h"
#include "win32/kernel/Thread.h"

extern "C" HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress,
                                      LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (lpStartAddress == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const auto thread = platform::Thread::start(lpStartAddress, lpParameter, (dwCreationFlags & CREATE_SUSPENDED) != 0);
  if (thread == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (lpThreadId != nullptr) *lpThreadId = thread->id();
  return platform::insertHandle(thread);
}

extern "C" DWORD WINAPI ResumeThread(HANDLE hThread) {
  const auto thread = platform::lookupHandleOf<platform::Thread>(hThread);
  if (thread == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return static_cast<DWORD>(-1);
  }
  return thread->resume();
}

extern "C" BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  const auto thread = platform::lookupHandleOf<platform::Thread>(hThread);
  if (thread == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (lpExitCode == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpExitCode = thread->exitCode();
  return TRUE;
}

extern "C" DWORD WINAPI GetCurrentThreadId(void) { return platform::currentThreadId(); }

extern "C" DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }
