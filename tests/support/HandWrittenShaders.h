// Shaders the graphics tests write in GLSL by hand, in the layer's bytecode: what a device
// takes where a program's compiled shader would go.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ShaderBytecode.h"

namespace graphics_test {

// `glsl` for `stage`, with the constant buffers and samplers it declares.
inline std::vector<std::uint8_t> handWrittenShader(platform::ShaderStage stage, std::string glsl,
                                                   std::vector<platform::ShaderConstantBuffer> constantBuffers = {},
                                                   std::vector<platform::ShaderSampler> samplers = {}) {
  platform::ShaderBytecode bytecode;
  bytecode.stage = stage;
  bytecode.glsl = std::move(glsl);
  bytecode.constantBuffers = std::move(constantBuffers);
  bytecode.samplers = std::move(samplers);
  return platform::serializeShaderBytecode(bytecode);
}

// A triangle over the whole target at depth 0.5, made from the vertex index alone.
inline std::vector<std::uint8_t> coverShader() {
  return handWrittenShader(platform::ShaderStage::Vertex,
                           "#version 330\n"
                           "void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, "
                           "gl_VertexID == 2 ? 3.0 : -1.0, 0.5, 1.0); }\n");
}

}  // namespace graphics_test
