// A picture in memory: rows top-down, 4 bytes a pixel (red, green, blue, alpha), no padding.
#ifndef HEADLESS_PICTURE_H
#define HEADLESS_PICTURE_H

#include <windows.h>
#include <d3d10_1.h>

typedef struct Picture {
  UINT width;
  UINT height;
  BYTE* pixels;
} Picture;

// Copies the R8G8B8A8 texture `texture` through a staging texture and reads it into
// `picture`; says why and returns FALSE when it cannot.
BOOL readPicture(ID3D10Device1* device, ID3D10Texture2D* texture, Picture* picture);
void freePicture(Picture* picture);

#endif
