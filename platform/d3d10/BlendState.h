// ID3D10BlendState1, which every blend state is: the description, kept in its 10.1 form of one
// blend for each render target, applied at draw time.
#pragma once

#include <array>

#include "d3d10/DeviceChild.h"
#include "gl/GlState.h"

namespace platform {

class BlendState final : public DeviceChild<ID3D10BlendState1> {
 public:
  static HRESULT validate(const D3D10_BLEND_DESC* desc);
  // Independent blending needs feature level 10.1.
  static HRESULT validate(const D3D10_BLEND_DESC1* desc, D3D10_FEATURE_LEVEL1 level);
  static BlendState* create(Device& device, const D3D10_BLEND_DESC& desc);
  static BlendState* create(Device& device, const D3D10_BLEND_DESC1& desc);

  // The blend functions are render target 0's.
  void STDMETHODCALLTYPE GetDesc(D3D10_BLEND_DESC* desc) override;
  void STDMETHODCALLTYPE GetDesc1(D3D10_BLEND_DESC1* desc) override;

  // A null state applies D3D10's defaults (no blending, all channels written). Functions that
  // differ between targets need a context that supportsIndexedBlend, as a 10.1 device has.
  static void apply(const BlendState* state, const std::array<float, 4>& factor, GlState& gl);

 private:
  BlendState(Device& device, const D3D10_BLEND_DESC1& desc);

  D3D10_BLEND_DESC1 desc_;
};

}  // namespace platform
