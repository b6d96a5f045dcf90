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
