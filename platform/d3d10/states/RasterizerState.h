// ID3D10RasterizerState: the description, which the backend applies at draw time.
#pragma once

#include "d3d10/DeviceChild.h"

namespace platform {

class RasterizerState final : public DeviceChild<ID3D10RasterizerState> {
 public:
  static HRESULT validate(const D3D10_RASTERIZER_DESC* desc);
  static RasterizerState* create(Device& device, const D3D10_RASTERIZER_DESC& desc);

  void STDMETHODCALLTYPE GetDesc(D3D10_RASTERIZER_DESC* desc) override;

  // The description a draw with `state` rasterizes by: D3D10's defaults for null (solid, back
  // faces culled, clockwise front).
  static const D3D10_RASTERIZER_DESC& descOf(const RasterizerState* state);
  static bool scissorEnabled(const RasterizerState* state) {
    return state != nullptr && state->desc_.ScissorEnable != FALSE;
  }

 private:
  RasterizerState(Device& device, const D3D10_RASTERIZER_DESC& desc);

  D3D10_RASTERIZER_DESC desc_;
};

}  // namespace platform
