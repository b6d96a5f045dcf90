#define COBJMACROS
#include "Picture.h"

#include <stdlib.h>
#include <string.h>
#include <tchar.h>

#include "Console.h"

static ID3D10Texture2D* createStagingCopy(ID3D10Device1* device, ID3D10Texture2D* texture) {
  D3D10_TEXTURE2D_DESC desc;
  ID3D10Texture2D* staging = NULL;

  ID3D10Texture2D_GetDesc(texture, &desc);
  desc.Usage = D3D10_USAGE_STAGING;
  desc.BindFlags = 0;
  desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  desc.MiscFlags = 0;
  if (!succeeded(ID3D10Device1_CreateTexture2D(device, &desc, NULL, &staging), _T("CreateTexture2D (staging)"))) {
    return NULL;
  }
  ID3D10Device1_CopyResource(device, (ID3D10Resource*)staging, (ID3D10Resource*)texture);
  return staging;
}

// The mapped rows are RowPitch apart, which may be more than a row's pixels.
static BOOL copyMappedRows(ID3D10Texture2D* staging, Picture* picture) {
  const UINT rowBytes = picture->width * 4;
  D3D10_MAPPED_TEXTURE2D mapped;
  UINT row;

  if (!succeeded(staging->lpVtbl->Map(staging, 0, D3D10_MAP_READ, 0, &mapped), _T("Map (staging)"))) return FALSE;
  for (row = 0; row < picture->height; ++row) {
    memcpy(picture->pixels + (size_t)row * rowBytes, (const BYTE*)mapped.pData + (size_t)row * mapped.RowPitch,
           rowBytes);
  }
  staging->lpVtbl->Unmap(staging, 0);
  return TRUE;
}

BOOL readPicture(ID3D10Device1* device, ID3D10Texture2D* texture, Picture* picture) {
  D3D10_TEXTURE2D_DESC desc;
  ID3D10Texture2D* staging;
  BOOL read;

  ID3D10Texture2D_GetDesc(texture, &desc);
  picture->width = desc.Width;
  picture->height = desc.Height;
  picture->pixels = (BYTE*)malloc((size_t)desc.Width * desc.Height * 4);
  if (picture->pixels == NULL) {
    printError(_T("headless: out of memory for a %ux%u picture"), desc.Width, desc.Height);
    return FALSE;
  }
  staging = createStagingCopy(device, texture);
  read = staging != NULL && copyMappedRows(staging, picture);
  if (staging != NULL) ID3D10Texture2D_Release(staging);
  if (!read) freePicture(picture);
  return read;
}

void freePicture(Picture* picture) {
  free(picture->pixels);
  picture->pixels = NULL;
}
