// Shader reflection as D3DReflect gives it: a compiled shader's description, constant buffers
// and their variables, bound resources and signatures. ID3D11ShaderReflection is a COM object;
// the buffer, variable and type interfaces it hands out belong to it and are never released.
#pragma once

#include "d3dcommon.h"

// Interface names: written by tools/commacros.
typedef struct ID3D11ShaderReflectionType ID3D11ShaderReflectionType;
typedef struct ID3D11ShaderReflectionVariable ID3D11ShaderReflectionVariable;
typedef struct ID3D11ShaderReflectionConstantBuffer ID3D11ShaderReflectionConstantBuffer;
typedef struct ID3D11ShaderReflection ID3D11ShaderReflection;
// End of interface names.

DEFINE_GUID(IID_ID3D11ShaderReflection, 0x8d536ca1, 0x0cca, 0x4956, 0xa8, 0x37, 0x78, 0x69, 0x63, 0x75, 0x55, 0x84);

typedef enum D3D11_SHADER_VERSION_TYPE {
  D3D11_SHVER_PIXEL_SHADER = 0,
  D3D11_SHVER_VERTEX_SHADER = 1,
  D3D11_SHVER_GEOMETRY_SHADER = 2,
  D3D11_SHVER_HULL_SHADER = 3,
  D3D11_SHVER_DOMAIN_SHADER = 4,
  D3D11_SHVER_COMPUTE_SHADER = 5
} D3D11_SHADER_VERSION_TYPE;

#define D3D11_SHVER_GET_TYPE(_Version) (((_Version) >> 16) & 0xffff)
#define D3D11_SHVER_GET_MAJOR(_Version) (((_Version) >> 4) & 0xf)
#define D3D11_SHVER_GET_MINOR(_Version) (((_Version) >> 0) & 0xf)

typedef struct _D3D11_SIGNATURE_PARAMETER_DESC {
  LPCSTR SemanticName;
  UINT SemanticIndex;
  UINT Register;
  D3D_NAME SystemValueType;
  D3D_REGISTER_COMPONENT_TYPE ComponentType;
  BYTE Mask;
  BYTE ReadWriteMask;
  UINT Stream;
  D3D_MIN_PRECISION MinPrecision;
} D3D11_SIGNATURE_PARAMETER_DESC;

typedef struct _D3D11_SHADER_BUFFER_DESC {
  LPCSTR Name;
  D3D_CBUFFER_TYPE Type;
  UINT Variables;
  UINT Size;
  UINT uFlags;
} D3D11_SHADER_BUFFER_DESC;

typedef struct _D3D11_SHADER_VARIABLE_DESC {
  LPCSTR Name;
  UINT StartOffset;
  UINT Size;
  UINT uFlags;
  LPVOID DefaultValue;
  UINT StartTexture;
  UINT TextureSize;
  UINT StartSampler;
  UINT SamplerSize;
} D3D11_SHADER_VARIABLE_DESC;

typedef struct _D3D11_SHADER_TYPE_DESC {
  D3D_SHADER_VARIABLE_CLASS Class;
  D3D_SHADER_VARIABLE_TYPE Type;
  UINT Rows;
  UINT Columns;
  UINT Elements;
  UINT Members;
  UINT Offset;
  LPCSTR Name;
} D3D11_SHADER_TYPE_DESC;

typedef struct _D3D11_SHADER_DESC {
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
  D3D_PRIMITIVE_TOPOLOGY GSOutputTopology;
  UINT GSMaxOutputVertexCount;
  D3D_PRIMITIVE InputPrimitive;
  UINT PatchConstantParameters;
  UINT cGSInstanceCount;
  UINT cControlPoints;
  D3D_TESSELLATOR_OUTPUT_PRIMITIVE HSOutputPrimitive;
  D3D_TESSELLATOR_PARTITIONING HSPartitioning;
  D3D_TESSELLATOR_DOMAIN TessellatorDomain;
  UINT cBarrierInstructions;
  UINT cInterlockedInstructions;
  UINT cTextureStoreInstructions;
} D3D11_SHADER_DESC;

typedef struct _D3D11_SHADER_INPUT_BIND_DESC {
  LPCSTR Name;
  D3D_SHADER_INPUT_TYPE Type;
  UINT BindPoint;
  UINT BindCount;
  UINT uFlags;
  D3D_RESOURCE_RETURN_TYPE ReturnType;
  D3D_SRV_DIMENSION Dimension;
  UINT NumSamples;
} D3D11_SHADER_INPUT_BIND_DESC;

// A variable names its buffer before the buffer's interface is declared.

#undef INTERFACE
#define INTERFACE ID3D11ShaderReflectionType
DECLARE_INTERFACE(ID3D11ShaderReflectionType) {
  STDMETHOD(GetDesc)(THIS_ D3D11_SHADER_TYPE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D11ShaderReflectionType*, GetMemberTypeByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D11ShaderReflectionType*, GetMemberTypeByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD_(LPCSTR, GetMemberTypeName)(THIS_ UINT Index) PURE;
  STDMETHOD(IsEqual)(THIS_ ID3D11ShaderReflectionType* pType) PURE;
  STDMETHOD_(ID3D11ShaderReflectionType*, GetSubType)(THIS) PURE;
  STDMETHOD_(ID3D11ShaderReflectionType*, GetBaseClass)(THIS) PURE;
  STDMETHOD_(UINT, GetNumInterfaces)(THIS) PURE;
  STDMETHOD_(ID3D11ShaderReflectionType*, GetInterfaceByIndex)(THIS_ UINT uIndex) PURE;
  STDMETHOD(IsOfType)(THIS_ ID3D11ShaderReflectionType* pType) PURE;
  STDMETHOD(ImplementsInterface)(THIS_ ID3D11ShaderReflectionType* pBase) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D11ShaderReflectionVariable
DECLARE_INTERFACE(ID3D11ShaderReflectionVariable) {
  STDMETHOD(GetDesc)(THIS_ D3D11_SHADER_VARIABLE_DESC* pDesc) PURE;
  STDMETHOD_(ID3D11ShaderReflectionType*, GetType)(THIS) PURE;
  STDMETHOD_(struct ID3D11ShaderReflectionConstantBuffer*, GetBuffer)(THIS) PURE;
  STDMETHOD_(UINT, GetInterfaceSlot)(THIS_ UINT uArrayIndex) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D11ShaderReflectionConstantBuffer
DECLARE_INTERFACE(ID3D11ShaderReflectionConstantBuffer) {
  STDMETHOD(GetDesc)(THIS_ D3D11_SHADER_BUFFER_DESC* pDesc) PURE;
  STDMETHOD_(ID3D11ShaderReflectionVariable*, GetVariableByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D11ShaderReflectionVariable*, GetVariableByName)(THIS_ LPCSTR Name) PURE;
};

#undef INTERFACE
#define INTERFACE ID3D11ShaderReflection
DECLARE_INTERFACE_(ID3D11ShaderReflection, IUnknown) {
  STDMETHOD(QueryInterface)(THIS_ REFIID riid, void** ppvObject) PURE;
  STDMETHOD_(ULONG, AddRef)(THIS) PURE;
  STDMETHOD_(ULONG, Release)(THIS) PURE;
  STDMETHOD(GetDesc)(THIS_ D3D11_SHADER_DESC* pDesc) PURE;
  STDMETHOD_(ID3D11ShaderReflectionConstantBuffer*, GetConstantBufferByIndex)(THIS_ UINT Index) PURE;
  STDMETHOD_(ID3D11ShaderReflectionConstantBuffer*, GetConstantBufferByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD(GetResourceBindingDesc)(THIS_ UINT ResourceIndex, D3D11_SHADER_INPUT_BIND_DESC* pDesc) PURE;
  STDMETHOD(GetInputParameterDesc)(THIS_ UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
  STDMETHOD(GetOutputParameterDesc)(THIS_ UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
  STDMETHOD(GetPatchConstantParameterDesc)(THIS_ UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) PURE;
  STDMETHOD_(ID3D11ShaderReflectionVariable*, GetVariableByName)(THIS_ LPCSTR Name) PURE;
  STDMETHOD(GetResourceBindingDescByName)(THIS_ LPCSTR Name, D3D11_SHADER_INPUT_BIND_DESC* pDesc) PURE;
  STDMETHOD_(UINT, GetMovInstructionCount)(THIS) PURE;
  STDMETHOD_(UINT, GetMovcInstructionCount)(THIS) PURE;
  STDMETHOD_(UINT, GetConversionInstructionCount)(THIS) PURE;
  STDMETHOD_(UINT, GetBitwiseInstructionCount)(THIS) PURE;
  STDMETHOD_(D3D_PRIMITIVE, GetGSInputPrimitive)(THIS) PURE;
  STDMETHOD_(BOOL, IsSampleFrequencyShader)(THIS) PURE;
  STDMETHOD_(UINT, GetNumInterfaceSlots)(THIS) PURE;
  STDMETHOD(GetMinFeatureLevel)(THIS_ D3D_FEATURE_LEVEL* pLevel) PURE;
  STDMETHOD_(UINT, GetThreadGroupSize)(THIS_ UINT* pSizeX, UINT* pSizeY, UINT* pSizeZ) PURE;
  STDMETHOD_(UINT64, GetRequiresFlags)(THIS) PURE;
};

// COM helpers: written by tools/commacros.
#ifdef __cplusplus
__CRT_UUID_DECL(ID3D11ShaderReflection, 0x8d536ca1, 0x0cca, 0x4956, 0xa8, 0x37, 0x78, 0x69, 0x63, 0x75, 0x55, 0x84)
#elif defined(COBJMACROS)
#define ID3D11ShaderReflectionType_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D11ShaderReflectionType_GetMemberTypeByIndex(This, Index) ((This)->lpVtbl->GetMemberTypeByIndex(This, Index))
#define ID3D11ShaderReflectionType_GetMemberTypeByName(This, Name) ((This)->lpVtbl->GetMemberTypeByName(This, Name))
#define ID3D11ShaderReflectionType_GetMemberTypeName(This, Index) ((This)->lpVtbl->GetMemberTypeName(This, Index))
#define ID3D11ShaderReflectionType_IsEqual(This, pType) ((This)->lpVtbl->IsEqual(This, pType))
#define ID3D11ShaderReflectionType_GetSubType(This) ((This)->lpVtbl->GetSubType(This))
#define ID3D11ShaderReflectionType_GetBaseClass(This) ((This)->lpVtbl->GetBaseClass(This))
#define ID3D11ShaderReflectionType_GetNumInterfaces(This) ((This)->lpVtbl->GetNumInterfaces(This))
#define ID3D11ShaderReflectionType_GetInterfaceByIndex(This, uIndex) ((This)->lpVtbl->GetInterfaceByIndex(This, uIndex))
#define ID3D11ShaderReflectionType_IsOfType(This, pType) ((This)->lpVtbl->IsOfType(This, pType))
#define ID3D11ShaderReflectionType_ImplementsInterface(This, pBase) ((This)->lpVtbl->ImplementsInterface(This, pBase))
#define ID3D11ShaderReflectionVariable_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D11ShaderReflectionVariable_GetType(This) ((This)->lpVtbl->GetType(This))
#define ID3D11ShaderReflectionVariable_GetBuffer(This) ((This)->lpVtbl->GetBuffer(This))
#define ID3D11ShaderReflectionVariable_GetInterfaceSlot(This, uArrayIndex) ((This)->lpVtbl->GetInterfaceSlot(This, uArrayIndex))
#define ID3D11ShaderReflectionConstantBuffer_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D11ShaderReflectionConstantBuffer_GetVariableByIndex(This, Index) ((This)->lpVtbl->GetVariableByIndex(This, Index))
#define ID3D11ShaderReflectionConstantBuffer_GetVariableByName(This, Name) ((This)->lpVtbl->GetVariableByName(This, Name))
#define ID3D11ShaderReflection_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define ID3D11ShaderReflection_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define ID3D11ShaderReflection_Release(This) ((This)->lpVtbl->Release(This))
#define ID3D11ShaderReflection_GetDesc(This, pDesc) ((This)->lpVtbl->GetDesc(This, pDesc))
#define ID3D11ShaderReflection_GetConstantBufferByIndex(This, Index) ((This)->lpVtbl->GetConstantBufferByIndex(This, Index))
#define ID3D11ShaderReflection_GetConstantBufferByName(This, Name) ((This)->lpVtbl->GetConstantBufferByName(This, Name))
#define ID3D11ShaderReflection_GetResourceBindingDesc(This, ResourceIndex, pDesc) ((This)->lpVtbl->GetResourceBindingDesc(This, ResourceIndex, pDesc))
#define ID3D11ShaderReflection_GetInputParameterDesc(This, ParameterIndex, pDesc) ((This)->lpVtbl->GetInputParameterDesc(This, ParameterIndex, pDesc))
#define ID3D11ShaderReflection_GetOutputParameterDesc(This, ParameterIndex, pDesc) ((This)->lpVtbl->GetOutputParameterDesc(This, ParameterIndex, pDesc))
#define ID3D11ShaderReflection_GetPatchConstantParameterDesc(This, ParameterIndex, pDesc) ((This)->lpVtbl->GetPatchConstantParameterDesc(This, ParameterIndex, pDesc))
#define ID3D11ShaderReflection_GetVariableByName(This, Name) ((This)->lpVtbl->GetVariableByName(This, Name))
#define ID3D11ShaderReflection_GetResourceBindingDescByName(This, Name, pDesc) ((This)->lpVtbl->GetResourceBindingDescByName(This, Name, pDesc))
#define ID3D11ShaderReflection_GetMovInstructionCount(This) ((This)->lpVtbl->GetMovInstructionCount(This))
#define ID3D11ShaderReflection_GetMovcInstructionCount(This) ((This)->lpVtbl->GetMovcInstructionCount(This))
#define ID3D11ShaderReflection_GetConversionInstructionCount(This) ((This)->lpVtbl->GetConversionInstructionCount(This))
#define ID3D11ShaderReflection_GetBitwiseInstructionCount(This) ((This)->lpVtbl->GetBitwiseInstructionCount(This))
#define ID3D11ShaderReflection_GetGSInputPrimitive(This) ((This)->lpVtbl->GetGSInputPrimitive(This))
#define ID3D11ShaderReflection_IsSampleFrequencyShader(This) ((This)->lpVtbl->IsSampleFrequencyShader(This))
#define ID3D11ShaderReflection_GetNumInterfaceSlots(This) ((This)->lpVtbl->GetNumInterfaceSlots(This))
#define ID3D11ShaderReflection_GetMinFeatureLevel(This, pLevel) ((This)->lpVtbl->GetMinFeatureLevel(This, pLevel))
#define ID3D11ShaderReflection_GetThreadGroupSize(This, pSizeX, pSizeY, pSizeZ) ((This)->lpVtbl->GetThreadGroupSize(This, pSizeX, pSizeY, pSizeZ))
#define ID3D11ShaderReflection_GetRequiresFlags(This) ((This)->lpVtbl->GetRequiresFlags(This))
#endif
// End of COM helpers.
