#include "d3dx10/ReflectionVariable.h"

#include "d3dx10/ReflectionConstantBuffer.h"

namespace platform {

namespace {
constexpr UINT noSlot = 0xFFFFFFFFu;
}  // namespace

ReflectionVariable* ReflectionVariable::invalid() {
  static ReflectionVariable variable(nullptr, ReflectionConstantBuffer::invalid());
  return &variable;
}

HRESULT ReflectionVariable::GetDesc(D3D11_SHADER_VARIABLE_DESC* pDesc) {
  if (pDesc == nullptr || variable_ == nullptr) return E_FAIL;
  pDesc->Name = variable_->name.c_str();
  pDesc->StartOffset = variable_->offset;
  pDesc->Size = variable_->size;
  pDesc->uFlags = D3D_SVF_USED;
  pDesc->DefaultValue = nullptr;
  pDesc->StartTexture = noSlot;
  pDesc->TextureSize = 0;
  pDesc->StartSampler = noSlot;
  pDesc->SamplerSize = 0;
  return S_OK;
}

ID3D11ShaderReflectionType* ReflectionVariable::GetType() {
  return variable_ != nullptr ? static_cast<ID3D11ShaderReflectionType*>(&type_) : ReflectionType::invalid();
}

HRESULT ReflectionVariable::TenFace::GetDesc(D3D10_SHADER_VARIABLE_DESC* pDesc) {
  D3D11_SHADER_VARIABLE_DESC desc{};
  if (pDesc == nullptr || FAILED(variable_.GetDesc(&desc))) return E_FAIL;
  *pDesc = {desc.Name, desc.StartOffset, desc.Size, desc.uFlags, desc.DefaultValue};
  return S_OK;
}

ID3D10ShaderReflectionType* ReflectionVariable::TenFace::GetType() {
  return variable_.variable_ != nullptr ? variable_.type_.tenFace() : ReflectionType::invalid()->tenFace();
}

}  // namespace platform
