#include "d3d10/Device.h"
#include "d3d10/states/DepthStencilState.h"

#include "d3d10/states/StateValidation.h"

namespace platform {
namespace {

bool validFace(const D3D10_DEPTH_STENCILOP_DESC& face) {
  return validStencilOp(face.StencilFailOp) && validStencilOp(face.StencilDepthFailOp) &&
         validStencilOp(face.StencilPassOp) && validComparison(face.StencilFunc);
}

// A face changes the stencil only through an operation that can happen: a stencil test that
// always passes never fails, and without a depth test (or with one that always passes) no
// depth test fails.
bool faceWrites(const D3D10_DEPTH_STENCILOP_DESC& face, bool depthCanFail) {
  return face.StencilPassOp != D3D10_STENCIL_OP_KEEP ||
         (face.StencilFunc != D3D10_COMPARISON_ALWAYS && face.StencilFailOp != D3D10_STENCIL_OP_KEEP) ||
         (depthCanFail && face.StencilDepthFailOp != D3D10_STENCIL_OP_KEEP);
}

}  // namespace

HRESULT DepthStencilState::validate(const D3D10_DEPTH_STENCIL_DESC* desc) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->DepthWriteMask != D3D10_DEPTH_WRITE_MASK_ZERO && desc->DepthWriteMask != D3D10_DEPTH_WRITE_MASK_ALL) {
    return E_INVALIDARG;
  }
  if (!validComparison(desc->DepthFunc)) return E_INVALIDARG;
  return validFace(desc->FrontFace) && validFace(desc->BackFace) ? S_OK : E_INVALIDARG;
}

DepthStencilState::DepthStencilState(Device& device, const D3D10_DEPTH_STENCIL_DESC& desc)
    : DeviceChild(device), desc_(desc) {}

DepthStencilState* DepthStencilState::create(Device& device, const D3D10_DEPTH_STENCIL_DESC& desc) {
  return new DepthStencilState(device, desc);
}

void DepthStencilState::GetDesc(D3D10_DEPTH_STENCIL_DESC* desc) {
  if (desc != nullptr) *desc = desc_;
}

D3D10_DEPTH_STENCIL_DESC DepthStencilState::defaults() {
  const D3D10_DEPTH_STENCILOP_DESC face{D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_KEEP,
                                        D3D10_COMPARISON_ALWAYS};
  return {TRUE, D3D10_DEPTH_WRITE_MASK_ALL, D3D10_COMPARISON_LESS, FALSE, 0xFF, 0xFF, face, face};
}

bool DepthStencilState::writesStencil(const DepthStencilState* state) {
  if (state == nullptr) return false;  // D3D10's defaults leave the stencil test off
  const D3D10_DEPTH_STENCIL_DESC& desc = state->desc_;
  if (!desc.StencilEnable || desc.StencilWriteMask == 0) return false;
  const bool depthCanFail = desc.DepthEnable && desc.DepthFunc != D3D10_COMPARISON_ALWAYS;
  return faceWrites(desc.FrontFace, depthCanFail) || faceWrites(desc.BackFace, depthCanFail);
}

const D3D10_DEPTH_STENCIL_DESC& DepthStencilState::descOf(const DepthStencilState* state) {
  static const D3D10_DEPTH_STENCIL_DESC fallback = defaults();
  return state != nullptr ? state->desc_ : fallback;
}

}  // namespace platform
