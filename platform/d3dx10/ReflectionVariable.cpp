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

}  // namespace platform
