// Direct3D 10.1: devices made at feature level 10.0 or 10.1, blend states with a blend of
// their own for each render target, and shader-resource views that may show arrays of cubes.
#pragma once

#include "d3d10.h"

#define D3D10_1_SDK_VERSION (0x20)

typedef enum D3D10_FEATURE_LEVEL1 {
  D3D10_FEATURE_LEVEL_10_0 = 0xa000,
  D3D10_FEATURE_LEVEL_10_1 = 0xa100,
  D3D10_FEATURE_LEVEL_9_1 = 0x9100,
  D3D10_FEATURE_LEVEL_9_2 = 0x9200,
  D3D10_FEATURE_LEVEL_9_3 = 0x9300
} D3D10_FEATURE_LEVEL1;

typedef struct D3D10_RENDER_TARGET_BLEND_DESC1 {
  BOOL BlendEnable;
  D3D10_BLEND SrcBlend;
  D3D10_BLEND DestBlend;
  D3D10_BLEND_OP BlendOp;
  D3D10_BLEND SrcBlendAlpha;
  D3D10_BLEND DestBlendAlpha;
  D3D10_BLEND_OP BlendOpAlpha;
  UINT8 RenderTargetWriteMask;
} D3D10_RENDER_TARGET_BLEND_DESC1;

// With IndependentBlendEnable FALSE, RenderTarget[0] describes every target.
typedef struct D3D10_BLEND_DESC1 {
  BOOL AlphaToCoverageEnable;
  BOOL IndependentBlendEnable;
  D3D10_RENDER_TARGET_BLEND_DESC1 RenderTarget[D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT];
} D3D10_BLEND_DESC1;

typedef D3D_SRV_DIMENSION D3D10_SRV_DIMENSION1;

typedef struct D3D10_TEXCUBE_ARRAY_SRV1 {
  UINT MostDetailedMip;
  UINT MipLevels;
  UINT First2DArrayFace;
  UINT NumCubes;
} D3D10_TEXCUBE_ARRAY_SRV1;

typedef struct D3D10_SHADER_RESOURCE_VIEW_DESC1 {
  DXGI_FORMAT Format;
  D3D10_SRV_DIMENSION1 ViewDimension;
  union {
    D3D10_BUFFER_SRV Buffer;
    D3D10_TEX1D_SRV Texture1D;
    D3D10_TEX1D_ARRAY_SRV Texture1DArray;
    D3D10_TEX2D_SRV Texture2D;
    D3D10_TEX2D_ARRAY_SRV Texture2DArray;
    D3D10_TEX2DMS_SRV Texture2DMS;
    D3D10_TEX2DMS_ARRAY_SRV Texture2DMSArray;
    D3D10_TEX3D_SRV Texture3D;
    D3D10_TEXCUBE_SRV TextureCube;
    D3D10_TEXCUBE_ARRAY_SRV1 TextureCubeArray;
  };
} D3D10_SHADER_RESOURCE_VIEW_DESC1;

DEFINE_GUID(IID_ID3D10BlendState1, 0xEDAD8D99, 0x8A35, 0x4d6d, 0x85, 0x66, 0x2E, 0xA2, 0x76, 0xCD, 0xE1, 0x61);
DEFINE_GUID(IID_ID3D10ShaderResourceView1, 0x9B7E4C87, 0x342C, 0x4106, 0xA1, 0x9F, 0x4F, 0x27, 0x04, 0xF6, 0x89, 0xF0);
DEFINE_GUID(IID_ID3D10Device1, 0x9B7E4C8F, 0x342C, 0x4106, 0xA1, 0x9F, 0x4F, 0x27, 0x04, 0xF6, 0x89, 0xF0);

#undef INTERFACE
#define INTERFACE ID3D10BlendState1
DECLARE_INTERFACE_(ID3D10BlendState1, ID3D10BlendState) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD_(void, GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID guid, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID guid, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID guid, const IUnknown* pData) PURE;
  STDMETHOD_(void, GetDesc)(THIS_ D3D10_BLEND_DESC* pDesc) PURE;
  STDMETHOD_(void, GetDesc1)(THIS_ D3D10_BLEND_DESC1* pDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10ShaderResourceView1
DECLARE_INTERFACE_(ID3D10ShaderResourceView1, ID3D10ShaderResourceView) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD_(void, GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID guid, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID guid, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID guid, const IUnknown* pData) PURE;
  STDMETHOD_(void, GetResource)(THIS_ ID3D10Resource** ppResource) PURE;
  STDMETHOD_(void, GetDesc)(THIS_ D3D10_SHADER_RESOURCE_VIEW_DESC* pDesc) PURE;
  STDMETHOD_(void, GetDesc1)(THIS_ D3D10_SHADER_RESOURCE_VIEW_DESC1* pDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10Device1
DECLARE_INTERFACE_(ID3D10Device1, ID3D10Device) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD_(void, VSSetConstantBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) PURE;
  STDMETHOD_(void, PSSetShaderResources)(THIS_ UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) PURE;
  STDMETHOD_(void, PSSetShader)(THIS_ ID3D10PixelShader* pPixelShader) PURE;
  STDMETHOD_(void, PSSetSamplers)(THIS_ UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) PURE;
  STDMETHOD_(void, VSSetShader)(THIS_ ID3D10VertexShader* pVertexShader) PURE;
  STDMETHOD_(void, DrawIndexed)(THIS_ UINT IndexCount, UINT StartIndexLocation, INT BaseVertexLocation) PURE;
  STDMETHOD_(void, Draw)(THIS_ UINT VertexCount, UINT StartVertexLocation) PURE;
  STDMETHOD_(void, PSSetConstantBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) PURE;
  STDMETHOD_(void, IASetInputLayout)(THIS_ ID3D10InputLayout* pInputLayout) PURE;
  STDMETHOD_(void, IASetVertexBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppVertexBuffers, const UINT* pStrides, const UINT* pOffsets) PURE;
  STDMETHOD_(void, IASetIndexBuffer)(THIS_ ID3D10Buffer* pIndexBuffer, DXGI_FORMAT Format, UINT Offset) PURE;
  STDMETHOD_(void, DrawIndexedInstanced)(THIS_ UINT IndexCountPerInstance, UINT InstanceCount, UINT StartIndexLocation, INT BaseVertexLocation, UINT StartInstanceLocation) PURE;
  STDMETHOD_(void, DrawInstanced)(THIS_ UINT VertexCountPerInstance, UINT InstanceCount, UINT StartVertexLocation, UINT StartInstanceLocation) PURE;
  STDMETHOD_(void, GSSetConstantBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer* const* ppConstantBuffers) PURE;
  STDMETHOD_(void, GSSetShader)(THIS_ ID3D10GeometryShader* pShader) PURE;
  STDMETHOD_(void, IASetPrimitiveTopology)(THIS_ D3D10_PRIMITIVE_TOPOLOGY Topology) PURE;
  STDMETHOD_(void, VSSetShaderResources)(THIS_ UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) PURE;
  STDMETHOD_(void, VSSetSamplers)(THIS_ UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) PURE;
  STDMETHOD_(void, SetPredication)(THIS_ ID3D10Predicate* pPredicate, BOOL PredicateValue) PURE;
  STDMETHOD_(void, GSSetShaderResources)(THIS_ UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView* const* ppShaderResourceViews) PURE;
  STDMETHOD_(void, GSSetSamplers)(THIS_ UINT StartSlot, UINT NumSamplers, ID3D10SamplerState* const* ppSamplers) PURE;
  STDMETHOD_(void, OMSetRenderTargets)(THIS_ UINT NumViews, ID3D10RenderTargetView* const* ppRenderTargetViews, ID3D10DepthStencilView* pDepthStencilView) PURE;
  STDMETHOD_(void, OMSetBlendState)(THIS_ ID3D10BlendState* pBlendState, const FLOAT BlendFactor[4], UINT SampleMask) PURE;
  STDMETHOD_(void, OMSetDepthStencilState)(THIS_ ID3D10DepthStencilState* pDepthStencilState, UINT StencilRef) PURE;
  STDMETHOD_(void, SOSetTargets)(THIS_ UINT NumBuffers, ID3D10Buffer* const* ppSOTargets, const UINT* pOffsets) PURE;
  STDMETHOD_(void, DrawAuto)(THIS) PURE;
  STDMETHOD_(void, RSSetState)(THIS_ ID3D10RasterizerState* pRasterizerState) PURE;
  STDMETHOD_(void, RSSetViewports)(THIS_ UINT NumViewports, const D3D10_VIEWPORT* pViewports) PURE;
  STDMETHOD_(void, RSSetScissorRects)(THIS_ UINT NumRects, const D3D10_RECT* pRects) PURE;
  STDMETHOD_(void, CopySubresourceRegion)(THIS_ ID3D10Resource* pDstResource, UINT DstSubresource, UINT DstX, UINT DstY, UINT DstZ, ID3D10Resource* pSrcResource, UINT SrcSubresource, const D3D10_BOX* pSrcBox) PURE;
  STDMETHOD_(void, CopyResource)(THIS_ ID3D10Resource* pDstResource, ID3D10Resource* pSrcResource) PURE;
  STDMETHOD_(void, UpdateSubresource)(THIS_ ID3D10Resource* pDstResource, UINT DstSubresource, const D3D10_BOX* pDstBox, const void* pSrcData, UINT SrcRowPitch, UINT SrcDepthPitch) PURE;
  STDMETHOD_(void, ClearRenderTargetView)(THIS_ ID3D10RenderTargetView* pRenderTargetView, const FLOAT ColorRGBA[4]) PURE;
  STDMETHOD_(void, ClearDepthStencilView)(THIS_ ID3D10DepthStencilView* pDepthStencilView, UINT ClearFlags, FLOAT Depth, UINT8 Stencil) PURE;
  STDMETHOD_(void, GenerateMips)(THIS_ ID3D10ShaderResourceView* pShaderResourceView) PURE;
  STDMETHOD_(void, ResolveSubresource)(THIS_ ID3D10Resource* pDstResource, UINT DstSubresource, ID3D10Resource* pSrcResource, UINT SrcSubresource, DXGI_FORMAT Format) PURE;
  STDMETHOD_(void, VSGetConstantBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) PURE;
  STDMETHOD_(void, PSGetShaderResources)(THIS_ UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) PURE;
  STDMETHOD_(void, PSGetShader)(THIS_ ID3D10PixelShader** ppPixelShader) PURE;
  STDMETHOD_(void, PSGetSamplers)(THIS_ UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) PURE;
  STDMETHOD_(void, VSGetShader)(THIS_ ID3D10VertexShader** ppVertexShader) PURE;
  STDMETHOD_(void, PSGetConstantBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) PURE;
  STDMETHOD_(void, IAGetInputLayout)(THIS_ ID3D10InputLayout** ppInputLayout) PURE;
  STDMETHOD_(void, IAGetVertexBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppVertexBuffers, UINT* pStrides, UINT* pOffsets) PURE;
  STDMETHOD_(void, IAGetIndexBuffer)(THIS_ ID3D10Buffer** pIndexBuffer, DXGI_FORMAT* Format, UINT* Offset) PURE;
  STDMETHOD_(void, GSGetConstantBuffers)(THIS_ UINT StartSlot, UINT NumBuffers, ID3D10Buffer** ppConstantBuffers) PURE;
  STDMETHOD_(void, GSGetShader)(THIS_ ID3D10GeometryShader** ppGeometryShader) PURE;
  STDMETHOD_(void, IAGetPrimitiveTopology)(THIS_ D3D10_PRIMITIVE_TOPOLOGY* pTopology) PURE;
  STDMETHOD_(void, VSGetShaderResources)(THIS_ UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) PURE;
  STDMETHOD_(void, VSGetSamplers)(THIS_ UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) PURE;
  STDMETHOD_(void, GetPredication)(THIS_ ID3D10Predicate** ppPredicate, BOOL* pPredicateValue) PURE;
  STDMETHOD_(void, GSGetShaderResources)(THIS_ UINT StartSlot, UINT NumViews, ID3D10ShaderResourceView** ppShaderResourceViews) PURE;
  STDMETHOD_(void, GSGetSamplers)(THIS_ UINT StartSlot, UINT NumSamplers, ID3D10SamplerState** ppSamplers) PURE;
  STDMETHOD_(void, OMGetRenderTargets)(THIS_ UINT NumViews, ID3D10RenderTargetView** ppRenderTargetViews, ID3D10DepthStencilView** ppDepthStencilView) PURE;
  STDMETHOD_(void, OMGetBlendState)(THIS_ ID3D10BlendState** ppBlendState, FLOAT BlendFactor[4], UINT* pSampleMask) PURE;
  STDMETHOD_(void, OMGetDepthStencilState)(THIS_ ID3D10DepthStencilState** ppDepthStencilState, UINT* pStencilRef) PURE;
  STDMETHOD_(void, SOGetTargets)(THIS_ UINT NumBuffers, ID3D10Buffer** ppSOTargets, UINT* pOffsets) PURE;
  STDMETHOD_(void, RSGetState)(THIS_ ID3D10RasterizerState** ppRasterizerState) PURE;
  STDMETHOD_(void, RSGetViewports)(THIS_ UINT* NumViewports, D3D10_VIEWPORT* pViewports) PURE;
  STDMETHOD_(void, RSGetScissorRects)(THIS_ UINT* NumRects, D3D10_RECT* pRects) PURE;
  STDMETHOD(GetDeviceRemovedReason)(THIS) PURE;
  STDMETHOD(SetExceptionMode)(THIS_ UINT RaiseFlags) PURE;
  STDMETHOD_(UINT, GetExceptionMode)(THIS) PURE;
  STDMETHOD(GetPrivateData)(THIS_ REFGUID guid, UINT* pDataSize, void* pData) PURE;
  STDMETHOD(SetPrivateData)(THIS_ REFGUID guid, UINT DataSize, const void* pData) PURE;
  STDMETHOD(SetPrivateDataInterface)(THIS_ REFGUID guid, const IUnknown* pData) PURE;
  STDMETHOD_(void, ClearState)(THIS) PURE;
  STDMETHOD_(void, Flush)(THIS) PURE;
  STDMETHOD(CreateBuffer)(THIS_ const D3D10_BUFFER_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData, ID3D10Buffer** ppBuffer) PURE;
  STDMETHOD(CreateTexture1D)(THIS_ const D3D10_TEXTURE1D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData, ID3D10Texture1D** ppTexture1D) PURE;
  STDMETHOD(CreateTexture2D)(THIS_ const D3D10_TEXTURE2D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData, ID3D10Texture2D** ppTexture2D) PURE;
  STDMETHOD(CreateTexture3D)(THIS_ const D3D10_TEXTURE3D_DESC* pDesc, const D3D10_SUBRESOURCE_DATA* pInitialData, ID3D10Texture3D** ppTexture3D) PURE;
  STDMETHOD(CreateShaderResourceView)(THIS_ ID3D10Resource* pResource, const D3D10_SHADER_RESOURCE_VIEW_DESC* pDesc, ID3D10ShaderResourceView** ppSRView) PURE;
  STDMETHOD(CreateRenderTargetView)(THIS_ ID3D10Resource* pResource, const D3D10_RENDER_TARGET_VIEW_DESC* pDesc, ID3D10RenderTargetView** ppRTView) PURE;
  STDMETHOD(CreateDepthStencilView)(THIS_ ID3D10Resource* pResource, const D3D10_DEPTH_STENCIL_VIEW_DESC* pDesc, ID3D10DepthStencilView** ppDepthStencilView) PURE;
  STDMETHOD(CreateInputLayout)(THIS_ const D3D10_INPUT_ELEMENT_DESC* pInputElementDescs, UINT NumElements, const void* pShaderBytecodeWithInputSignature, SIZE_T BytecodeLength, ID3D10InputLayout** ppInputLayout) PURE;
  STDMETHOD(CreateVertexShader)(THIS_ const void* pShaderBytecode, SIZE_T BytecodeLength, ID3D10VertexShader** ppVertexShader) PURE;
  STDMETHOD(CreateGeometryShader)(THIS_ const void* pShaderBytecode, SIZE_T BytecodeLength, ID3D10GeometryShader** ppGeometryShader) PURE;
  STDMETHOD(CreateGeometryShaderWithStreamOutput)(THIS_ const void* pShaderBytecode, SIZE_T BytecodeLength, const D3D10_SO_DECLARATION_ENTRY* pSODeclaration, UINT NumEntries, UINT OutputStreamStride, ID3D10GeometryShader** ppGeometryShader) PURE;
  STDMETHOD(CreatePixelShader)(THIS_ const void* pShaderBytecode, SIZE_T BytecodeLength, ID3D10PixelShader** ppPixelShader) PURE;
  STDMETHOD(CreateBlendState)(THIS_ const D3D10_BLEND_DESC* pBlendStateDesc, ID3D10BlendState** ppBlendState) PURE;
  STDMETHOD(CreateDepthStencilState)(THIS_ const D3D10_DEPTH_STENCIL_DESC* pDepthStencilDesc, ID3D10DepthStencilState** ppDepthStencilState) PURE;
  STDMETHOD(CreateRasterizerState)(THIS_ const D3D10_RASTERIZER_DESC* pRasterizerDesc, ID3D10RasterizerState** ppRasterizerState) PURE;
  STDMETHOD(CreateSamplerState)(THIS_ const D3D10_SAMPLER_DESC* pSamplerDesc, ID3D10SamplerState** ppSamplerState) PURE;
  STDMETHOD(CreateQuery)(THIS_ const D3D10_QUERY_DESC* pQueryDesc, ID3D10Query** ppQuery) PURE;
  STDMETHOD(CreatePredicate)(THIS_ const D3D10_QUERY_DESC* pPredicateDesc, ID3D10Predicate** ppPredicate) PURE;
  STDMETHOD(CreateCounter)(THIS_ const D3D10_COUNTER_DESC* pCounterDesc, ID3D10Counter** ppCounter) PURE;
  STDMETHOD(CheckFormatSupport)(THIS_ DXGI_FORMAT Format, UINT* pFormatSupport) PURE;
  STDMETHOD(CheckMultisampleQualityLevels)(THIS_ DXGI_FORMAT Format, UINT SampleCount, UINT* pNumQualityLevels) PURE;
  STDMETHOD_(void, CheckCounterInfo)(THIS_ D3D10_COUNTER_INFO* pCounterInfo) PURE;
  STDMETHOD(CheckCounter)(THIS_ const D3D10_COUNTER_DESC* pDesc, D3D10_COUNTER_TYPE* pType, UINT* pActiveCounters, LPSTR szName, UINT* pNameLength, LPSTR szUnits, UINT* pUnitsLength, LPSTR szDescription, UINT* pDescriptionLength) PURE;
  STDMETHOD_(UINT, GetCreationFlags)(THIS) PURE;
  STDMETHOD(OpenSharedResource)(THIS_ HANDLE hResource, REFIID ReturnedInterface, void** ppResource) PURE;
  STDMETHOD_(void, SetTextFilterSize)(THIS_ UINT Width, UINT Height) PURE;
  STDMETHOD_(void, GetTextFilterSize)(THIS_ UINT* pWidth, UINT* pHeight) PURE;
  STDMETHOD(CreateShaderResourceView1)(THIS_ ID3D10Resource* pResource, const D3D10_SHADER_RESOURCE_VIEW_DESC1* pDesc,
                                       ID3D10ShaderResourceView1** ppSRView) PURE;
  STDMETHOD(CreateBlendState1)(THIS_ const D3D10_BLEND_DESC1* pBlendStateDesc, ID3D10BlendState1** ppBlendState) PURE;
  STDMETHOD_(D3D10_FEATURE_LEVEL1, GetFeatureLevel)(THIS) PURE;
};

#ifdef __cplusplus
extern "C" {
#endif

// Feature levels 10.0 and 10.1; the 9.x levels are refused with E_INVALIDARG.
HRESULT WINAPI D3D10CreateDevice1(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software, UINT Flags,
                                  D3D10_FEATURE_LEVEL1 HardwareLevel, UINT SDKVersion, ID3D10Device1** ppDevice);

HRESULT WINAPI D3D10CreateDeviceAndSwapChain1(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software,
                                              UINT Flags, D3D10_FEATURE_LEVEL1 HardwareLevel, UINT SDKVersion,
                                              DXGI_SWAP_CHAIN_DESC* pSwapChainDesc, IDXGISwapChain** ppSwapChain,
                                              ID3D10Device1** ppDevice);

#ifdef __cplusplus
}
#endif
