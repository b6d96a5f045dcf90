// IDXGIFactory: enumerates the one adapter the layer drives and makes swap chains.
#pragma once

#include "dxgi/DxgiObject.h"

namespace platform {

class Factory final : public DxgiObject<IDXGIFactory> {
 public:
  Factory();

  HRESULT STDMETHODCALLTYPE EnumAdapters(UINT Adapter, IDXGIAdapter** ppAdapter) override;
  HRESULT STDMETHODCALLTYPE MakeWindowAssociation(HWND WindowHandle, UINT Flags) override;
  HRESULT STDMETHODCALLTYPE GetWindowAssociation(HWND* pWindowHandle) override;
  HRESULT STDMETHODCALLTYPE CreateSwapChain(IUnknown* pDevice, DXGI_SWAP_CHAIN_DESC* pDesc,
                                            IDXGISwapChain** ppSwapChain) override;
  HRESULT STDMETHODCALLTYPE CreateSoftwareAdapter(HMODULE Module, IDXGIAdapter** ppAdapter) override;

 private:
  HWND associatedWindow_ = nullptr;
};

}  // namespace platform
