// The runtime's thread start over kernel32's threads: the handle it returns is CreateThread's.
#include <process.h>
#include <windows.h>

#include <cerrno>

extern "C" uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned(__stdcall* start_address)(void*),
                                    void* arglist, unsigned initflag, unsigned* thrdaddr) {
  if (start_address == nullptr) {
    errno = EINVAL;
    return 0;
  }
  DWORD id = 0;
  HANDLE thread = CreateThread(static_cast<LPSECURITY_ATTRIBUTES>(security), stack_size, start_address, arglist,
                               initflag, &id);
  if (thread == nullptr) {
    errno = EAGAIN;
    return 0;
  }
  if (thrdaddr != nullptr) *thrdaddr = id;
  return reinterpret_cast<uintptr_t>(thread);
}
