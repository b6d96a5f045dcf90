// ID3D10BlendState: the description, which the backend applies at draw time.
#pragma once

#include "d3d10/DeviceChild.h"

namespace platform {

class BlendState final : public DeviceChild<ID3D10BlendState> {
 public:
  static HRESULT validate(const D3D10_BLEND_DESC* desc);
  static BlendState* create(Device& device, const D3D10_BLEND_DESC& desc);

  void STDMETHODCALLTYPE GetDesc(D3D10_BLEND_DESC* desc) override;

  // The description a draw with `state` blends by: D3D10's defaults for null (no blending, all
  // channels written).
  static const D3D10_BLEND_DESC& descOf(const BlendState* state);

 private:
  BlendState(Device& device, const D3D10_BLEND_DESC& desc);

  D3D10_BLEND_DESC desc_;
};

}  // namespace platform
