// The Device's binding, draw and clear calls: bindings change the bound state, holding what is
// bound (DeviceChild), and the rest go into the command list; none fails. Calls the real runtime drops (slot ranges past the end,
// foreign objects) are dropped here.
#include <algorithm>

#include "common/OutPointer.h"
#include "d3d10/states/BlendState.h"
#include "d3d10/Buffer.h"
#include "d3d10/CommandRecording.h"
#include "d3d10/states/DepthStencilState.h"
#include "d3d10/DepthStencilView.h"
#include "d3d10/Device.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/PixelShader.h"
#include "d3d10/VertexShader.h"
#include "d3d10/InputLayout.h"
#include "d3d10/states/RasterizerState.h"
#include "d3d10/RenderTargetView.h"
#include "d3d10/Resources.h"
#include "d3d10/states/SamplerState.h"
#include "d3d10/ShaderResourceView.h"
#include "d3d10/TextureCopyRules.h"

namespace platform {
namespace {

// Binds `object` in `slot`: the device holds what is bound until it is replaced or unbound.
template <typename Implementation>
void rebind(Implementation*& slot, Implementation* object) {
  if (slot == object) return;
  if (object != nullptr) object->hold();
  Implementation* const previous = slot;
  slot = object;
  if (previous != nullptr) previous->releaseHold();
}

template <typename Implementation, std::size_t count>
void unbindAll(std::array<Implementation*, count>& slots) {
  for (Implementation*& slot : slots) rebind(slot, static_cast<Implementation*>(nullptr));
}

template <typename Implementation>
bool anyBindable(const Implementation&) {
  return true;
}

// As the runtime does, a buffer made without the constant-buffer binding binds nothing in a
// constant-buffer slot: draws read a constant buffer's bytes from its CPU copy, which only
// constant buffers keep.
bool constantBindable(const Buffer& buffer) { return buffer.isConstantBuffer(); }

template <typename Implementation, typename Interface, std::size_t count>
void setSlots(Device& device, std::array<Implementation*, count>& slots, UINT start, UINT number,
              Interface* const* objects, bool (*bindable)(const Implementation&) = anyBindable<Implementation>) {
  if (objects == nullptr || start > count || number > count - start) return;
  for (UINT index = 0; index < number; ++index) {
    Implementation* object = static_cast<Implementation*>(objects[index]);
    const bool binds = object != nullptr && &object->device() == &device && bindable(*object);
    rebind(slots[start + index], binds ? object : nullptr);
  }
}

// Whether draws write into `texture`: a bound render-target or depth-stencil view shows it.
bool boundAsOutput(const PipelineState& state, const TextureResource& texture) {
  if (state.depthStencilView != nullptr && &state.depthStencilView->texture() == &texture) return true;
  return std::any_of(state.renderTargets.begin(), state.renderTargets.begin() + state.renderTargetCount,
                     [&](const RenderTargetView* view) { return view != nullptr && &view->texture() == &texture; });
}

// As the runtime does, a view of a texture bound as an output binds nothing in its place: a draw
// never reads what it writes.
template <std::size_t count>
void setShaderResources(Device& device, const PipelineState& state, std::array<ShaderResourceView*, count>& slots,
                        UINT start, UINT number, ID3D10ShaderResourceView* const* views) {
  if (views == nullptr || start > count || number > count - start) return;
  for (UINT index = 0; index < number; ++index) {
    ShaderResourceView* view = static_cast<ShaderResourceView*>(views[index]);
    const bool readable = view != nullptr && &view->device() == &device && !boundAsOutput(state, view->texture());
    rebind(slots[start + index], readable ? view : nullptr);
  }
}

// Binding a texture as an output unbinds every view of it from the shader stages.
void unbindOutputsFromInputs(PipelineState& state) {
  for (StageBindings& stage : state.stages) {
    for (ShaderResourceView*& slot : stage.shaderResources) {
      if (slot != nullptr && boundAsOutput(state, slot->texture())) {
        rebind(slot, static_cast<ShaderResourceView*>(nullptr));
      }
    }
  }
}

template <typename Implementation, typename Interface, std::size_t count>
void getSlots(const std::array<Implementation*, count>& slots, UINT start, UINT number, Interface** objects) {
  if (objects == nullptr || start > count || number > count - start) return;
  for (UINT index = 0; index < number; ++index) {
    Implementation* object = slots[start + index];
    if (object != nullptr) object->AddRef();
    objects[index] = object;
  }
}

template <typename Implementation, typename Interface>
void getOne(Implementation* object, Interface** out) {
  if (out == nullptr) return;
  if (object != nullptr) object->AddRef();
  *out = object;
}

constexpr int vertexStage = static_cast<int>(ShaderStage::Vertex);
constexpr int geometryStage = static_cast<int>(ShaderStage::Geometry);
constexpr int pixelStage = static_cast<int>(ShaderStage::Pixel);

}  // namespace

void Device::VSSetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) {
  setSlots(*this, bound_.stages[vertexStage].constantBuffers, StartSlot, NumBuffers, ppConstantBuffers,
           constantBindable);
}

void Device::GSSetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) {
  setSlots(*this, bound_.stages[geometryStage].constantBuffers, StartSlot, NumBuffers, ppConstantBuffers,
           constantBindable);
}

void Device::PSSetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) {
  setSlots(*this, bound_.stages[pixelStage].constantBuffers, StartSlot, NumBuffers, ppConstantBuffers,
           constantBindable);
}

void Device::VSSetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) {
  setShaderResources(*this, bound_, bound_.stages[vertexStage].shaderResources, StartSlot, NumViews,
                     ppShaderResourceViews);
}

void Device::GSSetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) {
  setShaderResources(*this, bound_, bound_.stages[geometryStage].shaderResources, StartSlot, NumViews,
                     ppShaderResourceViews);
}

void Device::PSSetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) {
  setShaderResources(*this, bound_, bound_.stages[pixelStage].shaderResources, StartSlot, NumViews,
                     ppShaderResourceViews);
}

void Device::VSSetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) {
  setSlots(*this, bound_.stages[vertexStage].samplers, StartSlot, NumSamplers, ppSamplers);
}

void Device::GSSetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) {
  setSlots(*this, bound_.stages[geometryStage].samplers, StartSlot, NumSamplers, ppSamplers);
}

void Device::PSSetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) {
  setSlots(*this, bound_.stages[pixelStage].samplers, StartSlot, NumSamplers, ppSamplers);
}

void Device::VSSetShader(ID3D10VertexShader* pVertexShader) {
  rebind(bound_.vertexShader, own<VertexShader>(pVertexShader));
}

void Device::GSSetShader(ID3D10GeometryShader* pShader) {
  rebind(bound_.geometryShader, own<GeometryShader>(pShader));
}

void Device::PSSetShader(ID3D10PixelShader* pPixelShader) {
  rebind(bound_.pixelShader, own<PixelShader>(pPixelShader));
}

void Device::IASetInputLayout(ID3D10InputLayout* pInputLayout) {
  rebind(bound_.inputLayout, own<InputLayout>(pInputLayout));
}

void Device::IASetVertexBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppVertexBuffers,
                                const UINT* pStrides, const UINT* pOffsets) {
  PipelineState& state = bound_;
  const UINT slots = D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT;
  if (ppVertexBuffers == nullptr || pStrides == nullptr || pOffsets == nullptr) return;
  if (StartSlot > slots || NumBuffers > slots - StartSlot) return;
  for (UINT index = 0; index < NumBuffers; ++index) {
    const UINT slot = StartSlot + index;
    rebind(state.vertexBuffers[slot], own<Buffer>(ppVertexBuffers[index]));
    state.strides[slot] = pStrides[index];
    state.offsets[slot] = pOffsets[index];
  }
}

void Device::IASetIndexBuffer(ID3D10Buffer* pIndexBuffer, DXGI_FORMAT Format, UINT Offset) {
  Buffer* buffer = own<Buffer>(pIndexBuffer);
  if (buffer != nullptr && Format != DXGI_FORMAT_R16_UINT && Format != DXGI_FORMAT_R32_UINT) return;
  PipelineState& state = bound_;
  rebind(state.indexBuffer, buffer);
  state.indexFormat = Format;
  state.indexOffset = Offset;
}

void Device::IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY Topology) { bound_.topology = Topology; }

void Device::Draw(UINT VertexCount, UINT StartVertexLocation) {
  DrawInstanced(VertexCount, 1, StartVertexLocation, 0);
}

void Device::DrawIndexed(UINT IndexCount, UINT StartIndexLocation, INT BaseVertexLocation) {
  DrawIndexedInstanced(IndexCount, 1, StartIndexLocation, BaseVertexLocation, 0);
}

void Device::DrawInstanced(UINT VertexCountPerInstance, UINT InstanceCount, UINT StartVertexLocation,
                           UINT StartInstanceLocation) {
  if (VertexCountPerInstance == 0 || InstanceCount == 0) return;
  recordDraw(recording(), predication(), bound_, CommandType::Draw,
             DrawCommand{VertexCountPerInstance, StartVertexLocation, 0, InstanceCount, StartInstanceLocation});
}

void Device::DrawIndexedInstanced(UINT IndexCountPerInstance, UINT InstanceCount, UINT StartIndexLocation,
                                  INT BaseVertexLocation, UINT StartInstanceLocation) {
  if (IndexCountPerInstance == 0 || InstanceCount == 0 || bound_.indexBuffer == nullptr) return;
  recordDraw(recording(), predication(), bound_, CommandType::DrawIndexed,
             DrawCommand{IndexCountPerInstance, StartIndexLocation, BaseVertexLocation, InstanceCount,
                         StartInstanceLocation});
}

void Device::OMSetRenderTargets(UINT NumViews, ID3D10RenderTargetView* const* ppRenderTargetViews,
                                ID3D10DepthStencilView* pDepthStencilView) {
  if (NumViews > D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT || (NumViews > 0 && ppRenderTargetViews == nullptr)) return;
  PipelineState& state = bound_;
  for (UINT index = 0; index < state.renderTargets.size(); ++index) {
    rebind(state.renderTargets[index], index < NumViews ? own<RenderTargetView>(ppRenderTargetViews[index]) : nullptr);
  }
  state.renderTargetCount = NumViews;
  rebind(state.depthStencilView, own<DepthStencilView>(pDepthStencilView));
  unbindOutputsFromInputs(state);
}

void Device::OMSetBlendState(ID3D10BlendState* pBlendState, const FLOAT BlendFactor[4], UINT SampleMask) {
  PipelineState& state = bound_;
  rebind(state.blendState, own<BlendState>(pBlendState));
  state.blendFactor = BlendFactor != nullptr ? std::array<float, 4>{BlendFactor[0], BlendFactor[1], BlendFactor[2],
                                                                    BlendFactor[3]}
                                             : std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f};
  state.sampleMask = SampleMask;
}

void Device::OMSetDepthStencilState(ID3D10DepthStencilState* pDepthStencilState, UINT StencilRef) {
  PipelineState& state = bound_;
  rebind(state.depthStencilState, own<DepthStencilState>(pDepthStencilState));
  state.stencilReference = StencilRef;
}

void Device::RSSetState(ID3D10RasterizerState* pRasterizerState) {
  rebind(bound_.rasterizerState, own<RasterizerState>(pRasterizerState));
}

void Device::RSSetViewports(UINT NumViewports, const D3D10_VIEWPORT* pViewports) {
  PipelineState& state = bound_;
  if (NumViewports > state.viewports.size() || (NumViewports > 0 && pViewports == nullptr)) return;
  std::copy(pViewports, pViewports + NumViewports, state.viewports.begin());
  state.viewportCount = NumViewports;
}

void Device::RSSetScissorRects(UINT NumRects, const D3D10_RECT* pRects) {
  PipelineState& state = bound_;
  if (NumRects > state.scissorRects.size() || (NumRects > 0 && pRects == nullptr)) return;
  std::copy(pRects, pRects + NumRects, state.scissorRects.begin());
  state.scissorCount = NumRects;
}

void Device::ClearRenderTargetView(ID3D10RenderTargetView* pRenderTargetView, const FLOAT ColorRGBA[4]) {
  RenderTargetView* view = own<RenderTargetView>(pRenderTargetView);
  if (view == nullptr || ColorRGBA == nullptr) return;
  recordClearColour(recording(), predication(), *view, ColorRGBA);
}

void Device::ClearDepthStencilView(ID3D10DepthStencilView* pDepthStencilView, UINT ClearFlags, FLOAT Depth,
                                   UINT8 Stencil) {
  DepthStencilView* view = own<DepthStencilView>(pDepthStencilView);
  if (view == nullptr) return;
  recordClearDepthStencil(recording(), predication(), bound_, *view, ClearFlags, Depth, Stencil);
}

void Device::UpdateSubresource(ID3D10Resource* pDstResource, UINT DstSubresource, const D3D10_BOX* pDstBox,
                               const void* pSrcData, UINT SrcRowPitch, UINT SrcDepthPitch) {
  if (pSrcData == nullptr) return;
  if (Buffer* buffer = own<Buffer>(asBuffer(pDstResource))) {
    const D3D10_BUFFER_DESC& desc = buffer->desc();
    if (DstSubresource != 0 || desc.Usage != D3D10_USAGE_DEFAULT) return;
    if (pDstBox == nullptr) {
      recordBufferUpdate(recording(), predication(), *buffer, 0, desc.ByteWidth, pSrcData);
      return;
    }
    // Constant buffers are only ever replaced whole.
    if (buffer->isConstantBuffer() || pDstBox->right > desc.ByteWidth || pDstBox->left >= pDstBox->right) return;
    recordBufferUpdate(recording(), predication(), *buffer, pDstBox->left, pDstBox->right - pDstBox->left, pSrcData);
    return;
  }
  TextureResource* texture = own<TextureResource>(asTexture(pDstResource));
  if (texture == nullptr || !updatesRegion(*texture, DstSubresource, pDstBox)) return;
  recordTextureUpdate(recording(), predication(), *texture, DstSubresource, pDstBox, pSrcData, SrcRowPitch,
                      SrcDepthPitch);
}

void Device::GenerateMips(ID3D10ShaderResourceView* pShaderResourceView) {
  ShaderResourceView* view = own<ShaderResourceView>(pShaderResourceView);
  if (view == nullptr || (view->texture().shape().miscFlags & D3D10_RESOURCE_MISC_GENERATE_MIPS) == 0) return;
  recordGenerateMips(recording(), predication(), *view);
}

// Copies the runtime refuses leave the destination as it was.
void Device::CopySubresourceRegion(ID3D10Resource* pDstResource, UINT DstSubresource, UINT DstX, UINT DstY,
                                   UINT DstZ, ID3D10Resource* pSrcResource, UINT SrcSubresource,
                                   const D3D10_BOX* pSrcBox) {
  TextureResource* destinationTexture = own<TextureResource>(asTexture(pDstResource));
  TextureResource* sourceTexture = own<TextureResource>(asTexture(pSrcResource));
  if (destinationTexture != nullptr && sourceTexture != nullptr) {
    CopyTextureCommand copy{};
    if (copiesRegion(*destinationTexture, DstSubresource, DstX, DstY, DstZ, *sourceTexture, SrcSubresource, pSrcBox,
                     copy)) {
      recordTextureCopy(recording(), predication(), copy);
    }
    return;
  }
  Buffer* destination = own<Buffer>(asBuffer(pDstResource));
  Buffer* source = own<Buffer>(asBuffer(pSrcResource));
  if (destination == nullptr || source == nullptr || destination == source) return;
  if (DstSubresource != 0 || SrcSubresource != 0 || DstY != 0 || DstZ != 0) return;
  if (destination->desc().Usage == D3D10_USAGE_IMMUTABLE) return;
  const UINT sourceWidth = source->desc().ByteWidth;
  const UINT begin = pSrcBox != nullptr ? pSrcBox->left : 0;
  const UINT end = pSrcBox != nullptr ? pSrcBox->right : sourceWidth;
  if (begin >= end || end > sourceWidth) return;
  if (DstX > destination->desc().ByteWidth || end - begin > destination->desc().ByteWidth - DstX) return;
  recordBufferCopy(recording(), predication(), *destination, *source, begin, DstX, end - begin);
}

void Device::CopyResource(ID3D10Resource* pDstResource, ID3D10Resource* pSrcResource) {
  TextureResource* destinationTexture = own<TextureResource>(asTexture(pDstResource));
  TextureResource* sourceTexture = own<TextureResource>(asTexture(pSrcResource));
  if (destinationTexture != nullptr && sourceTexture != nullptr) {
    if (!copiesWhole(*destinationTexture, *sourceTexture)) return;
    for (UINT subresource = 0; subresource < sourceTexture->subresourceCount(); ++subresource) {
      recordTextureCopy(recording(), predication(), wholeSubresource(*destinationTexture, *sourceTexture, subresource));
    }
    return;
  }
  Buffer* destination = own<Buffer>(asBuffer(pDstResource));
  Buffer* source = own<Buffer>(asBuffer(pSrcResource));
  if (destination == nullptr || source == nullptr || destination == source) return;
  if (destination->desc().ByteWidth != source->desc().ByteWidth) return;
  if (destination->desc().Usage == D3D10_USAGE_IMMUTABLE) return;
  recordBufferCopy(recording(), predication(), *destination, *source, 0, 0, source->desc().ByteWidth);
}

// Resolves the runtime refuses leave the destination as it was.
void Device::ResolveSubresource(ID3D10Resource* pDstResource, UINT DstSubresource, ID3D10Resource* pSrcResource,
                                UINT SrcSubresource, DXGI_FORMAT Format) {
  TextureResource* destination = own<TextureResource>(asTexture(pDstResource));
  TextureResource* source = own<TextureResource>(asTexture(pSrcResource));
  ResolveTextureCommand resolve{};
  if (destination == nullptr || source == nullptr ||
      !resolves(*destination, DstSubresource, *source, SrcSubresource, Format, resolve)) {
    return;
  }
  recordTextureResolve(recording(), predication(), resolve);
}

void Device::ClearState() {
  PipelineState& state = bound_;
  for (StageBindings& stage : state.stages) {
    unbindAll(stage.constantBuffers);
    unbindAll(stage.shaderResources);
    unbindAll(stage.samplers);
  }
  unbindAll(state.vertexBuffers);
  unbindAll(state.renderTargets);
  rebind(state.inputLayout, static_cast<InputLayout*>(nullptr));
  rebind(state.indexBuffer, static_cast<Buffer*>(nullptr));
  rebind(state.vertexShader, static_cast<VertexShader*>(nullptr));
  rebind(state.geometryShader, static_cast<GeometryShader*>(nullptr));
  rebind(state.pixelShader, static_cast<PixelShader*>(nullptr));
  rebind(state.rasterizerState, static_cast<RasterizerState*>(nullptr));
  rebind(state.depthStencilView, static_cast<DepthStencilView*>(nullptr));
  rebind(state.blendState, static_cast<BlendState*>(nullptr));
  rebind(state.depthStencilState, static_cast<DepthStencilState*>(nullptr));
  state = PipelineState{};
  predicate_ = nullptr;
  predicateValue_ = FALSE;
  streamOutOffsets_ = {};
}

void Device::VSGetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) {
  getSlots(bound_.stages[vertexStage].constantBuffers, StartSlot, NumBuffers, ppConstantBuffers);
}

void Device::GSGetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) {
  getSlots(bound_.stages[geometryStage].constantBuffers, StartSlot, NumBuffers, ppConstantBuffers);
}

void Device::PSGetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) {
  getSlots(bound_.stages[pixelStage].constantBuffers, StartSlot, NumBuffers, ppConstantBuffers);
}

void Device::VSGetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) {
  getSlots(bound_.stages[vertexStage].shaderResources, StartSlot, NumViews, ppShaderResourceViews);
}

void Device::GSGetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) {
  getSlots(bound_.stages[geometryStage].shaderResources, StartSlot, NumViews, ppShaderResourceViews);
}

void Device::PSGetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) {
  getSlots(bound_.stages[pixelStage].shaderResources, StartSlot, NumViews, ppShaderResourceViews);
}

void Device::VSGetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) {
  getSlots(bound_.stages[vertexStage].samplers, StartSlot, NumSamplers, ppSamplers);
}

void Device::GSGetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) {
  getSlots(bound_.stages[geometryStage].samplers, StartSlot, NumSamplers, ppSamplers);
}

void Device::PSGetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) {
  getSlots(bound_.stages[pixelStage].samplers, StartSlot, NumSamplers, ppSamplers);
}

void Device::VSGetShader(ID3D10VertexShader** ppVertexShader) { getOne(bound_.vertexShader, ppVertexShader); }
void Device::GSGetShader(ID3D10GeometryShader** ppGeometryShader) {
  getOne(bound_.geometryShader, ppGeometryShader);
}
void Device::PSGetShader(ID3D10PixelShader** ppPixelShader) { getOne(bound_.pixelShader, ppPixelShader); }
void Device::IAGetInputLayout(ID3D10InputLayout** ppInputLayout) {
  getOne(bound_.inputLayout, ppInputLayout);
}

void Device::IAGetVertexBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppVertexBuffers, UINT* pStrides,
                                UINT* pOffsets) {
  const PipelineState& state = bound_;
  getSlots(state.vertexBuffers, StartSlot, NumBuffers, ppVertexBuffers);
  if (StartSlot > state.strides.size() || NumBuffers > state.strides.size() - StartSlot) return;
  for (UINT index = 0; index < NumBuffers; ++index) {
    if (pStrides != nullptr) pStrides[index] = state.strides[StartSlot + index];
    if (pOffsets != nullptr) pOffsets[index] = state.offsets[StartSlot + index];
  }
}

void Device::IAGetIndexBuffer(ID3D10Buffer** pIndexBuffer, DXGI_FORMAT* Format, UINT* Offset) {
  getOne(bound_.indexBuffer, pIndexBuffer);
  if (Format != nullptr) *Format = bound_.indexFormat;
  if (Offset != nullptr) *Offset = bound_.indexOffset;
}

void Device::IAGetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY* pTopology) {
  if (pTopology != nullptr) *pTopology = bound_.topology;
}

void Device::OMGetRenderTargets(UINT NumViews, ID3D10RenderTargetView** ppRenderTargetViews,
                                ID3D10DepthStencilView** ppDepthStencilView) {
  const PipelineState& state = bound_;
  if (NumViews <= state.renderTargets.size()) getSlots(state.renderTargets, 0, NumViews, ppRenderTargetViews);
  getOne(state.depthStencilView, ppDepthStencilView);
}

void Device::OMGetBlendState(ID3D10BlendState** ppBlendState, FLOAT BlendFactor[4], UINT* pSampleMask) {
  const PipelineState& state = bound_;
  getOne(state.blendState, ppBlendState);
  if (BlendFactor != nullptr) std::copy(state.blendFactor.begin(), state.blendFactor.end(), BlendFactor);
  if (pSampleMask != nullptr) *pSampleMask = state.sampleMask;
}

void Device::OMGetDepthStencilState(ID3D10DepthStencilState** ppDepthStencilState, UINT* pStencilRef) {
  getOne(bound_.depthStencilState, ppDepthStencilState);
  if (pStencilRef != nullptr) *pStencilRef = bound_.stencilReference;
}

void Device::RSGetState(ID3D10RasterizerState** ppRasterizerState) {
  getOne(bound_.rasterizerState, ppRasterizerState);
}

void Device::RSGetViewports(UINT* NumViewports, D3D10_VIEWPORT* pViewports) {
  if (NumViewports == nullptr) return;
  const PipelineState& state = bound_;
  if (pViewports != nullptr) {
    std::copy(state.viewports.begin(), state.viewports.begin() + std::min(*NumViewports, state.viewportCount),
              pViewports);
  }
  *NumViewports = state.viewportCount;
}

void Device::RSGetScissorRects(UINT* NumRects, D3D10_RECT* pRects) {
  if (NumRects == nullptr) return;
  const PipelineState& state = bound_;
  if (pRects != nullptr) {
    std::copy(state.scissorRects.begin(), state.scissorRects.begin() + std::min(*NumRects, state.scissorCount), pRects);
  }
  *NumRects = state.scissorCount;
}

}  // namespace platform
