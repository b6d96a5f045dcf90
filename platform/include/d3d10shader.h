// Direct3D 10 shader compiler types: compile flags, macros, include handlers, signatures.
#pragma once

#include "d3d10.h"

#define D3D10_SHADER_DEBUG (1 << 0)
#define D3D10_SHADER_SKIP_VALIDATION (1 << 1)
#define D3D10_SHADER_SKIP_OPTIMIZATION (1 << 2)
#define D3D10_SHADER_PACK_MATRIX_ROW_MAJOR (1 << 3)
#define D3D10_SHADER_PACK_MATRIX_COLUMN_MAJOR (1 << 4)
#define D3D10_SHADER_PARTIAL_PRECISION (1 << 5)
#define D3D10_SHADER_FORCE_VS_SOFTWARE_NO_OPT (1 << 6)
#define D3D10_SHADER_FORCE_PS_SOFTWARE_NO_OPT (1 << 7)
#define D3D10_SHADER_NO_PRESHADER (1 << 8)
#define D3D10_SHADER_AVOID_FLOW_CONTROL (1 << 9)
#define D3D10_SHADER_PREFER_FLOW_CONTROL (1 << 10)
#define D3D10_SHADER_ENABLE_STRICTNESS (1 << 11)
#define D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY (1 << 12)
#define D3D10_SHADER_IEEE_STRICTNESS (1 << 13)
#define D3D10_SHADER_WARNINGS_ARE_ERRORS (1 << 18)
#define D3D10_SHADER_OPTIMIZATION_LEVEL0 (1 << 14)
#define D3D10_SHADER_OPTIMIZATION_LEVEL1 0
#define D3D10_SHADER_OPTIMIZATION_LEVEL2 ((1 << 14) | (1 << 15))
#define D3D10_SHADER_OPTIMIZATION_LEVEL3 (1 << 15)

typedef D3D_SHADER_MACRO D3D10_SHADER_MACRO;
typedef D3D10_SHADER_MACRO* LPD3D10_SHADER_MACRO;

typedef D3D_SHADER_VARIABLE_CLASS D3D10_SHADER_VARIABLE_CLASS;
typedef D3D10_SHADER_VARIABLE_CLASS* LPD3D10_SHADER_VARIABLE_CLASS;
typedef D3D_SHADER_VARIABLE_FLAGS D3D10_SHADER_VARIABLE_FLAGS;
typedef D3D10_SHADER_VARIABLE_FLAGS* LPD3D10_SHADER_VARIABLE_FLAGS;
typedef D3D_SHADER_VARIABLE_TYPE D3D10_SHADER_VARIABLE_TYPE;
typedef D3D10_SHADER_VARIABLE_TYPE* LPD3D10_SHADER_VARIABLE_TYPE;
typedef D3D_SHADER_INPUT_FLAGS D3D10_SHADER_INPUT_FLAGS;
typedef D3D10_SHADER_INPUT_FLAGS* LPD3D10_SHADER_INPUT_FLAGS;
typedef D3D_SHADER_INPUT_TYPE D3D10_SHADER_INPUT_TYPE;
typedef D3D10_SHADER_INPUT_TYPE* LPD3D10_SHADER_INPUT_TYPE;
typedef D3D_SHADER_CBUFFER_FLAGS D3D10_SHADER_CBUFFER_FLAGS;
typedef D3D10_SHADER_CBUFFER_FLAGS* LPD3D10_SHADER_CBUFFER_FLAGS;
typedef D3D_CBUFFER_TYPE D3D10_CBUFFER_TYPE;
typedef D3D10_CBUFFER_TYPE* LPD3D10_CBUFFER_TYPE;
typedef D3D_NAME D3D10_NAME;
typedef D3D_RESOURCE_RETURN_TYPE D3D10_RESOURCE_RETURN_TYPE;
typedef D3D_REGISTER_COMPONENT_TYPE D3D10_REGISTER_COMPONENT_TYPE;

typedef D3D_INCLUDE_TYPE D3D10_INCLUDE_TYPE;
typedef ID3DInclude ID3D10Include;
typedef ID3DInclude* LPD3D10INCLUDE;

// One element of a shader's input or output signature.
typedef struct _D3D10_SIGNATURE_PARAMETER_DESC {
  LPCSTR SemanticName;
  UINT SemanticIndex;
  UINT Register;
  D3D10_NAME SystemValueType;
  D3D10_REGISTER_COMPONENT_TYPE ComponentType;
  BYTE Mask;
  BYTE ReadWriteMask;
} D3D10_SIGNATURE_PARAMETER_DESC;

// Shaders compiled on their own, outside any effect. This layer's bytecode is its own; the
// device's Create*Shader take it, and CreateInputLayout takes a vertex shader's input
// signature blob as it takes the shader.
#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI D3D10CompileShader(LPCSTR pSrcData, SIZE_T SrcDataLen, LPCSTR pFileName,
                                  const D3D10_SHADER_MACRO* pDefines, LPD3D10INCLUDE pInclude, LPCSTR pFunctionName,
                                  LPCSTR pProfile, UINT Flags, ID3D10Blob** ppShader, ID3D10Blob** ppErrorMsgs);

HRESULT WINAPI D3D10GetInputSignatureBlob(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                          ID3D10Blob** ppSignatureBlob);
HRESULT WINAPI D3D10GetOutputSignatureBlob(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                           ID3D10Blob** ppSignatureBlob);
HRESULT WINAPI D3D10GetInputAndOutputSignatureBlob(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                                   ID3D10Blob** ppSignatureBlob);

// The best profile of each stage the device runs: "vs_4_0", "ps_4_0", "gs_4_0"; NULL without
// a device.
LPCSTR WINAPI D3D10GetVertexShaderProfile(ID3D10Device* pDevice);
LPCSTR WINAPI D3D10GetPixelShaderProfile(ID3D10Device* pDevice);
LPCSTR WINAPI D3D10GetGeometryShaderProfile(ID3D10Device* pDevice);

#ifdef __cplusplus
}  // extern "C"
#endif

// Shader reflection in its Direct3D 10 form, which D3D10ReflectShader gives: the same answers
// as D3DReflect's ID3D11ShaderReflection. Only ID3D10ShaderReflection is a COM object; the
// buffer, variable and type interfaces belong to it and are never released.
typedef struct _D3D10_SHADER_DESC {
  UINT Version;
  LPCSTR Creator;
  UINT Flags;
  UINT ConstantBuffers;
  UINT BoundResources;
  UINT InputParameters;
  UINT OutputParameters;
  UINT InstructionCount;
  UINT TempRegisterCount;
  UINT TempArrayCount;
  UINT DefCount;
  UINT DclCount;
  UINT TextureNormalInstructions;
  UINT TextureLoadInstructions;
  UINT TextureCompInstructions;
  UINT TextureBiasInstructions;
  UINT TextureGradientInstructions;
  UINT FloatInstructionCount;
  UINT IntInstructionCount;
  UINT UintInstructionCount;
  UINT StaticFlowControlCount;
  UINT DynamicFlowControlCount;
  UINT MacroInstructionCount;
  UINT ArrayInstructionCount;
  UINT CutInstructionCount;
  UINT EmitInstructionCount;
  D3D10_PRIMITIVE_TOPOLOGY GSOutputTopology;
  UINT GSMaxOutputVertexCount;
} D3D10_SHADER_DESC;

typedef struct _D3D10_SHADER_BUFFER_DESC {
  LPCSTR Name;
  D3D10_CBUFFER_TYPE Type;
  UINT Variables;
  UINT Size;
  UINT uFlags;
} D3D10_SHADER_BUFFER_DESC;

typedef struct _D3D10_SHADER_VARIABLE_DESC {
  LPCSTR Name;
  UINT StartOffset;
  UINT Size;
  UINT uFlags;
  LPVOID DefaultValue;
} D3D10_SHADER_VARIABLE_DESC;

typedef struct _D3D10_SHADER_TYPE_DESC {
  D3D10_SHADER_VARIABLE_CLASS Class;
  D3D10_SHADER_VARIABLE_TYPE Type;
  UINT Rows;
  UINT Columns;
  UINT Elements;
  UINT Members;
  UINT Offset;
} D3D10_SHADER_TYPE_DESC;

typedef struct _D3D10_SHADER_INPUT_BIND_DESC {
  LPCSTR Name;
  D3D10_SHADER_INPUT_TYPE Type;
  UINT BindPoint;
  UINT BindCount;
  UINT uFlags;
  D3D10_RESOURCE_RETURN_TYPE ReturnType;
  D3D10_SRV_DIMENSION Dimension;
  UINT NumSamples;
} D3D10_SHADER_INPUT_BIND_DESC;

// Interface names: written by tools/commacros.
typedef struct ID3D10ShaderReflectionType ID3D10ShaderReflectionType;
typedef struct ID3D10ShaderReflectionVariable ID3D10ShaderReflectionVariable;
typedef struct ID3D10ShaderReflectionConstantBuffer ID3D10ShaderReflectionConstantBuffer;
typedef struct ID3D10ShaderReflection ID3D10ShaderReflection;
// End of interface names.

DEFINE_GUID(IID_ID3D10ShaderReflection, 0xD40E20B6, 0xF8F7, 0x42AD, 0xAB, 0x20, 0x4B, 0xAF, 0x8F, 0x15, 0xDF, 0xAA);

#undef INTERFACE
#define INTERFACE ID3D10ShaderReflectionType
DECLARE_INTERFACE(ID3D10ShaderReflectionType) {
  STDMETHOD(GetDesc)(THIS_ D3D10_SHADER_TYPE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10ShaderReflectionType*, GetMemberTypeByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10ShaderReflectionType*, GetMemberTypeByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(LPCSTR, GetMemberTypeName)(THIS_ UINT Index) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10ShaderReflectionVariable
DECLARE_INTERFACE(ID3D10ShaderReflectionVariable) {
  STDMETHOD(GetDesc)(THIS_ D3D10_SHADER_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10ShaderReflectionType*, GetType)(THIS) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10ShaderReflectionConstantBuffer
DECLARE_INTERFACE(ID3D10ShaderReflectionConstantBuffer) {
  STDMETHOD(GetDesc)(THIS_ D3D10_SHADER_BUFFER_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10ShaderReflectionVariable*, GetVariableByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10ShaderReflectionVariable*, GetVariableByName)(THIS_ LPCSTR Name) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D10ShaderReflection
DECLARE_INTERFACE_(ID3D10ShaderReflection, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D10_SHADER_DESC* pDesc) PURE;
  STDMETHOD_(ID3D10ShaderReflectionConstantBuffer*, GetConstantBufferByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D10ShaderReflectionConstantBuffer*, GetConstantBufferByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD(GetResourceBindingDesc)(THIS_ UINT ResourceIndex, D3D10_SHADER_INPUT_BIND_DESC* pDesc) PURE;
  STDMETHOD(GetInputParameterDesc)(THIS_ UINT ParameterIndex, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
  STDMETHOD(GetOutputParameterDesc)(THIS_ UINT ParameterIndex, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
};

#ifdef __cplusplus
extern "C" {
#endif

HRESULT WINAPI D3D10ReflectShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                  ID3D10ShaderReflection** ppReflector);

#ifdef __cplusplus
}
#endif

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3D10ShaderReflection, 0xD40E20B6, 0xF8F7, 0x42AD, 0xAB, 0x20, 0x4B, 0xAF, 0x8F, 0x15, 0xDF, 0xAA)
#elif defined(COBJMACROS)
#define ID3D10ShaderReflectionType_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10ShaderReflectionType_GetMemberTypeByIndex(This, Index) ((This)->lpVtbl->GetMemberTypeByIndex(This, Index))
#define ID3D10ShaderReflectionType_GetMemberTypeByName(This, Name) ((This)->lpVtbl->GetMemberTypeByName(This, Name))
#define ID3D10ShaderReflectionType_GetMemberTypeName(This, Index) ((This)->lpVtbl->GetMemberTypeName(This, Index))
#define ID3D10ShaderReflectionVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10ShaderReflectionVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D10ShaderReflectionConstantBuffer_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10ShaderReflectionConstantBuffer_GetVariableByIndex(This, Index) ((This)->lpVtbl->GetVariableByIndex(This, Index))
#define ID3D10ShaderReflectionConstantBuffer_GetVariableByName(This, Name) ((This)->lpVtbl->GetVariableByName(This, Name))
#define ID3D10ShaderReflection_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D10ShaderReflection_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D10ShaderReflection_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D10ShaderReflection_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D10ShaderReflection_GetConstantBufferByIndex(This, Index) ((This)->lpVtbl->GetConstantBufferByIndex(This, Index))
#define ID3D10ShaderReflection_GetConstantBufferByName(This, Name) ((This)->lpVtbl->GetConstantBufferByName(This, Name))
#define ID3D10ShaderReflection_GetResourceBindingDesc(This, ResourceIndex, pDesc) ((This)->lpVtbl->GetResourceBindingDesc(This, ResourceIndex, pDesc))
#define ID3D10ShaderReflection_GetInputParameterDesc(This, ParameterIndex, pDesc) ((This)->lpVtbl->GetInputParameterDesc(This, ParameterIndex, pDesc))
#define ID3D10ShaderReflection_GetOutputParameterDesc(This, ParameterIndex, pDesc) ((This)->lpVtbl->GetOutputParameterDesc(This, ParameterIndex, pDesc))
#endif
// End of COM helpers.
