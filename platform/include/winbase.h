// Kernel services: module handles, the thread's last error, the program's entry point.
#pragma once

#include "windef.h"

#ifdef __cplusplus
extern "C" {
#endif

HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName);

DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD dwErrCode);

// The program's entry: one of these, or main(), defined by the program. Declared here so that a
// C++ program's wmain has C linkage, as its compiler gives it on Windows.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd);
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nShowCmd);
int wmain(int argc, wchar_t** argv);

#ifdef __cplusplus
}  // extern "C"
#endif
