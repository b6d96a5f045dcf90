#include "d3d10/backend/ConstantBufferBindings.h"

#include "gl/GlState.h"

namespace platform {
namespace {

constexpr UINT slotsPerStage = D3D10_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT;
static_assert(3 * slotsPerStage <= GlState::maxUniformBuffers, "the state cache holds every binding point");

// Binding points are handed out in this order of stages.
UINT stageRank(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return 0;
    case ShaderStage::Pixel: return 1;
    case ShaderStage::Geometry: return 2;
  }
  return 0;
}

GLint blocksPerStage(ShaderStage stage, const UniformBufferLimits& limits) {
  switch (stage) {
    case ShaderStage::Vertex: return limits.vertexBlocks;
    case ShaderStage::Geometry: return limits.geometryBlocks;
    case ShaderStage::Pixel: return limits.fragmentBlocks;
  }
  return limits.vertexBlocks;
}

}  // namespace

GLuint uniformBinding(ShaderStage stage, UINT slot) { return stageRank(stage) * slotsPerStage + slot; }

std::string constantBufferRefusal(const ShaderBytecode& shader, const UniformBufferLimits& limits) {
  const std::string stage = shaderStageName(shader.stage);
  const GLint blocks = blocksPerStage(shader.stage, limits);
  if (shader.constantBuffers.size() > static_cast<std::size_t>(blocks)) {
    return "the shader reads " + std::to_string(shader.constantBuffers.size()) +
           " constant buffers; the driver gives the " + stage + " stage " + std::to_string(blocks) +
           " uniform blocks";
  }
  for (const ShaderConstantBuffer& buffer : shader.constantBuffers) {
    const GLuint binding = uniformBinding(shader.stage, buffer.slot);
    if (binding >= static_cast<GLuint>(limits.bindings)) {
      return "constant buffer slot " + std::to_string(buffer.slot) + " of the " + stage +
             " stage needs uniform-buffer binding point " + std::to_string(binding) + "; the driver has " +
             std::to_string(limits.bindings);
    }
    const unsigned long bytes = buffer.registerCount * 16ul;
    if (bytes > static_cast<unsigned long>(limits.blockBytes)) {
      return "constant buffer '" + buffer.glslName + "' holds " + std::to_string(bytes) +
             " bytes; the driver's uniform blocks hold at most " + std::to_string(limits.blockBytes);
    }
  }
  return std::string();
}

}  // namespace platform
