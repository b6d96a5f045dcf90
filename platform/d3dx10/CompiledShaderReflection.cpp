#include "d3dx10/CompiledShaderReflection.h"

#include <d3dcommon.h>

#include <algorithm>

#include "d3dx10/fx/ConstantLayout.h"

namespace platform {
namespace {

constexpr std::uint32_t notMultisampled = 0xFFFFFFFFu;

std::uint32_t viewDimension(D3D10_SHADER_VARIABLE_TYPE type) {
  switch (type) {
    case D3D10_SVT_BUFFER: return D3D_SRV_DIMENSION_BUFFER;
    case D3D10_SVT_TEXTURE1D: return D3D_SRV_DIMENSION_TEXTURE1D;
    case D3D10_SVT_TEXTURE1DARRAY: return D3D_SRV_DIMENSION_TEXTURE1DARRAY;
    case D3D10_SVT_TEXTURE2DARRAY: return D3D_SRV_DIMENSION_TEXTURE2DARRAY;
    case D3D10_SVT_TEXTURE2DMS: return D3D_SRV_DIMENSION_TEXTURE2DMS;
    case D3D10_SVT_TEXTURE2DMSARRAY: return D3D_SRV_DIMENSION_TEXTURE2DMSARRAY;
    case D3D10_SVT_TEXTURE3D: return D3D_SRV_DIMENSION_TEXTURE3D;
    case D3D10_SVT_TEXTURECUBE: return D3D_SRV_DIMENSION_TEXTURECUBE;
    case D3D10_SVT_TEXTURECUBEARRAY: return D3D_SRV_DIMENSION_TEXTURECUBEARRAY;
    default: return D3D_SRV_DIMENSION_TEXTURE2D;
  }
}

// The element type of "Texture2D<uint2>": its return type, and its component count in the
// flags' two component bits; float4 where the declaration names none.
void textureElement(const std::string& spelling, ShaderResourceReflection& resource) {
  resource.returnType = D3D_RETURN_TYPE_FLOAT;
  std::uint32_t components = 4;
  const std::size_t open = spelling.find('<');
  if (open != std::string::npos) {
    HlslType element;
    std::string name = spelling.substr(open + 1, spelling.find_first_of(",>", open) - open - 1);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    if (HlslType::numeric(name, element)) {
      if (element.base == NumericBase::Int) resource.returnType = D3D_RETURN_TYPE_SINT;
      if (element.base == NumericBase::UInt) resource.returnType = D3D_RETURN_TYPE_UINT;
      components = element.columns;
    }
  }
  resource.flags = (components - 1) * D3D_SIF_TEXTURE_COMPONENT_0;
}

ShaderResourceReflection objectResource(const GlobalVariable& variable, const ResourceBinding& binding) {
  ShaderResourceReflection resource;
  resource.name = variable.name;
  resource.bindPoint = binding.slot;
  resource.bindCount = binding.count;
  if (variable.type.objectType == D3D10_SVT_SAMPLER) {
    resource.inputType = D3D_SIT_SAMPLER;
    if (variable.type.spelling == "SamplerComparisonState") resource.flags = D3D_SIF_COMPARISON_SAMPLER;
    return resource;
  }
  resource.inputType = D3D_SIT_TEXTURE;
  resource.dimension = viewDimension(variable.type.objectType);
  const bool multisampled = variable.type.objectType == D3D10_SVT_TEXTURE2DMS ||
                            variable.type.objectType == D3D10_SVT_TEXTURE2DMSARRAY;
  resource.sampleCount = multisampled ? 0 : notMultisampled;
  textureElement(variable.type.spelling, resource);
  return resource;
}

ShaderVariableReflection bufferVariable(const GlobalVariable& variable, const ConstantLayout& layout) {
  ShaderVariableReflection reflected;
  reflected.name = variable.name;
  reflected.typeName = variable.type.name;
  reflected.offset = variable.offset;
  reflected.size = layout.size(variable.type, variable.elements);
  reflected.variableClass = variable.type.variableClass();
  reflected.variableType = variable.type.variableType();
  reflected.rows = variable.type.rows;
  reflected.columns = variable.type.columns;
  reflected.elements = variable.elements;
  if (variable.type.isStruct()) {
    const StructDefinition& definition = layout.structs()[static_cast<std::size_t>(variable.type.structIndex)];
    reflected.members = static_cast<std::uint32_t>(definition.members.size());
  }
  return reflected;
}

ShaderBufferReflection buffer(const EffectSyntax& syntax, std::uint32_t index) {
  const ConstantBufferSyntax& source = syntax.buffers[index];
  const ConstantLayout layout(syntax.structs);
  ShaderBufferReflection reflected;
  reflected.name = source.name;
  reflected.bufferType = source.textureBuffer ? D3D_CT_TBUFFER : D3D_CT_CBUFFER;
  reflected.size = source.size;
  for (std::uint32_t variable : source.variables) {
    reflected.variables.push_back(bufferVariable(syntax.variables[variable], layout));
  }
  return reflected;
}

}  // namespace

// Resources are listed samplers first, then textures, then constant buffers, as the bytecode
// declares them.
ShaderReflectionData reflectCompiledShader(const CompiledEffect& compiled, const std::string& profile) {
  const TranslatedShader& shader = compiled.programs.front().shader;
  const EffectSyntax& syntax = compiled.syntax;
  ShaderReflectionData reflection;
  reflection.profile = profile;
  for (const std::vector<ResourceBinding>* objects : {&shader.samplers, &shader.textures}) {
    for (const ResourceBinding& binding : *objects) {
      reflection.resources.push_back(objectResource(syntax.variables[binding.index], binding));
    }
  }
  for (const ResourceBinding& binding : shader.constantBuffers) {
    ShaderBufferReflection reflected = buffer(syntax, binding.index);
    ShaderResourceReflection resource;
    resource.name = reflected.name;
    resource.inputType = reflected.bufferType == D3D_CT_TBUFFER ? D3D_SIT_TBUFFER : D3D_SIT_CBUFFER;
    resource.bindPoint = binding.slot;
    reflection.resources.push_back(resource);
    reflection.buffers.push_back(std::move(reflected));
  }
  return reflection;
}

}  // namespace platform
