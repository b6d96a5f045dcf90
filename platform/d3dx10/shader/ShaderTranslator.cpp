#include "d3dx10/shader/ShaderTranslator.h"

#include <spirv_cross/spirv_glsl.hpp>

#include <algorithm>
#include <cctype>
#include <map>

#include "common/GlslEdit.h"
#include "d3dx10/shader/ClipDistances.h"
#include "d3dx10/shader/GlslVersion.h"
#include "d3dx10/shader/InterfaceWidening.h"
#include "d3dx10/shader/SpirvReflection.h"
#include "d3dx10/shader/SlotAssignment.h"
#include "d3dx10/shader/VertexInputRows.h"

namespace platform {
namespace {

using spirv_cross::CompilerGLSL;
using spirv_cross::SPIRType;

const char* stagePrefix(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return "vs";
    case ShaderStage::Geometry: return "gs";
    case ShaderStage::Pixel: return "ps";
  }
  return "vs";
}

// The name both sides of a stage interface give a value: its semantic, index included.
std::string interfaceName(const char* prefix, const std::string& semantic, std::uint32_t location) {
  if (semantic.empty()) return std::string(prefix) + "loc" + std::to_string(location);
  std::string name;
  std::uint32_t index = 0;
  SpirvReflection::splitSemantic(semantic, name, index);
  std::string spelled;
  for (char c : name) spelled += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return std::string(prefix) + spelled + std::to_string(index);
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
    const ResourceBinding* binding = SlotAssignment::bindingOf(bindings.constantBuffers, index);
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
      if (!semantic.empty() && reader.semantic == SpirvReflection::normalizedSemantic(semantic)) {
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
    SpirvReflection::splitSemantic(compiler.get_decoration_string(output.id, spv::DecorationUserSemantic), name, distance.semanticIndex);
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
    slots[resource.id] = SlotAssignment::bindingOf(bindings, variable)->slot;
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
  const std::uint32_t count = SpirvReflection::arraySize(type);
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
    std::string error;
    std::vector<ShaderInput> inputs;
    // Inputs are checked here, where a fault can be reported; every form takes the same inputs.
    if (!SlotAssignment::bind(modules, syntax_, out, error) ||
        (stage == ShaderStage::Vertex && !SpirvReflection::vertexInputs(modules, syntax_, entry, inputs, error))) {
      messages_.error(where, error);
      return false;
    }
    SpirvReflection::signatures(modules, stage, out);
    CompilerGLSL compiler(modules.code);
    const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
    SpirvReflection::numberInterfaceElements(compiler, resources, stage);
    if (stage != ShaderStage::Vertex) out.inputInterpolation = SpirvReflection::interpolation(compiler, resources.stage_inputs);
    if (stage != ShaderStage::Pixel) out.outputInterpolation = SpirvReflection::interpolation(compiler, resources.stage_outputs);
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
  std::string error;
  if (stage == ShaderStage::Vertex) SpirvReflection::vertexInputs(modules, syntax_, bindings.entry, bytecode.inputs, error);
  bytecode.inputSignature = signatureOf(bindings.inputSignature);
  bytecode.outputSignature = signatureOf(bindings.outputSignature);
  bytecode.glsl = glsl(modules, stage, variant, bindings, outputs, bytecode);
  return serializeShaderBytecode(bytecode);
}

std::string ShaderTranslator::glsl(const SpirvModules& modules, ShaderStage stage, int variant,
                                   const TranslatedShader& bindings,
                                   const std::vector<InterfaceInterpolation>& outputs, ShaderBytecode& bytecode) {
  CompilerGLSL compiler(modules.code);
  const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
  SpirvReflection::numberInterfaceElements(compiler, resources, stage);
  const std::string prefix = stagePrefix(stage);
  nameConstantBuffers(compiler, resources, prefix, syntax_, bindings, bytecode);
  std::vector<InterfaceValue> interfaces;
  nameInputs(compiler, resources.stage_inputs, stage, variant, interfaces);
  if (stage != ShaderStage::Pixel) nameOutputs(compiler, resources.stage_outputs, stage, outputs, interfaces);
  combineSamplers(compiler, resources, prefix, syntax_, bindings, bytecode);
  compiler.set_common_options(glslOptions(GlslVersion::of(modules.code)));
  std::string source = widenInterfaces(compiler.compile(), interfaces);
  if (stage == ShaderStage::Geometry) source = GlslEdit::geometryInputsSized(source, inputVertices(compiler));
  if (stage == ShaderStage::Vertex) source = splitInputRows(source, SpirvReflection::splitInputs(compiler, resources.stage_inputs, syntax_, bindings.entry));
  const bool feedsRasterizer = stage == ShaderStage::Geometry || (stage == ShaderStage::Vertex && variant == 0);
  if (!feedsRasterizer) return source;
  const std::string clipWrites =
      clipDistanceWrites(clipDistanceOutputs(compiler, resources.stage_outputs), bytecode.clipDistanceMask);
  return stage == ShaderStage::Geometry ? beforeEachVertex(source, clipWrites) : afterVertexMain(source, clipWrites);
}

}  // namespace platform
