#include "d3dx10/shader/SpirvReflection.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "d3dx10/shader/ClipDistances.h"

namespace platform {
namespace {

using spirv_cross::CompilerGLSL;
using spirv_cross::SPIRType;

// glslang declares each element of an array with a semantic (float3 normals[6] : NORMALS) as
// an interface value of its own, named "<structure>.normals[k]", every one with the array's
// semantic; as in Direct3D, element k takes the semantic's index plus k. Whatever reads the
// semantics of `values` afterwards reads these.
void numberArrayElements(CompilerGLSL& compiler, const spirv_cross::SmallVector<spirv_cross::Resource>& values) {
  for (const spirv_cross::Resource& value : values) {
    const std::string name = compiler.get_name(value.id);
    const std::size_t open = name.rfind('[');
    const std::string semantic = compiler.get_decoration_string(value.id, spv::DecorationUserSemantic);
    if (semantic.empty() || name.empty() || name.back() != ']' || open == std::string::npos) continue;
    const std::uint32_t element = static_cast<std::uint32_t>(std::strtoul(name.c_str() + open + 1, nullptr, 10));
    std::string base;
    std::uint32_t index = 0;
    SpirvReflection::splitSemantic(semantic, base, index);
    compiler.set_decoration_string(value.id, spv::DecorationUserSemantic, base + std::to_string(index + element));
  }
}

ShaderComponentType componentType(const SPIRType& type) {
  switch (type.basetype) {
    case SPIRType::Int: return ShaderComponentType::SInt32;
    case SPIRType::UInt:
    case SPIRType::Boolean: return ShaderComponentType::UInt32;
    case SPIRType::Float: return ShaderComponentType::Float32;
    default: return ShaderComponentType::Unknown;
  }
}

D3D10_REGISTER_COMPONENT_TYPE registerComponentType(const SPIRType& type) {
  switch (componentType(type)) {
    case ShaderComponentType::SInt32: return D3D10_REGISTER_COMPONENT_SINT32;
    case ShaderComponentType::UInt32: return D3D10_REGISTER_COMPONENT_UINT32;
    case ShaderComponentType::Float32: return D3D10_REGISTER_COMPONENT_FLOAT32;
    default: return D3D10_REGISTER_COMPONENT_UNKNOWN;
  }
}

bool builtinSemantic(spv::BuiltIn builtin, std::string& name, D3D10_NAME& value) {
  switch (builtin) {
    case spv::BuiltInPosition:
    case spv::BuiltInFragCoord: name = "SV_Position"; value = D3D10_NAME_POSITION; return true;
    case spv::BuiltInVertexIndex: name = "SV_VertexID"; value = D3D10_NAME_VERTEX_ID; return true;
    case spv::BuiltInInstanceIndex: name = "SV_InstanceID"; value = D3D10_NAME_INSTANCE_ID; return true;
    case spv::BuiltInPrimitiveId: name = "SV_PrimitiveID"; value = D3D10_NAME_PRIMITIVE_ID; return true;
    case spv::BuiltInFrontFacing: name = "SV_IsFrontFace"; value = D3D10_NAME_IS_FRONT_FACE; return true;
    case spv::BuiltInClipDistance: name = "SV_ClipDistance"; value = D3D10_NAME_CLIP_DISTANCE; return true;
    case spv::BuiltInCullDistance: name = "SV_CullDistance"; value = D3D10_NAME_CULL_DISTANCE; return true;
    case spv::BuiltInLayer: name = "SV_RenderTargetArrayIndex"; value = D3D10_NAME_RENDER_TARGET_ARRAY_INDEX; return true;
    case spv::BuiltInViewportIndex: name = "SV_ViewportArrayIndex"; value = D3D10_NAME_VIEWPORT_ARRAY_INDEX; return true;
    case spv::BuiltInSampleId: name = "SV_SampleIndex"; value = D3D10_NAME_SAMPLE_INDEX; return true;
    case spv::BuiltInFragDepth: name = "SV_Depth"; value = D3D10_NAME_DEPTH; return true;
    case spv::BuiltInSampleMask: name = "SV_Coverage"; value = D3D10_NAME_COVERAGE; return true;
    default: return false;
  }
}

std::uint8_t componentMask(std::uint32_t vectorSize) { return static_cast<std::uint8_t>((1u << vectorSize) - 1u); }

// How a vertex input is laid out in registers: an array takes one per element, a matrix one
// per row or, column_major, one per column (SPIR-V's columns are HLSL's rows).
InputRows inputRegisters(const CompilerGLSL& compiler, const spirv_cross::Resource& input, const EffectSyntax& syntax,
                         const std::string& entry) {
  const SPIRType& type = compiler.get_type(input.type_id);
  InputRows registers;
  registers.location = compiler.get_decoration(input.id, spv::DecorationLocation);
  if (!type.array.empty()) {
    registers.rows = std::max(1u, type.array[0]);
  } else if (type.columns > 1) {
    registers.columns =
        !rowMajorInput(syntax, entry, compiler.get_decoration_string(input.id, spv::DecorationUserSemantic));
    registers.rows = registers.columns ? type.vecsize : type.columns;
  } else {
    registers.rows = 1;
  }
  return registers;
}

std::uint32_t qualifiersOf(const CompilerGLSL& compiler, spirv_cross::ID id) {
  std::uint32_t qualifiers = 0;
  if (compiler.has_decoration(id, spv::DecorationFlat)) qualifiers |= InterfaceInterpolation::flat;
  if (compiler.has_decoration(id, spv::DecorationNoPerspective)) qualifiers |= InterfaceInterpolation::noPerspective;
  if (compiler.has_decoration(id, spv::DecorationCentroid)) qualifiers |= InterfaceInterpolation::centroid;
  if (compiler.has_decoration(id, spv::DecorationSample)) qualifiers |= InterfaceInterpolation::sample;
  return qualifiers;
}

}  // namespace

void SpirvReflection::splitSemantic(const std::string& semantic, std::string& name, std::uint32_t& index) {
  std::size_t digits = semantic.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(semantic[digits - 1]))) --digits;
  name = semantic.substr(0, digits);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  index = 0;
  const std::string number = semantic.substr(digits);
  if (!number.empty() && number.size() < 6) index = static_cast<std::uint32_t>(std::stoul(number));
}

std::string SpirvReflection::normalizedSemantic(const std::string& semantic) {
  std::string name;
  std::uint32_t index = 0;
  splitSemantic(semantic, name, index);
  return name + std::to_string(index);
}

void SpirvReflection::numberInterfaceElements(CompilerGLSL& compiler, const spirv_cross::ShaderResources& resources,
                                               ShaderStage stage) {
  if (stage != ShaderStage::Vertex) numberArrayElements(compiler, resources.stage_inputs);
  numberArrayElements(compiler, resources.stage_outputs);
}

std::uint32_t SpirvReflection::arraySize(const SPIRType& type) { return type.array.empty() ? 1 : std::max(1u, type.array[0]); }

std::vector<InputRows> SpirvReflection::splitInputs(const CompilerGLSL& compiler,
                                                    const spirv_cross::SmallVector<spirv_cross::Resource>& inputs,
                                                    const EffectSyntax& syntax, const std::string& entry) {
  std::vector<InputRows> split;
  for (const spirv_cross::Resource& input : inputs) {
    const InputRows registers = inputRegisters(compiler, input, syntax, entry);
    if (registers.rows > 1) split.push_back(registers);
  }
  return split;
}

std::vector<InterfaceInterpolation> SpirvReflection::interpolation(
    const CompilerGLSL& compiler, const spirv_cross::SmallVector<spirv_cross::Resource>& values) {
  std::vector<InterfaceInterpolation> result;
  for (const spirv_cross::Resource& value : values) {
    const std::string semantic = compiler.get_decoration_string(value.id, spv::DecorationUserSemantic);
    if (semantic.empty()) continue;
    std::uint32_t qualifiers = qualifiersOf(compiler, value.id);
    if (compiler.get_type(value.type_id).basetype != SPIRType::Float) qualifiers = InterfaceInterpolation::flat;
    result.push_back(InterfaceInterpolation{normalizedSemantic(semantic), qualifiers});
  }
  return result;
}

bool SpirvReflection::vertexInputs(const SpirvModules& modules, const EffectSyntax& syntax, const std::string& entry,
                                    std::vector<ShaderInput>& inputs, std::string& error) {
  CompilerGLSL compiler(modules.interface);
  for (const spirv_cross::Resource& input : compiler.get_shader_resources().stage_inputs) {
    const SPIRType& type = compiler.get_type(input.type_id);
    const std::string semantic = compiler.get_decoration_string(input.id, spv::DecorationUserSemantic);
    if (type.columns > 1 && !type.array.empty()) {
      error = "vertex input '" + semantic + "': arrays of matrices as vertex inputs are not supported";
      return false;
    }
    ShaderInput shaderInput;
    splitSemantic(semantic, shaderInput.semanticName, shaderInput.semanticIndex);
    shaderInput.componentType = componentType(type);
    const InputRows registers = inputRegisters(compiler, input, syntax, entry);
    shaderInput.componentCount = std::max(1u, std::min(4u, registers.columns ? type.columns : type.vecsize));
    shaderInput.location = registers.location;
    // A matrix or array takes one location and one semantic index per register.
    for (std::uint32_t k = 0; k < registers.rows; ++k) {
      ShaderInput row = shaderInput;
      row.semanticIndex += k;
      row.location += k;
      row.glslName = vertexInputName(row.location);
      inputs.push_back(row);
    }
  }
  std::sort(inputs.begin(), inputs.end(),
            [](const ShaderInput& a, const ShaderInput& b) { return a.location < b.location; });
  // glslang declares each element of an array input on its own, all with the array's semantic.
  std::map<std::string, std::uint32_t> elements;
  for (ShaderInput& input : inputs) {
    input.semanticIndex += elements[input.semanticName + std::to_string(input.semanticIndex)]++;
  }
  return true;
}

void SpirvReflection::signatures(const SpirvModules& modules, ShaderStage stage, TranslatedShader& out) {
  CompilerGLSL compiler(modules.interface);
  const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
  numberInterfaceElements(compiler, resources, stage);
  const auto user = [&](const spirv_cross::SmallVector<spirv_cross::Resource>& list, bool pixelOutput,
                        std::vector<SignatureElement>& signature) {
    for (const spirv_cross::Resource& resource : list) {
      const SPIRType& type = compiler.get_type(resource.type_id);
      SignatureElement element;
      const std::uint32_t location = compiler.get_decoration(resource.id, spv::DecorationLocation);
      if (pixelOutput) {
        element.semanticName = "SV_Target";
        element.semanticIndex = location;
        element.systemValue = D3D10_NAME_TARGET;
      } else {
        splitSemantic(compiler.get_decoration_string(resource.id, spv::DecorationUserSemantic), element.semanticName,
                      element.semanticIndex);
        carriedDistance(element.semanticName, element.semanticName, element.systemValue);
      }
      element.registerIndex = location;
      element.componentType = registerComponentType(type);
      element.mask = componentMask(std::max(1u, std::min(4u, type.vecsize)));
      signature.push_back(element);
    }
    std::sort(signature.begin(), signature.end(), [](const SignatureElement& a, const SignatureElement& b) {
      return a.registerIndex < b.registerIndex;
    });
  };
  const auto builtins = [&](const spirv_cross::SmallVector<spirv_cross::BuiltInResource>& list,
                            std::vector<SignatureElement>& signature) {
    std::uint32_t next = static_cast<std::uint32_t>(signature.size());
    for (const spirv_cross::BuiltInResource& builtin : list) {
      SignatureElement element;
      if (!builtinSemantic(builtin.builtin, element.semanticName, element.systemValue)) continue;
      const SPIRType& type = compiler.get_type(builtin.value_type_id);
      element.registerIndex = next++;
      element.componentType = registerComponentType(type);
      element.mask = componentMask(std::max(1u, std::min(4u, type.vecsize)));
      signature.push_back(element);
    }
  };
  const bool pixel = stage == ShaderStage::Pixel;
  user(resources.stage_inputs, false, out.inputSignature);
  builtins(resources.builtin_inputs, out.inputSignature);
  user(resources.stage_outputs, pixel, out.outputSignature);
  builtins(resources.builtin_outputs, out.outputSignature);
}

}  // namespace platform
