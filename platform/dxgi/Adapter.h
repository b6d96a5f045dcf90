// IDXGIAdapter: the GL driver as DXGI's one adapter; its outputs are SDL's displays.
#pragma once

#include "dxgi/DxgiObject.h"

namespace platform {

class Factory;

class Adapter final : public DxgiObject<IDXGIAdapter> {
 public:
  explicit Adapter(Factory& factory);

  HRESULT STDMETHODCALLTYPE EnumOutputs(UINT Output, IDXGIOutput** ppOutput) override;
  HRESULT STDMETHODCALLTYPE GetDesc(DXGI_ADAPTER_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE CheckInterfaceSupport(REFGUID InterfaceName, LARGE_INTEGER* pUMDVersion) override;
};

}  // namespace platform
