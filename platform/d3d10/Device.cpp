#include "d3d10/Device.h"

#include <cstring>

#include "common/ComPtr.h"
#include "common/OutPointer.h"
#include "d3d10/states/BlendState.h"
#include "d3d10/Buffer.h"
#include "d3d10/states/DepthStencilState.h"
#include "d3d10/DepthStencilView.h"
#include "d3d10/FormatSupport.h"
#include "d3d10/Formats.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/backend/DeviceShaderDiagnostics.h"
#include "d3d10/PixelShader.h"
#include "d3d10/Predicate.h"
#include "d3d10/VertexShader.h"
#include "d3d10/InputLayout.h"
#include "d3d10/states/RasterizerState.h"
#include "d3d10/RenderTargetView.h"
#include "d3d10/Resources.h"
#include "d3d10/states/SamplerState.h"
#include "d3d10/ShaderResourceView.h"
#include "d3d10/Texture1D.h"
#include "d3d10/Texture2D.h"
#include "d3d10/Texture3D.h"
#include "d3d10/backend/DevicePresenter.h"

namespace platform {
namespace {

constexpr UINT knownCreationFlags = D3D10_CREATE_DEVICE_SINGLETHREADED | D3D10_CREATE_DEVICE_DEBUG |
                                    D3D10_CREATE_DEVICE_SWITCH_TO_REF |
                                    D3D10_CREATE_DEVICE_PREVENT_INTERNAL_THREADING_OPTIMIZATIONS |
                                    D3D10_CREATE_DEVICE_ALLOW_NULL_FROM_MAP | D3D10_CREATE_DEVICE_BGRA_SUPPORT |
                                    D3D10_CREATE_DEVICE_STRICT_VALIDATION;

// The common ending of every Create* call: a null out-pointer only validates (S_FALSE).
template <typename Interface, typename Make>
HRESULT deliver(Interface** out, Device& device, Make make) {
  if (out == nullptr) return S_FALSE;
  if (!device.backend().makeCurrent()) return DXGI_ERROR_DEVICE_REMOVED;
  *out = make();
  return S_OK;
}

}  // namespace

HRESULT Device::create(HWND outputWindow, UINT flags, D3D10_FEATURE_LEVEL1 level, Device*& device) {
  device = nullptr;
  if ((flags & ~knownCreationFlags) != 0) return E_INVALIDARG;
  if (level != D3D10_FEATURE_LEVEL_10_0 && level != D3D10_FEATURE_LEVEL_10_1) return E_INVALIDARG;
  std::unique_ptr<DeviceBackend> backend;
  const HRESULT result = DeviceBackend::create(outputWindow, level, backend);
  if (FAILED(result)) return result;
  device = new Device(std::move(backend), flags, level);
  attachShaderDiagnostics(*device);
  attachPresenter(*device);
  return S_OK;
}

Device::Device(std::unique_ptr<DeviceBackend> backend, UINT flags, D3D10_FEATURE_LEVEL1 level)
    : backend_(std::move(backend)), flags_(flags), featureLevel_(level) {}

HRESULT Device::QueryInterface(REFIID riid, void** object) {
  if (object != nullptr && IsEqualGUID(riid, IID_IDXGIDevice)) {
    *object = static_cast<IDXGIDevice*>(&dxgi_);
    AddRef();
    return S_OK;
  }
  return PrivateDataHolder<ComObject<ID3D10Device1>>::QueryInterface(riid, object);
}

Device::~Device() {
  // What only the device holds goes first, while the backend and the command list it may
  // still have records for are there.
  ClearState();
  backend_.reset();
}

CommandList& Device::recording() { return backend_->queue().recording(); }

void Device::submit() { backend_->queue().submit(); }

void Device::forget(const ID3D10DeviceChild* child) {
  unbindChild(bound_, child);
  if (predicate_ != nullptr && static_cast<ID3D10DeviceChild*>(predicate_) == child) predicate_ = nullptr;
  backend_->pipeline().forget(child);
  // A new object may come to live at the same address.
  backend_->queue().forgetShownFrame();
}

void retainDevice(Device& device) { device.AddRef(); }

void releaseDevice(Device& device) { device.Release(); }

void forgetChild(Device& device, const ID3D10DeviceChild* child) { device.forget(child); }

void childDying(Device& device) { device.submit(); }

ID3D10Device* deviceInterface(Device& device) {
  device.AddRef();
  return &device;
}

HRESULT Device::CreateBuffer(const D3D10_BUFFER_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                             ID3D10Buffer** ppBuffer) {
  nullOutPointers(ppBuffer);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateBuffer");
  const HRESULT valid = Buffer::validate(pDesc, pInitialData);
  if (FAILED(valid)) return valid;
  return deliver(ppBuffer, *this, [&] { return Buffer::create(*this, *pDesc, pInitialData); });
}

HRESULT Device::CreateTexture1D(const D3D10_TEXTURE1D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                ID3D10Texture1D** ppTexture1D) {
  nullOutPointers(ppTexture1D);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateTexture1D");
  const HRESULT valid = Texture1D::validate(pDesc, pInitialData);
  if (FAILED(valid)) return valid;
  return deliver(ppTexture1D, *this, [&] { return Texture1D::create(*this, *pDesc, pInitialData); });
}

HRESULT Device::CreateTexture2D(const D3D10_TEXTURE2D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                ID3D10Texture2D** ppTexture2D) {
  nullOutPointers(ppTexture2D);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateTexture2D");
  const HRESULT valid = Texture2D::validate(pDesc, pInitialData);
  if (FAILED(valid)) return valid;
  const DXGI_SAMPLE_DESC& samples = pDesc->SampleDesc;
  if (samples.Count > 1 && samples.Quality >= backend_->qualityLevels(pDesc->Format, samples.Count)) return E_INVALIDARG;
  return deliver(ppTexture2D, *this, [&] { return Texture2D::create(*this, *pDesc, pInitialData); });
}

HRESULT Device::CreateTexture3D(const D3D10_TEXTURE3D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData,
                                ID3D10Texture3D** ppTexture3D) {
  nullOutPointers(ppTexture3D);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateTexture3D");
  const HRESULT valid = Texture3D::validate(pDesc, pInitialData);
  if (FAILED(valid)) return valid;
  return deliver(ppTexture3D, *this, [&] { return Texture3D::create(*this, *pDesc, pInitialData); });
}

HRESULT Device::CreateShaderResourceView(ID3D10Resource* pResource, const D3D10_SHADER_RESOURCE_VIEW_DESC* pDesc,
                                         ID3D10ShaderResourceView** ppSRView) {
  nullOutPointers(ppSRView);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateShaderResourceView");
  const HRESULT valid = ShaderResourceView::validate(pResource, pDesc);
  if (FAILED(valid)) return valid;
  TextureResource* texture = own<TextureResource>(asTexture(pResource));
  if (texture == nullptr) return E_INVALIDARG;
  return deliver(ppSRView, *this, [&] { return ShaderResourceView::create(*this, *texture, pDesc); });
}

// A 10.0 view in the 10.1 form; the layer makes no views of cube arrays.
HRESULT Device::CreateShaderResourceView1(ID3D10Resource* pResource, const D3D10_SHADER_RESOURCE_VIEW_DESC1* pDesc,
                                          ID3D10ShaderResourceView1** ppSRView) {
  nullOutPointers(ppSRView);
  D3D10_SHADER_RESOURCE_VIEW_DESC desc{};
  if (pDesc != nullptr) {
    if (pDesc->ViewDimension == D3D10_1_SRV_DIMENSION_TEXTURECUBEARRAY) {
      return featureLevel_ < D3D10_FEATURE_LEVEL_10_1 ? E_INVALIDARG : E_NOTIMPL;
    }
    static_assert(sizeof desc == sizeof *pDesc, "the 10.1 description adds only a member of its union");
    desc.Format = pDesc->Format;
    desc.ViewDimension = static_cast<D3D10_SRV_DIMENSION>(pDesc->ViewDimension);
    std::memcpy(&desc.Texture2DArray, &pDesc->Texture2DArray, sizeof desc.Texture2DArray);
  }
  ID3D10ShaderResourceView* view = nullptr;
  const HRESULT result =
      CreateShaderResourceView(pResource, pDesc != nullptr ? &desc : nullptr, ppSRView != nullptr ? &view : nullptr);
  if (view != nullptr) *ppSRView = static_cast<ShaderResourceView*>(view);
  return result;
}

HRESULT Device::CreateRenderTargetView(ID3D10Resource* pResource, const D3D10_RENDER_TARGET_VIEW_DESC* pDesc,
                                       ID3D10RenderTargetView** ppRTView) {
  nullOutPointers(ppRTView);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateRenderTargetView");
  const HRESULT valid = RenderTargetView::validate(pResource, pDesc);
  if (FAILED(valid)) return valid;
  TextureResource* texture = own<TextureResource>(asTexture(pResource));
  if (texture == nullptr) return E_INVALIDARG;
  return deliver(ppRTView, *this, [&] { return RenderTargetView::create(*this, *texture, pDesc); });
}

HRESULT Device::CreateDepthStencilView(ID3D10Resource* pResource, const D3D10_DEPTH_STENCIL_VIEW_DESC* pDesc,
                                       ID3D10DepthStencilView** ppDepthStencilView) {
  nullOutPointers(ppDepthStencilView);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateDepthStencilView");
  const HRESULT valid = DepthStencilView::validate(pResource, pDesc);
  if (FAILED(valid)) return valid;
  TextureResource* texture = own<TextureResource>(asTexture(pResource));
  if (texture == nullptr) return E_INVALIDARG;
  return deliver(ppDepthStencilView, *this, [&] { return DepthStencilView::create(*this, *texture, pDesc); });
}

HRESULT Device::CreateInputLayout(const D3D10_INPUT_ELEMENT_DESC* pInputElementDescs, UINT NumElements,
                                  const void* pShaderBytecodeWithInputSignature, SIZE_T BytecodeLength,
                                  ID3D10InputLayout** ppInputLayout) {
  nullOutPointers(ppInputLayout);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateInputLayout");
  std::vector<VertexAttribute> attributes;
  const HRESULT valid = InputLayout::build(pInputElementDescs, NumElements, pShaderBytecodeWithInputSignature,
                                           BytecodeLength, attributes);
  if (FAILED(valid)) return valid;
  return deliver(ppInputLayout, *this, [&] { return InputLayout::create(*this, std::move(attributes)); });
}

template <typename Shader, typename Interface>
static HRESULT createShader(Device& device, const void* bytes, SIZE_T length, Interface** out) {
  Shader* created = nullptr;
  const HRESULT result = Shader::create(device, bytes, length, created);
  if (FAILED(result)) return result;
  ComPtr<Shader> shader = ComPtr<Shader>::adopt(created);
  if (out == nullptr) return S_FALSE;
  *out = shader.detach();
  return S_OK;
}

HRESULT Device::CreateVertexShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                   ID3D10VertexShader** ppVertexShader) {
  nullOutPointers(ppVertexShader);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateVertexShader");
  return createShader<VertexShader>(*this, pShaderBytecode, BytecodeLength, ppVertexShader);
}

HRESULT Device::CreateGeometryShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                     ID3D10GeometryShader** ppGeometryShader) {
  nullOutPointers(ppGeometryShader);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateGeometryShader");
  return createShader<GeometryShader>(*this, pShaderBytecode, BytecodeLength, ppGeometryShader);
}

HRESULT Device::CreateGeometryShaderWithStreamOutput(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                     const D3D10_SO_DECLARATION_ENTRY* pSODeclaration,
                                                     UINT NumEntries, UINT OutputStreamStride,
                                                     ID3D10GeometryShader** ppGeometryShader) {
  nullOutPointers(ppGeometryShader);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateGeometryShaderWithStreamOutput");
  GeometryShader* created = nullptr;
  const HRESULT result = GeometryShader::createStreaming(*this, pShaderBytecode, BytecodeLength, pSODeclaration,
                                                         NumEntries, OutputStreamStride, created);
  if (FAILED(result)) return result;
  ComPtr<GeometryShader> shader = ComPtr<GeometryShader>::adopt(created);
  if (ppGeometryShader == nullptr) return S_FALSE;
  *ppGeometryShader = shader.detach();
  return S_OK;
}

HRESULT Device::CreatePixelShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                  ID3D10PixelShader** ppPixelShader) {
  nullOutPointers(ppPixelShader);
  PLATFORM_FAULT_POINT("ID3D10Device::CreatePixelShader");
  return createShader<PixelShader>(*this, pShaderBytecode, BytecodeLength, ppPixelShader);
}

HRESULT Device::CreateBlendState(const D3D10_BLEND_DESC* pBlendStateDesc, ID3D10BlendState** ppBlendState) {
  nullOutPointers(ppBlendState);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateBlendState");
  const HRESULT valid = BlendState::validate(pBlendStateDesc);
  if (FAILED(valid)) return valid;
  return deliver(ppBlendState, *this, [&] { return BlendState::create(*this, *pBlendStateDesc); });
}

HRESULT Device::CreateBlendState1(const D3D10_BLEND_DESC1* pBlendStateDesc, ID3D10BlendState1** ppBlendState) {
  nullOutPointers(ppBlendState);
  PLATFORM_FAULT_POINT("ID3D10Device1::CreateBlendState1");
  const HRESULT valid = BlendState::validate(pBlendStateDesc, featureLevel_);
  if (FAILED(valid)) return valid;
  return deliver(ppBlendState, *this, [&] { return BlendState::create(*this, *pBlendStateDesc); });
}

HRESULT Device::CreateDepthStencilState(const D3D10_DEPTH_STENCIL_DESC* pDepthStencilDesc,
                                        ID3D10DepthStencilState** ppDepthStencilState) {
  nullOutPointers(ppDepthStencilState);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateDepthStencilState");
  const HRESULT valid = DepthStencilState::validate(pDepthStencilDesc);
  if (FAILED(valid)) return valid;
  return deliver(ppDepthStencilState, *this, [&] { return DepthStencilState::create(*this, *pDepthStencilDesc); });
}

HRESULT Device::CreateRasterizerState(const D3D10_RASTERIZER_DESC* pRasterizerDesc,
                                      ID3D10RasterizerState** ppRasterizerState) {
  nullOutPointers(ppRasterizerState);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateRasterizerState");
  const HRESULT valid = RasterizerState::validate(pRasterizerDesc);
  if (FAILED(valid)) return valid;
  return deliver(ppRasterizerState, *this, [&] { return RasterizerState::create(*this, *pRasterizerDesc); });
}

HRESULT Device::CreateSamplerState(const D3D10_SAMPLER_DESC* pSamplerDesc, ID3D10SamplerState** ppSamplerState) {
  nullOutPointers(ppSamplerState);
  PLATFORM_FAULT_POINT("ID3D10Device::CreateSamplerState");
  const HRESULT valid = SamplerState::validate(pSamplerDesc);
  if (FAILED(valid)) return valid;
  return deliver(ppSamplerState, *this, [&] { return SamplerState::create(*this, *pSamplerDesc); });
}

// What the layer does with multisampled textures of `format`: draws into them (colour or depth),
// resolves colours that are not integers, and lets shaders load samples of colours.
UINT Device::multisampleSupport(const TextureFormat& format) {
  // As for the other uses of a typeless format, its typed views report these.
  if (format.typeless) return 0;
  bool multisampled = false;
  for (UINT count = 2; count <= D3D10_MAX_MULTISAMPLE_SAMPLE_COUNT && !multisampled; ++count) {
    multisampled = backend_->qualityLevels(format.format, count) > 0;
  }
  if (!multisampled) return 0;
  UINT support = D3D10_FORMAT_SUPPORT_MULTISAMPLE_RENDERTARGET;
  if (!format.depth) support |= D3D10_FORMAT_SUPPORT_MULTISAMPLE_LOAD;
  if (!format.depth && !format.integer) support |= D3D10_FORMAT_SUPPORT_MULTISAMPLE_RESOLVE;
  return support;
}

HRESULT Device::CheckFormatSupport(DXGI_FORMAT Format, UINT* pFormatSupport) {
  PLATFORM_FAULT_POINT("ID3D10Device::CheckFormatSupport");
  if (pFormatSupport == nullptr) return E_INVALIDARG;
  *pFormatSupport = formatSupport(Format);
  if (const TextureFormat* texture = findTextureFormat(Format)) *pFormatSupport |= multisampleSupport(*texture);
  return *pFormatSupport != 0 ? S_OK : E_FAIL;
}

HRESULT Device::CheckMultisampleQualityLevels(DXGI_FORMAT Format, UINT SampleCount, UINT* pNumQualityLevels) {
  PLATFORM_FAULT_POINT("ID3D10Device::CheckMultisampleQualityLevels");
  if (pNumQualityLevels == nullptr) return E_INVALIDARG;
  *pNumQualityLevels = 0;
  if (SampleCount == 0 || SampleCount > D3D10_MAX_MULTISAMPLE_SAMPLE_COUNT) return E_INVALIDARG;
  if (!backend_->makeCurrent()) return DXGI_ERROR_DEVICE_REMOVED;
  *pNumQualityLevels = backend_->qualityLevels(Format, SampleCount);
  return S_OK;
}

UINT Device::GetCreationFlags() { return flags_; }

HRESULT Device::OpenSharedResource(HANDLE, REFIID, void** ppResource) {
  nullOutPointers(ppResource);
  PLATFORM_FAULT_POINT("ID3D10Device::OpenSharedResource");
  return E_NOTIMPL;
}

void Device::SetTextFilterSize(UINT Width, UINT Height) {
  textFilterWidth_ = Width;
  textFilterHeight_ = Height;
}

void Device::GetTextFilterSize(UINT* pWidth, UINT* pHeight) {
  if (pWidth != nullptr) *pWidth = textFilterWidth_;
  if (pHeight != nullptr) *pHeight = textFilterHeight_;
}

HRESULT Device::GetDeviceRemovedReason() { return backend_->windowAlive() ? S_OK : DXGI_ERROR_DEVICE_REMOVED; }

HRESULT Device::SetExceptionMode(UINT RaiseFlags) {
  PLATFORM_FAULT_POINT("ID3D10Device::SetExceptionMode");
  if ((RaiseFlags & ~static_cast<UINT>(D3D10_RAISE_FLAG_DRIVER_INTERNAL_ERROR)) != 0) return E_INVALIDARG;
  exceptionMode_ = RaiseFlags;
  return S_OK;
}

UINT Device::GetExceptionMode() { return exceptionMode_; }

void Device::Flush() {
  submit();
  backend_->flush();
}

}  // namespace platform
