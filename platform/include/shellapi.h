// The shell's basics: command-line splitting, dropped files, ShellExecute.
#pragma once

#include "windef.h"

#define SE_ERR_FNF 2
#define SE_ERR_NOASSOC 31

#ifdef __cplusplus
extern "C" {
#endif

// The arguments of a command line in one block, to be freed with LocalFree.
LPWSTR* WINAPI CommandLineToArgvW(LPCWSTR lpCmdLine, int* pNumArgs);
void WINAPI DragAcceptFiles(HWND hWnd, BOOL fAccept);
HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                               INT nShowCmd);
HINSTANCE WINAPI ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                               LPCWSTR lpDirectory, INT nShowCmd);

#ifdef __cplusplus
}  // extern "C"
#endif

#ifdef UNICODE
#define ShellExecute ShellExecuteW
#else
#define ShellExecute ShellExecuteA
#endif
