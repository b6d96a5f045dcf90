// OutputDebugString: there is no debugger's log here, so the text goes to standard error as given.
#include <windows.h>

#include <cstdio>

#include "common/Utf8.h"

extern "C" void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (lpOutputString != nullptr) std::fputs(lpOutputString, stderr);
}

extern "C" void WINAPI OutputDebugStringW(LPCWSTR lpOutputString) {
  if (lpOutputString != nullptr) std::fputs(platform::toUtf8(lpOutputString).c_str(), stderr);
}
