#include "d3dx10/shader/ShaderTranslator.h"

#include <spirv_cross/spirv_glsl.hpp>

#include "common/GlslEdit.h"
#include "d3dx10/shader/ClipDistances.h"
#include "d3dx10/shader/VertexInputRows.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "d3dx10/shader/GlslVersion.h"

namespace platform {
namespace {

using spirv_cross::CompilerGLSL;
using spirv_cross::SPIRType;

constexpr std::uint32_t maxConstantBuffers = D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT;
constexpr std::uint32_t maxTextures = D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT;
constexpr std::uint32_t maxSamplers = D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT;

const char* stagePrefix(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return "vs";
    case ShaderStage::Geometry: return "gs";
    case ShaderStage::Pixel: return "ps";
  }
  return "vs";
}

// "TEXCOORD3" -> ("TEXCOORD", 3); a semantic without digits has index 0.
void splitSemantic(const std::string& semantic, std::string& name, std::uint32_t& index) {
  std::size_t digits = semantic.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(semantic[digits - 1]))) --digits;
  name = semantic.substr(0, digits);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  index = 0;
  const std::string number = semantic.substr(digits);
  if (!number.empty() && number.size() < 6) index = static_cast<std::uint32_t>(std::stoul(number));
}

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
    splitSemantic(semantic, base, index);
    compiler.set_decoration_string(value.id, spv::DecorationUserSemantic, base + std::to_string(index + element));
  }
}

// The interfaces between stages with their array elements numbered; a vertex shader's inputs
// are numbered with its input layout (vertexInputs).
void numberInterfaceElements(CompilerGLSL& compiler, const spirv_cross::ShaderResources& resources,
                             ShaderStage stage) {
  if (stage != ShaderStage::Vertex) numberArrayElements(compiler, resources.stage_inputs);
  numberArrayElements(compiler, resources.stage_outputs);
}

// The name both sides of a stage interface give a value: its semantic, index included.
std::string interfaceName(const char* prefix, const std::string& semantic, std::uint32_t location) {
  if (semantic.empty()) return std::string(prefix) + "loc" + std::to_string(location);
  std::string name;
  std::uint32_t index = 0;
  splitSemantic(semantic, name, index);
  std::string spelled;
  for (char c : name) spelled += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return std::string(prefix) + spelled + std::to_string(index);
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

// Assigns slots: explicit registers first, then the lowest free slots in the order given.
bool assignSlots(std::vector<ResourceBinding>& bindings, const std::vector<std::int32_t>& explicitSlots,
                 std::uint32_t limit) {
  std::vector<bool> used(limit, false);
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (explicitSlots[i] < 0) continue;
    const auto slot = static_cast<std::uint32_t>(explicitSlots[i]);
    if (slot + bindings[i].count > limit) return false;
    bindings[i].slot = slot;
    for (std::uint32_t k = 0; k < bindings[i].count; ++k) used[slot + k] = true;
  }
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (explicitSlots[i] >= 0) continue;
    std::uint32_t slot = 0;
    for (;; ++slot) {
      if (slot + bindings[i].count > limit) return false;
      bool free = true;
      for (std::uint32_t k = 0; k < bindings[i].count; ++k) free = free && !used[slot + k];
      if (free) break;
    }
    bindings[i].slot = slot;
    for (std::uint32_t k = 0; k < bindings[i].count; ++k) used[slot + k] = true;
  }
  return true;
}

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

// The vertex inputs the GLSL must declare register by register.
std::vector<InputRows> splitInputs(const CompilerGLSL& compiler, const spirv_cross::SmallVector<spirv_cross::Resource>& inputs,
                                   const EffectSyntax& syntax, const std::string& entry) {
  std::vector<InputRows> split;
  for (const spirv_cross::Resource& input : inputs) {
    const InputRows registers = inputRegisters(compiler, input, syntax, entry);
    if (registers.rows > 1) split.push_back(registers);
  }
  return split;
}

std::uint32_t arraySize(const SPIRType& type) { return type.array.empty() ? 1 : std::max(1u, type.array[0]); }

const ResourceBinding* bindingOf(const std::vector<ResourceBinding>& bindings, std::uint32_t index) {
  for (const ResourceBinding& binding : bindings) {
    if (binding.index == index) return &binding;
  }
  return nullptr;
}

// A stage interface value as the GLSL declares it.
struct InterfaceValue {
  std::string name;
  std::uint32_t components;
};

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Direct3D links a pixel shader that reads fewer components than the vertex shader wrote;
// GLSL needs both sides to declare the same type. Every interface value is declared with
// four components, and each use names its own through a swizzle.
std::string widenInterfaces(const std::string& glsl, const std::vector<InterfaceValue>& values) {
  static const char* const swizzles[] = {"", ".x", ".xy", ".xyz"};
  std::string out = glsl;
  for (const InterfaceValue& value : values) {
    if (value.components >= 4 || value.components == 0) continue;
    std::string widened;
    std::size_t from = 0;
    for (;;) {
      const std::size_t at = out.find(value.name, from);
      if (at == std::string::npos) break;
      const std::size_t end = at + value.name.size();
      if ((at > 0 && identifierChar(out[at - 1])) || (end < out.size() && identifierChar(out[end]))) {
        widened.append(out, from, end - from);
        from = end;
        continue;
      }
      const std::size_t lineStart = out.rfind('\n', at) + 1;
      const std::string before = out.substr(lineStart, at - lineStart);
      const bool declaration = before.find(" in ") != std::string::npos || before.find(" out ") != std::string::npos ||
                               before.compare(0, 3, "in ") == 0 || before.compare(0, 4, "out ") == 0;
      if (declaration) {
        // "in vec2 name" -> "in vec4 name"; "flat out uint name" -> "flat out uvec4 name".
        const std::size_t typeEnd = lineStart + before.find_last_not_of(' ') + 1;
        const std::size_t typeStart = out.rfind(' ', typeEnd - 1) + 1;
        const std::string type = out.substr(typeStart, typeEnd - typeStart);
        const std::string wide = type[0] == 'i' ? "ivec4" : type[0] == 'u' ? "uvec4" : "vec4";
        widened.append(out, from, typeStart - from);
        widened += wide;
        widened.append(out, typeEnd, end - typeEnd);
        from = end;
        continue;
      }
      std::size_t after = end;
      if (after < out.size() && out[after] == '[') {
        int depth = 0;
        do {
          if (out[after] == '[') ++depth;
          if (out[after] == ']') --depth;
          ++after;
        } while (after < out.size() && depth > 0);
      }
      widened.append(out, from, after - from);
      widened += swizzles[value.components];
      from = after;
    }
    widened.append(out, from, std::string::npos);
    out = std::move(widened);
  }
  return out;
}

std::uint32_t qualifiersOf(const CompilerGLSL& compiler, spirv_cross::ID id) {
  std::uint32_t qualifiers = 0;
  if (compiler.has_decoration(id, spv::DecorationFlat)) qualifiers |= InterfaceInterpolation::flat;
  if (compiler.has_decoration(id, spv::DecorationNoPerspective)) qualifiers |= InterfaceInterpolation::noPerspective;
  if (compiler.has_decoration(id, spv::DecorationCentroid)) qualifiers |= InterfaceInterpolation::centroid;
  if (compiler.has_decoration(id, spv::DecorationSample)) qualifiers |= InterfaceInterpolation::sample;
  return qualifiers;
}

void setQualifiers(CompilerGLSL& compiler, spirv_cross::ID id, std::uint32_t qualifiers) {
  const std::pair<std::uint32_t, spv::Decoration> decorations[] = {
      {InterfaceInterpolation::flat, spv::DecorationFlat},
      {InterfaceInterpolation::noPerspective, spv::DecorationNoPerspective},
      {InterfaceInterpolation::centroid, spv::DecorationCentroid},
      {InterfaceInterpolation::sample, spv::DecorationSample}};
  for (const auto& decoration : decorations) {
    if ((qualifiers & decoration.first) != 0) {
      compiler.set_decoration(id, decoration.second);
    } else {
      compiler.unset_decoration(id, decoration.second);
    }
  }
}

std::string normalizedSemantic(const std::string& semantic) {
  std::string name;
  std::uint32_t index = 0;
  splitSemantic(semantic, name, index);
  return name + std::to_string(index);
}

// Interpolation of a stage's user inputs or outputs, integers always flat.
std::vector<InterfaceInterpolation> interpolation(const CompilerGLSL& compiler,
                                                  const spirv_cross::SmallVector<spirv_cross::Resource>& values) {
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

std::string formKey(std::uint32_t base, const std::vector<InterfaceInterpolation>& outputs) {
  std::string key = std::to_string(base) + ":";
  for (const InterfaceInterpolation& output : outputs) key += output.semantic + "=" + std::to_string(output.qualifiers) + ";";
  return key;
}

// The device binds resources by name; the bindings SPIR-V gave them mean nothing to GLSL 330.
void unbind(CompilerGLSL& compiler, spirv_cross::ID id) {
  compiler.unset_decoration(id, spv::DecorationBinding);
  compiler.unset_decoration(id, spv::DecorationDescriptorSet);
}

// Each constant buffer becomes the std140 block `<stage>_cb<slot> { uvec4 registers[count]; }`,
// its one member the HLSL side's array of registers.
void nameConstantBuffers(CompilerGLSL& compiler, const spirv_cross::ShaderResources& resources,
                         const std::string& stage, const EffectSyntax& syntax, const TranslatedShader& bindings,
                         ShaderBytecode& bytecode) {
  const std::string prefix = ShaderTranslator::bufferPrefix;
  for (const spirv_cross::Resource& block : resources.uniform_buffers) {
    const auto index = static_cast<std::uint32_t>(std::stoul(compiler.get_name(block.base_type_id).substr(prefix.size())));
    const ResourceBinding* binding = bindingOf(bindings.constantBuffers, index);
    const std::string name = stage + "_cb" + std::to_string(binding->slot);
    compiler.set_name(block.base_type_id, name);
    compiler.set_member_name(block.base_type_id, 0, "registers");
    compiler.set_name(block.id, name + "_data");
    unbind(compiler, block.id);
    ShaderConstantBuffer buffer;
    buffer.glslName = name;
    buffer.slot = binding->slot;
    buffer.registerCount = syntax.buffers[index].size / 16;
    bytecode.constantBuffers.push_back(buffer);
  }
}

// Inputs of the vertex stage are attributes; every other interface is named by semantic, with
// the prefix of the stage that writes it.
void nameInputs(CompilerGLSL& compiler, const spirv_cross::SmallVector<spirv_cross::Resource>& inputs,
                ShaderStage stage, int variant, std::vector<InterfaceValue>& interfaces) {
  const char* prefix = (stage == ShaderStage::Pixel && variant == 1) ? geometryOutputPrefix : vertexOutputPrefix;
  for (const spirv_cross::Resource& input : inputs) {
    const std::uint32_t location = compiler.get_decoration(input.id, spv::DecorationLocation);
    const std::string semantic = compiler.get_decoration_string(input.id, spv::DecorationUserSemantic);
    const std::string name =
        stage == ShaderStage::Vertex ? vertexInputName(location) : interfaceName(prefix, semantic, location);
    compiler.set_name(input.id, name);
    const SPIRType& type = compiler.get_type(input.type_id);
    if (stage == ShaderStage::Vertex) continue;
    if (type.basetype != SPIRType::Float) compiler.set_decoration(input.id, spv::DecorationFlat);
    if (type.columns == 1) interfaces.push_back(InterfaceValue{name, type.vecsize});
  }
}

// Outputs take the interpolation the reading stage asks for in `wanted`.
void nameOutputs(CompilerGLSL& compiler, const spirv_cross::SmallVector<spirv_cross::Resource>& outputs,
                 ShaderStage stage, const std::vector<InterfaceInterpolation>& wanted,
                 std::vector<InterfaceValue>& interfaces) {
  const char* prefix = stage == ShaderStage::Geometry ? geometryOutputPrefix : vertexOutputPrefix;
  for (const spirv_cross::Resource& output : outputs) {
    const std::uint32_t location = compiler.get_decoration(output.id, spv::DecorationLocation);
    const std::string semantic = compiler.get_decoration_string(output.id, spv::DecorationUserSemantic);
    const std::string name = interfaceName(prefix, semantic, location);
    compiler.set_name(output.id, name);
    const SPIRType& type = compiler.get_type(output.type_id);
    for (const InterfaceInterpolation& reader : wanted) {
      if (!semantic.empty() && reader.semantic == normalizedSemantic(semantic)) {
        setQualifiers(compiler, output.id, reader.qualifiers);
      }
    }
    if (type.basetype != SPIRType::Float) compiler.set_decoration(output.id, spv::DecorationFlat);
    if (type.columns == 1) interfaces.push_back(InterfaceValue{name, type.vecsize});
  }
}

// The outputs that carry clip distances, as nameOutputs named them.
std::vector<ClipDistanceOutput> clipDistanceOutputs(const CompilerGLSL& compiler,
                                                    const spirv_cross::SmallVector<spirv_cross::Resource>& outputs) {
  std::vector<ClipDistanceOutput> found;
  for (const spirv_cross::Resource& output : outputs) {
    ClipDistanceOutput distance;
    std::string name;
    std::string original;
    D3D10_NAME value = D3D10_NAME_UNDEFINED;
    splitSemantic(compiler.get_decoration_string(output.id, spv::DecorationUserSemantic), name, distance.semanticIndex);
    if (!carriedDistance(name, original, value) || value != D3D10_NAME_CLIP_DISTANCE) continue;
    distance.glslName = compiler.get_name(output.id);
    distance.components = compiler.get_type(output.type_id).vecsize;
    found.push_back(distance);
  }
  return found;
}

// The slot of each texture or sampler the shader declares, by its id.
std::map<std::uint32_t, std::uint32_t> slotsOf(const CompilerGLSL& compiler,
                                               const spirv_cross::SmallVector<spirv_cross::Resource>& resources,
                                               const EffectSyntax& syntax, const std::vector<ResourceBinding>& bindings) {
  std::map<std::uint32_t, std::uint32_t> slots;
  for (const spirv_cross::Resource& resource : resources) {
    const auto variable = static_cast<std::uint32_t>(syntax.variableIndex(compiler.get_name(resource.id)));
    slots[resource.id] = bindingOf(bindings, variable)->slot;
  }
  return slots;
}

TextureDimension dimensionOf(const SPIRType& type) {
  if (type.image.ms) return TextureDimension::Other;
  switch (type.image.dim) {
    case spv::Dim1D: return type.image.arrayed ? TextureDimension::Texture1DArray : TextureDimension::Texture1D;
    case spv::Dim2D: return type.image.arrayed ? TextureDimension::Texture2DArray : TextureDimension::Texture2D;
    case spv::Dim3D: return TextureDimension::Texture3D;
    case spv::DimCube: return type.image.arrayed ? TextureDimension::Other : TextureDimension::TextureCube;
    default: return TextureDimension::Other;
  }
}

// `type` is the (array of) image or sampled image the uniform holds.
void addSamplers(ShaderBytecode& bytecode, const std::string& name, std::uint32_t textureSlot,
                 std::uint32_t samplerSlot, const SPIRType& type) {
  const std::uint32_t count = arraySize(type);
  for (std::uint32_t i = 0; i < count; ++i) {
    ShaderSampler sampler;
    sampler.glslName = count > 1 ? name + "[" + std::to_string(i) + "]" : name;
    sampler.textureSlot = textureSlot + i;
    sampler.samplerSlot = samplerSlot;
    sampler.dimension = dimensionOf(type);
    bytecode.samplers.push_back(sampler);
  }
}

// Each texture and sampler pair the shader samples with becomes one sampler uniform named by
// its stage and slots; a texture read without a sampler is named "_fetch".
void combineSamplers(CompilerGLSL& compiler, const spirv_cross::ShaderResources& resources, const std::string& stage,
                     const EffectSyntax& syntax, const TranslatedShader& bindings, ShaderBytecode& bytecode) {
  std::map<std::uint32_t, std::uint32_t> textureSlots = slotsOf(compiler, resources.separate_images, syntax,
                                                                bindings.textures);
  std::map<std::uint32_t, std::uint32_t> samplerSlots = slotsOf(compiler, resources.separate_samplers, syntax,
                                                                bindings.samplers);
  const spirv_cross::VariableID dummy = compiler.build_dummy_sampler_for_combined_images();
  compiler.build_combined_image_samplers();
  for (const spirv_cross::CombinedImageSampler& combined : compiler.get_combined_image_samplers()) {
    const std::uint32_t textureSlot = textureSlots[combined.image_id];
    const bool fetch = dummy != 0 && combined.sampler_id == dummy;
    const std::uint32_t samplerSlot = fetch ? ShaderSampler::noSampler : samplerSlots[combined.sampler_id];
    const std::string name = stage + "_t" + std::to_string(textureSlot) +
                             (fetch ? std::string("_fetch") : "_s" + std::to_string(samplerSlot));
    compiler.set_name(combined.combined_id, name);
    unbind(compiler, combined.combined_id);
    addSamplers(bytecode, name, textureSlot, samplerSlot, compiler.get_type_from_variable(combined.combined_id));
  }
  // Texel buffers are read without a sampler and are not combined.
  for (const spirv_cross::Resource& image : resources.separate_images) {
    if (compiler.get_type(image.type_id).image.dim != spv::DimBuffer) continue;
    const std::string name = stage + "_t" + std::to_string(textureSlots[image.id]) + "_fetch";
    compiler.set_name(image.id, name);
    unbind(compiler, image.id);
    addSamplers(bytecode, name, textureSlots[image.id], ShaderSampler::noSampler, compiler.get_type(image.type_id));
  }
}

// The vertices of a geometry shader's input primitive. glslang sizes the inputs it makes of an
// array member of the input structure by the member's length; GLSL wants the primitive's.
unsigned inputVertices(const CompilerGLSL& compiler) {
  const spirv_cross::Bitset& modes = compiler.get_execution_mode_bitset();
  if (modes.get(spv::ExecutionModeInputLines)) return 2;
  if (modes.get(spv::ExecutionModeInputLinesAdjacency)) return 4;
  if (modes.get(spv::ExecutionModeTriangles)) return 3;
  if (modes.get(spv::ExecutionModeInputTrianglesAdjacency)) return 6;
  return 1;
}

// Positions stay in Direct3D's clip space: the device moves them to GL's in whichever stage
// feeds the rasterizer, after stream output has captured them.
CompilerGLSL::Options glslOptions(int version) {
  CompilerGLSL::Options options;
  options.version = static_cast<std::uint32_t>(version);
  options.es = false;
  options.enable_420pack_extension = false;
  options.vertex.support_nonzero_base_instance = false;
  return options;
}

std::vector<ShaderSignatureElement> signatureOf(const std::vector<SignatureElement>& elements) {
  std::vector<ShaderSignatureElement> signature;
  for (const SignatureElement& element : elements) {
    signature.push_back({element.semanticName, element.semanticIndex, element.registerIndex,
                         static_cast<std::uint32_t>(element.systemValue),
                         static_cast<ShaderComponentType>(element.componentType), element.mask});
  }
  return signature;
}

}  // namespace

bool ShaderTranslator::translate(const SpirvModules& modules, ShaderStage stage, const SourceLocation& where,
                                 const std::string& entry, const std::string& what, TranslatedShader& out) {
  try {
    out.stage = stage;
    out.entry = entry;
    if (!bindResources(modules, where, out)) return false;
    std::vector<ShaderInput> inputs;
    // Checked here, where a fault can be reported; every form takes the same inputs.
    if (stage == ShaderStage::Vertex && !vertexInputs(modules, where, entry, inputs)) return false;
    signatures(modules, stage, out);
    CompilerGLSL compiler(modules.code);
    const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
    numberInterfaceElements(compiler, resources, stage);
    if (stage != ShaderStage::Vertex) out.inputInterpolation = interpolation(compiler, resources.stage_inputs);
    if (stage != ShaderStage::Pixel) out.outputInterpolation = interpolation(compiler, resources.stage_outputs);
    const int variants = stage == ShaderStage::Geometry ? 1 : 2;
    for (int variant = 0; variant < variants; ++variant) {
      out.forms.push_back(form(modules, stage, variant, out, out.outputInterpolation));
      out.formKeys.push_back(formKey(static_cast<std::uint32_t>(variant), out.outputInterpolation));
    }
    return true;
  } catch (const std::exception& error) {
    messages_.error(where, "internal error: " + what + " cannot be translated to GLSL: " + error.what());
    return false;
  }
}

std::uint32_t ShaderTranslator::formFor(const SpirvModules& modules, TranslatedShader& shader, std::uint32_t base,
                                        const std::vector<InterfaceInterpolation>& reader) {
  std::vector<InterfaceInterpolation> outputs = shader.outputInterpolation;
  for (InterfaceInterpolation& output : outputs) {
    for (const InterfaceInterpolation& input : reader) {
      if (input.semantic == output.semantic) output.qualifiers = input.qualifiers;
    }
  }
  const std::string key = formKey(base, outputs);
  for (std::size_t i = 0; i < shader.formKeys.size(); ++i) {
    if (shader.formKeys[i] == key) return static_cast<std::uint32_t>(i);
  }
  shader.forms.push_back(form(modules, shader.stage, static_cast<int>(base), shader, outputs));
  shader.formKeys.push_back(key);
  return static_cast<std::uint32_t>(shader.forms.size() - 1);
}

std::vector<std::uint8_t> ShaderTranslator::form(const SpirvModules& modules, ShaderStage stage, int variant,
                                                 const TranslatedShader& bindings,
                                                 const std::vector<InterfaceInterpolation>& outputs) {
  ShaderBytecode bytecode;
  bytecode.stage = stage;
  if (stage == ShaderStage::Vertex) vertexInputs(modules, SourceLocation{}, bindings.entry, bytecode.inputs);
  bytecode.inputSignature = signatureOf(bindings.inputSignature);
  bytecode.outputSignature = signatureOf(bindings.outputSignature);
  bytecode.glsl = glsl(modules, stage, variant, bindings, outputs, bytecode);
  return serializeShaderBytecode(bytecode);
}

bool ShaderTranslator::bindResources(const SpirvModules& modules, const SourceLocation& where, TranslatedShader& out) {
  CompilerGLSL compiler(modules.code);
  const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
  const std::string prefix = bufferPrefix;

  std::vector<std::int32_t> explicitSlots;
  for (const spirv_cross::Resource& block : resources.uniform_buffers) {
    const std::string name = compiler.get_name(block.base_type_id);
    if (name.compare(0, prefix.size(), prefix) != 0) {
      messages_.error(where, "internal error: unexpected uniform block '" + name + "'");
      return false;
    }
    const auto index = static_cast<std::uint32_t>(std::stoul(name.substr(prefix.size())));
    if (index >= syntax_.buffers.size()) {
      messages_.error(where, "internal error: unknown constant buffer " + name);
      return false;
    }
    out.constantBuffers.push_back(ResourceBinding{index, 0, 1});
  }
  std::sort(out.constantBuffers.begin(), out.constantBuffers.end(),
            [](const ResourceBinding& a, const ResourceBinding& b) { return a.index < b.index; });
  for (const ResourceBinding& binding : out.constantBuffers) {
    const ConstantBufferSyntax& buffer = syntax_.buffers[binding.index];
    explicitSlots.push_back(buffer.textureBuffer ? -1 : buffer.explicitSlot);
  }
  if (!assignSlots(out.constantBuffers, explicitSlots, maxConstantBuffers)) {
    messages_.error(where, "the shader uses more constant buffers than its stage has slots (14)");
    return false;
  }

  const auto bindObjects = [&](const spirv_cross::SmallVector<spirv_cross::Resource>& list,
                               std::vector<ResourceBinding>& bindings, std::uint32_t limit, const char* what) {
    for (const spirv_cross::Resource& resource : list) {
      const std::string name = compiler.get_name(resource.id);
      const std::int32_t variable = syntax_.variableIndex(name);
      if (variable < 0) {
        messages_.error(where, std::string("the shader uses ") + what + " '" + name + "' that is not an effect variable");
        return false;
      }
      bindings.push_back(ResourceBinding{static_cast<std::uint32_t>(variable), 0,
                                         arraySize(compiler.get_type(resource.type_id))});
    }
    std::sort(bindings.begin(), bindings.end(),
              [](const ResourceBinding& a, const ResourceBinding& b) { return a.index < b.index; });
    std::vector<std::int32_t> slots;
    for (const ResourceBinding& binding : bindings) slots.push_back(syntax_.variables[binding.index].explicitSlot);
    if (!assignSlots(bindings, slots, limit)) {
      messages_.error(where, std::string("the shader uses more ") + what + "s than its stage has slots");
      return false;
    }
    return true;
  };
  return bindObjects(resources.separate_images, out.textures, maxTextures, "texture") &&
         bindObjects(resources.separate_samplers, out.samplers, maxSamplers, "sampler");
}

bool ShaderTranslator::vertexInputs(const SpirvModules& modules, const SourceLocation& where,
                                    const std::string& entry, std::vector<ShaderInput>& inputs) {
  CompilerGLSL compiler(modules.interface);
  for (const spirv_cross::Resource& input : compiler.get_shader_resources().stage_inputs) {
    const SPIRType& type = compiler.get_type(input.type_id);
    const std::string semantic = compiler.get_decoration_string(input.id, spv::DecorationUserSemantic);
    if (type.columns > 1 && !type.array.empty()) {
      messages_.error(where, "vertex input '" + semantic + "': arrays of matrices as vertex inputs are not supported");
      return false;
    }
    ShaderInput shaderInput;
    splitSemantic(semantic, shaderInput.semanticName, shaderInput.semanticIndex);
    shaderInput.componentType = componentType(type);
    const InputRows registers = inputRegisters(compiler, input, syntax_, entry);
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

void ShaderTranslator::signatures(const SpirvModules& modules, ShaderStage stage, TranslatedShader& out) {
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

std::string ShaderTranslator::glsl(const SpirvModules& modules, ShaderStage stage, int variant,
                                   const TranslatedShader& bindings,
                                   const std::vector<InterfaceInterpolation>& outputs, ShaderBytecode& bytecode) {
  CompilerGLSL compiler(modules.code);
  const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
  numberInterfaceElements(compiler, resources, stage);
  const std::string prefix = stagePrefix(stage);
  nameConstantBuffers(compiler, resources, prefix, syntax_, bindings, bytecode);
  std::vector<InterfaceValue> interfaces;
  nameInputs(compiler, resources.stage_inputs, stage, variant, interfaces);
  if (stage != ShaderStage::Pixel) nameOutputs(compiler, resources.stage_outputs, stage, outputs, interfaces);
  combineSamplers(compiler, resources, prefix, syntax_, bindings, bytecode);
  compiler.set_common_options(glslOptions(GlslVersion::of(modules.code)));
  std::string source = widenInterfaces(compiler.compile(), interfaces);
  if (stage == ShaderStage::Geometry) source = GlslEdit::geometryInputsSized(source, inputVertices(compiler));
  if (stage == ShaderStage::Vertex) source = splitInputRows(source, splitInputs(compiler, resources.stage_inputs, syntax_, bindings.entry));
  const bool feedsRasterizer = stage == ShaderStage::Geometry || (stage == ShaderStage::Vertex && variant == 0);
  if (!feedsRasterizer) return source;
  const std::string clipWrites =
      clipDistanceWrites(clipDistanceOutputs(compiler, resources.stage_outputs), bytecode.clipDistanceMask);
  return stage == ShaderStage::Geometry ? beforeEachVertex(source, clipWrites) : afterVertexMain(source, clipWrites);
}

}  // namespace platform
