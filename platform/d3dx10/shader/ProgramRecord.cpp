#include "d3dx10/shader/ProgramRecord.h"

#include <d3d10.h>

#include "common/ByteStream.h"
#include "common/ShaderBytecode.h"

namespace platform {
namespace {

// Far beyond what a shader has, small enough that corrupt counts allocate nothing absurd.
constexpr std::uint32_t maxEntries = 4096;

void writeSignature(ByteWriter& out, const std::vector<SignatureElement>& signature) {
  out.u32(static_cast<std::uint32_t>(signature.size()));
  for (const SignatureElement& element : signature) {
    out.text(element.semanticName);
    out.u32(element.semanticIndex);
    out.u32(element.registerIndex);
    out.u32(static_cast<std::uint32_t>(element.systemValue));
    out.u32(static_cast<std::uint32_t>(element.componentType));
    out.u32(element.mask);
  }
}

bool readSignature(ByteReader& in, std::vector<SignatureElement>& signature) {
  std::uint32_t count = 0;
  if (!in.count(count, maxEntries)) return false;
  signature.resize(count);
  for (SignatureElement& element : signature) {
    std::uint32_t systemValue = 0;
    std::uint32_t componentType = 0;
    std::uint32_t mask = 0;
    if (!in.text(element.semanticName) || !in.u32(element.semanticIndex) || !in.u32(element.registerIndex) ||
        !in.u32(systemValue) || !in.u32(componentType) || !in.u32(mask)) {
      return false;
    }
    if (componentType > D3D10_REGISTER_COMPONENT_FLOAT32 || mask > 0xF) return false;
    element.systemValue = static_cast<D3D10_NAME>(systemValue);
    element.componentType = static_cast<D3D10_REGISTER_COMPONENT_TYPE>(componentType);
    element.mask = static_cast<std::uint8_t>(mask);
  }
  return true;
}

void writeBindings(ByteWriter& out, const std::vector<ResourceBinding>& bindings) {
  out.u32(static_cast<std::uint32_t>(bindings.size()));
  for (const ResourceBinding& binding : bindings) {
    out.u32(binding.index);
    out.u32(binding.slot);
    out.u32(binding.count);
  }
}

// Bindings of `indices` things into `slots` slots.
bool readBindings(ByteReader& in, std::size_t indices, std::uint32_t slots, std::vector<ResourceBinding>& bindings) {
  std::uint32_t count = 0;
  if (!in.count(count, slots)) return false;
  bindings.resize(count);
  for (ResourceBinding& binding : bindings) {
    if (!in.u32(binding.index) || !in.u32(binding.slot) || !in.u32(binding.count)) return false;
    if (binding.index >= indices || binding.slot >= slots || binding.count == 0 || binding.count > slots - binding.slot) {
      return false;
    }
  }
  return true;
}

void writeInterpolation(ByteWriter& out, const std::vector<InterfaceInterpolation>& values) {
  out.u32(static_cast<std::uint32_t>(values.size()));
  for (const InterfaceInterpolation& value : values) {
    out.text(value.semantic);
    out.u32(value.qualifiers);
  }
}

bool readInterpolation(ByteReader& in, std::vector<InterfaceInterpolation>& values) {
  std::uint32_t count = 0;
  if (!in.count(count, maxEntries)) return false;
  values.resize(count);
  for (InterfaceInterpolation& value : values) {
    if (!in.text(value.semantic) || !in.u32(value.qualifiers)) return false;
  }
  return true;
}

bool readForms(ByteReader& in, ShaderStage stage, TranslatedShader& shader) {
  std::uint32_t count = 0;
  if (!in.count(count, maxEntries) || count == 0) return false;
  shader.forms.resize(count);
  shader.formKeys.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string bytes;
    ShaderBytecode bytecode;
    if (!in.text(bytes) || !in.text(shader.formKeys[i])) return false;
    if (!parseShaderBytecode(bytes.data(), bytes.size(), bytecode) || bytecode.stage != stage) return false;
    shader.forms[i].assign(bytes.begin(), bytes.end());
  }
  return true;
}

}  // namespace

std::string ProgramRecord::write(const SpirvModules& modules, const TranslatedShader& shader) {
  ByteWriter out;
  out.array(modules.code);
  out.array(modules.interface);
  out.u32(static_cast<std::uint32_t>(shader.stage));
  out.text(shader.entry);
  writeSignature(out, shader.inputSignature);
  writeSignature(out, shader.outputSignature);
  writeBindings(out, shader.constantBuffers);
  writeBindings(out, shader.textures);
  writeBindings(out, shader.samplers);
  writeInterpolation(out, shader.inputInterpolation);
  writeInterpolation(out, shader.outputInterpolation);
  out.u32(static_cast<std::uint32_t>(shader.forms.size()));
  for (std::size_t i = 0; i < shader.forms.size(); ++i) {
    out.text(std::string(shader.forms[i].begin(), shader.forms[i].end()));
    out.text(shader.formKeys[i]);
  }
  return out.take();
}

bool ProgramRecord::read(const std::string& record, ShaderStage stage, const EffectSyntax& syntax,
                         SpirvModules& modules, TranslatedShader& shader) {
  ByteReader in(record);
  std::uint32_t recordedStage = 0;
  const bool read =
      in.array(modules.code) && in.array(modules.interface) && in.u32(recordedStage) &&
      recordedStage == static_cast<std::uint32_t>(stage) && in.text(shader.entry) &&
      readSignature(in, shader.inputSignature) && readSignature(in, shader.outputSignature) &&
      readBindings(in, syntax.buffers.size(), D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT,
                   shader.constantBuffers) &&
      readBindings(in, syntax.variables.size(), D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT, shader.textures) &&
      readBindings(in, syntax.variables.size(), D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT, shader.samplers) &&
      readInterpolation(in, shader.inputInterpolation) && readInterpolation(in, shader.outputInterpolation) &&
      readForms(in, stage, shader) && in.atEnd();
  shader.stage = stage;
  return read && !modules.code.empty() && !modules.interface.empty();
}

}  // namespace platform
