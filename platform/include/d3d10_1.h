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

// Interface names: written by tools/commacros.
typedef struct ID3D10BlendState1 ID3D10BlendState1;
typedef struct ID3D10ShaderResourceView1 ID3D10ShaderResourceView1;
typedef struct ID3D10Device1 ID3D10Device1;
// End of interface names.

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

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3D10BlendState1, 0xEDAD8D99, 0x8A35, 0x4d6d, 0x85, 0x66, 0x2E, 0xA2, 0x76, 0xCD, 0xE1, 0x61)
__CRT_UUID_DECL(ID3D10ShaderResourceView1, 0x9B7E4C87, 0x342C, 0x4106, 0xA1, 0x9F, 0x4F, 0x27, 0x04, 0xF6, 0x89, 0xF0)
__CRT_UUID_DECL(ID3D10Device1, 0x9B7E4C8F, 0x342C, 0x4106, 0xA1, 0x9F, 0x4F, 0x27, 0x04, 0xF6, 0x89, 0xF0)
#elif defined(COBJMACROS)
#define ID3D10BlendState1_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10BlendState1_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10BlendState1_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10BlendState1_GetDevice(This, ppDevice) ((This)->lpVtbl->GetDevice(This, ppDevice))
#define ID3D10BlendState1_GetPrivateData(This, guid, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, guid, pDataSize, pData))
#define ID3D10BlendState1_SetPrivateData(This, guid, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, guid, DataSize, pData))
#define ID3D10BlendState1_SetPrivateDataInterface(This, guid, pData) ((This)->lpVtbl->SetPrivateDataInterface(This, guid, pData))
#define ID3D10BlendState1_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10BlendState1_GetDesc1(This, pDesc) ((This)->lpVtbl->GetDesc1(This, pDesc))
#define ID3D10ShaderResourceView1_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10ShaderResourceView1_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10ShaderResourceView1_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10ShaderResourceView1_GetDevice(This, ppDevice) ((This)->lpVtbl->GetDevice(This, ppDevice))
#define ID3D10ShaderResourceView1_GetPrivateData(This, guid, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, guid, pDataSize, pData))
#define ID3D10ShaderResourceView1_SetPrivateData(This, guid, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, guid, DataSize, pData))
#define ID3D10ShaderResourceView1_SetPrivateDataInterface(This, guid, pData) ((This)->lpVtbl->SetPrivateDataInterface(This, guid, pData))
#define ID3D10ShaderResourceView1_GetResource(This, ppResource) ((This)->lpVtbl->GetResource(This, ppResource))
#define ID3D10ShaderResourceView1_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10ShaderResourceView1_GetDesc1(This, pDesc) ((This)->lpVtbl->GetDesc1(This, pDesc))
#define ID3D10Device1_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10Device1_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10Device1_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10Device1_VSSetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers) ((This)->lpVtbl->VSSetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers))
#define ID3D10Device1_PSSetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews) ((This)->lpVtbl->PSSetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews))
#define ID3D10Device1_PSSetShader(This, pPixelShader) ((This)->lpVtbl->PSSetShader(This, pPixelShader))
#define ID3D10Device1_PSSetSamplers(This, StartSlot, NumSamplers, ppSamplers) ((This)->lpVtbl->PSSetSamplers(This, StartSlot, NumSamplers, ppSamplers))
#define ID3D10Device1_VSSetShader(This, pVertexShader) ((This)->lpVtbl->VSSetShader(This, pVertexShader))
#define ID3D10Device1_DrawIndexed(This, IndexCount, StartIndexLocation, BaseVertexLocation) ((This)->lpVtbl->DrawIndexed(This, IndexCount, StartIndexLocation, BaseVertexLocation))
#define ID3D10Device1_Draw(This, VertexCount, StartVertexLocation) ((This)->lpVtbl->Draw(This, VertexCount, StartVertexLocation))
#define ID3D10Device1_PSSetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers) ((This)->lpVtbl->PSSetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers))
#define ID3D10Device1_IASetInputLayout(This, pInputLayout) ((This)->lpVtbl->IASetInputLayout(This, pInputLayout))
#define ID3D10Device1_IASetVertexBuffers(This, StartSlot, NumBuffers, ppVertexBuffers, pStrides, pOffsets) ((This)->lpVtbl->IASetVertexBuffers(This, StartSlot, NumBuffers, ppVertexBuffers, pStrides, pOffsets))
#define ID3D10Device1_IASetIndexBuffer(This, pIndexBuffer, Format, Offset) ((This)->lpVtbl->IASetIndexBuffer(This, pIndexBuffer, Format, Offset))
#define ID3D10Device1_DrawIndexedInstanced(This, IndexCountPerInstance, InstanceCount, StartIndexLocation, BaseVertexLocation, StartInstanceLocation) ((This)->lpVtbl->DrawIndexedInstanced(This, IndexCountPerInstance, InstanceCount, StartIndexLocation, BaseVertexLocation, StartInstanceLocation))
#define ID3D10Device1_DrawInstanced(This, VertexCountPerInstance, InstanceCount, StartVertexLocation, StartInstanceLocation) ((This)->lpVtbl->DrawInstanced(This, VertexCountPerInstance, InstanceCount, StartVertexLocation, StartInstanceLocation))
#define ID3D10Device1_GSSetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers) ((This)->lpVtbl->GSSetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers))
#define ID3D10Device1_GSSetShader(This, pShader) ((This)->lpVtbl->GSSetShader(This, pShader))
#define ID3D10Device1_IASetPrimitiveTopology(This, Topology) ((This)->lpVtbl->IASetPrimitiveTopology(This, Topology))
#define ID3D10Device1_VSSetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews) ((This)->lpVtbl->VSSetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews))
#define ID3D10Device1_VSSetSamplers(This, StartSlot, NumSamplers, ppSamplers) ((This)->lpVtbl->VSSetSamplers(This, StartSlot, NumSamplers, ppSamplers))
#define ID3D10Device1_SetPredication(This, pPredicate, PredicateValue) ((This)->lpVtbl->SetPredication(This, pPredicate, PredicateValue))
#define ID3D10Device1_GSSetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews) ((This)->lpVtbl->GSSetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews))
#define ID3D10Device1_GSSetSamplers(This, StartSlot, NumSamplers, ppSamplers) ((This)->lpVtbl->GSSetSamplers(This, StartSlot, NumSamplers, ppSamplers))
#define ID3D10Device1_OMSetRenderTargets(This, NumViews, ppRenderTargetViews, pDepthStencilView) ((This)->lpVtbl->OMSetRenderTargets(This, NumViews, ppRenderTargetViews, pDepthStencilView))
#define ID3D10Device1_OMSetBlendState(This, pBlendState, BlendFactor, SampleMask) ((This)->lpVtbl->OMSetBlendState(This, pBlendState, BlendFactor, SampleMask))
#define ID3D10Device1_OMSetDepthStencilState(This, pDepthStencilState, StencilRef) ((This)->lpVtbl->OMSetDepthStencilState(This, pDepthStencilState, StencilRef))
#define ID3D10Device1_SOSetTargets(This, NumBuffers, ppSOTargets, pOffsets) ((This)->lpVtbl->SOSetTargets(This, NumBuffers, ppSOTargets, pOffsets))
#define ID3D10Device1_DrawAuto(This) ((This)->lpVtbl->DrawAuto(This))
#define ID3D10Device1_RSSetState(This, pRasterizerState) ((This)->lpVtbl->RSSetState(This, pRasterizerState))
#define ID3D10Device1_RSSetViewports(This, NumViewports, pViewports) ((This)->lpVtbl->RSSetViewports(This, NumViewports, pViewports))
#define ID3D10Device1_RSSetScissorRects(This, NumRects, pRects) ((This)->lpVtbl->RSSetScissorRects(This, NumRects, pRects))
#define ID3D10Device1_CopySubresourceRegion(This, pDstResource, DstSubresource, DstX, DstY, DstZ, pSrcResource, SrcSubresource, pSrcBox) ((This)->lpVtbl->CopySubresourceRegion(This, pDstResource, DstSubresource, DstX, DstY, DstZ, pSrcResource, SrcSubresource, pSrcBox))
#define ID3D10Device1_CopyResource(This, pDstResource, pSrcResource) ((This)->lpVtbl->CopyResource(This, pDstResource, pSrcResource))
#define ID3D10Device1_UpdateSubresource(This, pDstResource, DstSubresource, pDstBox, pSrcData, SrcRowPitch, SrcDepthPitch) ((This)->lpVtbl->UpdateSubresource(This, pDstResource, DstSubresource, pDstBox, pSrcData, SrcRowPitch, SrcDepthPitch))
#define ID3D10Device1_ClearRenderTargetView(This, pRenderTargetView, ColorRGBA) ((This)->lpVtbl->ClearRenderTargetView(This, pRenderTargetView, ColorRGBA))
#define ID3D10Device1_ClearDepthStencilView(This, pDepthStencilView, ClearFlags, Depth, Stencil) ((This)->lpVtbl->ClearDepthStencilView(This, pDepthStencilView, ClearFlags, Depth, Stencil))
#define ID3D10Device1_GenerateMips(This, pShaderResourceView) ((This)->lpVtbl->GenerateMips(This, pShaderResourceView))
#define ID3D10Device1_ResolveSubresource(This, pDstResource, DstSubresource, pSrcResource, SrcSubresource, Format) ((This)->lpVtbl->ResolveSubresource(This, pDstResource, DstSubresource, pSrcResource, SrcSubresource, Format))
#define ID3D10Device1_VSGetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers) ((This)->lpVtbl->VSGetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers))
#define ID3D10Device1_PSGetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews) ((This)->lpVtbl->PSGetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews))
#define ID3D10Device1_PSGetShader(This, ppPixelShader) ((This)->lpVtbl->PSGetShader(This, ppPixelShader))
#define ID3D10Device1_PSGetSamplers(This, StartSlot, NumSamplers, ppSamplers) ((This)->lpVtbl->PSGetSamplers(This, StartSlot, NumSamplers, ppSamplers))
#define ID3D10Device1_VSGetShader(This, ppVertexShader) ((This)->lpVtbl->VSGetShader(This, ppVertexShader))
#define ID3D10Device1_PSGetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers) ((This)->lpVtbl->PSGetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers))
#define ID3D10Device1_IAGetInputLayout(This, ppInputLayout) ((This)->lpVtbl->IAGetInputLayout(This, ppInputLayout))
#define ID3D10Device1_IAGetVertexBuffers(This, StartSlot, NumBuffers, ppVertexBuffers, pStrides, pOffsets) ((This)->lpVtbl->IAGetVertexBuffers(This, StartSlot, NumBuffers, ppVertexBuffers, pStrides, pOffsets))
#define ID3D10Device1_IAGetIndexBuffer(This, pIndexBuffer, Format, Offset) ((This)->lpVtbl->IAGetIndexBuffer(This, pIndexBuffer, Format, Offset))
#define ID3D10Device1_GSGetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers) ((This)->lpVtbl->GSGetConstantBuffers(This, StartSlot, NumBuffers, ppConstantBuffers))
#define ID3D10Device1_GSGetShader(This, ppGeometryShader) ((This)->lpVtbl->GSGetShader(This, ppGeometryShader))
#define ID3D10Device1_IAGetPrimitiveTopology(This, pTopology) ((This)->lpVtbl->IAGetPrimitiveTopology(This, pTopology))
#define ID3D10Device1_VSGetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews) ((This)->lpVtbl->VSGetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews))
#define ID3D10Device1_VSGetSamplers(This, StartSlot, NumSamplers, ppSamplers) ((This)->lpVtbl->VSGetSamplers(This, StartSlot, NumSamplers, ppSamplers))
#define ID3D10Device1_GetPredication(This, ppPredicate, pPredicateValue) ((This)->lpVtbl->GetPredication(This, ppPredicate, pPredicateValue))
#define ID3D10Device1_GSGetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews) ((This)->lpVtbl->GSGetShaderResources(This, StartSlot, NumViews, ppShaderResourceViews))
#define ID3D10Device1_GSGetSamplers(This, StartSlot, NumSamplers, ppSamplers) ((This)->lpVtbl->GSGetSamplers(This, StartSlot, NumSamplers, ppSamplers))
#define ID3D10Device1_OMGetRenderTargets(This, NumViews, ppRenderTargetViews, ppDepthStencilView) ((This)->lpVtbl->OMGetRenderTargets(This, NumViews, ppRenderTargetViews, ppDepthStencilView))
#define ID3D10Device1_OMGetBlendState(This, ppBlendState, BlendFactor, pSampleMask) ((This)->lpVtbl->OMGetBlendState(This, ppBlendState, BlendFactor, pSampleMask))
#define ID3D10Device1_OMGetDepthStencilState(This, ppDepthStencilState, pStencilRef) ((This)->lpVtbl->OMGetDepthStencilState(This, ppDepthStencilState, pStencilRef))
#define ID3D10Device1_SOGetTargets(This, NumBuffers, ppSOTargets, pOffsets) ((This)->lpVtbl->SOGetTargets(This, NumBuffers, ppSOTargets, pOffsets))
#define ID3D10Device1_RSGetState(This, ppRasterizerState) ((This)->lpVtbl->RSGetState(This, ppRasterizerState))
#define ID3D10Device1_RSGetViewports(This, NumViewports, pViewports) ((This)->lpVtbl->RSGetViewports(This, NumViewports, pViewports))
#define ID3D10Device1_RSGetScissorRects(This, NumRects, pRects) ((This)->lpVtbl->RSGetScissorRects(This, NumRects, pRects))
#define ID3D10Device1_GetDeviceRemovedReason(This) ((This)->lpVtbl->GetDeviceRemovedReason(This))
#define ID3D10Device1_SetExceptionMode(This, RaiseFlags) ((This)->lpVtbl->SetExceptionMode(This, RaiseFlags))
#define ID3D10Device1_GetExceptionMode(This) ((This)->lpVtbl->GetExceptionMode(This))
#define ID3D10Device1_GetPrivateData(This, guid, pDataSize, pData) ((This)->lpVtbl->GetPrivateData(This, guid, pDataSize, pData))
#define ID3D10Device1_SetPrivateData(This, guid, DataSize, pData) ((This)->lpVtbl->SetPrivateData(This, guid, DataSize, pData))
#define ID3D10Device1_SetPrivateDataInterface(This, guid, pData) ((This)->lpVtbl->SetPrivateDataInterface(This, guid, pData))
#define ID3D10Device1_ClearState(This) ((This)->lpVtbl->ClearState(This))
#define ID3D10Device1_Flush(This) ((This)->lpVtbl->Flush(This))
#define ID3D10Device1_CreateBuffer(This, pDesc, pInitialData, ppBuffer) ((This)->lpVtbl->CreateBuffer(This, pDesc, pInitialData, ppBuffer))
#define ID3D10Device1_CreateTexture1D(This, pDesc, pInitialData, ppTexture1D) ((This)->lpVtbl->CreateTexture1D(This, pDesc, pInitialData, ppTexture1D))
#define ID3D10Device1_CreateTexture2D(This, pDesc, pInitialData, ppTexture2D) ((This)->lpVtbl->CreateTexture2D(This, pDesc, pInitialData, ppTexture2D))
#define ID3D10Device1_CreateTexture3D(This, pDesc, pInitialData, ppTexture3D) ((This)->lpVtbl->CreateTexture3D(This, pDesc, pInitialData, ppTexture3D))
#define ID3D10Device1_CreateShaderResourceView(This, pResource, pDesc, ppSRView) ((This)->lpVtbl->CreateShaderResourceView(This, pResource, pDesc, ppSRView))
#define ID3D10Device1_CreateRenderTargetView(This, pResource, pDesc, ppRTView) ((This)->lpVtbl->CreateRenderTargetView(This, pResource, pDesc, ppRTView))
#define ID3D10Device1_CreateDepthStencilView(This, pResource, pDesc, ppDepthStencilView) ((This)->lpVtbl->CreateDepthStencilView(This, pResource, pDesc, ppDepthStencilView))
#define ID3D10Device1_CreateInputLayout(This, pInputElementDescs, NumElements, pShaderBytecodeWithInputSignature, BytecodeLength, ppInputLayout) ((This)->lpVtbl->CreateInputLayout(This, pInputElementDescs, NumElements, pShaderBytecodeWithInputSignature, BytecodeLength, ppInputLayout))
#define ID3D10Device1_CreateVertexShader(This, pShaderBytecode, BytecodeLength, ppVertexShader) ((This)->lpVtbl->CreateVertexShader(This, pShaderBytecode, BytecodeLength, ppVertexShader))
#define ID3D10Device1_CreateGeometryShader(This, pShaderBytecode, BytecodeLength, ppGeometryShader) ((This)->lpVtbl->CreateGeometryShader(This, pShaderBytecode, BytecodeLength, ppGeometryShader))
#define ID3D10Device1_CreateGeometryShaderWithStreamOutput(This, pShaderBytecode, BytecodeLength, pSODeclaration, NumEntries, OutputStreamStride, ppGeometryShader) ((This)->lpVtbl->CreateGeometryShaderWithStreamOutput(This, pShaderBytecode, BytecodeLength, pSODeclaration, NumEntries, OutputStreamStride, ppGeometryShader))
#define ID3D10Device1_CreatePixelShader(This, pShaderBytecode, BytecodeLength, ppPixelShader) ((This)->lpVtbl->CreatePixelShader(This, pShaderBytecode, BytecodeLength, ppPixelShader))
#define ID3D10Device1_CreateBlendState(This, pBlendStateDesc, ppBlendState) ((This)->lpVtbl->CreateBlendState(This, pBlendStateDesc, ppBlendState))
#define ID3D10Device1_CreateDepthStencilState(This, pDepthStencilDesc, ppDepthStencilState) ((This)->lpVtbl->CreateDepthStencilState(This, pDepthStencilDesc, ppDepthStencilState))
#define ID3D10Device1_CreateRasterizerState(This, pRasterizerDesc, ppRasterizerState) ((This)->lpVtbl->CreateRasterizerState(This, pRasterizerDesc, ppRasterizerState))
#define ID3D10Device1_CreateSamplerState(This, pSamplerDesc, ppSamplerState) ((This)->lpVtbl->CreateSamplerState(This, pSamplerDesc, ppSamplerState))
#define ID3D10Device1_CreateQuery(This, pQueryDesc, ppQuery) ((This)->lpVtbl->CreateQuery(This, pQueryDesc, ppQuery))
#define ID3D10Device1_CreatePredicate(This, pPredicateDesc, ppPredicate) ((This)->lpVtbl->CreatePredicate(This, pPredicateDesc, ppPredicate))
#define ID3D10Device1_CreateCounter(This, pCounterDesc, ppCounter) ((This)->lpVtbl->CreateCounter(This, pCounterDesc, ppCounter))
#define ID3D10Device1_CheckFormatSupport(This, Format, pFormatSupport) ((This)->lpVtbl->CheckFormatSupport(This, Format, pFormatSupport))
#define ID3D10Device1_CheckMultisampleQualityLevels(This, Format, SampleCount, pNumQualityLevels) ((This)->lpVtbl->CheckMultisampleQualityLevels(This, Format, SampleCount, pNumQualityLevels))
#define ID3D10Device1_CheckCounterInfo(This, pCounterInfo) ((This)->lpVtbl->CheckCounterInfo(This, pCounterInfo))
#define ID3D10Device1_CheckCounter(This, pDesc, pType, pActiveCounters, szName, pNameLength, szUnits, pUnitsLength, szDescription, pDescriptionLength) ((This)->lpVtbl->CheckCounter(This, pDesc, pType, pActiveCounters, szName, pNameLength, szUnits, pUnitsLength, szDescription, pDescriptionLength))
#define ID3D10Device1_GetCreationFlags(This) ((This)->lpVtbl->GetCreationFlags(This))
#define ID3D10Device1_OpenSharedResource(This, hResource, ReturnedInterface, ppResource) ((This)->lpVtbl->OpenSharedResource(This, hResource, ReturnedInterface, ppResource))
#define ID3D10Device1_SetTextFilterSize(This, Width, Height) ((This)->lpVtbl->SetTextFilterSize(This, Width, Height))
#define ID3D10Device1_GetTextFilterSize(This, pWidth, pHeight) ((This)->lpVtbl->GetTextFilterSize(This, pWidth, pHeight))
#define ID3D10Device1_CreateShaderResourceView1(This, pResource, pDesc, ppSRView) ((This)->lpVtbl->CreateShaderResourceView1(This, pResource, pDesc, ppSRView))
#define ID3D10Device1_CreateBlendState1(This, pBlendStateDesc, ppBlendState) ((This)->lpVtbl->CreateBlendState1(This, pBlendStateDesc, ppBlendState))
#define ID3D10Device1_GetFeatureLevel(This) ((This)->lpVtbl->GetFeatureLevel(This))
#endif
// End of COM helpers.
