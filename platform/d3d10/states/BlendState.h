// ID3D10BlendState1, which every blend state is: the description, kept in its 10.1 form of one
// blend for each render target, which the backend applies at draw time.
#pragma once

#include "d3d10/DeviceChild.h"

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

  // The description a draw with `state` blends by: D3D10's defaults for null (no blending, all
  // channels written).
  static const D3D10_BLEND_DESC1& descOf(const BlendState* state);
  // Render target `index`'s blend: its own in an independent description, else target 0's.
  static const D3D10_RENDER_TARGET_BLEND_DESC1& targetOf(const D3D10_BLEND_DESC1& desc, int index);

 private:
  BlendState(Device& device, const D3D10_BLEND_DESC1& desc);

  D3D10_BLEND_DESC1 desc_;
};

}  // namespace platform
