#include "d3dx10/ShaderReflection10.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "common/FaultPoint.h"
#include "common/OutPointer.h"

namespace platform {
namespace {

HRESULT parameter(HRESULT found, const D3D11_SIGNATURE_PARAMETER_DESC& from, D3D10_SIGNATURE_PARAMETER_DESC* to) {
  if (FAILED(found)) return found;
  *to = {from.SemanticName, from.SemanticIndex, from.Register, from.SystemValueType,
         from.ComponentType, from.Mask,          from.ReadWriteMask};
  return S_OK;
}

ID3D10ShaderReflectionConstantBuffer* tenFace(ID3D11ShaderReflectionConstantBuffer* buffer) {
  return static_cast<ReflectionConstantBuffer*>(buffer)->tenFace();
}

}  // namespace

HRESULT ShaderReflection10::create(const void* bytecode, SIZE_T length, ShaderReflection10*& reflection) {
  reflection = nullptr;
  ShaderReflection* reflected = nullptr;
  const HRESULT result = ShaderReflection::create(bytecode, length, reflected);
  if (FAILED(result)) return result;
  try {
    reflection = new ShaderReflection10(*reflected);
  } catch (const std::bad_alloc&) {
    reflected->Release();
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

// The Direct3D 10 description is the first part of the Direct3D 11 one.
HRESULT ShaderReflection10::GetDesc(D3D10_SHADER_DESC* pDesc) {
  static_assert(offsetof(D3D10_SHADER_DESC, GSMaxOutputVertexCount) ==
                offsetof(D3D11_SHADER_DESC, GSMaxOutputVertexCount));
  if (pDesc == nullptr) return E_INVALIDARG;
  D3D11_SHADER_DESC desc{};
  reflection_->GetDesc(&desc);
  std::memcpy(pDesc, &desc, sizeof *pDesc);
  return S_OK;
}

ID3D10ShaderReflectionConstantBuffer* ShaderReflection10::GetConstantBufferByIndex(UINT Index) {
  return tenFace(reflection_->GetConstantBufferByIndex(Index));
}

ID3D10ShaderReflectionConstantBuffer* ShaderReflection10::GetConstantBufferByName(LPCSTR Name) {
  return tenFace(reflection_->GetConstantBufferByName(Name));
}

HRESULT ShaderReflection10::GetResourceBindingDesc(UINT ResourceIndex, D3D10_SHADER_INPUT_BIND_DESC* pDesc) {
  if (pDesc == nullptr) return E_INVALIDARG;
  D3D11_SHADER_INPUT_BIND_DESC desc{};
  const HRESULT found = reflection_->GetResourceBindingDesc(ResourceIndex, &desc);
  if (FAILED(found)) return found;
  *pDesc = {desc.Name,    desc.Type,       desc.BindPoint, desc.BindCount, desc.uFlags, desc.ReturnType,
            static_cast<D3D10_SRV_DIMENSION>(desc.Dimension), desc.NumSamples};
  return S_OK;
}

HRESULT ShaderReflection10::GetInputParameterDesc(UINT ParameterIndex, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) {
  if (pDesc == nullptr) return E_INVALIDARG;
  D3D11_SIGNATURE_PARAMETER_DESC desc{};
  return parameter(reflection_->GetInputParameterDesc(ParameterIndex, &desc), desc, pDesc);
}

HRESULT ShaderReflection10::GetOutputParameterDesc(UINT ParameterIndex, D3D10_SIGNATURE_PARAMETER_DESC* pDesc) {
  if (pDesc == nullptr) return E_INVALIDARG;
  D3D11_SIGNATURE_PARAMETER_DESC desc{};
  return parameter(reflection_->GetOutputParameterDesc(ParameterIndex, &desc), desc, pDesc);
}

}  // namespace platform

extern "C" HRESULT WINAPI D3D10ReflectShader(const void* pShaderBytecode, SIZE_T BytecodeLength,
                                             ID3D10ShaderReflection** ppReflector) {
  platform::nullOutPointers(ppReflector);
  PLATFORM_FAULT_POINT("D3D10ReflectShader");
  if (ppReflector == nullptr) return E_INVALIDARG;
  platform::ShaderReflection10* reflection = nullptr;
  const HRESULT result = platform::ShaderReflection10::create(pShaderBytecode, BytecodeLength, reflection);
  if (SUCCEEDED(result)) *ppReflector = reflection;
  return result;
}
