#include "d3dx10/ReflectionConstantBuffer.h"

namespace platform {

ReflectionConstantBuffer* ReflectionConstantBuffer::invalid() {
  static ReflectionConstantBuffer buffer(nullptr);
  return &buffer;
}

ReflectionConstantBuffer::ReflectionConstantBuffer(const ShaderBufferReflection* buffer) : buffer_(buffer) {
  if (buffer == nullptr) return;
  for (const ShaderVariableReflection& variable : buffer->variables) variables_.emplace_back(&variable, this);
}

HRESULT ReflectionConstantBuffer::GetDesc(D3D11_SHADER_BUFFER_DESC* pDesc) {
  if (pDesc == nullptr || buffer_ == nullptr) return E_FAIL;
  pDesc->Name = buffer_->name.c_str();
  pDesc->Type = static_cast<D3D_CBUFFER_TYPE>(buffer_->bufferType);
  pDesc->Variables = static_cast<UINT>(variables_.size());
  pDesc->Size = buffer_->size;
  pDesc->uFlags = 0;
  return S_OK;
}

ID3D11ShaderReflectionVariable* ReflectionConstantBuffer::GetVariableByIndex(UINT Index) {
  if (Index >= variables_.size()) return ReflectionVariable::invalid();
  return &variables_[Index];
}

ID3D11ShaderReflectionVariable* ReflectionConstantBuffer::GetVariableByName(LPCSTR Name) {
  ReflectionVariable* variable = find(Name);
  return variable != nullptr ? variable : ReflectionVariable::invalid();
}

ReflectionVariable* ReflectionConstantBuffer::find(LPCSTR name) {
  if (name == nullptr || buffer_ == nullptr) return nullptr;
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    if (buffer_->variables[i].name == name) return &variables_[i];
  }
  return nullptr;
}

}  // namespace platform
