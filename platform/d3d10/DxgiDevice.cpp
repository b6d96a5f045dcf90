#include "d3d10/DxgiDevice.h"

#include "common/ComPtr.h"
#include "common/OutPointer.h"
#include "d3d10/Device.h"

namespace platform {
namespace {

// DXGI's documented range of GPU thread priorities.
constexpr INT lowestPriority = -7;
constexpr INT highestPriority = 7;

}  // namespace

HRESULT DxgiDevice::QueryInterface(REFIID riid, void** object) { return device_.QueryInterface(riid, object); }

ULONG DxgiDevice::AddRef() { return device_.AddRef(); }

ULONG DxgiDevice::Release() { return device_.Release(); }

HRESULT DxgiDevice::SetPrivateData(REFGUID Name, UINT DataSize, const void* pData) {
  return device_.SetPrivateData(Name, DataSize, pData);
}

HRESULT DxgiDevice::SetPrivateDataInterface(REFGUID Name, const IUnknown* pUnknown) {
  return device_.SetPrivateDataInterface(Name, pUnknown);
}

HRESULT DxgiDevice::GetPrivateData(REFGUID Name, UINT* pDataSize, void* pData) {
  return device_.GetPrivateData(Name, pDataSize, pData);
}

HRESULT DxgiDevice::GetParent(REFIID riid, void** ppParent) {
  nullOutPointers(ppParent);
  if (ppParent == nullptr) return E_INVALIDARG;
  ComPtr<IDXGIAdapter> adapter;
  const HRESULT found = GetAdapter(adapter.put());
  return FAILED(found) ? found : adapter->QueryInterface(riid, ppParent);
}

// The layer drives one adapter, the first a factory lists, and every device runs on it.
HRESULT DxgiDevice::GetAdapter(IDXGIAdapter** pAdapter) {
  nullOutPointers(pAdapter);
  if (pAdapter == nullptr) return E_INVALIDARG;
  ComPtr<IDXGIFactory> factory;
  const HRESULT made = CreateDXGIFactory(IID_IDXGIFactory, factory.putVoid());
  return FAILED(made) ? made : factory->EnumAdapters(0, pAdapter);
}

HRESULT DxgiDevice::CreateSurface(const DXGI_SURFACE_DESC*, UINT, DXGI_USAGE, const DXGI_SHARED_RESOURCE*,
                                  IDXGISurface** ppSurface) {
  nullOutPointers(ppSurface);
  return E_NOTIMPL;
}

HRESULT DxgiDevice::QueryResourceResidency(IUnknown* const* ppResources, DXGI_RESIDENCY* pResidencyStatus,
                                           UINT NumResources) {
  if (NumResources > 0 && (ppResources == nullptr || pResidencyStatus == nullptr)) return E_INVALIDARG;
  for (UINT index = 0; index < NumResources; ++index) {
    if (ppResources[index] == nullptr) return E_INVALIDARG;
    pResidencyStatus[index] = DXGI_RESIDENCY_FULLY_RESIDENT;
  }
  return S_OK;
}

HRESULT DxgiDevice::SetGPUThreadPriority(INT Priority) {
  if (Priority < lowestPriority || Priority > highestPriority) return E_INVALIDARG;
  priority_ = Priority;
  return S_OK;
}

HRESULT DxgiDevice::GetGPUThreadPriority(INT* pPriority) {
  if (pPriority == nullptr) return E_INVALIDARG;
  *pPriority = priority_;
  return S_OK;
}

}  // namespace platform
