#include "common/ShaderBytecode.h"

#include <cstring>

#include <d3d10.h>

namespace platform {
namespace {

constexpr char magic[4] = {'T', 'V', 'S', 'H'};
constexpr std::uint32_t formatVersion = 5;
// Guards against absurd counts in corrupt data before anything is allocated for them.
constexpr std::uint32_t maxEntries = 4096;

class Writer {
 public:
  void u32(std::uint32_t value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out_.insert(out_.end(), bytes, bytes + sizeof value);
  }
  void text(const std::string& value) {
    u32(static_cast<std::uint32_t>(value.size()));
    out_.insert(out_.end(), value.begin(), value.end());
  }
  std::vector<std::uint8_t> take() { return std::move(out_); }
  void raw(const char* bytes, std::size_t count) { out_.insert(out_.end(), bytes, bytes + count); }

 private:
  std::vector<std::uint8_t> out_;
};

class Reader {
 public:
  Reader(const void* data, std::size_t size) : data_(static_cast<const std::uint8_t*>(data)), left_(size) {}

  bool u32(std::uint32_t& value) {
    if (left_ < sizeof value) return false;
    std::memcpy(&value, data_, sizeof value);
    advance(sizeof value);
    return true;
  }
  bool text(std::string& value) {
    std::uint32_t length = 0;
    if (!u32(length) || length > left_) return false;
    value.assign(reinterpret_cast<const char*>(data_), length);
    advance(length);
    return true;
  }
  bool count(std::uint32_t& value) { return u32(value) && value <= maxEntries; }
  bool raw(char* bytes, std::size_t count) {
    if (left_ < count) return false;
    std::memcpy(bytes, data_, count);
    advance(count);
    return true;
  }
  bool atEnd() const { return left_ == 0; }

 private:
  void advance(std::size_t count) {
    data_ += count;
    left_ -= count;
  }
  const std::uint8_t* data_;
  std::size_t left_;
};

void writeSignature(Writer& out, const std::vector<ShaderSignatureElement>& signature) {
  out.u32(static_cast<std::uint32_t>(signature.size()));
  for (const ShaderSignatureElement& element : signature) {
    out.text(element.semanticName);
    out.u32(element.semanticIndex);
    out.u32(element.registerIndex);
    out.u32(element.systemValue);
    out.u32(static_cast<std::uint32_t>(element.componentType));
    out.u32(element.mask);
  }
}

bool readSignature(Reader& in, std::vector<ShaderSignatureElement>& signature) {
  std::uint32_t count = 0;
  if (!in.count(count)) return false;
  signature.resize(count);
  for (ShaderSignatureElement& element : signature) {
    std::uint32_t type = 0;
    if (!in.text(element.semanticName) || !in.u32(element.semanticIndex) || !in.u32(element.registerIndex) ||
        !in.u32(element.systemValue) || !in.u32(type) || !in.u32(element.mask)) {
      return false;
    }
    if (type > static_cast<std::uint32_t>(ShaderComponentType::Float32) || element.mask > 0xFu) return false;
    element.componentType = static_cast<ShaderComponentType>(type);
  }
  return true;
}

void writeReflection(Writer& out, const ShaderReflectionData& reflection) {
  out.text(reflection.profile);
  out.u32(static_cast<std::uint32_t>(reflection.buffers.size()));
  for (const ShaderBufferReflection& buffer : reflection.buffers) {
    out.text(buffer.name);
    out.u32(buffer.bufferType);
    out.u32(buffer.size);
    out.u32(static_cast<std::uint32_t>(buffer.variables.size()));
    for (const ShaderVariableReflection& variable : buffer.variables) {
      out.text(variable.name);
      out.text(variable.typeName);
      for (std::uint32_t value : {variable.offset, variable.size, variable.variableClass, variable.variableType,
                                  variable.rows, variable.columns, variable.elements, variable.members}) {
        out.u32(value);
      }
    }
  }
  out.u32(static_cast<std::uint32_t>(reflection.resources.size()));
  for (const ShaderResourceReflection& resource : reflection.resources) {
    out.text(resource.name);
    for (std::uint32_t value : {resource.inputType, resource.bindPoint, resource.bindCount, resource.flags,
                                resource.returnType, resource.dimension, resource.sampleCount}) {
      out.u32(value);
    }
  }
}

bool readReflection(Reader& in, ShaderReflectionData& reflection) {
  std::uint32_t count = 0;
  if (!in.text(reflection.profile) || !in.count(count)) return false;
  reflection.buffers.resize(count);
  for (ShaderBufferReflection& buffer : reflection.buffers) {
    if (!in.text(buffer.name) || !in.u32(buffer.bufferType) || !in.u32(buffer.size) || !in.count(count)) return false;
    buffer.variables.resize(count);
    for (ShaderVariableReflection& variable : buffer.variables) {
      if (!in.text(variable.name) || !in.text(variable.typeName)) return false;
      for (std::uint32_t* value : {&variable.offset, &variable.size, &variable.variableClass, &variable.variableType,
                                   &variable.rows, &variable.columns, &variable.elements, &variable.members}) {
        if (!in.u32(*value)) return false;
      }
    }
  }
  if (!in.count(count)) return false;
  reflection.resources.resize(count);
  for (ShaderResourceReflection& resource : reflection.resources) {
    if (!in.text(resource.name)) return false;
    for (std::uint32_t* value : {&resource.inputType, &resource.bindPoint, &resource.bindCount, &resource.flags,
                                 &resource.returnType, &resource.dimension, &resource.sampleCount}) {
      if (!in.u32(*value)) return false;
    }
  }
  return true;
}

}  // namespace

const char* shaderStageName(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return "vertex";
    case ShaderStage::Geometry: return "geometry";
    case ShaderStage::Pixel: return "pixel";
  }
  return "vertex";
}

std::vector<std::uint8_t> serializeShaderBytecode(const ShaderBytecode& shader) {
  Writer out;
  out.raw(magic, sizeof magic);
  out.u32(formatVersion);
  out.u32(static_cast<std::uint32_t>(shader.stage));
  out.text(shader.glsl);
  out.text(shader.glslAfterGeometry);
  out.u32(shader.clipDistanceMask);
  out.u32(static_cast<std::uint32_t>(shader.inputs.size()));
  for (const ShaderInput& input : shader.inputs) {
    out.text(input.semanticName);
    out.u32(input.semanticIndex);
    out.u32(static_cast<std::uint32_t>(input.componentType));
    out.u32(input.componentCount);
    out.u32(input.location);
    out.text(input.glslName);
  }
  out.u32(static_cast<std::uint32_t>(shader.constantBuffers.size()));
  for (const ShaderConstantBuffer& buffer : shader.constantBuffers) {
    out.text(buffer.glslName);
    out.u32(buffer.slot);
    out.u32(buffer.registerCount);
  }
  out.u32(static_cast<std::uint32_t>(shader.samplers.size()));
  for (const ShaderSampler& sampler : shader.samplers) {
    out.text(sampler.glslName);
    out.u32(sampler.textureSlot);
    out.u32(sampler.samplerSlot);
    out.u32(static_cast<std::uint32_t>(sampler.dimension));
  }
  writeSignature(out, shader.inputSignature);
  writeSignature(out, shader.outputSignature);
  writeReflection(out, shader.reflection);
  return out.take();
}

bool parseShaderBytecode(const void* data, std::size_t size, ShaderBytecode& shader) {
  if (data == nullptr) return false;
  Reader in(data, size);
  char header[sizeof magic];
  std::uint32_t version = 0;
  std::uint32_t stage = 0;
  if (!in.raw(header, sizeof header) || std::memcmp(header, magic, sizeof magic) != 0) return false;
  if (!in.u32(version) || version != formatVersion) return false;
  if (!in.u32(stage) || stage > static_cast<std::uint32_t>(ShaderStage::Pixel)) return false;
  ShaderBytecode parsed;
  parsed.stage = static_cast<ShaderStage>(stage);
  if (!in.text(parsed.glsl) || !in.text(parsed.glslAfterGeometry) || !in.u32(parsed.clipDistanceMask) || parsed.clipDistanceMask > 0xFFu) return false;

  std::uint32_t count = 0;
  if (!in.count(count)) return false;
  parsed.inputs.resize(count);
  for (ShaderInput& input : parsed.inputs) {
    std::uint32_t type = 0;
    if (!in.text(input.semanticName) || !in.u32(input.semanticIndex) || !in.u32(type) ||
        !in.u32(input.componentCount) || !in.u32(input.location) || !in.text(input.glslName)) {
      return false;
    }
    if (type > static_cast<std::uint32_t>(ShaderComponentType::Float32)) return false;
    if (input.componentCount < 1 || input.componentCount > 4) return false;
    input.componentType = static_cast<ShaderComponentType>(type);
  }
  if (!in.count(count)) return false;
  parsed.constantBuffers.resize(count);
  for (ShaderConstantBuffer& buffer : parsed.constantBuffers) {
    if (!in.text(buffer.glslName) || !in.u32(buffer.slot) || !in.u32(buffer.registerCount)) return false;
    if (buffer.slot >= D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT) return false;
    if (buffer.registerCount == 0 || buffer.registerCount > D3D10_REQ_CONSTANT_BUFFER_ELEMENT_COUNT) return false;
  }
  if (!in.count(count)) return false;
  parsed.samplers.resize(count);
  for (ShaderSampler& sampler : parsed.samplers) {
    std::uint32_t dimension = 0;
    if (!in.text(sampler.glslName) || !in.u32(sampler.textureSlot) || !in.u32(sampler.samplerSlot) ||
        !in.u32(dimension) || dimension > static_cast<std::uint32_t>(TextureDimension::Other)) {
      return false;
    }
    sampler.dimension = static_cast<TextureDimension>(dimension);
    if (sampler.textureSlot >= D3D10_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT) return false;
    if (sampler.samplerSlot >= D3D10_COMMONSHADER_SAMPLER_SLOT_COUNT && sampler.samplerSlot != ShaderSampler::noSampler) {
      return false;
    }
  }
  if (!readSignature(in, parsed.inputSignature) || !readSignature(in, parsed.outputSignature)) return false;
  if (!readReflection(in, parsed.reflection) || !in.atEnd()) return false;
  shader = std::move(parsed);
  return true;
}

}  // namespace platform
