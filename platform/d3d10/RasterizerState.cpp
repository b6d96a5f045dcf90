#include "d3d10/Device.h"
#include "d3d10/RasterizerState.h"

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

void RasterizerState::apply(const RasterizerState* state, bool flippedRows, GlState& gl) {
  static const D3D10_RASTERIZER_DESC fallback{D3D10_FILL_SOLID, D3D10_CULL_BACK, FALSE, 0, 0.0f, 0.0f,
                                              TRUE,             FALSE,           FALSE, FALSE};
  const D3D10_RASTERIZER_DESC& desc = state != nullptr ? state->desc_ : fallback;
  gl.enable(GL_CULL_FACE, desc.CullMode != D3D10_CULL_NONE);
  if (desc.CullMode != D3D10_CULL_NONE) gl.cullFace(desc.CullMode == D3D10_CULL_FRONT ? GL_FRONT : GL_BACK);
  // On the window the winding seen on screen is the same in both APIs.
  const bool counterClockwise = (desc.FrontCounterClockwise != FALSE) != flippedRows;
  gl.frontFace(counterClockwise ? GL_CCW : GL_CW);
  gl.polygonMode(desc.FillMode == D3D10_FILL_WIREFRAME ? GL_LINE : GL_FILL);
  gl.enable(GL_DEPTH_CLAMP, desc.DepthClipEnable == FALSE);
  gl.enable(GL_SCISSOR_TEST, desc.ScissorEnable != FALSE);
  // Only a multisampled target is changed by it: without, every sample takes the pixel centre's coverage.
  gl.enable(GL_MULTISAMPLE, desc.MultisampleEnable != FALSE);
  const bool offset = desc.DepthBias != 0 || desc.SlopeScaledDepthBias != 0.0f;
  const GLenum offsetCapability = desc.FillMode == D3D10_FILL_WIREFRAME ? GL_POLYGON_OFFSET_LINE : GL_POLYGON_OFFSET_FILL;
  gl.enable(GL_POLYGON_OFFSET_FILL, offset && offsetCapability == GL_POLYGON_OFFSET_FILL);
  gl.enable(GL_POLYGON_OFFSET_LINE, offset && offsetCapability == GL_POLYGON_OFFSET_LINE);
  if (offset) gl.polygonOffset(desc.SlopeScaledDepthBias, static_cast<float>(desc.DepthBias));
}

}  // namespace platform
