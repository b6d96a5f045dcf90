// ID3D10DepthStencilState: the description, which the backend applies at draw time.
#pragma once

#include "d3d10/DeviceChild.h"

namespace platform {

class DepthStencilState final : public DeviceChild<ID3D10DepthStencilState> {
 public:
  static HRESULT validate(const D3D10_DEPTH_STENCIL_DESC* desc);
  static DepthStencilState* create(Device& device, const D3D10_DEPTH_STENCIL_DESC& desc);

  void STDMETHODCALLTYPE GetDesc(D3D10_DEPTH_STENCIL_DESC* desc) override;

  // The description a draw with `state` tests by: D3D10's defaults for null.
  static const D3D10_DEPTH_STENCIL_DESC& descOf(const DepthStencilState* state);
  // Whether a draw with the state can change a stencil value at all.
  static bool writesStencil(const DepthStencilState* state);

 private:
  DepthStencilState(Device& device, const D3D10_DEPTH_STENCIL_DESC& desc);
  static D3D10_DEPTH_STENCIL_DESC defaults();

  D3D10_DEPTH_STENCIL_DESC desc_;
};

}  // namespace platform
