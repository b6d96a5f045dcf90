// The state-block mask calls: masks combined bit by bit, and ranges of a state's entries
// turned on or off.
#include "d3d10/states/StateBlockMask.h"

#include <cstddef>

namespace platform {
namespace {

constexpr D3D10_DEVICE_STATE_TYPES firstType = D3D10_DST_SO_BUFFERS;
constexpr D3D10_DEVICE_STATE_TYPES lastType = D3D10_DST_PREDICATION;

template <std::size_t size>
MaskField field(BYTE (&bytes)[size], UINT entries) {
  return {bytes, entries};
}

MaskField field(BYTE& byte) { return {&byte, 1}; }

HRESULT combine(const D3D10_STATE_BLOCK_MASK* a, const D3D10_STATE_BLOCK_MASK* b, D3D10_STATE_BLOCK_MASK* result,
                BYTE (*operation)(BYTE, BYTE)) {
  if (a == nullptr || b == nullptr || result == nullptr) return E_INVALIDARG;
  const auto* left = reinterpret_cast<const BYTE*>(a);
  const auto* right = reinterpret_cast<const BYTE*>(b);
  auto* out = reinterpret_cast<BYTE*>(result);
  for (std::size_t i = 0; i < sizeof(D3D10_STATE_BLOCK_MASK); ++i) out[i] = operation(left[i], right[i]);
  return S_OK;
}

HRESULT setRange(D3D10_STATE_BLOCK_MASK* mask, D3D10_DEVICE_STATE_TYPES type, UINT start, UINT length, bool on) {
  if (mask == nullptr) return E_INVALIDARG;
  const MaskField entries = maskField(*mask, type);
  if (entries.entries == 0 || start > entries.entries || length > entries.entries - start) return E_INVALIDARG;
  for (UINT entry = start; entry < start + length; ++entry) {
    const BYTE bit = static_cast<BYTE>(1u << (entry % 8));
    entries.bytes[entry / 8] = static_cast<BYTE>(on ? entries.bytes[entry / 8] | bit : entries.bytes[entry / 8] & ~bit);
  }
  return S_OK;
}

}  // namespace

MaskField maskField(D3D10_STATE_BLOCK_MASK& mask, D3D10_DEVICE_STATE_TYPES type) {
  constexpr UINT samplers = D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT;
  constexpr UINT views = D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT;
  constexpr UINT buffers = D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT;
  switch (type) {
    case D3D10_DST_SO_BUFFERS: return field(mask.SOBuffers);
    case D3D10_DST_OM_RENDER_TARGETS: return field(mask.OMRenderTargets);
    case D3D10_DST_OM_DEPTH_STENCIL_STATE: return field(mask.OMDepthStencilState);
    case D3D10_DST_OM_BLEND_STATE: return field(mask.OMBlendState);
    case D3D10_DST_VS: return field(mask.VS);
    case D3D10_DST_VS_SAMPLERS: return field(mask.VSSamplers, samplers);
    case D3D10_DST_VS_SHADER_RESOURCES: return field(mask.VSShaderResources, views);
    case D3D10_DST_VS_CONSTANT_BUFFERS: return field(mask.VSConstantBuffers, buffers);
    case D3D10_DST_GS: return field(mask.GS);
    case D3D10_DST_GS_SAMPLERS: return field(mask.GSSamplers, samplers);
    case D3D10_DST_GS_SHADER_RESOURCES: return field(mask.GSShaderResources, views);
    case D3D10_DST_GS_CONSTANT_BUFFERS: return field(mask.GSConstantBuffers, buffers);
    case D3D10_DST_PS: return field(mask.PS);
    case D3D10_DST_PS_SAMPLERS: return field(mask.PSSamplers, samplers);
    case D3D10_DST_PS_SHADER_RESOURCES: return field(mask.PSShaderResources, views);
    case D3D10_DST_PS_CONSTANT_BUFFERS: return field(mask.PSConstantBuffers, buffers);
    case D3D10_DST_IA_VERTEX_BUFFERS: return field(mask.IAVertexBuffers, D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT);
    case D3D10_DST_IA_INDEX_BUFFER: return field(mask.IAIndexBuffer);
    case D3D10_DST_IA_INPUT_LAYOUT: return field(mask.IAInputLayout);
    case D3D10_DST_IA_PRIMITIVE_TOPOLOGY: return field(mask.IAPrimitiveTopology);
    case D3D10_DST_RS_VIEWPORTS: return field(mask.RSViewports);
    case D3D10_DST_RS_SCISSOR_RECTS: return field(mask.RSScissorRects);
    case D3D10_DST_RS_RASTERIZER_STATE: return field(mask.RSRasterizerState);
    case D3D10_DST_PREDICATION: return field(mask.Predication);
  }
  return {};
}

}  // namespace platform

extern "C" HRESULT WINAPI D3D10StateBlockMaskUnion(D3D10_STATE_BLOCK_MASK* pA, D3D10_STATE_BLOCK_MASK* pB,
                                                   D3D10_STATE_BLOCK_MASK* pResult) {
  return platform::combine(pA, pB, pResult, [](BYTE a, BYTE b) { return static_cast<BYTE>(a | b); });
}

extern "C" HRESULT WINAPI D3D10StateBlockMaskIntersect(D3D10_STATE_BLOCK_MASK* pA, D3D10_STATE_BLOCK_MASK* pB,
                                                       D3D10_STATE_BLOCK_MASK* pResult) {
  return platform::combine(pA, pB, pResult, [](BYTE a, BYTE b) { return static_cast<BYTE>(a & b); });
}

extern "C" HRESULT WINAPI D3D10StateBlockMaskDifference(D3D10_STATE_BLOCK_MASK* pA, D3D10_STATE_BLOCK_MASK* pB,
                                                        D3D10_STATE_BLOCK_MASK* pResult) {
  return platform::combine(pA, pB, pResult, [](BYTE a, BYTE b) { return static_cast<BYTE>(a ^ b); });
}

extern "C" HRESULT WINAPI D3D10StateBlockMaskEnableCapture(D3D10_STATE_BLOCK_MASK* pMask,
                                                           D3D10_DEVICE_STATE_TYPES StateType, UINT RangeStart,
                                                           UINT RangeLength) {
  return platform::setRange(pMask, StateType, RangeStart, RangeLength, true);
}

extern "C" HRESULT WINAPI D3D10StateBlockMaskDisableCapture(D3D10_STATE_BLOCK_MASK* pMask,
                                                            D3D10_DEVICE_STATE_TYPES StateType, UINT RangeStart,
                                                            UINT RangeLength) {
  return platform::setRange(pMask, StateType, RangeStart, RangeLength, false);
}

// Every entry of every state, and no bit beyond them.
extern "C" HRESULT WINAPI D3D10StateBlockMaskEnableAll(D3D10_STATE_BLOCK_MASK* pMask) {
  if (pMask == nullptr) return E_INVALIDARG;
  *pMask = D3D10_STATE_BLOCK_MASK{};
  for (int type = platform::firstType; type <= platform::lastType; ++type) {
    const auto state = static_cast<D3D10_DEVICE_STATE_TYPES>(type);
    platform::setRange(pMask, state, 0, platform::maskField(*pMask, state).entries, true);
  }
  return S_OK;
}

extern "C" HRESULT WINAPI D3D10StateBlockMaskDisableAll(D3D10_STATE_BLOCK_MASK* pMask) {
  if (pMask == nullptr) return E_INVALIDARG;
  *pMask = D3D10_STATE_BLOCK_MASK{};
  return S_OK;
}

extern "C" BOOL WINAPI D3D10StateBlockMaskGetSetting(D3D10_STATE_BLOCK_MASK* pMask, D3D10_DEVICE_STATE_TYPES StateType,
                                                     UINT Entry) {
  if (pMask == nullptr) return FALSE;
  return platform::maskField(*pMask, StateType).enabled(Entry) ? TRUE : FALSE;
}
