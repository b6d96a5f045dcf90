// ID3D10Device over its backend (DeviceBackend: one OpenGL 3.3 core context). Creation calls
// validate their descriptions like the real runtime and run at once; binding calls change the
// device's bound state, and clears, draws, updates and copies go into a command list that the
// backend runs when its results are needed: at a present, a flush, a map or a read-back.
#pragma once

#include <memory>

#include <d3d10.h>

#include "common/ComObject.h"
#include "common/FaultPoint.h"
#include "common/PrivateDataHolder.h"
#include "d3d10/Command.h"
#include "d3d10/DxgiDevice.h"
#include "d3d10/Interfaces.h"
#include "d3d10/PipelineState.h"

namespace platform {

class CommandList;
class DeviceBackend;
class Predicate;
struct TextureFormat;

class Device final : public PrivateDataHolder<ComObject<ID3D10Device1>> {
 public:
  // A device on `outputWindow`'s GL context, or, for null, on a hidden window of its own, at
  // feature level 10.0 or, where the driver blends each target on its own, 10.1.
  static HRESULT create(HWND outputWindow, UINT flags, D3D10_FEATURE_LEVEL1 level, Device*& device);

  // What the device runs on; only the backend looks inside.
  DeviceBackend& backend() { return *backend_; }
  // The device's interfaces, and IDXGIDevice, its face to DXGI.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  // Called by every child as it dies.
  void forget(const ID3D10DeviceChild* child);
  // Where calls are recorded.
  CommandList& recording();
  // Runs the recorded commands now.
  void submit();
  // The bound predicate's GL side (or null) and value, for the commands recorded next.
  Predication predication() const;

  void STDMETHODCALLTYPE VSSetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) override;
  void STDMETHODCALLTYPE PSSetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) override;
  void STDMETHODCALLTYPE PSSetShader(ID3D10PixelShader* pPixelShader) override;
  void STDMETHODCALLTYPE PSSetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) override;
  void STDMETHODCALLTYPE VSSetShader(ID3D10VertexShader* pVertexShader) override;
  void STDMETHODCALLTYPE DrawIndexed(UINT IndexCount, UINT StartIndexLocation, INT BaseVertexLocation) override;
  void STDMETHODCALLTYPE Draw(UINT VertexCount, UINT StartVertexLocation) override;
  void STDMETHODCALLTYPE PSSetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) override;
  void STDMETHODCALLTYPE IASetInputLayout(ID3D10InputLayout* pInputLayout) override;
  void STDMETHODCALLTYPE IASetVertexBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppVertexBuffers,
                                            const UINT* pStrides, const UINT* pOffsets) override;
  void STDMETHODCALLTYPE IASetIndexBuffer(ID3D10Buffer* pIndexBuffer, DXGI_FORMAT Format, UINT Offset) override;
  void STDMETHODCALLTYPE DrawIndexedInstanced(UINT IndexCountPerInstance, UINT InstanceCount, UINT StartIndexLocation,
                                              INT BaseVertexLocation, UINT StartInstanceLocation) override;
  void STDMETHODCALLTYPE DrawInstanced(UINT VertexCountPerInstance, UINT InstanceCount, UINT StartVertexLocation,
                                       UINT StartInstanceLocation) override;
  void STDMETHODCALLTYPE GSSetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) override;
  void STDMETHODCALLTYPE GSSetShader(ID3D10GeometryShader* pShader) override;
  void STDMETHODCALLTYPE IASetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY Topology) override;
  void STDMETHODCALLTYPE VSSetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) override;
  void STDMETHODCALLTYPE VSSetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) override;
  void STDMETHODCALLTYPE SetPredication(ID3D10Predicate* pPredicate, BOOL PredicateValue) override;
  void STDMETHODCALLTYPE GSSetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) override;
  void STDMETHODCALLTYPE GSSetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) override;
  void STDMETHODCALLTYPE OMSetRenderTargets(UINT NumViews, ID3D10RenderTargetView* const* ppRenderTargetViews,
                                            ID3D10DepthStencilView* pDepthStencilView) override;
  void STDMETHODCALLTYPE OMSetBlendState(ID3D10BlendState* pBlendState, const FLOAT BlendFactor[4], UINT SampleMask) override;
  void STDMETHODCALLTYPE OMSetDepthStencilState(ID3D10DepthStencilState* pDepthStencilState, UINT StencilRef) override;
  void STDMETHODCALLTYPE SOSetTargets(UINT NumBuffers, ID3D10Buffer* const* ppSOTargets, const UINT* pOffsets) override;
  void STDMETHODCALLTYPE DrawAuto() override;
  void STDMETHODCALLTYPE RSSetState(ID3D10RasterizerState* pRasterizerState) override;
  void STDMETHODCALLTYPE RSSetViewports(UINT NumViewports, const D3D10_VIEWPORT* pViewports) override;
  void STDMETHODCALLTYPE RSSetScissorRects(UINT NumRects, const D3D10_RECT* pRects) override;
  void STDMETHODCALLTYPE CopySubresourceRegion(ID3D10Resource* pDstResource, UINT DstSubresource, UINT DstX, UINT DstY,
                                               UINT DstZ, ID3D10Resource* pSrcResource, UINT SrcSubresource,
                                               const D3D10_BOX* pSrcBox) override;
  void STDMETHODCALLTYPE CopyResource(ID3D10Resource* pDstResource, ID3D10Resource* pSrcResource) override;
  void STDMETHODCALLTYPE UpdateSubresource(ID3D10Resource* pDstResource, UINT DstSubresource, const D3D10_BOX* pDstBox,
                                           const void* pSrcData, UINT SrcRowPitch, UINT SrcDepthPitch) override;
  void STDMETHODCALLTYPE ClearRenderTargetView(ID3D10RenderTargetView* pRenderTargetView, const FLOAT ColorRGBA[4]) override;
  void STDMETHODCALLTYPE ClearDepthStencilView(ID3D10DepthStencilView* pDepthStencilView, UINT ClearFlags, FLOAT Depth,
                                               UINT8 Stencil) override;
  void STDMETHODCALLTYPE GenerateMips(ID3D10ShaderResourceView* pShaderResourceView) override;
  void STDMETHODCALLTYPE ResolveSubresource(ID3D10Resource* pDstResource, UINT DstSubresource, ID3D10Resource* pSrcResource,
                                            UINT SrcSubresource, DXGI_FORMAT Format) override;
  void STDMETHODCALLTYPE VSGetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) override;
  void STDMETHODCALLTYPE PSGetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) override;
  void STDMETHODCALLTYPE PSGetShader(ID3D10PixelShader** ppPixelShader) override;
  void STDMETHODCALLTYPE PSGetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) override;
  void STDMETHODCALLTYPE VSGetShader(ID3D10VertexShader** ppVertexShader) override;
  void STDMETHODCALLTYPE PSGetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) override;
  void STDMETHODCALLTYPE IAGetInputLayout(ID3D10InputLayout** ppInputLayout) override;
  void STDMETHODCALLTYPE IAGetVertexBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppVertexBuffers, UINT* pStrides,
                                            UINT* pOffsets) override;
  void STDMETHODCALLTYPE IAGetIndexBuffer(ID3D10Buffer** pIndexBuffer, DXGI_FORMAT* Format, UINT* Offset) override;
  void STDMETHODCALLTYPE GSGetConstantBuffers(UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) override;
  void STDMETHODCALLTYPE GSGetShader(ID3D10GeometryShader** ppGeometryShader) override;
  void STDMETHODCALLTYPE IAGetPrimitiveTopology(D3D10_PRIMITIVE_TOPOLOGY* pTopology) override;
  void STDMETHODCALLTYPE VSGetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) override;
  void STDMETHODCALLTYPE VSGetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) override;
  void STDMETHODCALLTYPE GetPredication(ID3D10Predicate** ppPredicate, BOOL* pPredicateValue) override;
  void STDMETHODCALLTYPE GSGetShaderResources(UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) override;
  void STDMETHODCALLTYPE GSGetSamplers(UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) override;
  void STDMETHODCALLTYPE OMGetRenderTargets(UINT NumViews, ID3D10RenderTargetView** ppRenderTargetViews,
                                            ID3D10DepthStencilView** ppDepthStencilView) override;
  void STDMETHODCALLTYPE OMGetBlendState(ID3D10BlendState** ppBlendState, FLOAT BlendFactor[4], UINT* pSampleMask) override;
  void STDMETHODCALLTYPE OMGetDepthStencilState(ID3D10DepthStencilState** ppDepthStencilState, UINT* pStencilRef) override;
  void STDMETHODCALLTYPE SOGetTargets(UINT NumBuffers, ID3D10Buffer** ppSOTargets, UINT* pOffsets) override;
  void STDMETHODCALLTYPE RSGetState(ID3D10RasterizerState** ppRasterizerState) override;
  void STDMETHODCALLTYPE RSGetViewports(UINT* NumViewports, D3D10_VIEWPORT* pViewports) override;
  void STDMETHODCALLTYPE RSGetScissorRects(UINT* NumRects, D3D10_RECT* pRects) override;
  HRESULT STDMETHODCALLTYPE GetDeviceRemovedReason() override;
  HRESULT STDMETHODCALLTYPE SetExceptionMode(UINT RaiseFlags) override;
  UINT STDMETHODCALLTYPE GetExceptionMode() override;
  void STDMETHODCALLTYPE ClearState() override;
  void STDMETHODCALLTYPE Flush() override;
  HRESULT STDMETHODCALLTYPE CreateBuffer(const D3D10_BUFFER_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                         ID3D10Buffer** ppBuffer) override;
  HRESULT STDMETHODCALLTYPE CreateTexture1D(const D3D10_TEXTURE1D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                            ID3D10Texture1D** ppTexture1D) override;
  HRESULT STDMETHODCALLTYPE CreateTexture2D(const D3D10_TEXTURE2D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                            ID3D10Texture2D** ppTexture2D) override;
  HRESULT STDMETHODCALLTYPE CreateTexture3D(const D3D10_TEXTURE3D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                            ID3D10Texture3D** ppTexture3D) override;
  HRESULT STDMETHODCALLTYPE CreateShaderResourceView(ID3D10Resource* pResource, const D3D10_SHADER_RESOURCE_VIEW_DESC* pDesc,
                                                     ID3D10ShaderResourceView** ppSRView) override;
  HRESULT STDMETHODCALLTYPE CreateRenderTargetView(ID3D10Resource* pResource, const D3D10_RENDER_TARGET_VIEW_DESC* pDesc,
                                                   ID3D10RenderTargetView** ppRTView) override;
  HRESULT STDMETHODCALLTYPE CreateDepthStencilView(ID3D10Resource* pResource, const D3D10_DEPTH_STENCIL_VIEW_DESC* pDesc,
                                                   ID3D10DepthStencilView** ppDepthStencilView) override;
  HRESULT STDMETHODCALLTYPE CreateInputLayout(const D3D10_INPUT_ELEMENT_DESC* pInputElementDescs, UINT NumElements,
                                              const void* pShaderBytecodeWithInputSignature, SIZE_T BytecodeLength,
                                              ID3D10InputLayout** ppInputLayout) override;
  HRESULT STDMETHODCALLTYPE CreateVertexShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                               ID3D10VertexShader** ppVertexShader) override;
  HRESULT STDMETHODCALLTYPE CreateGeometryShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                 ID3D10GeometryShader** ppGeometryShader) override;
  HRESULT STDMETHODCALLTYPE CreateGeometryShaderWithStreamOutput(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                                 const D3D10_SO_DECLARATION_ENTRY* pSODeclaration,
                                                                 UINT NumEntries, UINT OutputStreamStride,
                                                                 ID3D10GeometryShader** ppGeometryShader) override;
  HRESULT STDMETHODCALLTYPE CreatePixelShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                              ID3D10PixelShader** ppPixelShader) override;
  HRESULT STDMETHODCALLTYPE CreateBlendState(const D3D10_BLEND_DESC* pBlendStateDesc, ID3D10BlendState** ppBlendState) override;
  HRESULT STDMETHODCALLTYPE CreateDepthStencilState(const D3D10_DEPTH_STENCIL_DESC* pDepthStencilDesc,
                                                    ID3D10DepthStencilState** ppDepthStencilState) override;
  HRESULT STDMETHODCALLTYPE CreateRasterizerState(const D3D10_RASTERIZER_DESC* pRasterizerDesc,
                                                  ID3D10RasterizerState** ppRasterizerState) override;
  HRESULT STDMETHODCALLTYPE CreateSamplerState(const D3D10_SAMPLER_DESC* pSamplerDesc, ID3D10SamplerState** ppSamplerState) override;
  HRESULT STDMETHODCALLTYPE CreateQuery(const D3D10_QUERY_DESC* pQueryDesc, ID3D10Query** ppQuery) override;
  HRESULT STDMETHODCALLTYPE CreatePredicate(const D3D10_QUERY_DESC* pPredicateDesc, ID3D10Predicate** ppPredicate) override;
  HRESULT STDMETHODCALLTYPE CreateCounter(const D3D10_COUNTER_DESC* pCounterDesc, ID3D10Counter** ppCounter) override;
  HRESULT STDMETHODCALLTYPE CheckFormatSupport(DXGI_FORMAT Format, UINT* pFormatSupport) override;
  HRESULT STDMETHODCALLTYPE CheckMultisampleQualityLevels(DXGI_FORMAT Format, UINT SampleCount, UINT* pNumQualityLevels) override;
  void STDMETHODCALLTYPE CheckCounterInfo(D3D10_COUNTER_INFO* pCounterInfo) override;
  HRESULT STDMETHODCALLTYPE CheckCounter(const D3D10_COUNTER_DESC* pDesc, D3D10_COUNTER_TYPE* pType, UINT* pActiveCounters,
                                         LPSTR szName, UINT* pNameLength, LPSTR szUnits, UINT* pUnitsLength,
                                         LPSTR szDescription, UINT* pDescriptionLength) override;
  UINT STDMETHODCALLTYPE GetCreationFlags() override;
  HRESULT STDMETHODCALLTYPE OpenSharedResource(HANDLE hResource, REFIID ReturnedInterface, void** ppResource) override;
  void STDMETHODCALLTYPE SetTextFilterSize(UINT Width, UINT Height) override;
  void STDMETHODCALLTYPE GetTextFilterSize(UINT* pWidth, UINT* pHeight) override;
  HRESULT STDMETHODCALLTYPE CreateShaderResourceView1(ID3D10Resource* pResource,
                                                      const D3D10_SHADER_RESOURCE_VIEW_DESC1* pDesc,
                                                      ID3D10ShaderResourceView1** ppSRView) override;
  HRESULT STDMETHODCALLTYPE CreateBlendState1(const D3D10_BLEND_DESC1* pBlendStateDesc,
                                              ID3D10BlendState1** ppBlendState) override;
  D3D10_FEATURE_LEVEL1 STDMETHODCALLTYPE GetFeatureLevel() override { return featureLevel_; }

 private:
  Device(std::unique_ptr<DeviceBackend> backend, UINT flags, D3D10_FEATURE_LEVEL1 level);
  ~Device() override;

  // The layer's object behind `object` if this device made it; null otherwise.
  template <typename Object, typename Interface>
  Object* own(Interface* object) const {
    if (object == nullptr) return nullptr;
    Object* implementation = static_cast<Object*>(object);
    return &implementation->device() == this ? implementation : nullptr;
  }

  // CheckFormatSupport's multisample bits for `format`.
  UINT multisampleSupport(const TextureFormat& format);

  std::unique_ptr<DeviceBackend> backend_;
  // What the program has bound, each object held by the device (DeviceChild::hold) while it is
  // bound there; each recorded clear and draw takes a snapshot of it.
  PipelineState bound_;
  Predicate* predicate_ = nullptr;
  BOOL predicateValue_ = FALSE;
  std::array<UINT, D3D10_SO_BUFFER_SLOT_COUNT> streamOutOffsets_{};
  UINT flags_;
  D3D10_FEATURE_LEVEL1 featureLevel_;
  UINT exceptionMode_ = 0;
  UINT textFilterWidth_ = 0;
  UINT textFilterHeight_ = 0;
  DxgiDevice dxgi_{*this};
};

}  // namespace platform
