#include "SourceFile.h"

#include <stdlib.h>

#include "Console.h"

// Shaders are small; anything larger is not the file this program means.
#define LARGEST_SOURCE (1024 * 1024)

static BOOL readOpenFile(HANDLE handle, const TCHAR* path, SourceFile* file) {
  LARGE_INTEGER size;
  DWORD read = 0;

  if (!GetFileSizeEx(handle, &size)) {
    printError(_T("headless: cannot find the size of %s (error %lu)"), path, (unsigned long)GetLastError());
    return FALSE;
  }
  if (size.QuadPart > LARGEST_SOURCE) {
    printError(_T("headless: %s is too large for a shader source"), path);
    return FALSE;
  }
  file->size = (DWORD)size.QuadPart;
  file->text = (char*)malloc(file->size + 1);
  if (file->text == NULL) {
    printError(_T("headless: out of memory reading %s"), path);
    return FALSE;
  }
  if (!ReadFile(handle, file->text, file->size, &read, NULL) || read != file->size) {
    printError(_T("headless: cannot read %s (error %lu)"), path, (unsigned long)GetLastError());
    freeSourceFile(file);
    return FALSE;
  }
  file->text[file->size] = '\0';
  return TRUE;
}

BOOL readSourceFile(const TCHAR* path, SourceFile* file) {
  HANDLE handle;
  BOOL read;

  file->text = NULL;
  file->size = 0;
  handle = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (handle == INVALID_HANDLE_VALUE) {
    printError(_T("headless: cannot open %s (error %lu)"), path, (unsigned long)GetLastError());
    return FALSE;
  }
  read = readOpenFile(handle, path, file);
  CloseHandle(handle);
  return read;
}

void freeSourceFile(SourceFile* file) {
  free(file->text);
  file->text = NULL;
  file->size = 0;
}
