// ID3D11ShaderReflectionType of a constant-buffer variable: its class, base type and shape, and
// the same type as an ID3D10ShaderReflectionType. Struct members are not reflected: their types
// are the invalid type.
#pragma once

#include <d3d10.h>
#include <d3d11shader.h>

#include "common/ShaderBytecode.h"

namespace platform {

class ReflectionType final : public ID3D11ShaderReflectionType {
 public:
  // What a failed lookup hands out: never null, its GetDesc fails.
  static ReflectionType* invalid();

  explicit ReflectionType(const ShaderVariableReflection* variable) : variable_(variable), tenFace_(*this) {}
  ReflectionType(const ReflectionType&) = delete;
  ReflectionType& operator=(const ReflectionType&) = delete;

  ID3D10ShaderReflectionType* tenFace() { return &tenFace_; }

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
  class TenFace final : public ID3D10ShaderReflectionType {
   public:
    explicit TenFace(ReflectionType& type) : type_(type) {}
    HRESULT STDMETHODCALLTYPE GetDesc(D3D10_SHADER_TYPE_DESC* pDesc) override;
    ID3D10ShaderReflectionType* STDMETHODCALLTYPE GetMemberTypeByIndex(UINT) override { return invalid()->tenFace(); }
    ID3D10ShaderReflectionType* STDMETHODCALLTYPE GetMemberTypeByName(LPCSTR) override { return invalid()->tenFace(); }
    LPCSTR STDMETHODCALLTYPE GetMemberTypeName(UINT) override { return nullptr; }

   private:
    ReflectionType& type_;
  };

  const ShaderVariableReflection* variable_;  // null for the invalid type
  TenFace tenFace_;
};

}  // namespace platform
