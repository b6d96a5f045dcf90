// Compiled as C99 and C11 with every warning an error: every public header, every interface
// reached as a C program reaches it. Objects the layer does not make (counters, the
// multithread interface, DXGI surfaces and resources) are made here, in C, from their vtables.
#define COBJMACROS

#include <windows.h>

#include <basetyps.h>
#include <d3d10.h>
#include <d3d10_1.h>
#include <d3d10effect.h>
#include <d3d10misc.h>
#include <d3d10shader.h>
#include <d3d11shader.h>
#include <d3dcommon.h>
#include <d3dcompiler.h>
#include <d3dx10.h>
#include <d3dx10async.h>
#include <d3dx10core.h>
#include <d3dx10math.h>
#include <d3dx10tex.h>
#include <dxgi.h>
#include <dxgiformat.h>
#include <dwmapi.h>
#include <dxgitype.h>
#include <guiddef.h>
#include <mmreg.h>
#include <mmsystem.h>
#include <msvc_crt.h>
#include <process.h>
#include <secure_crt.h>
#include <shellapi.h>
#include <strsafe.h>
#include <tchar.h>
#include <unknwn.h>
#include <winbase.h>
#include <windef.h>
#include <winerror.h>
#include <wingdi.h>
#include <winuser.h>
#include <xinput.h>

#include <stdio.h>
#include <string.h>

#include "InterfacesFromC.h"

// The compiler environment of Windows, as the platform's target gives it to a program: _WIN32
// always, _WIN64 on a 64-bit target, WIN32 and UNICODE only where the program asked for them.
#if !defined(_WIN32) || (UINTPTR_MAX > 0xffffffffu && !defined(_WIN64))
#error "a program sees _WIN32, and _WIN64 on a 64-bit target"
#endif
#if defined(WIN32) != ASKED_FOR_WIN32_AND_UNICODE || defined(UNICODE) != ASKED_FOR_WIN32_AND_UNICODE || \
    defined(_UNICODE) != ASKED_FOR_WIN32_AND_UNICODE
#error "WIN32 and UNICODE are defined exactly where the program asks"
#endif

static char failure[256];

#define CHECK(condition)                                                                   \
  do {                                                                                     \
    if (!(condition) && failure[0] == '\0')                                                \
      snprintf(failure, sizeof failure, "InterfacesFromC.c:%d: %s", __LINE__, #condition); \
  } while (0)

#define RELEASE(object)                              \
  do {                                               \
    if ((object) != NULL) IUnknown_Release((IUnknown*)(object)); \
  } while (0)

static const char effectSource[] =
    "#include \"shared.fxh\"\n"
    "Texture2D picture;\n"
    "SamplerState linearSampler { Filter = MIN_MAG_MIP_LINEAR; };\n"
    "BlendState noBlend { BlendEnable[0] = FALSE; };\n"
    "DepthStencilState noDepth { DepthEnable = FALSE; };\n"
    "RasterizerState solid { CullMode = NONE; };\n"
    "float4 VS(float4 position : POSITION) : SV_Position { return mul(position, world) * scale; }\n"
    "float4 PS(float4 position : SV_Position) : SV_Target {\n"
    "  return picture.Sample(linearSampler, position.xy) * tint;\n"
    "}\n"
    "technique10 Draw < string Purpose = \"test\"; > {\n"
    "  pass P0 {\n"
    "    SetVertexShader(CompileShader(vs_4_0, VS()));\n"
    "    SetGeometryShader(NULL);\n"
    "    SetPixelShader(CompileShader(ps_4_0, PS()));\n"
    "    SetBlendState(noBlend, float4(0, 0, 0, 0), 0xFFFFFFFF);\n"
    "    SetDepthStencilState(noDepth, 0);\n"
    "    SetRasterizerState(solid);\n"
    "  }\n"
    "}\n";

static const char sharedSource[] = "cbuffer Frame { float scale; float4 tint; float4x4 world; };\n";

static const char geometrySource[] =
    "struct Vertex { float4 position : SV_Position; };\n"
    "[maxvertexcount(3)] void GS(triangle Vertex input[3], inout TriangleStream<Vertex> stream) {\n"
    "  for (int i = 0; i < 3; ++i) stream.Append(input[i]);\n"
    "}\n";

// An include handler written in C, which the layer's C++ compiler calls through its vtable.
typedef struct IncludeHandler {
  ID3DInclude base;
  int opened;
  int closed;
} IncludeHandler;

static HRESULT STDMETHODCALLTYPE includeOpen(ID3DInclude* This, D3D_INCLUDE_TYPE IncludeType, LPCSTR pFileName,
                                             LPCVOID pParentData, LPCVOID* ppData, UINT* pBytes) {
  IncludeHandler* handler = (IncludeHandler*)This;
  (void)pParentData;
  if (IncludeType != D3D_INCLUDE_LOCAL || strcmp(pFileName, "shared.fxh") != 0) return E_FAIL;
  *ppData = sharedSource;
  *pBytes = (UINT)strlen(sharedSource);
  ++handler->opened;
  return S_OK;
}

static HRESULT STDMETHODCALLTYPE includeClose(ID3DInclude* This, LPCVOID pData) {
  IncludeHandler* handler = (IncludeHandler*)This;
  if (pData == sharedSource) ++handler->closed;
  return S_OK;
}

static const ID3DIncludeVtbl includeVtbl = {includeOpen, includeClose};

static void callDxgi(IDXGISwapChain* swapChain, ID3D10Device* device) {
  DXGI_SWAP_CHAIN_DESC chainDesc;
  IDXGIDevice* dxgiDevice = NULL;
  IDXGIAdapter* adapter = NULL;
  IDXGIFactory* factory = NULL;
  IDXGIOutput* output = NULL;
  IDXGIOutput* missing = NULL;
  DXGI_ADAPTER_DESC adapterDesc;
  DXGI_OUTPUT_DESC outputDesc;
  HWND associated = NULL;
  IUnknown* unknown = NULL;
  ID3D10Texture2D* backBuffer = NULL;
  INT priority = 0;

  CHECK(SUCCEEDED(swapChain->lpVtbl->GetDesc(swapChain, &chainDesc)) && chainDesc.BufferDesc.Width == 64);
  CHECK(SUCCEEDED(IDXGISwapChain_GetBuffer(swapChain, 0, &IID_ID3D10Texture2D, (void**)&backBuffer)));
  CHECK(SUCCEEDED(IDXGISwapChain_Present(swapChain, 0, 0)));
  CHECK(SUCCEEDED(swapChain->lpVtbl->GetDevice(swapChain, &IID_ID3D10Device, (void**)&unknown)) &&
        unknown == (IUnknown*)device);
  RELEASE(unknown);
  CHECK(SUCCEEDED(IDXGIDeviceSubObject_GetDevice((IDXGIDeviceSubObject*)swapChain, &IID_IUnknown, (void**)&unknown)));
  RELEASE(unknown);
  {
    IDXGIDeviceSubObject* subObject = (IDXGIDeviceSubObject*)swapChain;
    unknown = NULL;
    CHECK(SUCCEEDED(subObject->lpVtbl->GetDevice(subObject, &IID_ID3D10Device, (void**)&unknown)));
    RELEASE(unknown);
  }

  CHECK(SUCCEEDED(ID3D10Device_QueryInterface(device, &IID_IDXGIDevice, (void**)&dxgiDevice)));
  if (dxgiDevice == NULL) return;
  CHECK(SUCCEEDED(dxgiDevice->lpVtbl->GetGPUThreadPriority(dxgiDevice, &priority)) && priority == 0);
  CHECK(SUCCEEDED(IDXGIDevice_GetAdapter(dxgiDevice, &adapter)));
  if (adapter != NULL) {
    CHECK(SUCCEEDED(adapter->lpVtbl->GetDesc(adapter, &adapterDesc)));
    CHECK(SUCCEEDED(IDXGIAdapter_EnumOutputs(adapter, 0, &output)));
    CHECK(IDXGIAdapter_EnumOutputs(adapter, 99, &missing) == DXGI_ERROR_NOT_FOUND && missing == NULL);
    CHECK(SUCCEEDED(IDXGIObject_GetParent((IDXGIObject*)adapter, &IID_IDXGIFactory, (void**)&factory)));
    RELEASE(factory);
    factory = NULL;
    CHECK(SUCCEEDED(((IDXGIObject*)adapter)->lpVtbl->GetParent((IDXGIObject*)adapter, &IID_IDXGIFactory,
                                                               (void**)&factory)));
  }
  if (output != NULL) {
    CHECK(SUCCEEDED(output->lpVtbl->GetDesc(output, &outputDesc)) && outputDesc.AttachedToDesktop);
    CHECK(SUCCEEDED(IDXGIOutput_GetDesc(output, &outputDesc)));
  }
  if (factory != NULL) {
    CHECK(SUCCEEDED(factory->lpVtbl->GetWindowAssociation(factory, &associated)));
    CHECK(SUCCEEDED(IDXGIFactory_MakeWindowAssociation(factory, associated, 0)));
  }
  RELEASE(factory);
  RELEASE(output);
  RELEASE(adapter);
  RELEASE(dxgiDevice);
  RELEASE(backBuffer);
}

static void callStates(ID3D10Device* device) {
  D3D10_BLEND_DESC blend;
  D3D10_DEPTH_STENCIL_DESC depth;
  D3D10_RASTERIZER_DESC rasterizer;
  D3D10_SAMPLER_DESC sampler;
  ID3D10BlendState* blendState = NULL;
  ID3D10DepthStencilState* depthState = NULL;
  ID3D10RasterizerState* rasterizerState = NULL;
  ID3D10SamplerState* samplerState = NULL;
  ID3D10Device* owner = NULL;

  memset(&blend, 0, sizeof blend);
  blend.SrcBlend = blend.SrcBlendAlpha = D3D10_BLEND_ONE;
  blend.DestBlend = blend.DestBlendAlpha = D3D10_BLEND_ZERO;
  blend.BlendOp = blend.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  blend.RenderTargetWriteMask[0] = D3D10_COLOR_WRITE_ENABLE_ALL;
  CHECK(SUCCEEDED(device->lpVtbl->CreateBlendState(device, &blend, &blendState)));
  memset(&depth, 0, sizeof depth);
  depth.DepthFunc = D3D10_COMPARISON_LESS;
  depth.FrontFace.StencilFunc = depth.BackFace.StencilFunc = D3D10_COMPARISON_ALWAYS;
  depth.FrontFace.StencilFailOp = depth.FrontFace.StencilDepthFailOp = depth.FrontFace.StencilPassOp =
      D3D10_STENCIL_OP_KEEP;
  depth.BackFace = depth.FrontFace;
  CHECK(SUCCEEDED(ID3D10Device_CreateDepthStencilState(device, &depth, &depthState)));
  memset(&rasterizer, 0, sizeof rasterizer);
  rasterizer.FillMode = D3D10_FILL_SOLID;
  rasterizer.CullMode = D3D10_CULL_BACK;
  CHECK(SUCCEEDED(ID3D10Device_CreateRasterizerState(device, &rasterizer, &rasterizerState)));
  memset(&sampler, 0, sizeof sampler);
  sampler.Filter = D3D10_FILTER_MIN_MAG_MIP_POINT;
  sampler.AddressU = sampler.AddressV = sampler.AddressW = D3D10_TEXTURE_ADDRESS_CLAMP;
  sampler.ComparisonFunc = D3D10_COMPARISON_NEVER;
  sampler.MaxLOD = 1.0f;
  CHECK(SUCCEEDED(ID3D10Device_CreateSamplerState(device, &sampler, &samplerState)));
  if (blendState == NULL || depthState == NULL || rasterizerState == NULL || samplerState == NULL) return;

  memset(&blend, 0xff, sizeof blend);
  blendState->lpVtbl->GetDesc(blendState, &blend);
  CHECK(blend.SrcBlend == D3D10_BLEND_ONE && blend.RenderTargetWriteMask[0] == D3D10_COLOR_WRITE_ENABLE_ALL);
  ID3D10BlendState_GetDesc(blendState, &blend);
  CHECK(blend.DestBlend == D3D10_BLEND_ZERO);
  depthState->lpVtbl->GetDesc(depthState, &depth);
  CHECK(depth.DepthFunc == D3D10_COMPARISON_LESS);
  ID3D10DepthStencilState_GetDesc(depthState, &depth);
  CHECK(depth.BackFace.StencilFunc == D3D10_COMPARISON_ALWAYS);
  rasterizerState->lpVtbl->GetDesc(rasterizerState, &rasterizer);
  CHECK(rasterizer.CullMode == D3D10_CULL_BACK);
  ID3D10RasterizerState_GetDesc(rasterizerState, &rasterizer);
  CHECK(rasterizer.FillMode == D3D10_FILL_SOLID);
  samplerState->lpVtbl->GetDesc(samplerState, &sampler);
  CHECK(sampler.AddressU == D3D10_TEXTURE_ADDRESS_CLAMP);
  ID3D10SamplerState_GetDesc(samplerState, &sampler);
  CHECK(sampler.MaxLOD == 1.0f);
  ID3D10DeviceChild_GetDevice((ID3D10DeviceChild*)samplerState, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  {
    ID3D10DeviceChild* child = (ID3D10DeviceChild*)blendState;
    const UINT tag = 7;
    UINT read = 0;
    UINT size = sizeof read;
    CHECK(SUCCEEDED(child->lpVtbl->SetPrivateData(child, &IID_IUnknown, sizeof tag, &tag)));
    CHECK(SUCCEEDED(ID3D10BlendState_GetPrivateData(blendState, &IID_IUnknown, &size, &read)) && read == tag);
  }

  device->lpVtbl->OMSetBlendState(device, blendState, NULL, 0xffffffff);
  ID3D10Device_OMSetDepthStencilState(device, depthState, 0);
  ID3D10Device_RSSetState(device, rasterizerState);
  ID3D10Device_PSSetSamplers(device, 0, 1, &samplerState);
  ID3D10Device_ClearState(device);
  RELEASE(samplerState);
  RELEASE(rasterizerState);
  RELEASE(depthState);
  RELEASE(blendState);
}

static void callResources(ID3D10Device* device) {
  D3D10_BUFFER_DESC bufferDesc;
  D3D10_TEXTURE1D_DESC texture1dDesc;
  D3D10_TEXTURE2D_DESC texture2dDesc;
  D3D10_TEXTURE3D_DESC texture3dDesc;
  D3D10_MAPPED_TEXTURE2D mapped2d;
  D3D10_MAPPED_TEXTURE3D mapped3d;
  D3D10_RESOURCE_DIMENSION dimension = D3D10_RESOURCE_DIMENSION_UNKNOWN;
  D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc;
  D3D10_RENDER_TARGET_VIEW_DESC targetDesc;
  D3D10_DEPTH_STENCIL_VIEW_DESC depthDesc;
  ID3D10Buffer* buffer = NULL;
  ID3D10Texture1D* texture1d = NULL;
  ID3D10Texture2D* texture2d = NULL;
  ID3D10Texture2D* depthTexture = NULL;
  ID3D10Texture3D* texture3d = NULL;
  ID3D10ShaderResourceView* view = NULL;
  ID3D10RenderTargetView* target = NULL;
  ID3D10DepthStencilView* depthView = NULL;
  ID3D10Resource* viewed = NULL;
  void* data = NULL;
  static const FLOAT black[4] = {0.0f, 0.0f, 0.0f, 1.0f};

  memset(&bufferDesc, 0, sizeof bufferDesc);
  bufferDesc.ByteWidth = 64;
  bufferDesc.Usage = D3D10_USAGE_DYNAMIC;
  bufferDesc.BindFlags = D3D10_BIND_VERTEX_BUFFER;
  bufferDesc.CPUAccessFlags = D3D10_CPU_ACCESS_WRITE;
  CHECK(SUCCEEDED(device->lpVtbl->CreateBuffer(device, &bufferDesc, NULL, &buffer)));
  memset(&texture1dDesc, 0, sizeof texture1dDesc);
  texture1dDesc.Width = 8;
  texture1dDesc.MipLevels = texture1dDesc.ArraySize = 1;
  texture1dDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  texture1dDesc.Usage = D3D10_USAGE_STAGING;
  texture1dDesc.CPUAccessFlags = D3D10_CPU_ACCESS_READ | D3D10_CPU_ACCESS_WRITE;
  CHECK(SUCCEEDED(ID3D10Device_CreateTexture1D(device, &texture1dDesc, NULL, &texture1d)));
  memset(&texture2dDesc, 0, sizeof texture2dDesc);
  texture2dDesc.Width = texture2dDesc.Height = 8;
  texture2dDesc.MipLevels = texture2dDesc.ArraySize = 1;
  texture2dDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  texture2dDesc.SampleDesc.Count = 1;
  texture2dDesc.BindFlags = D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET;
  CHECK(SUCCEEDED(ID3D10Device_CreateTexture2D(device, &texture2dDesc, NULL, &texture2d)));
  texture2dDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
  texture2dDesc.BindFlags = D3D10_BIND_DEPTH_STENCIL;
  CHECK(SUCCEEDED(ID3D10Device_CreateTexture2D(device, &texture2dDesc, NULL, &depthTexture)));
  memset(&texture3dDesc, 0, sizeof texture3dDesc);
  texture3dDesc.Width = texture3dDesc.Height = texture3dDesc.Depth = 4;
  texture3dDesc.MipLevels = 1;
  texture3dDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  texture3dDesc.Usage = D3D10_USAGE_STAGING;
  texture3dDesc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  CHECK(SUCCEEDED(ID3D10Device_CreateTexture3D(device, &texture3dDesc, NULL, &texture3d)));
  if (buffer == NULL || texture1d == NULL || texture2d == NULL || depthTexture == NULL || texture3d == NULL) goto done;

  CHECK(SUCCEEDED(buffer->lpVtbl->Map(buffer, D3D10_MAP_WRITE_DISCARD, 0, &data)) && data != NULL);
  ID3D10Buffer_Unmap(buffer);
  ID3D10Buffer_GetDesc(buffer, &bufferDesc);
  CHECK(bufferDesc.ByteWidth == 64);
  ID3D10Resource_GetType((ID3D10Resource*)buffer, &dimension);
  CHECK(dimension == D3D10_RESOURCE_DIMENSION_BUFFER);
  ((ID3D10Resource*)texture3d)->lpVtbl->GetType((ID3D10Resource*)texture3d, &dimension);
  CHECK(dimension == D3D10_RESOURCE_DIMENSION_TEXTURE3D);
  ID3D10Buffer_SetEvictionPriority(buffer, DXGI_RESOURCE_PRIORITY_HIGH);
  CHECK(buffer->lpVtbl->GetEvictionPriority(buffer) == DXGI_RESOURCE_PRIORITY_HIGH);

  CHECK(SUCCEEDED(texture1d->lpVtbl->Map(texture1d, 0, D3D10_MAP_READ_WRITE, 0, &data)));
  ID3D10Texture1D_Unmap(texture1d, 0);
  ID3D10Texture1D_GetDesc(texture1d, &texture1dDesc);
  CHECK(texture1dDesc.Width == 8);
  texture2d->lpVtbl->GetDesc(texture2d, &texture2dDesc);
  CHECK(texture2dDesc.Format == DXGI_FORMAT_R8G8B8A8_UNORM);
  CHECK(ID3D10Texture2D_Map(texture2d, 0, D3D10_MAP_READ, 0, &mapped2d) == E_INVALIDARG);  // not a staging texture
  CHECK(SUCCEEDED(texture3d->lpVtbl->Map(texture3d, 0, D3D10_MAP_READ, 0, &mapped3d)) && mapped3d.RowPitch >= 16);
  ID3D10Texture3D_Unmap(texture3d, 0);
  ID3D10Texture3D_GetDesc(texture3d, &texture3dDesc);
  CHECK(texture3dDesc.Depth == 4);

  CHECK(SUCCEEDED(ID3D10Device_CreateShaderResourceView(device, (ID3D10Resource*)texture2d, NULL, &view)));
  CHECK(SUCCEEDED(device->lpVtbl->CreateRenderTargetView(device, (ID3D10Resource*)texture2d, NULL, &target)));
  CHECK(SUCCEEDED(ID3D10Device_CreateDepthStencilView(device, (ID3D10Resource*)depthTexture, NULL, &depthView)));
  if (view == NULL || target == NULL || depthView == NULL) goto done;
  view->lpVtbl->GetDesc(view, &viewDesc);
  CHECK(viewDesc.ViewDimension == D3D10_SRV_DIMENSION_TEXTURE2D);
  ID3D10ShaderResourceView_GetDesc(view, &viewDesc);
  CHECK(viewDesc.Texture2D.MipLevels == 1);
  target->lpVtbl->GetDesc(target, &targetDesc);
  CHECK(targetDesc.Format == DXGI_FORMAT_R8G8B8A8_UNORM);
  ID3D10RenderTargetView_GetDesc(target, &targetDesc);
  CHECK(targetDesc.ViewDimension == D3D10_RTV_DIMENSION_TEXTURE2D);
  depthView->lpVtbl->GetDesc(depthView, &depthDesc);
  CHECK(depthDesc.Format == DXGI_FORMAT_D24_UNORM_S8_UINT);
  ID3D10DepthStencilView_GetDesc(depthView, &depthDesc);
  CHECK(depthDesc.ViewDimension == D3D10_DSV_DIMENSION_TEXTURE2D);
  ID3D10View_GetResource((ID3D10View*)target, &viewed);
  CHECK(viewed == (ID3D10Resource*)texture2d);
  RELEASE(viewed);
  ID3D10DepthStencilView_GetResource(depthView, &viewed);
  CHECK(viewed == (ID3D10Resource*)depthTexture);
  RELEASE(viewed);
  ((ID3D10View*)view)->lpVtbl->GetResource((ID3D10View*)view, &viewed);
  CHECK(viewed == (ID3D10Resource*)texture2d);
  RELEASE(viewed);

  ID3D10Device_OMSetRenderTargets(device, 1, &target, depthView);
  ID3D10Device_ClearRenderTargetView(device, target, black);
  ID3D10Device_ClearDepthStencilView(device, depthView, D3D10_CLEAR_DEPTH, 1.0f, 0);
  ID3D10Device_ClearState(device);
done:
  RELEASE(depthView);
  RELEASE(target);
  RELEASE(view);
  RELEASE(texture3d);
  RELEASE(depthTexture);
  RELEASE(texture2d);
  RELEASE(texture1d);
  RELEASE(buffer);
}

static void callQueries(ID3D10Device* device) {
  D3D10_QUERY_DESC desc;
  D3D10_COUNTER_DESC counterDesc;
  ID3D10Query* query = NULL;
  ID3D10Predicate* predicate = NULL;
  ID3D10Counter* counter = NULL;
  BOOL done = FALSE;
  int attempt;

  desc.Query = D3D10_QUERY_EVENT;
  desc.MiscFlags = 0;
  CHECK(SUCCEEDED(ID3D10Device_CreateQuery(device, &desc, &query)));
  desc.Query = D3D10_QUERY_OCCLUSION_PREDICATE;
  CHECK(SUCCEEDED(device->lpVtbl->CreatePredicate(device, &desc, &predicate)));
  counterDesc.Counter = D3D10_COUNTER_GPU_IDLE;
  counterDesc.MiscFlags = 0;
  CHECK(FAILED(ID3D10Device_CreateCounter(device, &counterDesc, &counter)) && counter == NULL);
  if (query == NULL || predicate == NULL) goto done;

  query->lpVtbl->End(query);
  ID3D10Device_Flush(device);
  for (attempt = 0; attempt < 10000000 && ID3D10Query_GetData(query, &done, sizeof done, 0) == S_FALSE; ++attempt) {
  }
  CHECK(done == TRUE);
  CHECK(ID3D10Asynchronous_GetDataSize((ID3D10Asynchronous*)query) == sizeof(BOOL));
  CHECK(((ID3D10Asynchronous*)predicate)->lpVtbl->GetDataSize((ID3D10Asynchronous*)predicate) == sizeof(BOOL));
  ID3D10Query_GetDesc(query, &desc);
  CHECK(desc.Query == D3D10_QUERY_EVENT);
  predicate->lpVtbl->Begin(predicate);
  ID3D10Predicate_End(predicate);
  ID3D10Predicate_GetDesc(predicate, &desc);
  CHECK(desc.Query == D3D10_QUERY_OCCLUSION_PREDICATE);
done:
  RELEASE(predicate);
  RELEASE(query);
}

static void callShaders(ID3D10Device* device, ID3D10Effect* effect) {
  ID3D10EffectTechnique* technique = ID3D10Effect_GetTechniqueByName(effect, "Draw");
  ID3D10EffectPass* pass = ID3D10EffectTechnique_GetPassByIndex(technique, 0);
  D3D10_PASS_DESC passDesc;
  D3D10_PASS_SHADER_DESC shaderDesc;
  D3D10_EFFECT_SHADER_DESC bytecode;
  D3D10_INPUT_ELEMENT_DESC element = {"POSITION", 0, DXGI_FORMAT_R32G32B32A32_FLOAT, 0, 0,
                                      D3D10_INPUT_PER_VERTEX_DATA, 0};
  ID3D10Blob* geometryCode = NULL;
  ID3D10Blob* messages = NULL;
  ID3D10VertexShader* vertexShader = NULL;
  ID3D10PixelShader* pixelShader = NULL;
  ID3D10GeometryShader* geometryShader = NULL;
  ID3D10InputLayout* layout = NULL;
  ID3D10Device* owner = NULL;

  CHECK(SUCCEEDED(pass->lpVtbl->GetDesc(pass, &passDesc)) && passDesc.pIAInputSignature != NULL);
  CHECK(SUCCEEDED(ID3D10EffectPass_GetVertexShaderDesc(pass, &shaderDesc)));
  CHECK(SUCCEEDED(ID3D10EffectShaderVariable_GetShaderDesc(shaderDesc.pShaderVariable, shaderDesc.ShaderIndex,
                                                           &bytecode)));
  CHECK(SUCCEEDED(ID3D10Device_CreateVertexShader(device, bytecode.pBytecode, bytecode.BytecodeLength, &vertexShader)));
  CHECK(SUCCEEDED(pass->lpVtbl->GetPixelShaderDesc(pass, &shaderDesc)));
  CHECK(SUCCEEDED(shaderDesc.pShaderVariable->lpVtbl->GetPixelShader(shaderDesc.pShaderVariable,
                                                                     shaderDesc.ShaderIndex, &pixelShader)));
  CHECK(SUCCEEDED(device->lpVtbl->CreateInputLayout(device, &element, 1, passDesc.pIAInputSignature,
                                                    passDesc.IAInputSignatureSize, &layout)));
  CHECK(SUCCEEDED(D3D10CompileShader(geometrySource, strlen(geometrySource), "geometry.hlsl", NULL, NULL, "GS",
                                     "gs_4_0", 0, &geometryCode, &messages)));
  if (geometryCode != NULL)
    CHECK(SUCCEEDED(ID3D10Device_CreateGeometryShader(device, ID3D10Blob_GetBufferPointer(geometryCode),
                                                      geometryCode->lpVtbl->GetBufferSize(geometryCode),
                                                      &geometryShader)));
  if (vertexShader == NULL || pixelShader == NULL || geometryShader == NULL || layout == NULL) goto done;

  vertexShader->lpVtbl->GetDevice(vertexShader, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  ID3D10VertexShader_GetDevice(vertexShader, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  pixelShader->lpVtbl->GetDevice(pixelShader, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  ID3D10PixelShader_GetDevice(pixelShader, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  geometryShader->lpVtbl->GetDevice(geometryShader, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  ID3D10GeometryShader_GetDevice(geometryShader, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  layout->lpVtbl->GetDevice(layout, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  ID3D10InputLayout_GetDevice(layout, &owner);
  CHECK(owner == device);
  RELEASE(owner);
  ID3D10Device_IASetInputLayout(device, layout);
  ID3D10Device_VSSetShader(device, vertexShader);
  ID3D10Device_GSSetShader(device, geometryShader);
  device->lpVtbl->PSSetShader(device, pixelShader);
  CHECK(SUCCEEDED(ID3D10EffectPass_Apply(pass, 0)));
  ID3D10Device_ClearState(device);
done:
  RELEASE(layout);
  RELEASE(geometryShader);
  RELEASE(pixelShader);
  RELEASE(vertexShader);
  RELEASE(messages);
  RELEASE(geometryCode);
}

static void callEffectVariables(ID3D10Effect* effect) {
  ID3D10EffectVariable* scale = effect->lpVtbl->GetVariableByName(effect, "scale");
  ID3D10EffectScalarVariable* scalar = ID3D10EffectVariable_AsScalar(scale);
  ID3D10EffectVectorVariable* tint = ID3D10EffectVariable_AsVector(ID3D10Effect_GetVariableByName(effect, "tint"));
  ID3D10EffectMatrixVariable* world =
      ID3D10EffectVariable_AsMatrix(ID3D10Effect_GetVariableBySemantic(effect, "WORLD_MISSING"));
  ID3D10EffectTechnique* technique = ID3D10Effect_GetTechniqueByIndex(effect, 0);
  ID3D10EffectStringVariable* purpose =
      ID3D10EffectVariable_AsString(ID3D10EffectTechnique_GetAnnotationByName(technique, "Purpose"));
  ID3D10EffectConstantBuffer* frame = ID3D10Effect_GetConstantBufferByName(effect, "Frame");
  ID3D10EffectShaderResourceVariable* picture =
      ID3D10EffectVariable_AsShaderResource(ID3D10Effect_GetVariableByName(effect, "picture"));
  ID3D10EffectSamplerVariable* sampler =
      ID3D10EffectVariable_AsSampler(ID3D10Effect_GetVariableByName(effect, "linearSampler"));
  ID3D10EffectBlendVariable* blend = ID3D10EffectVariable_AsBlend(ID3D10Effect_GetVariableByName(effect, "noBlend"));
  ID3D10EffectDepthStencilVariable* depth =
      ID3D10EffectVariable_AsDepthStencil(ID3D10Effect_GetVariableByName(effect, "noDepth"));
  ID3D10EffectRasterizerVariable* rasterizer =
      ID3D10EffectVariable_AsRasterizer(ID3D10Effect_GetVariableByName(effect, "solid"));
  ID3D10EffectRenderTargetViewVariable* targetView = ID3D10EffectVariable_AsRenderTargetView(scale);
  ID3D10EffectDepthStencilViewVariable* depthView = ID3D10EffectVariable_AsDepthStencilView(scale);
  ID3D10EffectType* type = scale->lpVtbl->GetType(scale);
  D3D10_EFFECT_TYPE_DESC typeDesc;
  D3D10_TECHNIQUE_DESC techniqueDesc;
  D3D10_EFFECT_DESC effectDesc;
  D3D10_BLEND_DESC blendDesc;
  D3D10_DEPTH_STENCIL_DESC depthDesc;
  D3D10_RASTERIZER_DESC rasterizerDesc;
  D3D10_SAMPLER_DESC samplerDesc;
  FLOAT value = 0.0f;
  FLOAT color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  FLOAT readColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  LPCSTR text = NULL;
  ID3D10ShaderResourceView* unbound = NULL;

  CHECK(effect->lpVtbl->IsValid(effect) && ID3D10Effect_IsPool(effect) == FALSE);
  CHECK(SUCCEEDED(ID3D10Effect_GetDesc(effect, &effectDesc)) && effectDesc.Techniques == 1);
  CHECK(SUCCEEDED(scalar->lpVtbl->SetFloat(scalar, 2.0f)));
  CHECK(SUCCEEDED(ID3D10EffectScalarVariable_GetFloat(scalar, &value)) && value == 2.0f);
  CHECK(SUCCEEDED(tint->lpVtbl->SetFloatVector(tint, color)));
  CHECK(SUCCEEDED(ID3D10EffectVectorVariable_GetFloatVector(tint, readColor)) && readColor[2] == 0.75f);
  CHECK(world->lpVtbl->IsValid(world) == FALSE);  // no variable has that semantic
  CHECK(FAILED(ID3D10EffectMatrixVariable_SetMatrix(world, color)));
  CHECK(SUCCEEDED(purpose->lpVtbl->GetString(purpose, &text)) && text != NULL && strcmp(text, "test") == 0);
  CHECK(ID3D10EffectStringVariable_IsValid(purpose));
  CHECK(frame->lpVtbl->IsValid(frame) && ID3D10EffectConstantBuffer_IsValid(frame));
  CHECK(SUCCEEDED(ID3D10EffectShaderResourceVariable_SetResource(picture, NULL)));
  CHECK(SUCCEEDED(picture->lpVtbl->GetResource(picture, &unbound)) && unbound == NULL);
  CHECK(SUCCEEDED(sampler->lpVtbl->GetBackingStore(sampler, 0, &samplerDesc)));
  CHECK(samplerDesc.Filter == D3D10_FILTER_MIN_MAG_MIP_LINEAR && ID3D10EffectSamplerVariable_IsValid(sampler));
  CHECK(SUCCEEDED(ID3D10EffectBlendVariable_GetBackingStore(blend, 0, &blendDesc)) && blendDesc.BlendEnable[0] == FALSE);
  CHECK(blend->lpVtbl->IsValid(blend));
  CHECK(SUCCEEDED(depth->lpVtbl->GetBackingStore(depth, 0, &depthDesc)) && depthDesc.DepthEnable == FALSE);
  CHECK(ID3D10EffectDepthStencilVariable_IsValid(depth));
  CHECK(SUCCEEDED(ID3D10EffectRasterizerVariable_GetBackingStore(rasterizer, 0, &rasterizerDesc)));
  CHECK(rasterizerDesc.CullMode == D3D10_CULL_NONE && rasterizer->lpVtbl->IsValid(rasterizer));
  // A float is no view: its view forms are the invalid variable, which answers harmlessly.
  CHECK(targetView->lpVtbl->IsValid(targetView) == FALSE && FAILED(ID3D10EffectRenderTargetViewVariable_SetRenderTarget(targetView, NULL)));
  CHECK(depthView->lpVtbl->IsValid(depthView) == FALSE && FAILED(ID3D10EffectDepthStencilViewVariable_SetDepthStencil(depthView, NULL)));
  CHECK(SUCCEEDED(type->lpVtbl->GetDesc(type, &typeDesc)) && typeDesc.Class == D3D10_SVC_SCALAR);
  CHECK(ID3D10EffectType_IsValid(type));
  CHECK(SUCCEEDED(technique->lpVtbl->GetDesc(technique, &techniqueDesc)) && techniqueDesc.Passes == 1);
  CHECK(ID3D10EffectTechnique_IsValid(technique));
}

static void callEffects(ID3D10Device* device) {
  IncludeHandler include = {{&includeVtbl}, 0, 0};
  ID3D10Effect* effect = NULL;
  ID3D10EffectPool* pool = NULL;
  ID3D10Blob* messages = NULL;
  ID3D10Effect* poolEffect = NULL;
  HRESULT result = E_FAIL;

  CHECK(SUCCEEDED(D3DX10CreateEffectFromMemory(effectSource, sizeof effectSource - 1, "effect.fx", NULL,
                                               &include.base, "fx_4_0", 0, 0, device, NULL, NULL, &effect,
                                               &messages, &result)));
  CHECK(result == S_OK && include.opened == 1 && include.closed == 1);
  {
    LPCVOID data = NULL;
    UINT bytes = 0;
    CHECK(include.base.lpVtbl->Open(&include.base, D3D_INCLUDE_LOCAL, "shared.fxh", NULL, &data, &bytes) == S_OK);
    CHECK(ID3DInclude_Open(&include.base, D3D_INCLUDE_SYSTEM, "shared.fxh", NULL, &data, &bytes) == E_FAIL);
    CHECK(SUCCEEDED(ID3DInclude_Close(&include.base, data)) && include.closed == 2);
  }
  RELEASE(messages);
  messages = NULL;
  CHECK(SUCCEEDED(D3DX10CreateEffectPoolFromMemory(sharedSource, sizeof sharedSource - 1, "pool.fx", NULL, NULL,
                                                   "fx_4_0", 0, 0, device, NULL, &pool, &messages, NULL)));
  RELEASE(messages);
  if (pool != NULL) {
    poolEffect = pool->lpVtbl->AsEffect(pool);
    CHECK(poolEffect != NULL && ID3D10Effect_IsPool(poolEffect));
    CHECK(ID3D10EffectPool_AsEffect(pool) == poolEffect);
  }
  if (effect != NULL) {
    callEffectVariables(effect);
    callShaders(device, effect);
  }
  RELEASE(pool);
  RELEASE(effect);
}

// Direct3D 10.1's interfaces, the state block, and the reflection of a compiled vertex shader
// in its Direct3D 10 and its compiler's forms.
static void callLayerOneAndReflection(ID3D10Device* device) {
  static const char vertexSource[] =
      "cbuffer Frame { float4 offset; };\n"
      "float4 VS(float4 position : POSITION) : SV_Position { return position + offset; }\n";
  ID3D10Device1* device1 = NULL;
  ID3D10BlendState1* blendState = NULL;
  ID3D10ShaderResourceView1* view = NULL;
  ID3D10Texture2D* texture = NULL;
  ID3D10StateBlock* stateBlock = NULL;
  ID3D10Device* owner = NULL;
  ID3DBlob* code = NULL;
  ID3D10ShaderReflection* reflection10 = NULL;
  ID3D11ShaderReflection* reflection = NULL;
  D3D10_BLEND_DESC1 blend;
  D3D10_SHADER_RESOURCE_VIEW_DESC1 viewDesc;
  D3D10_TEXTURE2D_DESC textureDesc;
  D3D10_STATE_BLOCK_MASK mask;
  D3D10_SHADER_DESC shader10;
  D3D11_SHADER_DESC shader;
  D3D10_SHADER_BUFFER_DESC buffer10;
  D3D11_SHADER_BUFFER_DESC buffer;
  D3D10_SHADER_VARIABLE_DESC variable10;
  D3D11_SHADER_VARIABLE_DESC variable;
  D3D10_SHADER_TYPE_DESC type10;
  D3D11_SHADER_TYPE_DESC type;

  CHECK(SUCCEEDED(ID3D10Device_QueryInterface(device, &IID_ID3D10Device1, (void**)&device1)));
  if (device1 == NULL) return;
  CHECK(device1->lpVtbl->GetFeatureLevel(device1) >= D3D10_FEATURE_LEVEL_10_0);
  memset(&blend, 0, sizeof blend);
  blend.RenderTarget[0].SrcBlend = blend.RenderTarget[0].SrcBlendAlpha = D3D10_BLEND_ONE;
  blend.RenderTarget[0].DestBlend = blend.RenderTarget[0].DestBlendAlpha = D3D10_BLEND_ZERO;
  blend.RenderTarget[0].BlendOp = blend.RenderTarget[0].BlendOpAlpha = D3D10_BLEND_OP_ADD;
  blend.RenderTarget[0].RenderTargetWriteMask = D3D10_COLOR_WRITE_ENABLE_ALL;
  CHECK(SUCCEEDED(ID3D10Device1_CreateBlendState1(device1, &blend, &blendState)));
  if (blendState != NULL) {
    memset(&blend, 0, sizeof blend);
    blendState->lpVtbl->GetDesc1(blendState, &blend);
    CHECK(blend.RenderTarget[0].SrcBlend == D3D10_BLEND_ONE);
    ID3D10BlendState1_GetDesc1(blendState, &blend);
    CHECK(blend.RenderTarget[0].RenderTargetWriteMask == D3D10_COLOR_WRITE_ENABLE_ALL);
  }
  memset(&textureDesc, 0, sizeof textureDesc);
  textureDesc.Width = textureDesc.Height = 4;
  textureDesc.MipLevels = textureDesc.ArraySize = 1;
  textureDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  textureDesc.SampleDesc.Count = 1;
  textureDesc.BindFlags = D3D10_BIND_SHADER_RESOURCE;
  CHECK(SUCCEEDED(ID3D10Device1_CreateTexture2D(device1, &textureDesc, NULL, &texture)));
  if (texture != NULL)
    CHECK(SUCCEEDED(device1->lpVtbl->CreateShaderResourceView1(device1, (ID3D10Resource*)texture, NULL, &view)));
  if (view != NULL) {
    view->lpVtbl->GetDesc1(view, &viewDesc);
    CHECK(viewDesc.ViewDimension == D3D10_1_SRV_DIMENSION_TEXTURE2D);
    ID3D10ShaderResourceView1_GetDesc1(view, &viewDesc);
    CHECK(viewDesc.Format == DXGI_FORMAT_R8G8B8A8_UNORM);
  }

  CHECK(SUCCEEDED(D3D10StateBlockMaskEnableAll(&mask)));
  CHECK(SUCCEEDED(D3D10CreateStateBlock(device, &mask, &stateBlock)));
  if (stateBlock != NULL) {
    CHECK(SUCCEEDED(stateBlock->lpVtbl->Capture(stateBlock)));
    CHECK(SUCCEEDED(ID3D10StateBlock_Apply(stateBlock)));
    CHECK(SUCCEEDED(ID3D10StateBlock_GetDevice(stateBlock, &owner)) && owner == device);
    RELEASE(owner);
  }

  CHECK(SUCCEEDED(D3DCompile(vertexSource, strlen(vertexSource), "vertex.hlsl", NULL, NULL, "VS", "vs_4_0", 0, 0,
                             &code, NULL)));
  if (code != NULL) {
    CHECK(SUCCEEDED(D3D10ReflectShader(ID3D10Blob_GetBufferPointer(code), ID3D10Blob_GetBufferSize(code),
                                       &reflection10)));
    CHECK(SUCCEEDED(D3DReflect(code->lpVtbl->GetBufferPointer(code), code->lpVtbl->GetBufferSize(code),
                               &IID_ID3D11ShaderReflection, (void**)&reflection)));
  }
  if (reflection10 != NULL) {
    ID3D10ShaderReflectionConstantBuffer* frame = ID3D10ShaderReflection_GetConstantBufferByIndex(reflection10, 0);
    ID3D10ShaderReflectionVariable* offset = frame->lpVtbl->GetVariableByIndex(frame, 0);
    ID3D10ShaderReflectionType* offsetType = ID3D10ShaderReflectionVariable_GetType(offset);
    CHECK(SUCCEEDED(reflection10->lpVtbl->GetDesc(reflection10, &shader10)) && shader10.ConstantBuffers == 1);
    CHECK(SUCCEEDED(ID3D10ShaderReflectionConstantBuffer_GetDesc(frame, &buffer10)) && buffer10.Variables == 1);
    CHECK(SUCCEEDED(offset->lpVtbl->GetDesc(offset, &variable10)) && strcmp(variable10.Name, "offset") == 0);
    CHECK(SUCCEEDED(ID3D10ShaderReflectionVariable_GetDesc(offset, &variable10)) && variable10.Size == 16);
    CHECK(SUCCEEDED(offsetType->lpVtbl->GetDesc(offsetType, &type10)) && type10.Columns == 4);
    CHECK(SUCCEEDED(ID3D10ShaderReflectionType_GetDesc(offsetType, &type10)) && type10.Class == D3D10_SVC_VECTOR);
    CHECK(frame == reflection10->lpVtbl->GetConstantBufferByIndex(reflection10, 0));
  }
  if (reflection != NULL) {
    ID3D11ShaderReflectionConstantBuffer* frame = reflection->lpVtbl->GetConstantBufferByIndex(reflection, 0);
    ID3D11ShaderReflectionVariable* offset = ID3D11ShaderReflectionConstantBuffer_GetVariableByIndex(frame, 0);
    ID3D11ShaderReflectionType* offsetType = offset->lpVtbl->GetType(offset);
    CHECK(SUCCEEDED(ID3D11ShaderReflection_GetDesc(reflection, &shader)) && shader.InputParameters == 1);
    CHECK(SUCCEEDED(frame->lpVtbl->GetDesc(frame, &buffer)) && buffer.Size == 16);
    CHECK(SUCCEEDED(ID3D11ShaderReflectionVariable_GetDesc(offset, &variable)) && variable.StartOffset == 0);
    CHECK(SUCCEEDED(offsetType->lpVtbl->GetDesc(offsetType, &type)) && type.Rows == 1);
    CHECK(SUCCEEDED(ID3D11ShaderReflectionType_GetDesc(offsetType, &type)) && type.Columns == 4);
    CHECK(SUCCEEDED(offset->lpVtbl->GetDesc(offset, &variable)) && variable.Size == 16);
  }
  RELEASE(reflection);
  RELEASE(reflection10);
  RELEASE(code);
  RELEASE(stateBlock);
  RELEASE(view);
  RELEASE(texture);
  RELEASE(blendState);
  RELEASE(device1);
}

// Objects of interfaces the layer does not hand out, made in C: what matters is that a
// program's vtable and the macros agree.
static HRESULT STDMETHODCALLTYPE surfaceGetDesc(IDXGISurface* This, DXGI_SURFACE_DESC* pDesc) {
  (void)This;
  pDesc->Width = 3;
  return S_OK;
}

static HRESULT STDMETHODCALLTYPE resourceGetUsage(IDXGIResource* This, DXGI_USAGE* pUsage) {
  (void)This;
  *pUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  return S_OK;
}

static void STDMETHODCALLTYPE counterGetDesc(ID3D10Counter* This, D3D10_COUNTER_DESC* pDesc) {
  (void)This;
  pDesc->Counter = D3D10_COUNTER_GPU_IDLE;
}

static BOOL STDMETHODCALLTYPE multithreadGetProtected(ID3D10Multithread* This) {
  (void)This;
  return TRUE;
}

static void callObjectsMadeInC(void) {
  static const IDXGISurfaceVtbl surfaceVtbl = {.GetDesc = surfaceGetDesc};
  static const IDXGIResourceVtbl resourceVtbl = {.GetUsage = resourceGetUsage};
  static const ID3D10CounterVtbl counterVtbl = {.GetDesc = counterGetDesc};
  static const ID3D10MultithreadVtbl multithreadVtbl = {.GetMultithreadProtected = multithreadGetProtected};
  IDXGISurface surface = {&surfaceVtbl};
  IDXGIResource resource = {&resourceVtbl};
  ID3D10Counter counter = {&counterVtbl};
  ID3D10Multithread multithread = {&multithreadVtbl};
  DXGI_SURFACE_DESC surfaceDesc = {0};
  DXGI_USAGE usage = 0;
  D3D10_COUNTER_DESC counterDesc = {D3D10_COUNTER_GPU_IDLE, 0};

  CHECK(SUCCEEDED(surface.lpVtbl->GetDesc(&surface, &surfaceDesc)) && surfaceDesc.Width == 3);
  CHECK(SUCCEEDED(IDXGISurface_GetDesc(&surface, &surfaceDesc)));
  CHECK(SUCCEEDED(IDXGIResource_GetUsage(&resource, &usage)) && usage == DXGI_USAGE_RENDER_TARGET_OUTPUT);
  CHECK(SUCCEEDED(resource.lpVtbl->GetUsage(&resource, &usage)));
  counterDesc.Counter = (D3D10_COUNTER)0;
  ID3D10Counter_GetDesc(&counter, &counterDesc);
  CHECK(counterDesc.Counter == D3D10_COUNTER_GPU_IDLE);
  counter.lpVtbl->GetDesc(&counter, &counterDesc);
  CHECK(multithread.lpVtbl->GetMultithreadProtected(&multithread) && ID3D10Multithread_GetMultithreadProtected(&multithread));
}

// TCHAR text through the generic names: narrow in the C99 build, wide in the C11 one, which
// defines UNICODE and _UNICODE.
static void callGenericText(void) {
  TCHAR text[8];
  size_t length = 0;
  CHECK(SUCCEEDED(StringCchCopy(text, 8, TEXT("Ab"))));
  CHECK(_tcscat_s(text, 8, _T("cD")) == 0);
  CHECK(_tcsicmp(text, _T("ABCD")) == 0 && _tcslen(text) == 4);
  CHECK(SUCCEEDED(StringCchLength(text, 8, &length)) && length == 4);
  CHECK(_stprintf_s(text, 8, _T("%d"), 42) == 2 && _ttoi(text) == 42);
  CHECK(sizeof(WAVEFORMATEX) == 18 && _getpid() > 0);
  CHECK(_beginthreadex(NULL, 0, NULL, NULL, 0, NULL) == 0);  // no routine: refused
}

// A one-triangle mesh hit by a ray through both call forms, and spherical harmonics, from C.
static void callMeshAndHarmonics(ID3D10Device* device) {
  static const D3D10_INPUT_ELEMENT_DESC position[] = {
      {"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0}};
  static const float corners[9] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
  static const WORD faces[3] = {0, 1, 2};
  D3DXVECTOR3 origin = {0.25f, 0.25f, 0}, direction = {0, 0, 1};
  ID3DX10Mesh* mesh = NULL;
  UINT hits = 0, face = 9;
  float u = 0, v = 0, dist = 0;
  FLOAT sh[4];
  CHECK(SUCCEEDED(D3DX10CreateMesh(device, position, 1, "POSITION", 3, 1, 0, &mesh)));
  if (mesh != NULL) {
    CHECK(SUCCEEDED(ID3DX10Mesh_SetVertexData(mesh, 0, corners)));
    CHECK(SUCCEEDED(mesh->lpVtbl->SetIndexData(mesh, faces, 3)));
    CHECK(SUCCEEDED(ID3DX10Mesh_Intersect(mesh, &origin, &direction, &hits, &face, &u, &v, &dist, NULL)));
    CHECK(hits == 1 && face == 0 && u == 0.25f && v == 0.25f && dist == 1.0f);
    hits = 9;
    CHECK(SUCCEEDED(mesh->lpVtbl->IntersectSubset(mesh, 1, &origin, &direction, &hits, NULL, NULL, NULL, NULL, NULL)));
    CHECK(hits == 0);
  }
  RELEASE(mesh);
  CHECK(D3DXSHEvalDirection(sh, 2, &direction) == sh && sh[2] > 0.488f && sh[2] < 0.489f);
  CHECK(D3DXSHEvalDirection(sh, 1, &direction) == NULL);
}

const char* callEveryInterfaceFromC(HWND window) {
  DXGI_SWAP_CHAIN_DESC desc;
  IDXGISwapChain* swapChain = NULL;
  ID3D10Device* device = NULL;
  interface IUnknown* unknown = NULL;

  failure[0] = '\0';
  callGenericText();
  memset(&desc, 0, sizeof desc);
  desc.BufferDesc.Width = desc.BufferDesc.Height = 64;
  desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.SampleDesc.Count = 1;
  desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  desc.BufferCount = 1;
  desc.OutputWindow = window;
  desc.Windowed = TRUE;
  CHECK(SUCCEEDED(D3D10CreateDeviceAndSwapChain(NULL, D3D10_DRIVER_TYPE_HARDWARE, NULL, 0, D3D10_SDK_VERSION, &desc,
                                                &swapChain, &device)));
  if (device == NULL || swapChain == NULL) return failure;

  CHECK(SUCCEEDED(device->lpVtbl->QueryInterface(device, &IID_IUnknown, (void**)&unknown)));
  if (unknown != NULL) {
    const ULONG count = IUnknown_AddRef(unknown);
    CHECK(count >= 2 && unknown->lpVtbl->Release(unknown) == count - 1);
  }
  CHECK(IsEqualIID(&IID_ID3D10Device, &IID_ID3D10Device) && !IsEqualIID(&IID_ID3D10Device, &IID_IUnknown));
  RELEASE(unknown);
  callDxgi(swapChain, device);
  callStates(device);
  callResources(device);
  callQueries(device);
  callEffects(device);
  callLayerOneAndReflection(device);
  callMeshAndHarmonics(device);
  callObjectsMadeInC();
  RELEASE(swapChain);
  RELEASE(device);
  return failure[0] == '\0' ? NULL : failure;
}
