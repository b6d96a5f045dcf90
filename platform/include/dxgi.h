// DXGI: factories, adapters, outputs, swap chains and the surfaces behind them.
#pragma once

#include <windows.h>

#include "dxgitype.h"

#define DXGI_MAX_SWAP_CHAIN_BUFFERS (16)

#define DXGI_MAP_READ (1UL)
#define DXGI_MAP_WRITE (2UL)
#define DXGI_MAP_DISCARD (4UL)

#define DXGI_ENUM_MODES_INTERLACED (1UL)
#define DXGI_ENUM_MODES_SCALING (2UL)

#define DXGI_PRESENT_TEST 0x00000001UL
#define DXGI_PRESENT_DO_NOT_SEQUENCE 0x00000002UL
#define DXGI_PRESENT_RESTART 0x00000004UL

#define DXGI_MWA_NO_WINDOW_CHANGES (1 << 0)
#define DXGI_MWA_NO_ALT_ENTER (1 << 1)
#define DXGI_MWA_NO_PRINT_SCREEN (1 << 2)
#define DXGI_MWA_VALID (0x7)

#define DXGI_RESOURCE_PRIORITY_MINIMUM (0x28000000)
#define DXGI_RESOURCE_PRIORITY_LOW (0x50000000)
#define DXGI_RESOURCE_PRIORITY_NORMAL (0x78000000)
#define DXGI_RESOURCE_PRIORITY_HIGH (0xa0000000)
#define DXGI_RESOURCE_PRIORITY_MAXIMUM (0xc8000000)

typedef UINT DXGI_USAGE;

typedef struct DXGI_FRAME_STATISTICS {
  UINT PresentCount;
  UINT PresentRefreshCount;
  UINT SyncRefreshCount;
  LARGE_INTEGER SyncQPCTime;
  LARGE_INTEGER SyncGPUTime;
} DXGI_FRAME_STATISTICS;

typedef struct DXGI_MAPPED_RECT {
  INT Pitch;
  BYTE* pBits;
} DXGI_MAPPED_RECT;

typedef struct DXGI_ADAPTER_DESC {
  WCHAR Description[128];
  UINT VendorId;
  UINT DeviceId;
  UINT SubSysId;
  UINT Revision;
  SIZE_T DedicatedVideoMemory;
  SIZE_T DedicatedSystemMemory;
  SIZE_T SharedSystemMemory;
  LUID AdapterLuid;
} DXGI_ADAPTER_DESC;

typedef struct DXGI_OUTPUT_DESC {
  WCHAR DeviceName[32];
  RECT DesktopCoordinates;
  BOOL AttachedToDesktop;
  DXGI_MODE_ROTATION Rotation;
  HMONITOR Monitor;
} DXGI_OUTPUT_DESC;

typedef struct DXGI_SHARED_RESOURCE {
  HANDLE Handle;
} DXGI_SHARED_RESOURCE;

typedef enum DXGI_RESIDENCY PLATFORM_ENUM_INT {
  DXGI_RESIDENCY_FULLY_RESIDENT = 1,
  DXGI_RESIDENCY_RESIDENT_IN_SHARED_MEMORY = 2,
  DXGI_RESIDENCY_EVICTED_TO_DISK = 3
} DXGI_RESIDENCY;

typedef struct DXGI_SURFACE_DESC {
  UINT Width;
  UINT Height;
  DXGI_FORMAT Format;
  DXGI_SAMPLE_DESC SampleDesc;
} DXGI_SURFACE_DESC;

typedef enum DXGI_SWAP_EFFECT PLATFORM_ENUM_INT {
  DXGI_SWAP_EFFECT_DISCARD = 0,
  DXGI_SWAP_EFFECT_SEQUENTIAL = 1
} DXGI_SWAP_EFFECT;

typedef enum DXGI_SWAP_CHAIN_FLAG PLATFORM_ENUM_INT {
  DXGI_SWAP_CHAIN_FLAG_NONPREROTATED = 1,
  DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH = 2,
  DXGI_SWAP_CHAIN_FLAG_GDI_COMPATIBLE = 4
} DXGI_SWAP_CHAIN_FLAG;

typedef struct DXGI_SWAP_CHAIN_DESC {
  DXGI_MODE_DESC BufferDesc;
  DXGI_SAMPLE_DESC SampleDesc;
  DXGI_USAGE BufferUsage;
  UINT BufferCount;
  HWND OutputWindow;
  BOOL Windowed;
  DXGI_SWAP_EFFECT SwapEffect;
  UINT Flags;
} DXGI_SWAP_CHAIN_DESC;

DEFINE_GUID(IID_IDXGIObject, 0xaec22fb8, 0x76f3, 0x4639, 0x9b, 0xe0, 0x28, 0xeb, 0x43, 0xa6, 0x7a, 0x2e);
DEFINE_GUID(IID_IDXGIDeviceSubObject, 0x3d3e0379, 0xf9de, 0x4d58, 0xbb, 0x6c, 0x18, 0xd6, 0x29, 0x92, 0xf1, 0xa6);
DEFINE_GUID(IID_IDXGIResource, 0x035f3ab4, 0x482e, 0x4e50, 0xb4, 0x1f, 0x8a, 0x7f, 0x8b, 0xd8, 0x96, 0x0b);
DEFINE_GUID(IID_IDXGISurface, 0xcafcb56c, 0x6ac3, 0x4889, 0xbf, 0x47, 0x9e, 0x23, 0xbb, 0xd2, 0x60, 0xec);
DEFINE_GUID(IID_IDXGIAdapter, 0x2411e7e1, 0x12ac, 0x4ccf, 0xbd, 0x14, 0x97, 0x98, 0xe8, 0x53, 0x4d, 0xc0);
DEFINE_GUID(IID_IDXGIOutput, 0xae02eedb, 0xc735, 0x4690, 0x8d, 0x52, 0x5a, 0x8d, 0xc2, 0x02, 0x13, 0xaa);
DEFINE_GUID(IID_IDXGISwapChain, 0x310d36a0, 0xd2e7, 0x4c0a, 0xaa, 0x04, 0x6a, 0x9d, 0x23, 0xb8, 0x88, 0x6a);
DEFINE_GUID(IID_IDXGIFactory, 0x7b7166ec, 0x21c7, 0x44ae, 0xb2, 0x1a, 0xc9, 0xae, 0x32, 0x1a, 0xe3, 0x69);
DEFINE_GUID(IID_IDXGIDevice, 0x54ec77fa, 0x1377, 0x44e6, 0x8c, 0x32, 0x88, 0xfd, 0x5f, 0x44, 0xc8, 0x4c);

// Interface names: written by tools/commacros.
typedef struct IDXGIObject IDXGIObject;
typedef struct IDXGIDeviceSubObject IDXGIDeviceSubObject;
typedef struct IDXGIResource IDXGIResource;
typedef struct IDXGISurface IDXGISurface;
typedef struct IDXGIAdapter IDXGIAdapter;
typedef struct IDXGIOutput IDXGIOutput;
typedef struct IDXGISwapChain IDXGISwapChain;
typedef struct IDXGIFactory IDXGIFactory;
typedef struct IDXGIDevice IDXGIDevice;
// End of interface names.

#undef INTERFACE
#define INTERFACE IDXGIObject
DECLARE_INTERFACE_(IDXGIObject, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGIDeviceSubObject
DECLARE_INTERFACE_(IDXGIDeviceSubObject, IDXGIObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(GetDevice)(THIS_ REFIID riid, void** ppDevice) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGIResource
DECLARE_INTERFACE_(IDXGIResource, IDXGIDeviceSubObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(GetDevice)(THIS_ REFIID riid, void** ppDevice) PURE;
  STDMETHOD(GetSharedHandle)(THIS_ HANDLE* pSharedHandle) PURE;
  STDMETHOD(GetUsage)(THIS_ DXGI_USAGE* pUsage) PURE;
  STDMETHOD(SetEvictionPriority)(THIS_ UINT EvictionPriority) PURE;
  STDMETHOD(GetEvictionPriority)(THIS_ UINT* pEvictionPriority) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGISurface
DECLARE_INTERFACE_(IDXGISurface, IDXGIDeviceSubObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(GetDevice)(THIS_ REFIID riid, void** ppDevice) PURE;
  STDMETHOD(GetDesc)(THIS_ DXGI_SURFACE_DESC* pDesc) PURE;
  STDMETHOD(Map)(THIS_ DXGI_MAPPED_RECT* pLockedRect, UINT MapFlags) PURE;
  STDMETHOD(Unmap)(THIS) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGIAdapter
DECLARE_INTERFACE_(IDXGIAdapter, IDXGIObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(EnumOutputs)(THIS_ UINT Output, IDXGIOutput** ppOutput) PURE;
  STDMETHOD(GetDesc)(THIS_ DXGI_ADAPTER_DESC* pDesc) PURE;
  STDMETHOD(CheckInterfaceSupport)(THIS_ REFGUID InterfaceName, LARGE_INTEGER* pUMDVersion) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGIOutput
DECLARE_INTERFACE_(IDXGIOutput, IDXGIObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(GetDesc)(THIS_ DXGI_OUTPUT_DESC* pDesc) PURE;
  STDMETHOD(GetDisplayModeList)(THIS_ DXGI_FORMAT EnumFormat, UINT Flags, UINT* pNumModes, DXGI_MODE_DESC* pDesc) PURE;
  STDMETHOD(FindClosestMatchingMode)(THIS_ const DXGI_MODE_DESC* pModeToMatch, DXGI_MODE_DESC* pClosestMatch, IUnknown* pConcernedDevice) PURE;
  STDMETHOD(WaitForVBlank)(THIS) PURE;
  STDMETHOD(TakeOwnership)(THIS_ IUnknown* pDevice, BOOL Exclusive) PURE;
  STDMETHOD_(void, ReleaseOwnership)(THIS) PURE;
  STDMETHOD(GetGammaControlCapabilities)(THIS_ DXGI_GAMMA_CONTROL_CAPABILITIES* pGammaCaps) PURE;
  STDMETHOD(SetGammaControl)(THIS_ const DXGI_GAMMA_CONTROL* pArray) PURE;
  STDMETHOD(GetGammaControl)(THIS_ DXGI_GAMMA_CONTROL* pArray) PURE;
  STDMETHOD(SetDisplaySurface)(THIS_ IDXGISurface* pScanoutSurface) PURE;
  STDMETHOD(GetDisplaySurfaceData)(THIS_ IDXGISurface* pDestination) PURE;
  STDMETHOD(GetFrameStatistics)(THIS_ DXGI_FRAME_STATISTICS* pStats) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGISwapChain
DECLARE_INTERFACE_(IDXGISwapChain, IDXGIDeviceSubObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(GetDevice)(THIS_ REFIID riid, void** ppDevice) PURE;
  STDMETHOD(Present)(THIS_ UINT SyncInterval, UINT Flags) PURE;
  STDMETHOD(GetBuffer)(THIS_ UINT Buffer, REFIID riid, void** ppSurface) PURE;
  STDMETHOD(SetFullscreenState)(THIS_ BOOL Fullscreen, IDXGIOutput* pTarget) PURE;
  STDMETHOD(GetFullscreenState)(THIS_ BOOL* pFullscreen, IDXGIOutput** ppTarget) PURE;
  STDMETHOD(GetDesc)(THIS_ DXGI_SWAP_CHAIN_DESC* pDesc) PURE;
  STDMETHOD(ResizeBuffers)(THIS_ UINT BufferCount, UINT Width, UINT Height, DXGI_FORMAT NewFormat, UINT SwapChainFlags) PURE;
  STDMETHOD(ResizeTarget)(THIS_ const DXGI_MODE_DESC* pNewTargetParameters) PURE;
  STDMETHOD(GetContainingOutput)(THIS_ IDXGIOutput** ppOutput) PURE;
  STDMETHOD(GetFrameStatistics)(THIS_ DXGI_FRAME_STATISTICS* pStats) PURE;
  STDMETHOD(GetLastPresentCount)(THIS_ UINT* pLastPresentCount) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGIFactory
DECLARE_INTERFACE_(IDXGIFactory, IDXGIObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(EnumAdapters)(THIS_ UINT Adapter, IDXGIAdapter** ppAdapter) PURE;
  STDMETHOD(MakeWindowAssociation)(THIS_ HWND WindowHandle, UINT Flags) PURE;
  STDMETHOD(GetWindowAssociation)(THIS_ HWND* pWindowHandle) PURE;
  STDMETHOD(CreateSwapChain)(THIS_ IUnknown* pDevice, DXGI_SWAP_CHAIN_DESC* pDesc, IDXGISwapChain** ppSwapChain) PURE;
  STDMETHOD(CreateSoftwareAdapter)(THIS_ HMODULE Module, IDXGIAdapter** ppAdapter) PURE;
};

#undef INTERFACE
#define INTERFACE IDXGIDevice
DECLARE_INTERFACE_(IDXGIDevice, IDXGIObject) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID Name, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID Name, const IUnknown* pUnknown) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID Name, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(GetParent)(THIS_ REFIID riid, void** ppParent) PURE;
  STDMETHOD(GetAdapter)(THIS_ IDXGIAdapter** pAdapter) PURE;
  STDMETHOD(CreateSurface)(THIS_ const DXGI_SURFACE_DESC* pDesc, UINT NumSurfaces, DXGI_USAGE Usage, const DXGI_SHARED_RESOURCE* pSharedResource, IDXGISurface** ppSurface) PURE;
  STDMETHOD(QueryResourceResidency)(THIS_ IUnknown* const* ppResources, DXGI_RESIDENCY* pResidencyStatus, UINT NumResources) PURE;
  STDMETHOD(SetGPUThreadPriority)(THIS_ INT Priority) PURE;
  STDMETHOD(GetGPUThreadPriority)(THIS_ INT* pPriority) PURE;
};

EXTERN_C HRESULT WINAPI CreateDXGIFactory(REFIID riid, void** ppFactory);

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(IDXGIObject, 0xaec22fb8, 0x76f3, 0x4639, 0x9b, 0xe0, 0x28, 0xeb, 0x43, 0xa6, 0x7a, 0x2e)
__CRT_UUID_DECL(IDXGIDeviceSubObject, 0x3d3e0379, 0xf9de, 0x4d58, 0xbb, 0x6c, 0x18, 0xd6, 0x29, 0x92, 0xf1, 0xa6)
__CRT_UUID_DECL(IDXGIResource, 0x035f3ab4, 0x482e, 0x4e50, 0xb4, 0x1f, 0x8a, 0x7f, 0x8b, 0xd8, 0x96, 0x0b)
__CRT_UUID_DECL(IDXGISurface, 0xcafcb56c, 0x6ac3, 0x4889, 0xbf, 0x47, 0x9e, 0x23, 0xbb, 0xd2, 0x60, 0xec)
__CRT_UUID_DECL(IDXGIAdapter, 0x2411e7e1, 0x12ac, 0x4ccf, 0xbd, 0x14, 0x97, 0x98, 0xe8, 0x53, 0x4d, 0xc0)
__CRT_UUID_DECL(IDXGIOutput, 0xae02eedb, 0xc735, 0x4690, 0x8d, 0x52, 0x5a, 0x8d, 0xc2, 0x02, 0x13, 0xaa)
__CRT_UUID_DECL(IDXGISwapChain, 0x310d36a0, 0xd2e7, 0x4c0a, 0xaa, 0x04, 0x6a, 0x9d, 0x23, 0xb8, 0x88, 0x6a)
__CRT_UUID_DECL(IDXGIFactory, 0x7b7166ec, 0x21c7, 0x44ae, 0xb2, 0x1a, 0xc9, 0xae, 0x32, 0x1a, 0xe3, 0x69)
__CRT_UUID_DECL(IDXGIDevice, 0x54ec77fa, 0x1377, 0x44e6, 0x8c, 0x32, 0x88, 0xfd, 0x5f, 0x44, 0xc8, 0x4c)
#elif defined(COBJMACROS)
#define IDXGIObject_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIObject_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIObject_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIObject_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIObject_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIObject_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIObject_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIDeviceSubObject_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIDeviceSubObject_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIDeviceSubObject_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIDeviceSubObject_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIDeviceSubObject_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIDeviceSubObject_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIDeviceSubObject_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIDeviceSubObject_GetDevice(This, riid, ppDevice) ((This)->lpVtbl->GetDevice(This, riid, ppDevice))
#define IDXGIResource_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIResource_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIResource_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIResource_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIResource_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIResource_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIResource_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIResource_GetDevice(This, riid, ppDevice) ((This)->lpVtbl->GetDevice(This, riid, ppDevice))
#define IDXGIResource_GetSharedHandle(This, pSharedHandle) ((This)->lpVtbl->GetSharedHandle(This, pSharedHandle))
#define IDXGIResource_GetUsage(This, pUsage) ((This)->lpVtbl->GetUsage(This, pUsage))
#define IDXGIResource_SetEvictionPriority(This, EvictionPriority) ((This)->lpVtbl->SetEvictionPriority(This, EvictionPriority))
#define IDXGIResource_GetEvictionPriority(This, pEvictionPriority) ((This)->lpVtbl->GetEvictionPriority(This, pEvictionPriority))
#define IDXGISurface_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGISurface_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGISurface_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGISurface_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGISurface_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGISurface_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGISurface_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGISurface_GetDevice(This, riid, ppDevice) ((This)->lpVtbl->GetDevice(This, riid, ppDevice))
#define IDXGISurface_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define IDXGISurface_Map(This, pLockedRect, MapFlags) ((This)->lpVtbl->Map(This, pLockedRect, MapFlags))
#define IDXGISurface_Unmap(This) ((This)->lpVtbl->Unmap(This))
#define IDXGIAdapter_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIAdapter_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIAdapter_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIAdapter_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIAdapter_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIAdapter_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIAdapter_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIAdapter_EnumOutputs(This, Output, ppOutput) ((This)->lpVtbl->EnumOutputs(This, Output, ppOutput))
#define IDXGIAdapter_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define IDXGIAdapter_CheckInterfaceSupport(This, InterfaceName, pUMDVersion) ((This)->lpVtbl->CheckInterfaceSupport(This, InterfaceName, pUMDVersion))
#define IDXGIOutput_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIOutput_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIOutput_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIOutput_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIOutput_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIOutput_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIOutput_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIOutput_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define IDXGIOutput_GetDisplayModeList(This, EnumFormat, Flags, pNumModes, pDesc) ((This)->lpVtbl->GetDisplayModeList(This, EnumFormat, Flags, pNumModes, pDesc))
#define IDXGIOutput_FindClosestMatchingMode(This, pModeToMatch, pClosestMatch, pConcernedDevice) ((This)->lpVtbl->FindClosestMatchingMode(This, pModeToMatch, pClosestMatch, pConcernedDevice))
#define IDXGIOutput_WaitForVBlank(This) ((This)->lpVtbl->WaitForVBlank(This))
#define IDXGIOutput_TakeOwnership(This, pDevice, Exclusive) ((This)->lpVtbl->TakeOwnership(This, pDevice, Exclusive))
#define IDXGIOutput_ReleaseOwnership(This) ((This)->lpVtbl->ReleaseOwnership(This))
#define IDXGIOutput_GetGammaControlCapabilities(This, pGammaCaps) ((This)->lpVtbl->GetGammaControlCapabilities(This, pGammaCaps))
#define IDXGIOutput_SetGammaControl(This, pArray) ((This)->lpVtbl->SetGammaControl(This, pArray))
#define IDXGIOutput_GetGammaControl(This, pArray) ((This)->lpVtbl->GetGammaControl(This, pArray))
#define IDXGIOutput_SetDisplaySurface(This, pScanoutSurface) ((This)->lpVtbl->SetDisplaySurface(This, pScanoutSurface))
#define IDXGIOutput_GetDisplaySurfaceData(This, pDestination) ((This)->lpVtbl->GetDisplaySurfaceData(This, pDestination))
#define IDXGIOutput_GetFrameStatistics(This, pStats) ((This)->lpVtbl->GetFrameStatistics(This, pStats))
#define IDXGISwapChain_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGISwapChain_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGISwapChain_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGISwapChain_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGISwapChain_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGISwapChain_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGISwapChain_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGISwapChain_GetDevice(This, riid, ppDevice) ((This)->lpVtbl->GetDevice(This, riid, ppDevice))
#define IDXGISwapChain_Present(This, SyncInterval, Flags) ((This)->lpVtbl->Present(This, SyncInterval, Flags))
#define IDXGISwapChain_GetBuffer(This, Buffer, riid, ppSurface) ((This)->lpVtbl->GetBuffer(This, Buffer, riid, ppSurface))
#define IDXGISwapChain_SetFullscreenState(This, Fullscreen, pTarget) ((This)->lpVtbl->SetFullscreenState(This, Fullscreen, pTarget))
#define IDXGISwapChain_GetFullscreenState(This, pFullscreen, ppTarget) ((This)->lpVtbl->GetFullscreenState(This, pFullscreen, ppTarget))
#define IDXGISwapChain_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define IDXGISwapChain_ResizeBuffers(This, BufferCount, Width, Height, NewFormat, SwapChainFlags) ((This)->lpVtbl->ResizeBuffers(This, BufferCount, Width, Height, NewFormat, SwapChainFlags))
#define IDXGISwapChain_ResizeTarget(This, pNewTargetParameters) ((This)->lpVtbl->ResizeTarget(This, pNewTargetParameters))
#define IDXGISwapChain_GetContainingOutput(This, ppOutput) ((This)->lpVtbl->GetContainingOutput(This, ppOutput))
#define IDXGISwapChain_GetFrameStatistics(This, pStats) ((This)->lpVtbl->GetFrameStatistics(This, pStats))
#define IDXGISwapChain_GetLastPresentCount(This, pLastPresentCount) ((This)->lpVtbl->GetLastPresentCount(This, pLastPresentCount))
#define IDXGIFactory_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIFactory_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIFactory_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIFactory_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIFactory_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIFactory_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIFactory_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIFactory_EnumAdapters(This, Adapter, ppAdapter) ((This)->lpVtbl->EnumAdapters(This, Adapter, ppAdapter))
#define IDXGIFactory_MakeWindowAssociation(This, WindowHandle, Flags) ((This)->lpVtbl->MakeWindowAssociation(This, WindowHandle, Flags))
#define IDXGIFactory_GetWindowAssociation(This, pWindowHandle) ((This)->lpVtbl->GetWindowAssociation(This, pWindowHandle))
#define IDXGIFactory_CreateSwapChain(This, pDevice, pDesc, ppSwapChain) ((This)->lpVtbl->CreateSwapChain(This, pDevice, pDesc, ppSwapChain))
#define IDXGIFactory_CreateSoftwareAdapter(This, Module, ppAdapter) ((This)->lpVtbl->CreateSoftwareAdapter(This, Module, ppAdapter))
#define IDXGIDevice_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDXGIDevice_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDXGIDevice_Release(This) ((This)->lpVtbl->Release(This))
#define IDXGIDevice_SetPrivateData(This, Name, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, Name, DataSize, pData))
#define IDXGIDevice_SetPrivateDataInterface(This, Name, pUnknown) ((This)->lpVtbl->SetPrivateDataInterface(This, Name, pUnknown))
#define IDXGIDevice_GetPrivateData(This, Name, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, Name, pDataSize, pData))
#define IDXGIDevice_GetParent(This, riid, ppParent) ((This)->lpVtbl->GetParent(This, riid, ppParent))
#define IDXGIDevice_GetAdapter(This, pAdapter) ((This)->lpVtbl->GetAdapter(This, pAdapter))
#define IDXGIDevice_CreateSurface(This, pDesc, NumSurfaces, Usage, pSharedResource, ppSurface) ((This)->lpVtbl->CreateSurface(This, pDesc, NumSurfaces, Usage, pSharedResource, ppSurface))
#define IDXGIDevice_QueryResourceResidency(This, ppResources, pResidencyStatus, NumResources) ((This)->lpVtbl->QueryResourceResidency(This, ppResources, pResidencyStatus, NumResources))
#define IDXGIDevice_SetGPUThreadPriority(This, Priority) ((This)->lpVtbl->SetGPUThreadPriority(This, Priority))
#define IDXGIDevice_GetGPUThreadPriority(This, pPriority) ((This)->lpVtbl->GetGPUThreadPriority(This, pPriority))
#endif
// End of COM helpers.
