#include "Console.h"

#include <stdarg.h>

static void writeLine(DWORD stream, const TCHAR* format, va_list arguments) {
  TCHAR text[2048];
  char bytes[sizeof text / sizeof text[0] * 4];
  int length;
  DWORD written = 0;

  // A message that does not fit is cut short, still terminated.
  _vsntprintf(text, sizeof text / sizeof text[0] - 1, format, arguments);
  text[sizeof text / sizeof text[0] - 1] = _T('\0');
#ifdef UNICODE
  length = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, (int)sizeof bytes, NULL, NULL) - 1;
#else
  lstrcpynA(bytes, text, (int)sizeof bytes);
  length = lstrlenA(bytes);
#endif
  if (length > 0) WriteFile(GetStdHandle(stream), bytes, (DWORD)length, &written, NULL);
  WriteFile(GetStdHandle(stream), "\n", 1, &written, NULL);
}

void printOutput(const TCHAR* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(STD_OUTPUT_HANDLE, format, arguments);
  va_end(arguments);
}

void printError(const TCHAR* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(STD_ERROR_HANDLE, format, arguments);
  va_end(arguments);
}

BOOL succeeded(HRESULT result, const TCHAR* action) {
  if (SUCCEEDED(result)) return TRUE;
  printError(_T("headless: %s failed (0x%08X)"), action, (unsigned)result);
  return FALSE;
}
