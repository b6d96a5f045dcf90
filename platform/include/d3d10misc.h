// Direct3D 10 device creation.
#pragma once

#include "d3d10.h"

typedef enum D3D10_DRIVER_TYPE PLATFORM_ENUM_INT {
  D3D10_DRIVER_TYPE_HARDWARE = 0,
  D3D10_DRIVER_TYPE_REFERENCE = 1,
  D3D10_DRIVER_TYPE_NULL = 2,
  D3D10_DRIVER_TYPE_SOFTWARE = 3,
  D3D10_DRIVER_TYPE_WARP = 5
} D3D10_DRIVER_TYPE;

EXTERN_C HRESULT WINAPI D3D10CreateDevice(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software,
                                            UINT Flags, UINT SDKVersion, ID3D10Device** ppDevice);

EXTERN_C HRESULT WINAPI D3D10CreateDeviceAndSwapChain(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType,
                                                        HMODULE Software, UINT Flags, UINT SDKVersion,
                                                        DXGI_SWAP_CHAIN_DESC* pSwapChainDesc,
                                                        IDXGISwapChain** ppSwapChain, ID3D10Device** ppDevice);

EXTERN_C HRESULT WINAPI D3D10CreateBlob(SIZE_T NumBytes, LPD3D10BLOB* ppBuffer);
