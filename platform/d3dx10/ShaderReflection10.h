// ID3D10ShaderReflection, which D3D10ReflectShader makes: the answers of the
// ID3D11ShaderReflection it holds, in their Direct3D 10 form.
#pragma once

#include <d3d10.h>

#include "common/ComObject.h"
#include "common/ComPtr.h"
#include "d3dx10/ShaderReflection.h"

PLATFORM_INTERFACE(ID3D10ShaderReflection, IUnknown);

namespace platform {

class ShaderReflection10 final : public ComObject<ID3D10ShaderReflection> {
 public:
  // E_INVALIDARG for bytes that are not the layer's shader bytecode.
  static HRESULT create(const void* bytecode, SIZE_T length, ShaderReflection10*& reflection);

  HRESULT STDMETHODCALLTYPE GetDesc(D3D10_SHADER_DESC* pDesc) override;
  ID3D10ShaderReflectionConstantBuffer* STDMETHODCALLTYPE GetConstantBufferByIndex(UINT Index) override;
  ID3D10ShaderReflectionConstantBuffer* STDMETHODCALLTYPE GetConstantBufferByName(LPCSTR Name) override;
  HRESULT STDMETHODCALLTYPE GetResourceBindingDesc(UINT ResourceIndex, D3D10_SHADER_INPUT_BIND_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetInputParameterDesc(UINT ParameterIndex, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE GetOutputParameterDesc(UINT ParameterIndex, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) override;

 private:
  explicit ShaderReflection10(ShaderReflection& reflection) : reflection_(ComPtr<ShaderReflection>::adopt(&reflection)) {}

  ComPtr<ShaderReflection> reflection_;
};

}  // namespace platform
