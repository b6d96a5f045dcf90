// Process and thread services of the C runtime.
#pragma once

#include <stdint.h>

#include "windef.h"

#ifdef __cplusplus
extern "C" {
#endif

// The calling process's identifier.
int _getpid(void);

// Starts `start_address(arglist)` on a new thread (suspended with CREATE_SUSPENDED) and returns
// its handle, for WaitForSingleObject, GetExitCodeThread and CloseHandle; 0 with errno set when
// it cannot.
uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned(__stdcall* start_address)(void*),
                         void* arglist, unsigned initflag, unsigned* thrdaddr);

#ifdef __cplusplus
}  // extern "C"
#endif
