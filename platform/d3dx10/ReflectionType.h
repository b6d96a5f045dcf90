// ID3D11ShaderReflectionType of a constant-buffer variable: its class, base type and shape.
// Struct members are not reflected: their types are the invalid type.
#pragma once

#include <d3d11shader.h>

#include "common/ShaderBytecode.h"

namespace platform {

class ReflectionType final : public ID3D11ShaderReflectionType {
 public:
  // What a failed lookup hands out: never null, its GetDesc fails.
  static ReflectionType* invalid();

  explicit ReflectionType(const ShaderVariableReflection* variable) : variable_(variable) {}

  HRESULT STDMETHODCALLTYPE GetDesc(D3D11_SHADER_TYPE_DESC* pDesc) override;
  ID3D11ShaderReflectionType* STDMETHODCALLTYPE GetMemberTypeByIndex(UINT) override { return invalid(); }
  ID3D11ShaderReflectionType* STDMETHODCALLTYPE GetMemberTypeByName(LPCSTR) override { return invalid(); }
  LPCSTR STDMETHODCALLTYPE GetMemberTypeName(UINT) override { return nullptr; }
  HRESULT STDMETHODCALLTYPE IsEqual(ID3D11ShaderReflectionType* pType) override;
  ID3D11ShaderReflectionType* STDMETHODCALLTYPE GetSubType() override { return nullptr; }
  ID3D11ShaderReflectionType* STDMETHODCALLTYPE GetBaseClass() override { return nullptr; }
  UINT STDMETHODCALLTYPE GetNumInterfaces() override { return 0; }
  ID3D11ShaderReflectionType* STDMETHODCALLTYPE GetInterfaceByIndex(UINT) override { return nullptr; }
  HRESULT STDMETHODCALLTYPE IsOfType(ID3D11ShaderReflectionType* pType) override { return IsEqual(pType); }
  HRESULT STDMETHODCALLTYPE ImplementsInterface(ID3D11ShaderReflectionType*) override { return S_FALSE; }

 private:
  const ShaderVariableReflection* variable_;  // null for the invalid type
};

}  // namespace platform
