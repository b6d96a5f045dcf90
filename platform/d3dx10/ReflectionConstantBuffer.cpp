#include "d3dx10/ReflectionConstantBuffer.h"

namespace platform {

ReflectionConstantBuffer* ReflectionConstantBuffer::invalid() {
  static ReflectionConstantBuffer buffer(nullptr);
  return &buffer;
}

ReflectionConstantBuffer::ReflectionConstantBuffer(const ShaderBufferReflection* buffer)
    : buffer_(buffer), tenFace_(*this) {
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

ID3D11ShaderReflectionVariable* ReflectionConstantBuffer::GetVariableByIndex(UINT Index) { return variable(Index); }

ReflectionVariable* ReflectionConstantBuffer::variable(UINT index) {
  return index < variables_.size() ? &variables_[index] : ReflectionVariable::invalid();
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

HRESULT ReflectionConstantBuffer::TenFace::GetDesc(D3D10_SHADER_BUFFER_DESC* pDesc) {
  D3D11_SHADER_BUFFER_DESC desc{};
  if (pDesc == nullptr || FAILED(buffer_.GetDesc(&desc))) return E_FAIL;
  *pDesc = {desc.Name, desc.Type, desc.Variables, desc.Size, desc.uFlags};
  return S_OK;
}

ID3D10ShaderReflectionVariable* ReflectionConstantBuffer::TenFace::GetVariableByIndex(UINT Index) {
  return buffer_.variable(Index)->tenFace();
}

ID3D10ShaderReflectionVariable* ReflectionConstantBuffer::TenFace::GetVariableByName(LPCSTR Name) {
  ReflectionVariable* variable = buffer_.find(Name);
  return (variable != nullptr ? variable : ReflectionVariable::invalid())->tenFace();
}

}  // namespace platform
