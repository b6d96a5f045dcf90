// ID3D10SamplerState: the description, which the backend makes a GL sampler object of.
#pragma once

#include "d3d10/DeviceChild.h"

namespace platform {

class SamplerState final : public DeviceChild<ID3D10SamplerState> {
 public:
  static HRESULT validate(const D3D10_SAMPLER_DESC* desc);
  static SamplerState* create(Device& device, const D3D10_SAMPLER_DESC& desc);

  void STDMETHODCALLTYPE GetDesc(D3D10_SAMPLER_DESC* desc) override;

  const D3D10_SAMPLER_DESC& desc() const { return desc_; }

 private:
  SamplerState(Device& device, const D3D10_SAMPLER_DESC& desc);

  D3D10_SAMPLER_DESC desc_;
};

}  // namespace platform
