#include "d3d10/states/StateBlock.h"

#include <new>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"
#include "d3d10/states/StateBlockMask.h"

namespace platform {
namespace {

// A stage's calls and the mask states of its parts.
template <typename Shader>
struct StageCalls {
  D3D10_DEVICE_STATE_TYPES shaderState, samplerState, viewState, bufferState;
  void (ID3D10Device::*getShader)(Shader**);
  void (ID3D10Device::*setShader)(Shader*);
  void (ID3D10Device::*getSamplers)(UINT, UINT, ID3D10SamplerState**);
  void (ID3D10Device::*setSamplers)(UINT, UINT, ID3D10SamplerState* const*);
  void (ID3D10Device::*getViews)(UINT, UINT, ID3D10ShaderResourceView**);
  void (ID3D10Device::*setViews)(UINT, UINT, ID3D10ShaderResourceView* const*);
  void (ID3D10Device::*getBuffers)(UINT, UINT, ID3D10Buffer**);
  void (ID3D10Device::*setBuffers)(UINT, UINT, ID3D10Buffer* const*);
};

const StageCalls<ID3D10VertexShader> vertexCalls{
    D3D10_DST_VS, D3D10_DST_VS_SAMPLERS, D3D10_DST_VS_SHADER_RESOURCES, D3D10_DST_VS_CONSTANT_BUFFERS,
    &ID3D10Device::VSGetShader, &ID3D10Device::VSSetShader, &ID3D10Device::VSGetSamplers,
    &ID3D10Device::VSSetSamplers, &ID3D10Device::VSGetShaderResources, &ID3D10Device::VSSetShaderResources,
    &ID3D10Device::VSGetConstantBuffers, &ID3D10Device::VSSetConstantBuffers};
const StageCalls<ID3D10GeometryShader> geometryCalls{
    D3D10_DST_GS, D3D10_DST_GS_SAMPLERS, D3D10_DST_GS_SHADER_RESOURCES, D3D10_DST_GS_CONSTANT_BUFFERS,
    &ID3D10Device::GSGetShader, &ID3D10Device::GSSetShader, &ID3D10Device::GSGetSamplers,
    &ID3D10Device::GSSetSamplers, &ID3D10Device::GSGetShaderResources, &ID3D10Device::GSSetShaderResources,
    &ID3D10Device::GSGetConstantBuffers, &ID3D10Device::GSSetConstantBuffers};
const StageCalls<ID3D10PixelShader> pixelCalls{
    D3D10_DST_PS, D3D10_DST_PS_SAMPLERS, D3D10_DST_PS_SHADER_RESOURCES, D3D10_DST_PS_CONSTANT_BUFFERS,
    &ID3D10Device::PSGetShader, &ID3D10Device::PSSetShader, &ID3D10Device::PSGetSamplers,
    &ID3D10Device::PSSetSamplers, &ID3D10Device::PSGetShaderResources, &ID3D10Device::PSSetShaderResources,
    &ID3D10Device::PSGetConstantBuffers, &ID3D10Device::PSSetConstantBuffers};

// Captures and applies what one mask selects of one device.
class Transfer {
 public:
  Transfer(ID3D10Device& device, D3D10_STATE_BLOCK_MASK& mask) : device_(device), mask_(mask) {}

  bool selected(D3D10_DEVICE_STATE_TYPES state, UINT entry = 0) const { return maskField(mask_, state).enabled(entry); }

  template <typename Object, std::size_t count>
  void captureSlots(D3D10_DEVICE_STATE_TYPES state, void (ID3D10Device::*get)(UINT, UINT, Object**),
                    std::array<ComPtr<Object>, count>& slots) const {
    for (UINT slot = 0; slot < count; ++slot) {
      if (selected(state, slot)) (device_.*get)(slot, 1, slots[slot].put());
    }
  }

  template <typename Object, std::size_t count>
  void applySlots(D3D10_DEVICE_STATE_TYPES state, void (ID3D10Device::*set)(UINT, UINT, Object* const*),
                  const std::array<ComPtr<Object>, count>& slots) const {
    for (UINT slot = 0; slot < count; ++slot) {
      Object* object = slots[slot].get();
      if (selected(state, slot)) (device_.*set)(slot, 1, &object);
    }
  }

  template <typename Shader>
  void captureStage(const StageCalls<Shader>& calls, StateBlock::Stage<Shader>& stage) const {
    if (selected(calls.shaderState)) (device_.*calls.getShader)(stage.shader.put());
    captureSlots(calls.samplerState, calls.getSamplers, stage.samplers);
    captureSlots(calls.viewState, calls.getViews, stage.views);
    captureSlots(calls.bufferState, calls.getBuffers, stage.constantBuffers);
  }

  template <typename Shader>
  void applyStage(const StageCalls<Shader>& calls, const StateBlock::Stage<Shader>& stage) const {
    if (selected(calls.shaderState)) (device_.*calls.setShader)(stage.shader.get());
    applySlots(calls.samplerState, calls.setSamplers, stage.samplers);
    applySlots(calls.viewState, calls.setViews, stage.views);
    applySlots(calls.bufferState, calls.setBuffers, stage.constantBuffers);
  }

  ID3D10Device& device() const { return device_; }

 private:
  ID3D10Device& device_;
  D3D10_STATE_BLOCK_MASK& mask_;
};

template <typename Object, std::size_t count>
void adoptAll(std::array<ComPtr<Object>, count>& slots, Object* const (&objects)[count]) {
  for (std::size_t i = 0; i < count; ++i) slots[i] = ComPtr<Object>::adopt(objects[i]);
}

template <typename Object, std::size_t count>
void rawAll(const std::array<ComPtr<Object>, count>& slots, Object* (&objects)[count]) {
  for (std::size_t i = 0; i < count; ++i) objects[i] = slots[i].get();
}

void captureOutputs(const Transfer& transfer, StateBlock::Captured& state) {
  ID3D10Device& device = transfer.device();
  if (transfer.selected(D3D10_DST_OM_RENDER_TARGETS)) {
    ID3D10RenderTargetView* targets[D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT] = {};
    device.OMGetRenderTargets(D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT, targets, state.depthStencilView.put());
    adoptAll(state.renderTargets, targets);
  }
  if (transfer.selected(D3D10_DST_OM_DEPTH_STENCIL_STATE)) {
    device.OMGetDepthStencilState(state.depthStencilState.put(), &state.stencilReference);
  }
  if (transfer.selected(D3D10_DST_OM_BLEND_STATE)) {
    device.OMGetBlendState(state.blendState.put(), state.blendFactor.data(), &state.sampleMask);
  }
  if (transfer.selected(D3D10_DST_SO_BUFFERS)) {
    ID3D10Buffer* targets[D3D10_SO_BUFFER_SLOT_COUNT] = {};
    device.SOGetTargets(D3D10_SO_BUFFER_SLOT_COUNT, targets, state.streamOutOffsets.data());
    adoptAll(state.streamOutTargets, targets);
  }
}

void captureInput(const Transfer& transfer, StateBlock::Captured& state) {
  ID3D10Device& device = transfer.device();
  for (UINT slot = 0; slot < D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT; ++slot) {
    if (!transfer.selected(D3D10_DST_IA_VERTEX_BUFFERS, slot)) continue;
    device.IAGetVertexBuffers(slot, 1, state.vertexBuffers[slot].put(), &state.strides[slot], &state.offsets[slot]);
  }
  if (transfer.selected(D3D10_DST_IA_INDEX_BUFFER)) {
    device.IAGetIndexBuffer(state.indexBuffer.put(), &state.indexFormat, &state.indexOffset);
  }
  if (transfer.selected(D3D10_DST_IA_INPUT_LAYOUT)) device.IAGetInputLayout(state.inputLayout.put());
  if (transfer.selected(D3D10_DST_IA_PRIMITIVE_TOPOLOGY)) device.IAGetPrimitiveTopology(&state.topology);
}

void captureRasterizer(const Transfer& transfer, StateBlock::Captured& state) {
  ID3D10Device& device = transfer.device();
  if (transfer.selected(D3D10_DST_RS_VIEWPORTS)) {
    state.viewportCount = static_cast<UINT>(state.viewports.size());
    device.RSGetViewports(&state.viewportCount, state.viewports.data());
  }
  if (transfer.selected(D3D10_DST_RS_SCISSOR_RECTS)) {
    state.scissorCount = static_cast<UINT>(state.scissorRects.size());
    device.RSGetScissorRects(&state.scissorCount, state.scissorRects.data());
  }
  if (transfer.selected(D3D10_DST_RS_RASTERIZER_STATE)) device.RSGetState(state.rasterizerState.put());
  if (transfer.selected(D3D10_DST_PREDICATION)) device.GetPredication(state.predicate.put(), &state.predicateValue);
}

// Targets go first: binding a texture as a target unbinds its views, which the stages may
// then bind again.
void applyOutputs(const Transfer& transfer, const StateBlock::Captured& state) {
  ID3D10Device& device = transfer.device();
  if (transfer.selected(D3D10_DST_OM_RENDER_TARGETS)) {
    ID3D10RenderTargetView* targets[D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT];
    rawAll(state.renderTargets, targets);
    device.OMSetRenderTargets(D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT, targets, state.depthStencilView.get());
  }
  if (transfer.selected(D3D10_DST_OM_DEPTH_STENCIL_STATE)) {
    device.OMSetDepthStencilState(state.depthStencilState.get(), state.stencilReference);
  }
  if (transfer.selected(D3D10_DST_OM_BLEND_STATE)) {
    device.OMSetBlendState(state.blendState.get(), state.blendFactor.data(), state.sampleMask);
  }
  if (transfer.selected(D3D10_DST_SO_BUFFERS)) {
    ID3D10Buffer* targets[D3D10_SO_BUFFER_SLOT_COUNT];
    rawAll(state.streamOutTargets, targets);
    device.SOSetTargets(D3D10_SO_BUFFER_SLOT_COUNT, targets, state.streamOutOffsets.data());
  }
}

void applyInput(const Transfer& transfer, const StateBlock::Captured& state) {
  ID3D10Device& device = transfer.device();
  for (UINT slot = 0; slot < D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT; ++slot) {
    if (!transfer.selected(D3D10_DST_IA_VERTEX_BUFFERS, slot)) continue;
    ID3D10Buffer* buffer = state.vertexBuffers[slot].get();
    device.IASetVertexBuffers(slot, 1, &buffer, &state.strides[slot], &state.offsets[slot]);
  }
  if (transfer.selected(D3D10_DST_IA_INDEX_BUFFER)) {
    device.IASetIndexBuffer(state.indexBuffer.get(), state.indexFormat, state.indexOffset);
  }
  if (transfer.selected(D3D10_DST_IA_INPUT_LAYOUT)) device.IASetInputLayout(state.inputLayout.get());
  if (transfer.selected(D3D10_DST_IA_PRIMITIVE_TOPOLOGY)) device.IASetPrimitiveTopology(state.topology);
}

void applyRasterizer(const Transfer& transfer, const StateBlock::Captured& state) {
  ID3D10Device& device = transfer.device();
  if (transfer.selected(D3D10_DST_RS_VIEWPORTS)) device.RSSetViewports(state.viewportCount, state.viewports.data());
  if (transfer.selected(D3D10_DST_RS_SCISSOR_RECTS)) {
    device.RSSetScissorRects(state.scissorCount, state.scissorRects.data());
  }
  if (transfer.selected(D3D10_DST_RS_RASTERIZER_STATE)) device.RSSetState(state.rasterizerState.get());
  if (transfer.selected(D3D10_DST_PREDICATION)) device.SetPredication(state.predicate.get(), state.predicateValue);
}

}  // namespace

HRESULT StateBlock::create(ID3D10Device* device, const D3D10_STATE_BLOCK_MASK* mask, ID3D10StateBlock** stateBlock) {
  if (device == nullptr || mask == nullptr || stateBlock == nullptr) return E_INVALIDARG;
  try {
    *stateBlock = new StateBlock(*device, *mask);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

StateBlock::StateBlock(ID3D10Device& device, const D3D10_STATE_BLOCK_MASK& mask)
    : device_(&device), mask_(mask) {}

HRESULT StateBlock::Capture() {
  const Transfer transfer(*device_, mask_);
  transfer.captureStage(vertexCalls, captured_.vertex);
  transfer.captureStage(geometryCalls, captured_.geometry);
  transfer.captureStage(pixelCalls, captured_.pixel);
  captureOutputs(transfer, captured_);
  captureInput(transfer, captured_);
  captureRasterizer(transfer, captured_);
  return S_OK;
}

HRESULT StateBlock::Apply() {
  const Transfer transfer(*device_, mask_);
  applyOutputs(transfer, captured_);
  transfer.applyStage(vertexCalls, captured_.vertex);
  transfer.applyStage(geometryCalls, captured_.geometry);
  transfer.applyStage(pixelCalls, captured_.pixel);
  applyInput(transfer, captured_);
  applyRasterizer(transfer, captured_);
  return S_OK;
}

// Lets go of everything captured: applied now, the block applies what a new block would.
HRESULT StateBlock::ReleaseAllDeviceObjects() {
  captured_ = Captured{};
  return S_OK;
}

HRESULT StateBlock::GetDevice(ID3D10Device** ppDevice) {
  if (ppDevice == nullptr) return E_INVALIDARG;
  device_.copyTo(ppDevice);
  return S_OK;
}

}  // namespace platform

extern "C" HRESULT WINAPI D3D10CreateStateBlock(ID3D10Device* pDevice, D3D10_STATE_BLOCK_MASK* pStateBlockMask,
                                                ID3D10StateBlock** ppStateBlock) {
  platform::nullOutPointers(ppStateBlock);
  PLATFORM_FAULT_POINT("D3D10CreateStateBlock");
  return platform::StateBlock::create(pDevice, pStateBlockMask, ppStateBlock);
}
