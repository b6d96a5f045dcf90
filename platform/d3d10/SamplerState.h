// ID3D10SamplerState over a GL sampler object.
#pragma once

#include <epoxy/gl.h>

#include "d3d10/DeviceChild.h"

namespace platform {

class SamplerState final : public DeviceChild<ID3D10SamplerState> {
 public:
  static HRESULT validate(const D3D10_SAMPLER_DESC* desc);
  static SamplerState* create(Device& device, const D3D10_SAMPLER_DESC& desc);

  void STDMETHODCALLTYPE GetDesc(D3D10_SAMPLER_DESC* desc) override;

  GLuint glSampler() const { return sampler_; }

 private:
  SamplerState(Device& device, const D3D10_SAMPLER_DESC& desc);
  ~SamplerState() override;

  D3D10_SAMPLER_DESC desc_;
  GLuint sampler_ = 0;
};

}  // namespace platform
