// Kernel services: module handles, the thread's last error, the program's entry point.
#pragma once

#include "windef.h"

#ifdef __cplusplus
extern "C" {
#endif

HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName);

DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD dwErrCode);

// Defined by the program; the layer's main() calls it.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd);

#ifdef __cplusplus
}  // extern "C"
#endif
