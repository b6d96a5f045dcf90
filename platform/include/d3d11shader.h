// Shader reflection as D3DReflect gives it: a compiled shader's description, constant buffers
// and their variables, bound resources and signatures. ID3D11ShaderReflection is a COM object;
// the buffer, variable and type interfaces it hands out belong to it and are never released.
#pragma once

#include "d3dcommon.h"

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
struct ID3D11ShaderReflectionConstantBuffer;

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
