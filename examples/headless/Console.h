// Messages to the console, one line each: printf-style TCHAR formats (the C runtime's, where %s is
// a TCHAR string), written to standard output or standard error as UTF-8 through WriteFile.
#ifndef HEADLESS_CONSOLE_H
#define HEADLESS_CONSOLE_H

#include <windows.h>
#include <tchar.h>

void printOutput(const TCHAR* format, ...);
void printError(const TCHAR* format, ...);

// TRUE when `result` succeeded; otherwise says that `action` failed, with the result, and FALSE.
BOOL succeeded(HRESULT result, const TCHAR* action);

#endif
