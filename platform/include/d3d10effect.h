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

// Interface names: written by tools/commacros.
typedef struct ID3D10EffectType ID3D10EffectType;
typedef struct ID3D10EffectVariable ID3D10EffectVariable;
typedef struct ID3D10EffectScalarVariable ID3D10EffectScalarVariable;
typedef struct ID3D10EffectVectorVariable ID3D10EffectVectorVariable;
typedef struct ID3D10EffectMatrixVariable ID3D10EffectMatrixVariable;
typedef struct ID3D10EffectStringVariable ID3D10EffectStringVariable;
typedef struct ID3D10EffectShaderResourceVariable ID3D10EffectShaderResourceVariable;
typedef struct ID3D10EffectRenderTargetViewVariable ID3D10EffectRenderTargetViewVariable;
typedef struct ID3D10EffectDepthStencilViewVariable ID3D10EffectDepthStencilViewVariable;
typedef struct ID3D10EffectConstantBuffer ID3D10EffectConstantBuffer;
typedef struct ID3D10EffectShaderVariable ID3D10EffectShaderVariable;
typedef struct ID3D10EffectBlendVariable ID3D10EffectBlendVariable;
typedef struct ID3D10EffectDepthStencilVariable ID3D10EffectDepthStencilVariable;
typedef struct ID3D10EffectRasterizerVariable ID3D10EffectRasterizerVariable;
typedef struct ID3D10EffectSamplerVariable ID3D10EffectSamplerVariable;
typedef struct ID3D10EffectPass ID3D10EffectPass;
typedef struct ID3D10EffectTechnique ID3D10EffectTechnique;
typedef struct ID3D10Effect ID3D10Effect;
typedef struct ID3D10EffectPool ID3D10EffectPool;
typedef struct ID3D10StateBlock ID3D10StateBlock;
// End of interface names.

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

#undef INTERFACE
#define INTERFACE ID3D10EffectType
DECLARE_INTERFACE(ID3D10EffectType) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_TYPE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectType*, GetMemberTypeByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectType*, GetMemberTypeByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectType*, GetMemberTypeBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(LPCSTR, GetMemberName)(THIS_ UINT Index) PURE;
  STDMETHOD_(LPCSTR, GetMemberSemantic)(THIS_ UINT Index) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectVariable
DECLARE_INTERFACE(ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectScalarVariable
DECLARE_INTERFACE_(ID3D10EffectScalarVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetFloat)(THIS_ float Value) PURE;
  STDMETHOD(GetFloat)(THIS_ float* pValue) PURE;
  STDMETHOD(SetFloatArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetFloatArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetInt)(THIS_ int Value) PURE;
  STDMETHOD(GetInt)(THIS_ int* pValue) PURE;
  STDMETHOD(SetIntArray)(THIS_ int* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetIntArray)(THIS_ int* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetBool)(THIS_ BOOL Value) PURE;
  STDMETHOD(GetBool)(THIS_ BOOL* pValue) PURE;
  STDMETHOD(SetBoolArray)(THIS_ BOOL* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetBoolArray)(THIS_ BOOL* pData, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectVectorVariable
DECLARE_INTERFACE_(ID3D10EffectVectorVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetBoolVector)(THIS_ BOOL* pData) PURE;
  STDMETHOD(SetIntVector)(THIS_ int* pData) PURE;
  STDMETHOD(SetFloatVector)(THIS_ float* pData) PURE;
  STDMETHOD(GetBoolVector)(THIS_ BOOL* pData) PURE;
  STDMETHOD(GetIntVector)(THIS_ int* pData) PURE;
  STDMETHOD(GetFloatVector)(THIS_ float* pData) PURE;
  STDMETHOD(SetBoolVectorArray)(THIS_ BOOL* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetIntVectorArray)(THIS_ int* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetFloatVectorArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetBoolVectorArray)(THIS_ BOOL* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetIntVectorArray)(THIS_ int* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetFloatVectorArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectMatrixVariable
DECLARE_INTERFACE_(ID3D10EffectMatrixVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetMatrix)(THIS_ float* pData) PURE;
  STDMETHOD(GetMatrix)(THIS_ float* pData) PURE;
  STDMETHOD(SetMatrixArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetMatrixArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetMatrixTranspose)(THIS_ float* pData) PURE;
  STDMETHOD(GetMatrixTranspose)(THIS_ float* pData) PURE;
  STDMETHOD(SetMatrixTransposeArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetMatrixTransposeArray)(THIS_ float* pData, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectStringVariable
DECLARE_INTERFACE_(ID3D10EffectStringVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetString)(THIS_ LPCSTR* ppString) PURE;
  STDMETHOD(GetStringArray)(THIS_ LPCSTR* ppStrings, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectShaderResourceVariable
DECLARE_INTERFACE_(ID3D10EffectShaderResourceVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetResource)(THIS_ ID3D10ShaderResourceView* pResource) PURE;
  STDMETHOD(GetResource)(THIS_ ID3D10ShaderResourceView** ppResource) PURE;
  STDMETHOD(SetResourceArray)(THIS_ ID3D10ShaderResourceView** ppResources, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetResourceArray)(THIS_ ID3D10ShaderResourceView** ppResources, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectRenderTargetViewVariable
DECLARE_INTERFACE_(ID3D10EffectRenderTargetViewVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetRenderTarget)(THIS_ ID3D10RenderTargetView* pResource) PURE;
  STDMETHOD(GetRenderTarget)(THIS_ ID3D10RenderTargetView** ppResource) PURE;
  STDMETHOD(SetRenderTargetArray)(THIS_ ID3D10RenderTargetView** ppResources, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRenderTargetArray)(THIS_ ID3D10RenderTargetView** ppResources, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectDepthStencilViewVariable
DECLARE_INTERFACE_(ID3D10EffectDepthStencilViewVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetDepthStencil)(THIS_ ID3D10DepthStencilView* pResource) PURE;
  STDMETHOD(GetDepthStencil)(THIS_ ID3D10DepthStencilView** ppResource) PURE;
  STDMETHOD(SetDepthStencilArray)(THIS_ ID3D10DepthStencilView** ppResources, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetDepthStencilArray)(THIS_ ID3D10DepthStencilView** ppResources, UINT Offset, UINT Count) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectConstantBuffer
DECLARE_INTERFACE_(ID3D10EffectConstantBuffer, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(SetConstantBuffer)(THIS_ ID3D10Buffer* pConstantBuffer) PURE;
  STDMETHOD(GetConstantBuffer)(THIS_ ID3D10Buffer** ppConstantBuffer) PURE;
  STDMETHOD(SetTextureBuffer)(THIS_ ID3D10ShaderResourceView* pTextureBuffer) PURE;
  STDMETHOD(GetTextureBuffer)(THIS_ ID3D10ShaderResourceView** ppTextureBuffer) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectShaderVariable
DECLARE_INTERFACE_(ID3D10EffectShaderVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetShaderDesc)(THIS_ UINT ShaderIndex, D3D10_EFFECT_SHADER_DESC* pDesc) PURE;
  STDMETHOD(GetVertexShader)(THIS_ UINT ShaderIndex, ID3D10VertexShader** ppVS) PURE;
  STDMETHOD(GetGeometryShader)(THIS_ UINT ShaderIndex, ID3D10GeometryShader** ppGS) PURE;
  STDMETHOD(GetPixelShader)(THIS_ UINT ShaderIndex, ID3D10PixelShader** ppPS) PURE;
  STDMETHOD(GetInputSignatureElementDesc)(THIS_ UINT ShaderIndex, UINT Element, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
  STDMETHOD(GetOutputSignatureElementDesc)(THIS_ UINT ShaderIndex, UINT Element, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectBlendVariable
DECLARE_INTERFACE_(ID3D10EffectBlendVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetBlendState)(THIS_ UINT Index, ID3D10BlendState** ppBlendState) PURE;
  STDMETHOD(GetBackingStore)(THIS_ UINT Index, D3D10_BLEND_DESC* pBlendDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectDepthStencilVariable
DECLARE_INTERFACE_(ID3D10EffectDepthStencilVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetDepthStencilState)(THIS_ UINT Index, ID3D10DepthStencilState** ppDepthStencilState) PURE;
  STDMETHOD(GetBackingStore)(THIS_ UINT Index, D3D10_DEPTH_STENCIL_DESC* pDepthStencilDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectRasterizerVariable
DECLARE_INTERFACE_(ID3D10EffectRasterizerVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRasterizerState)(THIS_ UINT Index, ID3D10RasterizerState** ppRasterizerState) PURE;
  STDMETHOD(GetBackingStore)(THIS_ UINT Index, D3D10_RASTERIZER_DESC* pRasterizerDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectSamplerVariable
DECLARE_INTERFACE_(ID3D10EffectSamplerVariable, ID3D10EffectVariable) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(ID3D10EffectType*, GetType)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetMemberBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetElement)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetParentConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectScalarVariable*, AsScalar)(THIS) PURE;
  STDMETHOD_(ID3D10EffectVectorVariable*, AsVector)(THIS) PURE;
  STDMETHOD_(ID3D10EffectMatrixVariable*, AsMatrix)(THIS) PURE;
  STDMETHOD_(ID3D10EffectStringVariable*, AsString)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderResourceVariable*, AsShaderResource)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRenderTargetViewVariable*, AsRenderTargetView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilViewVariable*, AsDepthStencilView)(THIS) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, AsConstantBuffer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectShaderVariable*, AsShader)(THIS) PURE;
  STDMETHOD_(ID3D10EffectBlendVariable*, AsBlend)(THIS) PURE;
  STDMETHOD_(ID3D10EffectDepthStencilVariable*, AsDepthStencil)(THIS) PURE;
  STDMETHOD_(ID3D10EffectRasterizerVariable*, AsRasterizer)(THIS) PURE;
  STDMETHOD_(ID3D10EffectSamplerVariable*, AsSampler)(THIS) PURE;
  STDMETHOD(SetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetRawValue)(THIS_ void* pData, UINT Offset, UINT Count) PURE;
  STDMETHOD(GetSampler)(THIS_ UINT Index, ID3D10SamplerState** ppSampler) PURE;
  STDMETHOD(GetBackingStore)(THIS_ UINT Index, D3D10_SAMPLER_DESC* pSamplerDesc) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectPass
DECLARE_INTERFACE(ID3D10EffectPass) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_PASS_DESC* pDesc) PURE;
  STDMETHOD(GetVertexShaderDesc)(THIS_ D3D10_PASS_SHADER_DESC* pDesc) PURE;
  STDMETHOD(GetGeometryShaderDesc)(THIS_ D3D10_PASS_SHADER_DESC* pDesc) PURE;
  STDMETHOD(GetPixelShaderDesc)(THIS_ D3D10_PASS_SHADER_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD(Apply)(THIS_ UINT Flags) PURE;
  STDMETHOD(ComputeStateBlockMask)(THIS_ D3D10_STATE_BLOCK_MASK* pStateBlockMask) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10EffectTechnique
DECLARE_INTERFACE(ID3D10EffectTechnique) {
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_TECHNIQUE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetAnnotationByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectPass*, GetPassByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectPass*, GetPassByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD(ComputeStateBlockMask)(THIS_ D3D10_STATE_BLOCK_MASK* pStateBlockMask) PURE;
};

DEFINE_GUID(IID_ID3D10Effect, 0x51B0CA8B, 0xEC0B, 0x4519, 0x87, 0x0D, 0x8E, 0xE1, 0xCB, 0x50, 0x17, 0xC7);

#undef INTERFACE
#define INTERFACE ID3D10Effect
DECLARE_INTERFACE_(ID3D10Effect, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD_(BOOL, IsValid)(THIS) PURE;
  STDMETHOD_(BOOL, IsPool)(THIS) PURE;
  STDMETHOD(GetDevice)(THIS_ ID3D10Device** ppDevice) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_EFFECT_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetConstantBufferByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectConstantBuffer*, GetConstantBufferByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetVariableByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetVariableByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(ID3D10EffectVariable*, GetVariableBySemantic)(THIS_ LPCSTR Semantic) PURE;
  STDMETHOD_(ID3D10EffectTechnique*, GetTechniqueByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10EffectTechnique*, GetTechniqueByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD(Optimize)(THIS) PURE;
  STDMETHOD_(BOOL, IsOptimized)(THIS) PURE;
};
typedef ID3D10Effect* LPD3D10EFFECT;

DEFINE_GUID(IID_ID3D10EffectPool, 0x9537AB04, 0x3250, 0x412E, 0x82, 0x13, 0xFC, 0xD2, 0xF8, 0x67, 0x79, 0x33);

// Shares variables between effects: child effects made with the pool use its shared variables.
#undef INTERFACE
#define INTERFACE ID3D10EffectPool
DECLARE_INTERFACE_(ID3D10EffectPool, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD_(ID3D10Effect*, AsEffect)(THIS) PURE;
};
typedef ID3D10EffectPool* LPD3D10EFFECTPOOL;

// Effects compiled ahead of their creation. This layer's compiled effect is its own: the
// source with what it includes, compiled again when an effect or pool is made from it.
#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI D3D10CompileEffectFromMemory(void* pData, SIZE_T DataLength, LPCSTR pSrcFileName,
                                            const D3D10_SHADER_MACRO* pDefines, ID3D10Include* pInclude,
                                            UINT HLSLFlags, UINT FXFlags, ID3D10Blob** ppCompiledEffect,
                                            ID3D10Blob** ppErrors);

HRESULT WINAPI D3D10CreateEffectFromMemory(void* pData, SIZE_T DataLength, UINT FXFlags, ID3D10Device* pDevice,
                                           ID3D10EffectPool* pEffectPool, ID3D10Effect** ppEffect);

HRESULT WINAPI D3D10CreateEffectPoolFromMemory(void* pData, SIZE_T DataLength, UINT FXFlags, ID3D10Device* pDevice,
                                               ID3D10EffectPool** ppEffectPool);

#ifdef __cplusplus
}  // extern "C"
#endif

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

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3D10Effect, 0x51B0CA8B, 0xEC0B, 0x4519, 0x87, 0x0D, 0x8E, 0xE1, 0xCB, 0x50, 0x17, 0xC7)
__CRT_UUID_DECL(ID3D10EffectPool, 0x9537AB04, 0x3250, 0x412E, 0x82, 0x13, 0xFC, 0xD2, 0xF8, 0x67, 0x79, 0x33)
__CRT_UUID_DECL(ID3D10StateBlock, 0x0803425A, 0x57F5, 0x4DD6, 0x94, 0x65, 0xA8, 0x75, 0x70, 0x83, 0x4A, 0x08)
#elif defined(COBJMACROS)
#define ID3D10EffectType_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectType_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectType_GetMemberTypeByIndex(This, Index) ((This)->lpVtbl->GetMemberTypeByIndex(This, Index))
#define ID3D10EffectType_GetMemberTypeByName(This, Name) ((This)->lpVtbl->GetMemberTypeByName(This, Name))
#define ID3D10EffectType_GetMemberTypeBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberTypeBySemantic(This, Semantic))
#define ID3D10EffectType_GetMemberName(This, Index) ((This)->lpVtbl->GetMemberName(This, Index))
#define ID3D10EffectType_GetMemberSemantic(This, Index) ((This)->lpVtbl->GetMemberSemantic(This, Index))
#define ID3D10EffectVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectScalarVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectScalarVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectScalarVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectScalarVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectScalarVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectScalarVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectScalarVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectScalarVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectScalarVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectScalarVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectScalarVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectScalarVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectScalarVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectScalarVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectScalarVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectScalarVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectScalarVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectScalarVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectScalarVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectScalarVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectScalarVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectScalarVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectScalarVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_SetFloat(This, Value) ((This)->lpVtbl->SetFloat(This, Value))
#define ID3D10EffectScalarVariable_GetFloat(This, pValue) ((This)->lpVtbl->GetFloat(This, pValue))
#define ID3D10EffectScalarVariable_SetFloatArray(This, pData, Offset, Count) ((This)->lpVtbl->SetFloatArray(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_GetFloatArray(This, pData, Offset, Count) ((This)->lpVtbl->GetFloatArray(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_SetInt(This, Value) ((This)->lpVtbl->SetInt(This, Value))
#define ID3D10EffectScalarVariable_GetInt(This, pValue) ((This)->lpVtbl->GetInt(This, pValue))
#define ID3D10EffectScalarVariable_SetIntArray(This, pData, Offset, Count) ((This)->lpVtbl->SetIntArray(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_GetIntArray(This, pData, Offset, Count) ((This)->lpVtbl->GetIntArray(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_SetBool(This, Value) ((This)->lpVtbl->SetBool(This, Value))
#define ID3D10EffectScalarVariable_GetBool(This, pValue) ((This)->lpVtbl->GetBool(This, pValue))
#define ID3D10EffectScalarVariable_SetBoolArray(This, pData, Offset, Count) ((This)->lpVtbl->SetBoolArray(This, pData, Offset, Count))
#define ID3D10EffectScalarVariable_GetBoolArray(This, pData, Offset, Count) ((This)->lpVtbl->GetBoolArray(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectVectorVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectVectorVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectVectorVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectVectorVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectVectorVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectVectorVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectVectorVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectVectorVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectVectorVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectVectorVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectVectorVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectVectorVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectVectorVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectVectorVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectVectorVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectVectorVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectVectorVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectVectorVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectVectorVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectVectorVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectVectorVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectVectorVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectVectorVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_SetBoolVector(This, pData) ((This)->lpVtbl->SetBoolVector(This, pData))
#define ID3D10EffectVectorVariable_SetIntVector(This, pData) ((This)->lpVtbl->SetIntVector(This, pData))
#define ID3D10EffectVectorVariable_SetFloatVector(This, pData) ((This)->lpVtbl->SetFloatVector(This, pData))
#define ID3D10EffectVectorVariable_GetBoolVector(This, pData) ((This)->lpVtbl->GetBoolVector(This, pData))
#define ID3D10EffectVectorVariable_GetIntVector(This, pData) ((This)->lpVtbl->GetIntVector(This, pData))
#define ID3D10EffectVectorVariable_GetFloatVector(This, pData) ((This)->lpVtbl->GetFloatVector(This, pData))
#define ID3D10EffectVectorVariable_SetBoolVectorArray(This, pData, Offset, Count) ((This)->lpVtbl->SetBoolVectorArray(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_SetIntVectorArray(This, pData, Offset, Count) ((This)->lpVtbl->SetIntVectorArray(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_SetFloatVectorArray(This, pData, Offset, Count) ((This)->lpVtbl->SetFloatVectorArray(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_GetBoolVectorArray(This, pData, Offset, Count) ((This)->lpVtbl->GetBoolVectorArray(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_GetIntVectorArray(This, pData, Offset, Count) ((This)->lpVtbl->GetIntVectorArray(This, pData, Offset, Count))
#define ID3D10EffectVectorVariable_GetFloatVectorArray(This, pData, Offset, Count) ((This)->lpVtbl->GetFloatVectorArray(This, pData, Offset, Count))
#define ID3D10EffectMatrixVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectMatrixVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectMatrixVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectMatrixVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectMatrixVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectMatrixVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectMatrixVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectMatrixVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectMatrixVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectMatrixVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectMatrixVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectMatrixVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectMatrixVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectMatrixVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectMatrixVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectMatrixVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectMatrixVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectMatrixVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectMatrixVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectMatrixVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectMatrixVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectMatrixVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectMatrixVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectMatrixVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectMatrixVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectMatrixVariable_SetMatrix(This, pData) ((This)->lpVtbl->SetMatrix(This, pData))
#define ID3D10EffectMatrixVariable_GetMatrix(This, pData) ((This)->lpVtbl->GetMatrix(This, pData))
#define ID3D10EffectMatrixVariable_SetMatrixArray(This, pData, Offset, Count) ((This)->lpVtbl->SetMatrixArray(This, pData, Offset, Count))
#define ID3D10EffectMatrixVariable_GetMatrixArray(This, pData, Offset, Count) ((This)->lpVtbl->GetMatrixArray(This, pData, Offset, Count))
#define ID3D10EffectMatrixVariable_SetMatrixTranspose(This, pData) ((This)->lpVtbl->SetMatrixTranspose(This, pData))
#define ID3D10EffectMatrixVariable_GetMatrixTranspose(This, pData) ((This)->lpVtbl->GetMatrixTranspose(This, pData))
#define ID3D10EffectMatrixVariable_SetMatrixTransposeArray(This, pData, Offset, Count) ((This)->lpVtbl->SetMatrixTransposeArray(This, pData, Offset, Count))
#define ID3D10EffectMatrixVariable_GetMatrixTransposeArray(This, pData, Offset, Count) ((This)->lpVtbl->GetMatrixTransposeArray(This, pData, Offset, Count))
#define ID3D10EffectStringVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectStringVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectStringVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectStringVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectStringVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectStringVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectStringVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectStringVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectStringVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectStringVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectStringVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectStringVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectStringVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectStringVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectStringVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectStringVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectStringVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectStringVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectStringVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectStringVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectStringVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectStringVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectStringVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectStringVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectStringVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectStringVariable_GetString(This, ppString) ((This)->lpVtbl->GetString(This, ppString))
#define ID3D10EffectStringVariable_GetStringArray(This, ppStrings, Offset, Count) ((This)->lpVtbl->GetStringArray(This, ppStrings, Offset, Count))
#define ID3D10EffectShaderResourceVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectShaderResourceVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectShaderResourceVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectShaderResourceVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectShaderResourceVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectShaderResourceVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectShaderResourceVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectShaderResourceVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectShaderResourceVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectShaderResourceVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectShaderResourceVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectShaderResourceVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectShaderResourceVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectShaderResourceVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectShaderResourceVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectShaderResourceVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectShaderResourceVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectShaderResourceVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectShaderResourceVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectShaderResourceVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectShaderResourceVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectShaderResourceVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectShaderResourceVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectShaderResourceVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectShaderResourceVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectShaderResourceVariable_SetResource(This, pResource) ((This)->lpVtbl->SetResource(This, pResource))
#define ID3D10EffectShaderResourceVariable_GetResource(This, ppResource) ((This)->lpVtbl->GetResource(This, ppResource))
#define ID3D10EffectShaderResourceVariable_SetResourceArray(This, ppResources, Offset, Count) ((This)->lpVtbl->SetResourceArray(This, ppResources, Offset, Count))
#define ID3D10EffectShaderResourceVariable_GetResourceArray(This, ppResources, Offset, Count) ((This)->lpVtbl->GetResourceArray(This, ppResources, Offset, Count))
#define ID3D10EffectRenderTargetViewVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectRenderTargetViewVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectRenderTargetViewVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectRenderTargetViewVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectRenderTargetViewVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectRenderTargetViewVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectRenderTargetViewVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectRenderTargetViewVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectRenderTargetViewVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectRenderTargetViewVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectRenderTargetViewVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectRenderTargetViewVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectRenderTargetViewVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectRenderTargetViewVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectRenderTargetViewVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectRenderTargetViewVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectRenderTargetViewVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectRenderTargetViewVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectRenderTargetViewVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectRenderTargetViewVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectRenderTargetViewVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectRenderTargetViewVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectRenderTargetViewVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectRenderTargetViewVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectRenderTargetViewVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectRenderTargetViewVariable_SetRenderTarget(This, pResource) ((This)->lpVtbl->SetRenderTarget(This, pResource))
#define ID3D10EffectRenderTargetViewVariable_GetRenderTarget(This, ppResource) ((This)->lpVtbl->GetRenderTarget(This, ppResource))
#define ID3D10EffectRenderTargetViewVariable_SetRenderTargetArray(This, ppResources, Offset, Count) ((This)->lpVtbl->SetRenderTargetArray(This, ppResources, Offset, Count))
#define ID3D10EffectRenderTargetViewVariable_GetRenderTargetArray(This, ppResources, Offset, Count) ((This)->lpVtbl->GetRenderTargetArray(This, ppResources, Offset, Count))
#define ID3D10EffectDepthStencilViewVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectDepthStencilViewVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectDepthStencilViewVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectDepthStencilViewVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectDepthStencilViewVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectDepthStencilViewVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectDepthStencilViewVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectDepthStencilViewVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectDepthStencilViewVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectDepthStencilViewVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectDepthStencilViewVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectDepthStencilViewVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectDepthStencilViewVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectDepthStencilViewVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectDepthStencilViewVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectDepthStencilViewVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectDepthStencilViewVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectDepthStencilViewVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectDepthStencilViewVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectDepthStencilViewVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectDepthStencilViewVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectDepthStencilViewVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectDepthStencilViewVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectDepthStencilViewVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectDepthStencilViewVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectDepthStencilViewVariable_SetDepthStencil(This, pResource) ((This)->lpVtbl->SetDepthStencil(This, pResource))
#define ID3D10EffectDepthStencilViewVariable_GetDepthStencil(This, ppResource) ((This)->lpVtbl->GetDepthStencil(This, ppResource))
#define ID3D10EffectDepthStencilViewVariable_SetDepthStencilArray(This, ppResources, Offset, Count) ((This)->lpVtbl->SetDepthStencilArray(This, ppResources, Offset, Count))
#define ID3D10EffectDepthStencilViewVariable_GetDepthStencilArray(This, ppResources, Offset, Count) ((This)->lpVtbl->GetDepthStencilArray(This, ppResources, Offset, Count))
#define ID3D10EffectConstantBuffer_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectConstantBuffer_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectConstantBuffer_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectConstantBuffer_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectConstantBuffer_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectConstantBuffer_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectConstantBuffer_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectConstantBuffer_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectConstantBuffer_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectConstantBuffer_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectConstantBuffer_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectConstantBuffer_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectConstantBuffer_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectConstantBuffer_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectConstantBuffer_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectConstantBuffer_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectConstantBuffer_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectConstantBuffer_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectConstantBuffer_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectConstantBuffer_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectConstantBuffer_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectConstantBuffer_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectConstantBuffer_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectConstantBuffer_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectConstantBuffer_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectConstantBuffer_SetConstantBuffer(This, pConstantBuffer) ((This)->lpVtbl->SetConstantBuffer(This, pConstantBuffer))
#define ID3D10EffectConstantBuffer_GetConstantBuffer(This, ppConstantBuffer) ((This)->lpVtbl->GetConstantBuffer(This, ppConstantBuffer))
#define ID3D10EffectConstantBuffer_SetTextureBuffer(This, pTextureBuffer) ((This)->lpVtbl->SetTextureBuffer(This, pTextureBuffer))
#define ID3D10EffectConstantBuffer_GetTextureBuffer(This, ppTextureBuffer) ((This)->lpVtbl->GetTextureBuffer(This, ppTextureBuffer))
#define ID3D10EffectShaderVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectShaderVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectShaderVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectShaderVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectShaderVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectShaderVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectShaderVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectShaderVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectShaderVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectShaderVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectShaderVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectShaderVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectShaderVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectShaderVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectShaderVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectShaderVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectShaderVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectShaderVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectShaderVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectShaderVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectShaderVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectShaderVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectShaderVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectShaderVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectShaderVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectShaderVariable_GetShaderDesc(This, ShaderIndex, pDesc) ((This)->lpVtbl->GetShaderDesc(This, ShaderIndex, pDesc))
#define ID3D10EffectShaderVariable_GetVertexShader(This, ShaderIndex, ppVS) ((This)->lpVtbl->GetVertexShader(This, ShaderIndex, ppVS))
#define ID3D10EffectShaderVariable_GetGeometryShader(This, ShaderIndex, ppGS) ((This)->lpVtbl->GetGeometryShader(This, ShaderIndex, ppGS))
#define ID3D10EffectShaderVariable_GetPixelShader(This, ShaderIndex, ppPS) ((This)->lpVtbl->GetPixelShader(This, ShaderIndex, ppPS))
#define ID3D10EffectShaderVariable_GetInputSignatureElementDesc(This, ShaderIndex, Element, pDesc) ((This)->lpVtbl->GetInputSignatureElementDesc(This, ShaderIndex, Element, pDesc))
#define ID3D10EffectShaderVariable_GetOutputSignatureElementDesc(This, ShaderIndex, Element, pDesc) ((This)->lpVtbl->GetOutputSignatureElementDesc(This, ShaderIndex, Element, pDesc))
#define ID3D10EffectBlendVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectBlendVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectBlendVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectBlendVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectBlendVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectBlendVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectBlendVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectBlendVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectBlendVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectBlendVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectBlendVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectBlendVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectBlendVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectBlendVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectBlendVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectBlendVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectBlendVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectBlendVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectBlendVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectBlendVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectBlendVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectBlendVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectBlendVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectBlendVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectBlendVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectBlendVariable_GetBlendState(This, Index, ppBlendState) ((This)->lpVtbl->GetBlendState(This, Index, ppBlendState))
#define ID3D10EffectBlendVariable_GetBackingStore(This, Index, pBlendDesc) ((This)->lpVtbl->GetBackingStore(This, Index, pBlendDesc))
#define ID3D10EffectDepthStencilVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectDepthStencilVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectDepthStencilVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectDepthStencilVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectDepthStencilVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectDepthStencilVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectDepthStencilVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectDepthStencilVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectDepthStencilVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectDepthStencilVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectDepthStencilVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectDepthStencilVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectDepthStencilVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectDepthStencilVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectDepthStencilVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectDepthStencilVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectDepthStencilVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectDepthStencilVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectDepthStencilVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectDepthStencilVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectDepthStencilVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectDepthStencilVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectDepthStencilVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectDepthStencilVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectDepthStencilVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectDepthStencilVariable_GetDepthStencilState(This, Index, ppDepthStencilState) ((This)->lpVtbl->GetDepthStencilState(This, Index, ppDepthStencilState))
#define ID3D10EffectDepthStencilVariable_GetBackingStore(This, Index, pDepthStencilDesc) ((This)->lpVtbl->GetBackingStore(This, Index, pDepthStencilDesc))
#define ID3D10EffectRasterizerVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectRasterizerVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectRasterizerVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectRasterizerVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectRasterizerVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectRasterizerVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectRasterizerVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectRasterizerVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectRasterizerVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectRasterizerVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectRasterizerVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectRasterizerVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectRasterizerVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectRasterizerVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectRasterizerVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectRasterizerVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectRasterizerVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectRasterizerVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectRasterizerVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectRasterizerVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectRasterizerVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectRasterizerVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectRasterizerVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectRasterizerVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectRasterizerVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectRasterizerVariable_GetRasterizerState(This, Index, ppRasterizerState) ((This)->lpVtbl->GetRasterizerState(This, Index, ppRasterizerState))
#define ID3D10EffectRasterizerVariable_GetBackingStore(This, Index, pRasterizerDesc) ((This)->lpVtbl->GetBackingStore(This, Index, pRasterizerDesc))
#define ID3D10EffectSamplerVariable_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectSamplerVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10EffectSamplerVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectSamplerVariable_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectSamplerVariable_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectSamplerVariable_GetMemberByIndex(This, Index) ((This)->lpVtbl->GetMemberByIndex(This, Index))
#define ID3D10EffectSamplerVariable_GetMemberByName(This, Name) ((This)->lpVtbl->GetMemberByName(This, Name))
#define ID3D10EffectSamplerVariable_GetMemberBySemantic(This, Semantic) ((This)->lpVtbl->GetMemberBySemantic(This, Semantic))
#define ID3D10EffectSamplerVariable_GetElement(This, Index) ((This)->lpVtbl->GetElement(This, Index))
#define ID3D10EffectSamplerVariable_GetParentConstantBuffer(This) ((This)->lpVtbl->GetParentConstantBuffer(This))
#define ID3D10EffectSamplerVariable_AsScalar(This) ((This)->lpVtbl->AsScalar(This))
#define ID3D10EffectSamplerVariable_AsVector(This) ((This)->lpVtbl->AsVector(This))
#define ID3D10EffectSamplerVariable_AsMatrix(This) ((This)->lpVtbl->AsMatrix(This))
#define ID3D10EffectSamplerVariable_AsString(This) ((This)->lpVtbl->AsString(This))
#define ID3D10EffectSamplerVariable_AsShaderResource(This) ((This)->lpVtbl->AsShaderResource(This))
#define ID3D10EffectSamplerVariable_AsRenderTargetView(This) ((This)->lpVtbl->AsRenderTargetView(This))
#define ID3D10EffectSamplerVariable_AsDepthStencilView(This) ((This)->lpVtbl->AsDepthStencilView(This))
#define ID3D10EffectSamplerVariable_AsConstantBuffer(This) ((This)->lpVtbl->AsConstantBuffer(This))
#define ID3D10EffectSamplerVariable_AsShader(This) ((This)->lpVtbl->AsShader(This))
#define ID3D10EffectSamplerVariable_AsBlend(This) ((This)->lpVtbl->AsBlend(This))
#define ID3D10EffectSamplerVariable_AsDepthStencil(This) ((This)->lpVtbl->AsDepthStencil(This))
#define ID3D10EffectSamplerVariable_AsRasterizer(This) ((This)->lpVtbl->AsRasterizer(This))
#define ID3D10EffectSamplerVariable_AsSampler(This) ((This)->lpVtbl->AsSampler(This))
#define ID3D10EffectSamplerVariable_SetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->SetRawValue(This, pData, Offset, Count))
#define ID3D10EffectSamplerVariable_GetRawValue(This, pData, Offset, Count) ((This)->lpVtbl->GetRawValue(This, pData, Offset, Count))
#define ID3D10EffectSamplerVariable_GetSampler(This, Index, ppSampler) ((This)->lpVtbl->GetSampler(This, Index, ppSampler))
#define ID3D10EffectSamplerVariable_GetBackingStore(This, Index, pSamplerDesc) ((This)->lpVtbl->GetBackingStore(This, Index, pSamplerDesc))
#define ID3D10EffectPass_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectPass_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectPass_GetVertexShaderDesc(This, pDesc) ((This)->lpVtbl->GetVertexShaderDesc(This, pDesc))
#define ID3D10EffectPass_GetGeometryShaderDesc(This, pDesc) ((This)->lpVtbl->GetGeometryShaderDesc(This, pDesc))
#define ID3D10EffectPass_GetPixelShaderDesc(This, pDesc) ((This)->lpVtbl->GetPixelShaderDesc(This, pDesc))
#define ID3D10EffectPass_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectPass_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectPass_Apply(This, Flags) ((This)->lpVtbl->Apply(This, Flags))
#define ID3D10EffectPass_ComputeStateBlockMask(This, pStateBlockMask) ((This)->lpVtbl->ComputeStateBlockMask(This, pStateBlockMask))
#define ID3D10EffectTechnique_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10EffectTechnique_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10EffectTechnique_GetAnnotationByIndex(This, Index) ((This)->lpVtbl->GetAnnotationByIndex(This, Index))
#define ID3D10EffectTechnique_GetAnnotationByName(This, Name) ((This)->lpVtbl->GetAnnotationByName(This, Name))
#define ID3D10EffectTechnique_GetPassByIndex(This, Index) ((This)->lpVtbl->GetPassByIndex(This, Index))
#define ID3D10EffectTechnique_GetPassByName(This, Name) ((This)->lpVtbl->GetPassByName(This, Name))
#define ID3D10EffectTechnique_ComputeStateBlockMask(This, pStateBlockMask) ((This)->lpVtbl->ComputeStateBlockMask(This, pStateBlockMask))
#define ID3D10Effect_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10Effect_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10Effect_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10Effect_IsValid(This) ((This)->lpVtbl->IsValid(This))
#define ID3D10Effect_IsPool(This) ((This)->lpVtbl->IsPool(This))
#define ID3D10Effect_GetDevice(This, ppDevice) ((This)->lpVtbl->GetDevice(This, ppDevice))
#define ID3D10Effect_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10Effect_GetConstantBufferByIndex(This, Index) ((This)->lpVtbl->GetConstantBufferByIndex(This, Index))
#define ID3D10Effect_GetConstantBufferByName(This, Name) ((This)->lpVtbl->GetConstantBufferByName(This, Name))
#define ID3D10Effect_GetVariableByIndex(This, Index) ((This)->lpVtbl->GetVariableByIndex(This, Index))
#define ID3D10Effect_GetVariableByName(This, Name) ((This)->lpVtbl->GetVariableByName(This, Name))
#define ID3D10Effect_GetVariableBySemantic(This, Semantic) ((This)->lpVtbl->GetVariableBySemantic(This, Semantic))
#define ID3D10Effect_GetTechniqueByIndex(This, Index) ((This)->lpVtbl->GetTechniqueByIndex(This, Index))
#define ID3D10Effect_GetTechniqueByName(This, Name) ((This)->lpVtbl->GetTechniqueByName(This, Name))
#define ID3D10Effect_Optimize(This) ((This)->lpVtbl->Optimize(This))
#define ID3D10Effect_IsOptimized(This) ((This)->lpVtbl->IsOptimized(This))
#define ID3D10EffectPool_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10EffectPool_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10EffectPool_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10EffectPool_AsEffect(This) ((This)->lpVtbl->AsEffect(This))
#define ID3D10StateBlock_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10StateBlock_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10StateBlock_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10StateBlock_Capture(This) ((This)->lpVtbl->Capture(This))
#define ID3D10StateBlock_Apply(This) ((This)->lpVtbl->Apply(This))
#define ID3D10StateBlock_ReleaseAllDeviceObjects(This) ((This)->lpVtbl->ReleaseAllDeviceObjects(This))
#define ID3D10StateBlock_GetDevice(This, ppDevice) ((This)->lpVtbl->GetDevice(This, ppDevice))
#endif
// End of COM helpers.
