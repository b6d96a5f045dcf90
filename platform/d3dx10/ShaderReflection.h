// ID3D11ShaderReflection, which D3DReflect makes from the layer's bytecode: what the compiler
// recorded of the shader's constant buffers, resources and signatures. The bytecode holds no
// instructions, so every instruction count is zero.
#pragma once

#include <d3d11shader.h>

#include <deque>

#include "common/ComObject.h"
#include "common/ShaderBytecode.h"
#include "d3dx10/ReflectionConstantBuffer.h"

PLATFORM_INTERFACE(ID3D11ShaderReflection, IUnknown);

namespace platform {

class ShaderReflection final : public ComObject<ID3D11ShaderReflection> {
 public:
  // E_INVALIDARG for bytes that are not the layer's shader bytecode.
  static HRESULT create(const void* bytecode, SIZE_T length, ShaderReflection*& reflection);

  HRESULT STDMETHODCALLTYPE GetDesc(D3D11_SHADER_DESC* pDesc) override;
  ID3D11ShaderReflectionConstantBuffer* STDMETHODCALLTYPE GetConstantBufferByIndex(UINT Index) override;
  ID3D11ShaderReflectionConstantBuffer* STDMETHODCALLTYPE GetConstantBufferByName(LPCSTR Name) override;
  HRESULT STDMETHODCALLTYPE GetResourceBindingDesc(UINT ResourceIndex, D3D11_SHADER_INPUT_BIND_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetInputParameterDesc(UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetOutputParameterDesc(UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetPatchConstantParameterDesc(UINT, D3D11_SIGNATURE_PARAMETER_DESC*) override {
    return E_INVALIDARG;
  }
  ID3D11ShaderReflectionVariable* STDMETHODCALLTYPE GetVariableByName(LPCSTR Name) override;
  HRESULT STDMETHODCALLTYPE GetResourceBindingDescByName(LPCSTR Name, D3D11_SHADER_INPUT_BIND_DESC* pDesc) override;
  UINT STDMETHODCALLTYPE GetMovInstructionCount() override { return 0; }
  UINT STDMETHODCALLTYPE GetMovcInstructionCount() override { return 0; }
  UINT STDMETHODCALLTYPE GetConversionInstructionCount() override { return 0; }
  UINT STDMETHODCALLTYPE GetBitwiseInstructionCount() override { return 0; }
  D3D_PRIMITIVE STDMETHODCALLTYPE GetGSInputPrimitive() override { return D3D_PRIMITIVE_UNDEFINED; }
  BOOL STDMETHODCALLTYPE IsSampleFrequencyShader() override { return FALSE; }
  UINT STDMETHODCALLTYPE GetNumInterfaceSlots() override { return 0; }
  HRESULT STDMETHODCALLTYPE GetMinFeatureLevel(D3D_FEATURE_LEVEL* pLevel) override;
  UINT STDMETHODCALLTYPE GetThreadGroupSize(UINT* pSizeX, UINT* pSizeY, UINT* pSizeZ) override;
  UINT64 STDMETHODCALLTYPE GetRequiresFlags() override { return 0; }

 private:
  explicit ShaderReflection(ShaderBytecode shader);

  // The profile's version digits, "4_0" where none was recorded.
  UINT minorVersion() const;

  ShaderBytecode shader_;
  std::deque<ReflectionConstantBuffer> buffers_;
};

}  // namespace platform
