// Direct3D 10 effects: a compiled effect with its techniques, passes and variables.
// Technique, pass, variable and type handles belong to their effect and are never released.
#pragma once

#include "d3d10.h"
#include "d3d10shader.h"

#define D3D10_EFFECT_COMPILE_CHILD_EFFECT (1 << 0)
#define D3D10_EFFECT_COMPILE_ALLOW_SLOW_OPS (1 << 1)
#define D3D10_EFFECT_SINGLE_THREADED (1 << 3)

#define D3D10_EFFECT_VARIABLE_POOLED (1 << 0)
#define D3D10_EFFECT_VARIABLE_ANNOTATION (1 << 1)
#define D3D10_EFFECT_VARIABLE_EXPLICIT_BIND_POINT (1 << 2)

#define D3D10_BYTES_FROM_BITS(x) (((x) + 7) / 8)

// Which pipeline state a pass or technique touches; one bit per slot.
typedef struct _D3D10_STATE_BLOCK_MASK {
  BYTE VS;
  BYTE VSSamplers[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT)];
  BYTE VSShaderResources[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT)];
  BYTE VSConstantBuffers[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT)];
  BYTE GS;
  BYTE GSSamplers[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT)];
  BYTE GSShaderResources[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT)];
  BYTE GSConstantBuffers[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT)];
  BYTE PS;
  BYTE PSSamplers[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT)];
  BYTE PSShaderResources[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT)];
  BYTE PSConstantBuffers[D3D10_BYTES_FROM_BITS(D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT)];
  BYTE IAVertexBuffers[D3D10_BYTES_FROM_BITS(D3D10_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT)];
  BYTE IAIndexBuffer;
  BYTE IAInputLayout;
  BYTE IAPrimitiveTopology;
  BYTE OMRenderTargets;
  BYTE OMDepthStencilState;
  BYTE OMBlendState;
  BYTE RSViewports;
  BYTE RSScissorRects;
  BYTE RSRasterizerState;
  BYTE SOBuffers;
  BYTE Predication;
} D3D10_STATE_BLOCK_MASK;

typedef enum _D3D10_DEVICE_STATE_TYPES {
  D3D10_DST_SO_BUFFERS = 1,
  D3D10_DST_OM_RENDER_TARGETS,
  D3D10_DST_OM_DEPTH_STENCIL_STATE,
  D3D10_DST_OM_BLEND_STATE,
  D3D10_DST_VS,
  D3D10_DST_VS_SAMPLERS,
  D3D10_DST_VS_SHADER_RESOURCES,
  D3D10_DST_VS_CONSTANT_BUFFERS,
  D3D10_DST_GS,
  D3D10_DST_GS_SAMPLERS,
  D3D10_DST_GS_SHADER_RESOURCES,
  D3D10_DST_GS_CONSTANT_BUFFERS,
  D3D10_DST_PS,
  D3D10_DST_PS_SAMPLERS,
  D3D10_DST_PS_SHADER_RESOURCES,
  D3D10_DST_PS_CONSTANT_BUFFERS,
  D3D10_DST_IA_VERTEX_BUFFERS,
  D3D10_DST_IA_INDEX_BUFFER,
  D3D10_DST_IA_INPUT_LAYOUT,
  D3D10_DST_IA_PRIMITIVE_TOPOLOGY,
  D3D10_DST_RS_VIEWPORTS,
  D3D10_DST_RS_SCISSOR_RECTS,
  D3D10_DST_RS_RASTERIZER_STATE,
  D3D10_DST_PREDICATION
} D3D10_DEVICE_STATE_TYPES;

typedef struct _D3D10_EFFECT_TYPE_DESC {
  LPCSTR TypeName;
  D3D10_SHADER_VARIABLE_CLASS Class;
  D3D10_SHADER_VARIABLE_TYPE Type;
  UINT Elements;
  UINT Members;
  UINT Rows;
  UINT Columns;
  UINT PackedSize;
  UINT UnpackedSize;
  UINT Stride;
} D3D10_EFFECT_TYPE_DESC;

typedef struct _D3D10_EFFECT_VARIABLE_DESC {
  LPCSTR Name;
  LPCSTR Semantic;
  UINT Flags;
  UINT Annotations;
  UINT BufferOffset;
  UINT ExplicitBindPoint;
} D3D10_EFFECT_VARIABLE_DESC;

typedef struct _D3D10_EFFECT_SHADER_DESC {
  const BYTE* pInputSignature;
  BOOL IsInline;
  const BYTE* pBytecode;
  UINT BytecodeLength;
  LPCSTR SODecl;
  UINT NumInputSignatureEntries;
  UINT NumOutputSignatureEntries;
} D3D10_EFFECT_SHADER_DESC;

typedef struct _D3D10_TECHNIQUE_DESC {
  LPCSTR Name;
  UINT Passes;
  UINT Annotations;
} D3D10_TECHNIQUE_DESC;

typedef struct _D3D10_PASS_DESC {
  LPCSTR Name;
  UINT Annotations;
  BYTE* pIAInputSignature;
  SIZE_T IAInputSignatureSize;
  UINT StencilRef;
  UINT SampleMask;
  FLOAT BlendFactor[4];
} D3D10_PASS_DESC;

struct ID3D10EffectShaderVariable;

typedef struct _D3D10_PASS_SHADER_DESC {
  ID3D10EffectShaderVariable* pShaderVariable;
  UINT ShaderIndex;
} D3D10_PASS_SHADER_DESC;

typedef struct _D3D10_EFFECT_DESC {
  BOOL IsChildEffect;
  UINT ConstantBuffers;
  UINT SharedConstantBuffers;
  UINT GlobalVariables;
  UINT SharedGlobalVariables;
  UINT Techniques;
} D3D10_EFFECT_DESC;

struct ID3D10EffectType;
struct ID3D10EffectVariable;
struct ID3D10EffectScalarVariable;
struct ID3D10EffectVectorVariable;
struct ID3D10EffectMatrixVariable;
struct ID3D10EffectStringVariable;
struct ID3D10EffectShaderResourceVariable;
struct ID3D10EffectRenderTargetViewVariable;
struct ID3D10EffectDepthStencilViewVariable;
struct ID3D10EffectConstantBuffer;
struct ID3D10EffectBlendVariable;
struct ID3D10EffectDepthStencilVariable;
struct ID3D10EffectRasterizerVariable;
struct ID3D10EffectSamplerVariable;
struct ID3D10EffectPass;
struct ID3D10EffectTechnique;
struct ID3D10Effect;

struct ID3D10EffectType {
  virtual BOOL STDMETHODCALLTYPE IsValid() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDesc(D3D10_EFFECT_TYPE_DESC* pDesc) = 0;
  virtual ID3D10EffectType* STDMETHODCALLTYPE GetMemberTypeByIndex(UINT Index) = 0;
  virtual ID3D10EffectType* STDMETHODCALLTYPE GetMemberTypeByName(LPCSTR Name) = 0;
  virtual ID3D10EffectType* STDMETHODCALLTYPE GetMemberTypeBySemantic(LPCSTR Semantic) = 0;
  virtual LPCSTR STDMETHODCALLTYPE GetMemberName(UINT Index) = 0;
  virtual LPCSTR STDMETHODCALLTYPE GetMemberSemantic(UINT Index) = 0;
};

struct ID3D10EffectVariable {
  virtual BOOL STDMETHODCALLTYPE IsValid() = 0;
  virtual ID3D10EffectType* STDMETHODCALLTYPE GetType() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDesc(D3D10_EFFECT_VARIABLE_DESC* pDesc) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetAnnotationByIndex(UINT Index) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetAnnotationByName(LPCSTR Name) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetMemberByIndex(UINT Index) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetMemberByName(LPCSTR Name) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetMemberBySemantic(LPCSTR Semantic) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetElement(UINT Index) = 0;
  virtual ID3D10EffectConstantBuffer* STDMETHODCALLTYPE GetParentConstantBuffer() = 0;
  virtual ID3D10EffectScalarVariable* STDMETHODCALLTYPE AsScalar() = 0;
  virtual ID3D10EffectVectorVariable* STDMETHODCALLTYPE AsVector() = 0;
  virtual ID3D10EffectMatrixVariable* STDMETHODCALLTYPE AsMatrix() = 0;
  virtual ID3D10EffectStringVariable* STDMETHODCALLTYPE AsString() = 0;
  virtual ID3D10EffectShaderResourceVariable* STDMETHODCALLTYPE AsShaderResource() = 0;
  virtual ID3D10EffectRenderTargetViewVariable* STDMETHODCALLTYPE AsRenderTargetView() = 0;
  virtual ID3D10EffectDepthStencilViewVariable* STDMETHODCALLTYPE AsDepthStencilView() = 0;
  virtual ID3D10EffectConstantBuffer* STDMETHODCALLTYPE AsConstantBuffer() = 0;
  virtual ID3D10EffectShaderVariable* STDMETHODCALLTYPE AsShader() = 0;
  virtual ID3D10EffectBlendVariable* STDMETHODCALLTYPE AsBlend() = 0;
  virtual ID3D10EffectDepthStencilVariable* STDMETHODCALLTYPE AsDepthStencil() = 0;
  virtual ID3D10EffectRasterizerVariable* STDMETHODCALLTYPE AsRasterizer() = 0;
  virtual ID3D10EffectSamplerVariable* STDMETHODCALLTYPE AsSampler() = 0;
  virtual HRESULT STDMETHODCALLTYPE SetRawValue(void* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRawValue(void* pData, UINT Offset, UINT Count) = 0;
};

struct ID3D10EffectScalarVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetFloat(float Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFloat(float* pValue) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFloatArray(float* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFloatArray(float* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetInt(int Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInt(int* pValue) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetIntArray(int* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetIntArray(int* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetBool(BOOL Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBool(BOOL* pValue) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetBoolArray(BOOL* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBoolArray(BOOL* pData, UINT Offset, UINT Count) = 0;
};

struct ID3D10EffectVectorVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetBoolVector(BOOL* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetIntVector(int* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFloatVector(float* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBoolVector(BOOL* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetIntVector(int* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFloatVector(float* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetBoolVectorArray(BOOL* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetIntVectorArray(int* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFloatVectorArray(float* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBoolVectorArray(BOOL* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetIntVectorArray(int* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFloatVectorArray(float* pData, UINT Offset, UINT Count) = 0;
};

struct ID3D10EffectMatrixVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetMatrix(float* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetMatrix(float* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetMatrixArray(float* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetMatrixArray(float* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetMatrixTranspose(float* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetMatrixTranspose(float* pData) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetMatrixTransposeArray(float* pData, UINT Offset, UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetMatrixTransposeArray(float* pData, UINT Offset, UINT Count) = 0;
};

struct ID3D10EffectStringVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE GetString(LPCSTR* ppString) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetStringArray(LPCSTR* ppStrings, UINT Offset, UINT Count) = 0;
};

struct ID3D10EffectShaderResourceVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetResource(ID3D10ShaderResourceView* pResource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetResource(ID3D10ShaderResourceView** ppResource) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetResourceArray(ID3D10ShaderResourceView** ppResources, UINT Offset,
                                                     UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetResourceArray(ID3D10ShaderResourceView** ppResources, UINT Offset,
                                                     UINT Count) = 0;
};

struct ID3D10EffectRenderTargetViewVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetRenderTarget(ID3D10RenderTargetView* pResource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRenderTarget(ID3D10RenderTargetView** ppResource) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetRenderTargetArray(ID3D10RenderTargetView** ppResources, UINT Offset,
                                                         UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRenderTargetArray(ID3D10RenderTargetView** ppResources, UINT Offset,
                                                         UINT Count) = 0;
};

struct ID3D10EffectDepthStencilViewVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetDepthStencil(ID3D10DepthStencilView* pResource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDepthStencil(ID3D10DepthStencilView** ppResource) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDepthStencilArray(ID3D10DepthStencilView** ppResources, UINT Offset,
                                                         UINT Count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDepthStencilArray(ID3D10DepthStencilView** ppResources, UINT Offset,
                                                         UINT Count) = 0;
};

struct ID3D10EffectConstantBuffer : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE SetConstantBuffer(ID3D10Buffer* pConstantBuffer) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetConstantBuffer(ID3D10Buffer** ppConstantBuffer) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetTextureBuffer(ID3D10ShaderResourceView* pTextureBuffer) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTextureBuffer(ID3D10ShaderResourceView** ppTextureBuffer) = 0;
};

struct ID3D10EffectShaderVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE GetShaderDesc(UINT ShaderIndex, D3D10_EFFECT_SHADER_DESC* pDesc) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVertexShader(UINT ShaderIndex, ID3D10VertexShader** ppVS) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetGeometryShader(UINT ShaderIndex, ID3D10GeometryShader** ppGS) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPixelShader(UINT ShaderIndex, ID3D10PixelShader** ppPS) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetInputSignatureElementDesc(UINT ShaderIndex, UINT Element,
                                                                 D3D10_SIGNATURE_PARAMETER_DESC* pDesc) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetOutputSignatureElementDesc(UINT ShaderIndex, UINT Element,
                                                                  D3D10_SIGNATURE_PARAMETER_DESC* pDesc) = 0;
};

struct ID3D10EffectBlendVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE GetBlendState(UINT Index, ID3D10BlendState** ppBlendState) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBackingStore(UINT Index, D3D10_BLEND_DESC* pBlendDesc) = 0;
};

struct ID3D10EffectDepthStencilVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE GetDepthStencilState(UINT Index, ID3D10DepthStencilState** ppDepthStencilState) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBackingStore(UINT Index, D3D10_DEPTH_STENCIL_DESC* pDepthStencilDesc) = 0;
};

struct ID3D10EffectRasterizerVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE GetRasterizerState(UINT Index, ID3D10RasterizerState** ppRasterizerState) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBackingStore(UINT Index, D3D10_RASTERIZER_DESC* pRasterizerDesc) = 0;
};

struct ID3D10EffectSamplerVariable : public ID3D10EffectVariable {
  virtual HRESULT STDMETHODCALLTYPE GetSampler(UINT Index, ID3D10SamplerState** ppSampler) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBackingStore(UINT Index, D3D10_SAMPLER_DESC* pSamplerDesc) = 0;
};

struct ID3D10EffectPass {
  virtual BOOL STDMETHODCALLTYPE IsValid() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDesc(D3D10_PASS_DESC* pDesc) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVertexShaderDesc(D3D10_PASS_SHADER_DESC* pDesc) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetGeometryShaderDesc(D3D10_PASS_SHADER_DESC* pDesc) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPixelShaderDesc(D3D10_PASS_SHADER_DESC* pDesc) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetAnnotationByIndex(UINT Index) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetAnnotationByName(LPCSTR Name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Apply(UINT Flags) = 0;
  virtual HRESULT STDMETHODCALLTYPE ComputeStateBlockMask(D3D10_STATE_BLOCK_MASK* pStateBlockMask) = 0;
};

struct ID3D10EffectTechnique {
  virtual BOOL STDMETHODCALLTYPE IsValid() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDesc(D3D10_TECHNIQUE_DESC* pDesc) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetAnnotationByIndex(UINT Index) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetAnnotationByName(LPCSTR Name) = 0;
  virtual ID3D10EffectPass* STDMETHODCALLTYPE GetPassByIndex(UINT Index) = 0;
  virtual ID3D10EffectPass* STDMETHODCALLTYPE GetPassByName(LPCSTR Name) = 0;
  virtual HRESULT STDMETHODCALLTYPE ComputeStateBlockMask(D3D10_STATE_BLOCK_MASK* pStateBlockMask) = 0;
};

DEFINE_GUID(IID_ID3D10Effect, 0x51B0CA8B, 0xEC0B, 0x4519, 0x87, 0x0D, 0x8E, 0xE1, 0xCB, 0x50, 0x17, 0xC7);

struct ID3D10Effect : public IUnknown {
  virtual BOOL STDMETHODCALLTYPE IsValid() = 0;
  virtual BOOL STDMETHODCALLTYPE IsPool() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDevice(ID3D10Device** ppDevice) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDesc(D3D10_EFFECT_DESC* pDesc) = 0;
  virtual ID3D10EffectConstantBuffer* STDMETHODCALLTYPE GetConstantBufferByIndex(UINT Index) = 0;
  virtual ID3D10EffectConstantBuffer* STDMETHODCALLTYPE GetConstantBufferByName(LPCSTR Name) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetVariableByIndex(UINT Index) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetVariableByName(LPCSTR Name) = 0;
  virtual ID3D10EffectVariable* STDMETHODCALLTYPE GetVariableBySemantic(LPCSTR Semantic) = 0;
  virtual ID3D10EffectTechnique* STDMETHODCALLTYPE GetTechniqueByIndex(UINT Index) = 0;
  virtual ID3D10EffectTechnique* STDMETHODCALLTYPE GetTechniqueByName(LPCSTR Name) = 0;
  virtual HRESULT STDMETHODCALLTYPE Optimize() = 0;
  virtual BOOL STDMETHODCALLTYPE IsOptimized() = 0;
};
typedef ID3D10Effect* LPD3D10EFFECT;

DEFINE_GUID(IID_ID3D10EffectPool, 0x9537AB04, 0x3250, 0x412E, 0x82, 0x13, 0xFC, 0xD2, 0xF8, 0x67, 0x79, 0x33);

// Shares variables between effects: child effects made with the pool use its shared variables.
struct ID3D10EffectPool : public IUnknown {
  virtual ID3D10Effect* STDMETHODCALLTYPE AsEffect() = 0;
};
typedef ID3D10EffectPool* LPD3D10EFFECTPOOL;

// Effects compiled ahead of their creation. This layer's compiled effect is its own: the
// source with what it includes, compiled again when an effect or pool is made from it.
extern "C" {

HRESULT WINAPI D3D10CompileEffectFromMemory(void* pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                            const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                            UINT HLSLFlags, UINT FXFlags, ID3D10Blob** ppCompiledEffect,
                                            ID3D10Blob** ppErrors);

HRESULT WINAPI D3D10CreateEffectFromMemory(void* pData, SIZE_T DataLength, UINT FXFlags, ID3D10Device* pDevice,
                                           ID3D10EffectPool* pEffectPool, ID3D10Effect** ppEffect);

HRESULT WINAPI D3D10CreateEffectPoolFromMemory(void* pData, SIZE_T DataLength, UINT FXFlags, ID3D10Device* pDevice,
                                               ID3D10EffectPool** ppEffectPool);

}  // extern "C"

// State blocks: the device's pipeline state, captured and applied again as a mask selects it.
// A state block holds a reference to each object it has captured until it captures again or
// lets them go (ReleaseAllDeviceObjects).
DEFINE_GUID(IID_ID3D10StateBlock, 0x0803425A, 0x57F5, 0x4DD6, 0x94, 0x65, 0xA8, 0x75, 0x70, 0x83, 0x4A, 0x08);

#undef INTERFACE
#define INTERFACE ID3D10StateBlock
DECLARE_INTERFACE_(ID3D10StateBlock, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(Capture)(THIS) PURE;
  STDMETHOD(Apply)(THIS) PURE;
  STDMETHOD(ReleaseAllDeviceObjects)(THIS) PURE;
  STDMETHOD(GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
};
typedef ID3D10StateBlock* LPD3D10STATEBLOCK;

#ifdef __cplusplus
extern "C" {
#endif

// Bitwise OR, AND and XOR of two masks.
HRESULT WINAPI D3D10StateBlockMaskUnion(D3D10_STATE_BLOCK_MASK* pA, D3D10_STATE_BLOCK_MASK* pB,
                                        D3D10_STATE_BLOCK_MASK* pResult);
HRESULT WINAPI D3D10StateBlockMaskIntersect(D3D10_STATE_BLOCK_MASK* pA, D3D10_STATE_BLOCK_MASK* pB,
                                            D3D10_STATE_BLOCK_MASK* pResult);
HRESULT WINAPI D3D10StateBlockMaskDifference(D3D10_STATE_BLOCK_MASK* pA, D3D10_STATE_BLOCK_MASK* pB,
                                             D3D10_STATE_BLOCK_MASK* pResult);
// Slots RangeStart to RangeStart + RangeLength - 1 of a state; a state of one entity has entry 0.
HRESULT WINAPI D3D10StateBlockMaskEnableCapture(D3D10_STATE_BLOCK_MASK* pMask, D3D10_DEVICE_STATE_TYPES StateType,
                                                UINT RangeStart, UINT RangeLength);
HRESULT WINAPI D3D10StateBlockMaskDisableCapture(D3D10_STATE_BLOCK_MASK* pMask, D3D10_DEVICE_STATE_TYPES StateType,
                                                 UINT RangeStart, UINT RangeLength);
HRESULT WINAPI D3D10StateBlockMaskEnableAll(D3D10_STATE_BLOCK_MASK* pMask);
HRESULT WINAPI D3D10StateBlockMaskDisableAll(D3D10_STATE_BLOCK_MASK* pMask);
BOOL WINAPI D3D10StateBlockMaskGetSetting(D3D10_STATE_BLOCK_MASK* pMask, D3D10_DEVICE_STATE_TYPES StateType,
                                          UINT Entry);

HRESULT WINAPI D3D10CreateStateBlock(ID3D10Device* pDevice, D3D10_STATE_BLOCK_MASK* pStateBlockMask,
                                     ID3D10StateBlock** ppStateBlock);

#ifdef __cplusplus
}
#endif
