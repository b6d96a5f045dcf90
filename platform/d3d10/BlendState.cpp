#include "d3d10/Device.h"
#include "d3d10/BlendState.h"

#include "d3d10/backend/StateConversions.h"

namespace platform {

HRESULT BlendState::validate(const D3D10_BLEND_DESC* desc) {
  if (desc == nullptr) return E_INVALIDARG;
  if (!validBlend(desc->SrcBlend) || !validBlend(desc->DestBlend) || !validBlend(desc->SrcBlendAlpha) ||
      !validBlend(desc->DestBlendAlpha)) {
    return E_INVALIDARG;
  }
  // Alpha factors take no colour terms.
  for (D3D10_BLEND alpha : {desc->SrcBlendAlpha, desc->DestBlendAlpha}) {
    if (alpha == D3D10_BLEND_SRC_COLOR || alpha == D3D10_BLEND_INV_SRC_COLOR || alpha == D3D10_BLEND_DEST_COLOR ||
        alpha == D3D10_BLEND_INV_DEST_COLOR || alpha == D3D10_BLEND_SRC1_COLOR ||
        alpha == D3D10_BLEND_INV_SRC1_COLOR) {
      return E_INVALIDARG;
    }
  }
  if (!validBlendOp(desc->BlendOp) || !validBlendOp(desc->BlendOpAlpha)) return E_INVALIDARG;
  for (UINT8 mask : desc->RenderTargetWriteMask) {
    if ((mask & ~D3D10_COLOR_WRITE_ENABLE_ALL) != 0) return E_INVALIDARG;
  }
  return S_OK;
}

BlendState::BlendState(Device& device, const D3D10_BLEND_DESC& desc) : DeviceChild(device), desc_(desc) {}

BlendState* BlendState::create(Device& device, const D3D10_BLEND_DESC& desc) { return new BlendState(device, desc); }

void BlendState::GetDesc(D3D10_BLEND_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

void BlendState::apply(const BlendState* state, const std::array<float, 4>& factor, GlState& gl) {
  static const D3D10_BLEND_DESC fallback{FALSE,
                                         {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
                                         D3D10_BLEND_ONE,
                                         D3D10_BLEND_ZERO,
                                         D3D10_BLEND_OP_ADD,
                                         D3D10_BLEND_ONE,
                                         D3D10_BLEND_ZERO,
                                         D3D10_BLEND_OP_ADD,
                                         {0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF}};
  const D3D10_BLEND_DESC& desc = state != nullptr ? state->desc_ : fallback;
  bool anyBlending = false;
  for (int target = 0; target < GlState::maxRenderTargets; ++target) {
    const UINT8 mask = desc.RenderTargetWriteMask[target];
    BlendTarget wanted;
    wanted.enabled = desc.BlendEnable[target] != FALSE;
    wanted.writeMask = {(mask & D3D10_COLOR_WRITE_ENABLE_RED) != 0, (mask & D3D10_COLOR_WRITE_ENABLE_GREEN) != 0,
                        (mask & D3D10_COLOR_WRITE_ENABLE_BLUE) != 0, (mask & D3D10_COLOR_WRITE_ENABLE_ALPHA) != 0};
    gl.blendTarget(target, wanted);
    anyBlending = anyBlending || wanted.enabled;
  }
  gl.enable(GL_SAMPLE_ALPHA_TO_COVERAGE, desc.AlphaToCoverageEnable != FALSE);
  if (!anyBlending) return;
  BlendFunction function;
  function.sourceColour = toGlBlendFactor(desc.SrcBlend);
  function.destinationColour = toGlBlendFactor(desc.DestBlend);
  function.sourceAlpha = toGlBlendFactor(desc.SrcBlendAlpha);
  function.destinationAlpha = toGlBlendFactor(desc.DestBlendAlpha);
  function.colourEquation = toGlBlendEquation(desc.BlendOp);
  function.alphaEquation = toGlBlendEquation(desc.BlendOpAlpha);
  gl.blendFunction(function);
  gl.blendColour(factor);
}

}  // namespace platform
