// A picture saved as a .bmp file: 24 bits a pixel, rows bottom-up, each padded to 4 bytes.
#ifndef HEADLESS_BITMAP_FILE_H
#define HEADLESS_BITMAP_FILE_H

#include <windows.h>

#include "Picture.h"

// Creates or replaces the file `path`; says why and returns FALSE when it cannot.
BOOL writeBitmapFile(const TCHAR* path, const Picture* picture);

#endif
