#include "d3d10/Device.h"
#include "d3d10/BlendState.h"

#include "d3d10/StateValidation.h"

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

const D3D10_BLEND_DESC& BlendState::descOf(const BlendState* state) {
  static const D3D10_BLEND_DESC fallback{FALSE,
                                         {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
                                         D3D10_BLEND_ONE,
                                         D3D10_BLEND_ZERO,
                                         D3D10_BLEND_OP_ADD,
                                         D3D10_BLEND_ONE,
                                         D3D10_BLEND_ZERO,
                                         D3D10_BLEND_OP_ADD,
                                         {0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF}};
  return state != nullptr ? state->desc_ : fallback;
}

}  // namespace platform
