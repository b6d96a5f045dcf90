#include "d3dx10/ShaderReflection.h"

#include <new>
#include <utility>

namespace platform {
namespace {

UINT versionType(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return D3D11_SHVER_VERTEX_SHADER;
    case ShaderStage::Geometry: return D3D11_SHVER_GEOMETRY_SHADER;
    case ShaderStage::Pixel: return D3D11_SHVER_PIXEL_SHADER;
  }
  return D3D11_SHVER_VERTEX_SHADER;
}

HRESULT parameter(const std::vector<ShaderSignatureElement>& signature, UINT index,
                  D3D11_SIGNATURE_PARAMETER_DESC* desc) {
  if (desc == nullptr || index >= signature.size()) return E_INVALIDARG;
  const ShaderSignatureElement& element = signature[index];
  desc->SemanticName = element.semanticName.c_str();
  desc->SemanticIndex = element.semanticIndex;
  desc->Register = element.registerIndex;
  desc->SystemValueType = static_cast<D3D_NAME>(element.systemValue);
  desc->ComponentType = static_cast<D3D_REGISTER_COMPONENT_TYPE>(element.componentType);
  desc->Mask = static_cast<BYTE>(element.mask);
  desc->ReadWriteMask = static_cast<BYTE>(element.mask);
  desc->Stream = 0;
  desc->MinPrecision = D3D_MIN_PRECISION_DEFAULT;
  return S_OK;
}

void describe(const ShaderResourceReflection& resource, D3D11_SHADER_INPUT_BIND_DESC* desc) {
  desc->Name = resource.name.c_str();
  desc->Type = static_cast<D3D_SHADER_INPUT_TYPE>(resource.inputType);
  desc->BindPoint = resource.bindPoint;
  desc->BindCount = resource.bindCount;
  desc->uFlags = resource.flags;
  desc->ReturnType = static_cast<D3D_RESOURCE_RETURN_TYPE>(resource.returnType);
  desc->Dimension = static_cast<D3D_SRV_DIMENSION>(resource.dimension);
  desc->NumSamples = resource.sampleCount;
}

}  // namespace

HRESULT ShaderReflection::create(const void* bytecode, SIZE_T length, ShaderReflection*& reflection) {
  reflection = nullptr;
  try {
    ShaderBytecode shader;
    if (!parseShaderBytecode(bytecode, length, shader)) return E_INVALIDARG;
    reflection = new ShaderReflection(std::move(shader));
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

ShaderReflection::ShaderReflection(ShaderBytecode shader) : shader_(std::move(shader)) {
  for (const ShaderBufferReflection& buffer : shader_.reflection.buffers) buffers_.emplace_back(&buffer);
}

UINT ShaderReflection::minorVersion() const {
  const std::string& profile = shader_.reflection.profile;
  return profile.size() == 6 && profile[5] == '1' ? 1 : 0;
}

HRESULT ShaderReflection::GetDesc(D3D11_SHADER_DESC* pDesc) {
  if (pDesc == nullptr) return E_INVALIDARG;
  *pDesc = D3D11_SHADER_DESC{};
  pDesc->Version = (versionType(shader_.stage) << 16) | (4u << 4) | minorVersion();
  pDesc->Creator = "platform HLSL compiler";
  pDesc->ConstantBuffers = static_cast<UINT>(buffers_.size());
  pDesc->BoundResources = static_cast<UINT>(shader_.reflection.resources.size());
  pDesc->InputParameters = static_cast<UINT>(shader_.inputSignature.size());
  pDesc->OutputParameters = static_cast<UINT>(shader_.outputSignature.size());
  return S_OK;
}

ID3D11ShaderReflectionConstantBuffer* ShaderReflection::GetConstantBufferByIndex(UINT Index) {
  if (Index >= buffers_.size()) return ReflectionConstantBuffer::invalid();
  return &buffers_[Index];
}

ID3D11ShaderReflectionConstantBuffer* ShaderReflection::GetConstantBufferByName(LPCSTR Name) {
  for (std::size_t i = 0; Name != nullptr && i < buffers_.size(); ++i) {
    if (shader_.reflection.buffers[i].name == Name) return &buffers_[i];
  }
  return ReflectionConstantBuffer::invalid();
}

HRESULT ShaderReflection::GetResourceBindingDesc(UINT ResourceIndex, D3D11_SHADER_INPUT_BIND_DESC* pDesc) {
  if (pDesc == nullptr || ResourceIndex >= shader_.reflection.resources.size()) return E_INVALIDARG;
  describe(shader_.reflection.resources[ResourceIndex], pDesc);
  return S_OK;
}

HRESULT ShaderReflection::GetResourceBindingDescByName(LPCSTR Name, D3D11_SHADER_INPUT_BIND_DESC* pDesc) {
  if (pDesc == nullptr || Name == nullptr) return E_INVALIDARG;
  for (const ShaderResourceReflection& resource : shader_.reflection.resources) {
    if (resource.name != Name) continue;
    describe(resource, pDesc);
    return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT ShaderReflection::GetInputParameterDesc(UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) {
  return parameter(shader_.inputSignature, ParameterIndex, pDesc);
}

HRESULT ShaderReflection::GetOutputParameterDesc(UINT ParameterIndex, D3D11_SIGNATURE_PARAMETER_DESC* pDesc) {
  return parameter(shader_.outputSignature, ParameterIndex, pDesc);
}

ID3D11ShaderReflectionVariable* ShaderReflection::GetVariableByName(LPCSTR Name) {
  for (ReflectionConstantBuffer& buffer : buffers_) {
    if (ReflectionVariable* variable = buffer.find(Name)) return variable;
  }
  return ReflectionVariable::invalid();
}

HRESULT ShaderReflection::GetMinFeatureLevel(D3D_FEATURE_LEVEL* pLevel) {
  if (pLevel == nullptr) return E_INVALIDARG;
  *pLevel = minorVersion() == 1 ? D3D_FEATURE_LEVEL_10_1 : D3D_FEATURE_LEVEL_10_0;
  return S_OK;
}

// Only compute shaders have thread groups.
UINT ShaderReflection::GetThreadGroupSize(UINT* pSizeX, UINT* pSizeY, UINT* pSizeZ) {
  for (UINT* size : {pSizeX, pSizeY, pSizeZ}) {
    if (size != nullptr) *size = 0;
  }
  return 0;
}

}  // namespace platform
