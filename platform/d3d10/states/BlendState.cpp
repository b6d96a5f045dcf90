#include "d3d10/Device.h"
#include "d3d10/states/BlendState.h"

#include "d3d10/states/StateValidation.h"

namespace platform {
namespace {

bool validTarget(const D3D10_RENDER_TARGET_BLEND_DESC1& target) {
  if (!validBlend(target.SrcBlend) || !validBlend(target.DestBlend) || !validBlend(target.SrcBlendAlpha) ||
      !validBlend(target.DestBlendAlpha)) {
    return false;
  }
  // Alpha factors take no colour terms.
  for (D3D10_BLEND alpha : {target.SrcBlendAlpha, target.DestBlendAlpha}) {
    if (alpha == D3D10_BLEND_SRC_COLOR || alpha == D3D10_BLEND_INV_SRC_COLOR || alpha == D3D10_BLEND_DEST_COLOR ||
        alpha == D3D10_BLEND_INV_DEST_COLOR || alpha == D3D10_BLEND_SRC1_COLOR ||
        alpha == D3D10_BLEND_INV_SRC1_COLOR) {
      return false;
    }
  }
  return validBlendOp(target.BlendOp) && validBlendOp(target.BlendOpAlpha) &&
         (target.RenderTargetWriteMask & ~D3D10_COLOR_WRITE_ENABLE_ALL) == 0;
}

// Render target `index` of a 10.0 description: its own enable and mask, the shared functions.
D3D10_RENDER_TARGET_BLEND_DESC1 targetOf10(const D3D10_BLEND_DESC& desc, int index) {
  return {desc.BlendEnable[index],  desc.SrcBlend,      desc.DestBlend,    desc.BlendOp,
          desc.SrcBlendAlpha,       desc.DestBlendAlpha, desc.BlendOpAlpha, desc.RenderTargetWriteMask[index]};
}

// Independent only where the targets' enables or masks differ, which is all that can.
D3D10_BLEND_DESC1 asDesc1(const D3D10_BLEND_DESC& desc) {
  D3D10_BLEND_DESC1 converted{desc.AlphaToCoverageEnable, FALSE, {}};
  for (int i = 0; i < D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i) {
    converted.RenderTarget[i] = targetOf10(desc, i);
    if (desc.BlendEnable[i] != desc.BlendEnable[0] || desc.RenderTargetWriteMask[i] != desc.RenderTargetWriteMask[0]) {
      converted.IndependentBlendEnable = TRUE;
    }
  }
  return converted;
}

const D3D10_BLEND_DESC1 defaultDesc = [] {
  D3D10_BLEND_DESC1 desc{FALSE, FALSE, {}};
  desc.RenderTarget[0] = {FALSE, D3D10_BLEND_ONE, D3D10_BLEND_ZERO, D3D10_BLEND_OP_ADD,
                          D3D10_BLEND_ONE, D3D10_BLEND_ZERO, D3D10_BLEND_OP_ADD, D3D10_COLOR_WRITE_ENABLE_ALL};
  return desc;
}();

}  // namespace

HRESULT BlendState::validate(const D3D10_BLEND_DESC* desc) {
  if (desc == nullptr) return E_INVALIDARG;
  for (int i = 0; i < D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i) {
    if (!validTarget(targetOf10(*desc, i))) return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT BlendState::validate(const D3D10_BLEND_DESC1* desc, D3D10_FEATURE_LEVEL1 level) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->IndependentBlendEnable != FALSE && level < D3D10_FEATURE_LEVEL_10_1) return E_INVALIDARG;
  for (int i = 0; i < D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i) {
    if (!validTarget(targetOf(*desc, i))) return E_INVALIDARG;
  }
  return S_OK;
}

BlendState::BlendState(Device& device, const D3D10_BLEND_DESC1& desc) : DeviceChild(device), desc_(desc) {}

BlendState* BlendState::create(Device& device, const D3D10_BLEND_DESC& desc) {
  return new BlendState(device, asDesc1(desc));
}

BlendState* BlendState::create(Device& device, const D3D10_BLEND_DESC1& desc) { return new BlendState(device, desc); }

void BlendState::GetDesc(D3D10_BLEND_DESC* desc) {
  if (desc == nullptr) return;
  const D3D10_RENDER_TARGET_BLEND_DESC1& first = desc_.RenderTarget[0];
  desc->AlphaToCoverageEnable = desc_.AlphaToCoverageEnable;
  desc->SrcBlend = first.SrcBlend;
  desc->DestBlend = first.DestBlend;
  desc->BlendOp = first.BlendOp;
  desc->SrcBlendAlpha = first.SrcBlendAlpha;
  desc->DestBlendAlpha = first.DestBlendAlpha;
  desc->BlendOpAlpha = first.BlendOpAlpha;
  for (int i = 0; i < D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i) {
    desc->BlendEnable[i] = targetOf(desc_, i).BlendEnable;
    desc->RenderTargetWriteMask[i] = targetOf(desc_, i).RenderTargetWriteMask;
  }
}

void BlendState::GetDesc1(D3D10_BLEND_DESC1* desc) {
  if (desc != nullptr) *desc = desc_;
}

const D3D10_RENDER_TARGET_BLEND_DESC1& BlendState::targetOf(const D3D10_BLEND_DESC1& desc, int index) {
  return desc.RenderTarget[desc.IndependentBlendEnable != FALSE ? index : 0];
}

const D3D10_BLEND_DESC1& BlendState::descOf(const BlendState* state) {
  return state != nullptr ? state->desc_ : defaultDesc;
}

}  // namespace platform
