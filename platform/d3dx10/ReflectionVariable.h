// ID3D11ShaderReflectionVariable: one variable of a constant buffer, with its type; and the same
// variable as an ID3D10ShaderReflectionVariable.
#pragma once

#include <d3d11shader.h>

#include "common/ShaderBytecode.h"
#include "d3dx10/ReflectionType.h"

namespace platform {

class ReflectionVariable final : public ID3D11ShaderReflectionVariable {
 public:
  // What a failed lookup hands out: never null, its GetDesc fails.
  static ReflectionVariable* invalid();

  ReflectionVariable(const ShaderVariableReflection* variable, ID3D11ShaderReflectionConstantBuffer* buffer)
      : variable_(variable), buffer_(buffer), type_(variable), tenFace_(*this) {}
  ReflectionVariable(const ReflectionVariable&) = delete;
  ReflectionVariable& operator=(const ReflectionVariable&) = delete;

  ID3D10ShaderReflectionVariable* tenFace() { return &tenFace_; }

  HRESULT STDMETHODCALLTYPE GetDesc(D3D11_SHADER_VARIABLE_DESC* pDesc) override;
  ID3D11ShaderReflectionType* STDMETHODCALLTYPE GetType() override;
  ID3D11ShaderReflectionConstantBuffer* STDMETHODCALLTYPE GetBuffer() override { return buffer_; }
  UINT STDMETHODCALLTYPE GetInterfaceSlot(UINT) override { return 0xFFFFFFFFu; }

 private:
  class TenFace final : public ID3D10ShaderReflectionVariable {
   public:
    explicit TenFace(ReflectionVariable& variable) : variable_(variable) {}
    HRESULT STDMETHODCALLTYPE GetDesc(D3D10_SHADER_VARIABLE_DESC* pDesc) override;
    ID3D10ShaderReflectionType* STDMETHODCALLTYPE GetType() override;

   private:
    ReflectionVariable& variable_;
  };

  const ShaderVariableReflection* variable_;  // null for the invalid variable
  ID3D11ShaderReflectionConstantBuffer* buffer_;
  ReflectionType type_;
  TenFace tenFace_;
};

}  // namespace platform
