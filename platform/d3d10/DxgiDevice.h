// The device as DXGI sees it: the IDXGIDevice a program reaches by QueryInterface on the
// ID3D10Device, and from which it reaches the adapter and, through the adapter, the factory.
// It is a face of the device, not an object of its own: its reference count, its interfaces
// and its private data are the device's.
#pragma once

#include <dxgi.h>

namespace platform {

class Device;

class DxgiDevice final : public IDXGIDevice {
 public:
  explicit DxgiDevice(Device& device) : device_(device) {}
  DxgiDevice(const DxgiDevice&) = delete;
  DxgiDevice& operator=(const DxgiDevice&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE SetPrivateData(REFGUID Name, UINT DataSize, const void* pData) override;
  HRESULT STDMETHODCALLTYPE SetPrivateDataInterface(REFGUID Name, const IUnknown* pUnknown) override;
  HRESULT STDMETHODCALLTYPE GetPrivateData(REFGUID Name, UINT* pDataSize, void* pData) override;
  // The parent of a DXGI device is its adapter.
  HRESULT STDMETHODCALLTYPE GetParent(REFIID riid, void** ppParent) override;

  HRESULT STDMETHODCALLTYPE GetAdapter(IDXGIAdapter** pAdapter) override;
  // Surfaces apart from a swap chain's are beyond this layer: E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE CreateSurface(const DXGI_SURFACE_DESC* pDesc, UINT NumSurfaces, DXGI_USAGE Usage,
                                          const DXGI_SHARED_RESOURCE* pSharedResource,
                                          IDXGISurface** ppSurface) override;
  // Every resource is resident: GL pages nothing out that a program could ask about.
  HRESULT STDMETHODCALLTYPE QueryResourceResidency(IUnknown* const* ppResources, DXGI_RESIDENCY* pResidencyStatus,
                                                   UINT NumResources) override;
  // Kept and given back; GL has no priority for the thread that feeds the GPU.
  HRESULT STDMETHODCALLTYPE SetGPUThreadPriority(INT Priority) override;
  HRESULT STDMETHODCALLTYPE GetGPUThreadPriority(INT* pPriority) override;

 private:
  Device& device_;
  INT priority_ = 0;
};

}  // namespace platform
