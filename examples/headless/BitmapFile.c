#include "BitmapFile.h"

#include <stdlib.h>
#include <string.h>
#include <tchar.h>

#include "Console.h"

static DWORD paddedRowBytes(const Picture* picture) { return (picture->width * 3 + 3) & ~(DWORD)3; }

// The file's headers, then its pixels, in one block as they will lie in the file.
static BYTE* encodeBitmap(const Picture* picture, DWORD* size) {
  const DWORD headersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const DWORD rowBytes = paddedRowBytes(picture);
  BITMAPFILEHEADER fileHeader;
  BITMAPINFOHEADER infoHeader;
  BYTE* bytes;
  UINT row, column;

  *size = headersSize + rowBytes * picture->height;
  bytes = (BYTE*)calloc(*size, 1);
  if (bytes == NULL) return NULL;
  memset(&fileHeader, 0, sizeof fileHeader);
  fileHeader.bfType = 'B' | ('M' << 8);
  fileHeader.bfSize = *size;
  fileHeader.bfOffBits = headersSize;
  memset(&infoHeader, 0, sizeof infoHeader);
  infoHeader.biSize = sizeof infoHeader;
  infoHeader.biWidth = (LONG)picture->width;
  infoHeader.biHeight = (LONG)picture->height;
  infoHeader.biPlanes = 1;
  infoHeader.biBitCount = 24;
  infoHeader.biCompression = BI_RGB;
  infoHeader.biSizeImage = rowBytes * picture->height;
  infoHeader.biXPelsPerMeter = 3780;  // 96 dots an inch
  infoHeader.biYPelsPerMeter = 3780;
  memcpy(bytes, &fileHeader, sizeof fileHeader);
  memcpy(bytes + sizeof fileHeader, &infoHeader, sizeof infoHeader);

  for (row = 0; row < picture->height; ++row) {
    const BYTE* source = picture->pixels + (size_t)(picture->height - 1 - row) * picture->width * 4;
    BYTE* target = bytes + headersSize + (size_t)row * rowBytes;
    for (column = 0; column < picture->width; ++column, source += 4, target += 3) {
      target[0] = source[2];
      target[1] = source[1];
      target[2] = source[0];
    }
  }
  return bytes;
}

BOOL writeBitmapFile(const TCHAR* path, const Picture* picture) {
  DWORD size = 0;
  DWORD written = 0;
  BYTE* bytes = encodeBitmap(picture, &size);
  HANDLE file;
  BOOL wrote;

  if (bytes == NULL) {
    printError(_T("headless: out of memory for %s"), path);
    return FALSE;
  }
  file = CreateFile(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) {
    printError(_T("headless: cannot create %s (error %lu)"), path, (unsigned long)GetLastError());
    free(bytes);
    return FALSE;
  }
  wrote = WriteFile(file, bytes, size, &written, NULL) && written == size;
  if (!wrote) printError(_T("headless: cannot write %s (error %lu)"), path, (unsigned long)GetLastError());
  CloseHandle(file);
  free(bytes);
  return wrote;
}
