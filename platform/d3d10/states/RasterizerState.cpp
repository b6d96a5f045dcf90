#include "d3d10/Device.h"
#include "d3d10/states/RasterizerState.h"

#include <cmath>

namespace platform {

HRESULT RasterizerState::validate(const D3D10_RASTERIZER_DESC* desc) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->FillMode != D3D10_FILL_SOLID && desc->FillMode != D3D10_FILL_WIREFRAME) return E_INVALIDARG;
  if (desc->CullMode < D3D10_CULL_NONE || desc->CullMode > D3D10_CULL_BACK) return E_INVALIDARG;
  if (!std::isfinite(desc->DepthBiasClamp) || !std::isfinite(desc->SlopeScaledDepthBias)) return E_INVALIDARG;
  return S_OK;
}

RasterizerState::RasterizerState(Device& device, const D3D10_RASTERIZER_DESC& desc)
    : DeviceChild(device), desc_(desc) {}

RasterizerState* RasterizerState::create(Device& device, const D3D10_RASTERIZER_DESC& desc) {
  return new RasterizerState(device, desc);
}

void RasterizerState::GetDesc(D3D10_RASTERIZER_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

const D3D10_RASTERIZER_DESC& RasterizerState::descOf(const RasterizerState* state) {
  static const D3D10_RASTERIZER_DESC fallback{D3D10_FILL_SOLID, D3D10_CULL_BACK, FALSE, 0, 0.0f, 0.0f,
                                              TRUE,             FALSE,           FALSE, FALSE};
  return state != nullptr ? state->desc_ : fallback;
}

}  // namespace platform
