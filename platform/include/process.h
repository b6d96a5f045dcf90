// Process and thread services of the C runtime.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The calling process's identifier.
int _getpid(void);

#ifdef __cplusplus
}  // extern "C"
#endif
