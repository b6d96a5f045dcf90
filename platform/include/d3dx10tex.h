// D3DX10 texture loading: image descriptions, load options and the loaders that create
// textures and shader resource views from image files or memory.
#pragma once

#include <windows.h>
#include <d3d10.h>

#include "d3dx10core.h"

#define D3DX10_DEFAULT ((UINT)-1)
#define D3DX10_FROM_FILE ((UINT)-3)
#define DXGI_FORMAT_FROM_FILE ((DXGI_FORMAT)-3)

typedef enum D3DX10_FILTER_FLAG {
  D3DX10_FILTER_NONE = (1 << 0),
  D3DX10_FILTER_POINT = (2 << 0),
  D3DX10_FILTER_LINEAR = (3 << 0),
  D3DX10_FILTER_TRIANGLE = (4 << 0),
  D3DX10_FILTER_BOX = (5 << 0),
  D3DX10_FILTER_MIRROR_U = (1 << 16),
  D3DX10_FILTER_MIRROR_V = (2 << 16),
  D3DX10_FILTER_MIRROR_W = (4 << 16),
  D3DX10_FILTER_MIRROR = (7 << 16),
  D3DX10_FILTER_DITHER = (1 << 19),
  D3DX10_FILTER_DITHER_DIFFUSION = (2 << 19),
  D3DX10_FILTER_SRGB_IN = (1 << 21),
  D3DX10_FILTER_SRGB_OUT = (2 << 21),
  D3DX10_FILTER_SRGB = (3 << 21),
} D3DX10_FILTER_FLAG;

typedef enum D3DX10_IMAGE_FILE_FORMAT {
  D3DX10_IFF_BMP = 0,
  D3DX10_IFF_JPG = 1,
  D3DX10_IFF_PNG = 3,
  D3DX10_IFF_DDS = 4,
  D3DX10_IFF_TIFF = 10,
  D3DX10_IFF_GIF = 11,
  D3DX10_IFF_WMP = 12,
  D3DX10_IFF_FORCE_DWORD = 0x7fffffff
} D3DX10_IMAGE_FILE_FORMAT;

typedef struct D3DX10_IMAGE_INFO {
  UINT Width;
  UINT Height;
  UINT Depth;
  UINT ArraySize;
  UINT MipLevels;
  UINT MiscFlags;
  DXGI_FORMAT Format;
  D3D10_RESOURCE_DIMENSION ResourceDimension;
  D3DX10_IMAGE_FILE_FORMAT ImageFileFormat;
} D3DX10_IMAGE_INFO;

typedef struct D3DX10_IMAGE_LOAD_INFO {
  UINT Width;
  UINT Height;
  UINT Depth;
  UINT FirstMipLevel;
  UINT MipLevels;
  D3D10_USAGE Usage;
  UINT BindFlags;
  UINT CpuAccessFlags;
  UINT MiscFlags;
  DXGI_FORMAT Format;
  UINT Filter;
  UINT MipFilter;
  D3DX10_IMAGE_INFO* pSrcInfo;

#ifdef __cplusplus
  D3DX10_IMAGE_LOAD_INFO()
      : Width(D3DX10_DEFAULT),
        Height(D3DX10_DEFAULT),
        Depth(D3DX10_DEFAULT),
        FirstMipLevel(D3DX10_DEFAULT),
        MipLevels(D3DX10_DEFAULT),
        Usage((D3D10_USAGE)D3DX10_DEFAULT),
        BindFlags(D3DX10_DEFAULT),
        CpuAccessFlags(D3DX10_DEFAULT),
        MiscFlags(D3DX10_DEFAULT),
        Format(DXGI_FORMAT_FROM_FILE),
        Filter(D3DX10_DEFAULT),
        MipFilter(D3DX10_DEFAULT),
        pSrcInfo(NULL) {}
#endif
} D3DX10_IMAGE_LOAD_INFO;

#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI D3DX10GetImageInfoFromFileA(LPCSTR pSrcFile, ID3DX10ThreadPump* pPump,
                                           D3DX10_IMAGE_INFO* pSrcInfo, HRESULT* pHResult);
HRESULT WINAPI D3DX10GetImageInfoFromFileW(LPCWSTR pSrcFile, ID3DX10ThreadPump* pPump,
                                           D3DX10_IMAGE_INFO* pSrcInfo, HRESULT* pHResult);
HRESULT WINAPI D3DX10GetImageInfoFromMemory(LPCVOID pSrcData, SIZE_T SrcDataSize,
                                            ID3DX10ThreadPump* pPump, D3DX10_IMAGE_INFO* pSrcInfo,
                                            HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateShaderResourceViewFromFileA(ID3D10Device* pDevice, LPCSTR pSrcFile,
                                                       D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                       ID3DX10ThreadPump* pPump,
                                                       ID3D10ShaderResourceView** ppShaderResourceView,
                                                       HRESULT* pHResult);
HRESULT WINAPI D3DX10CreateShaderResourceViewFromFileW(ID3D10Device* pDevice, LPCWSTR pSrcFile,
                                                       D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                       ID3DX10ThreadPump* pPump,
                                                       ID3D10ShaderResourceView** ppShaderResourceView,
                                                       HRESULT* pHResult);
HRESULT WINAPI D3DX10CreateShaderResourceViewFromMemory(ID3D10Device* pDevice, LPCVOID pSrcData,
                                                        SIZE_T SrcDataSize,
                                                        D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                                        ID3DX10ThreadPump* pPump,
                                                        ID3D10ShaderResourceView** ppShaderResourceView,
                                                        HRESULT* pHResult);

HRESULT WINAPI D3DX10CreateTextureFromFileA(ID3D10Device* pDevice, LPCSTR pSrcFile,
                                            D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                            ID3DX10ThreadPump* pPump, ID3D10Resource** ppTexture,
                                            HRESULT* pHResult);
HRESULT WINAPI D3DX10CreateTextureFromFileW(ID3D10Device* pDevice, LPCWSTR pSrcFile,
                                            D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                            ID3DX10ThreadPump* pPump, ID3D10Resource** ppTexture,
                                            HRESULT* pHResult);
HRESULT WINAPI D3DX10CreateTextureFromMemory(ID3D10Device* pDevice, LPCVOID pSrcData,
                                             SIZE_T SrcDataSize, D3DX10_IMAGE_LOAD_INFO* pLoadInfo,
                                             ID3DX10ThreadPump* pPump, ID3D10Resource** ppTexture,
                                             HRESULT* pHResult);

// A single 2D texture of R8G8B8A8_UNORM (or _SRGB), B8G8R8A8_UNORM or B8G8R8X8_UNORM: as DDS with
// every mip level, or as PNG, BMP or JPG with its top level. Other textures and file formats
// give D3DERR_INVALIDCALL.
HRESULT WINAPI D3DX10SaveTextureToFileA(ID3D10Resource* pSrcTexture, D3DX10_IMAGE_FILE_FORMAT DestFormat,
                                        LPCSTR pDestFile);
HRESULT WINAPI D3DX10SaveTextureToFileW(ID3D10Resource* pSrcTexture, D3DX10_IMAGE_FILE_FORMAT DestFormat,
                                        LPCWSTR pDestFile);
// Flags is reserved: 0.
HRESULT WINAPI D3DX10SaveTextureToMemory(ID3D10Resource* pSrcTexture, D3DX10_IMAGE_FILE_FORMAT DestFormat,
                                         LPD3D10BLOB* ppDestBuf, UINT Flags);
// Makes the mip levels below SrcLevel again from it, each a 2x2 box filter of the one above,
// whichever D3DX10_FILTER_FLAG MipFilter names. The texture must be of D3D10_USAGE_DEFAULT.
HRESULT WINAPI D3DX10FilterTexture(ID3D10Resource* pTexture, UINT SrcLevel, UINT MipFilter);

#ifdef __cplusplus
}
#endif

#ifdef UNICODE
#define D3DX10GetImageInfoFromFile D3DX10GetImageInfoFromFileW
#define D3DX10CreateShaderResourceViewFromFile D3DX10CreateShaderResourceViewFromFileW
#define D3DX10CreateTextureFromFile D3DX10CreateTextureFromFileW
#define D3DX10SaveTextureToFile D3DX10SaveTextureToFileW
#else
#define D3DX10GetImageInfoFromFile D3DX10GetImageInfoFromFileA
#define D3DX10CreateShaderResourceViewFromFile D3DX10CreateShaderResourceViewFromFileA
#define D3DX10CreateTextureFromFile D3DX10CreateTextureFromFileA
#define D3DX10SaveTextureToFile D3DX10SaveTextureToFileA
#endif
