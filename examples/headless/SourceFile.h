// A whole text file read into memory through CreateFile and ReadFile.
#ifndef HEADLESS_SOURCE_FILE_H
#define HEADLESS_SOURCE_FILE_H

#include <windows.h>

typedef struct SourceFile {
  char* text;  // the file's bytes, then a terminating zero
  DWORD size;  // the file's length in bytes
} SourceFile;

// Reads the file `path` names (backslashes and any case, as Windows finds it); says why and
// returns FALSE when it cannot.
BOOL readSourceFile(const TCHAR* path, SourceFile* file);
void freeSourceFile(SourceFile* file);

#endif
