#include "d3d10/backend/ProgramCache.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "d3d10/backend/CompiledShader.h"
#include "d3d10/backend/ConstantBufferBindings.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/backend/GlClipSpace.h"
#include "gl/GlCall.h"
#include "d3d10/PixelShader.h"
#include "d3d10/VertexShader.h"
#include "gl/GlState.h"

namespace platform {
namespace {

template <typename Shader>
void attach(GLuint program, const Shader* shader, bool afterGeometry = false) {
  if (shader != nullptr) gl(glAttachShader, program, shader->compiled().shader(afterGeometry));
}

// Texel buffers and multisampled textures have no views here: a 2D texture stands in for them.
GLenum targetOf(TextureDimension dimension) {
  switch (dimension) {
    case TextureDimension::Texture1D: return GL_TEXTURE_1D;
    case TextureDimension::Texture1DArray: return GL_TEXTURE_1D_ARRAY;
    case TextureDimension::Texture2DArray: return GL_TEXTURE_2D_ARRAY;
    case TextureDimension::TextureCube: return GL_TEXTURE_CUBE_MAP;
    case TextureDimension::Texture3D: return GL_TEXTURE_3D;
    default: return GL_TEXTURE_2D;
  }
}

template <typename Shader>
void collectBlocks(Program& program, const Shader* shader) {
  if (shader == nullptr) return;
  const ShaderBytecode& bytecode = shader->bytecode();
  for (const ShaderConstantBuffer& buffer : bytecode.constantBuffers) {
    const GLuint index = gl(glGetUniformBlockIndex, program.program, buffer.glslName.c_str());
    if (index == GL_INVALID_INDEX) continue;  // declared but never read
    auto same = [&](const UniformBlock& block) { return block.index == index; };
    if (std::any_of(program.blocks.begin(), program.blocks.end(), same)) continue;
    GLint bytes = 0;
    gl(glGetActiveUniformBlockiv, program.program, index, GL_UNIFORM_BLOCK_DATA_SIZE, &bytes);
    const GLuint binding = uniformBinding(bytecode.stage, buffer.slot);
    gl(glUniformBlockBinding, program.program, index, binding);
    program.blocks.push_back({bytecode.stage, buffer.slot, binding, index, static_cast<GLsizeiptr>(bytes)});
  }
}

template <typename Shader>
void collectSamplers(Program& program, const Shader* shader, int& nextUnit) {
  if (shader == nullptr) return;
  const ShaderBytecode& bytecode = shader->bytecode();
  for (const ShaderSampler& sampler : bytecode.samplers) {
    const GLint location = gl(glGetUniformLocation, program.program, sampler.glslName.c_str());
    if (location < 0 || nextUnit >= GlState::scratchUnit) continue;
    gl(glUniform1i, location, nextUnit);
    program.samplers.push_back(
        {bytecode.stage, sampler.textureSlot, sampler.samplerSlot, nextUnit, targetOf(sampler.dimension)});
    ++nextUnit;
  }
}

// Draws with an unlinked program draw nothing; the reason is on standard error for them.
void refuse(const Program& program) {
  std::fprintf(stderr, "GLSL program link failed: %s\n", program.log.c_str());
}

}  // namespace

Program& ProgramCache::find(const VertexShader* vertexShader, const GeometryShader* geometryShader,
                            const PixelShader* pixelShader, GlState& state) {
  for (const auto& program : programs_) {
    if (program->vertexShader == vertexShader && program->geometryShader == geometryShader &&
        program->pixelShader == pixelShader) {
      return *program;
    }
  }
  programs_.push_back(std::make_unique<Program>());
  Program& program = *programs_.back();
  program.vertexShader = vertexShader;
  program.geometryShader = geometryShader;
  program.pixelShader = pixelShader;
  link(program, state);
  return program;
}

void ProgramCache::link(Program& program, GlState& state) {
  if (program.vertexShader == nullptr) return;
  program.program = gl(glCreateProgram);
  // A vertex shader made to stream its outputs stands in for the bound one.
  const StreamOutputLayout* stream = program.geometryShader != nullptr ? &program.geometryShader->compiled().streamOutput() : nullptr;
  const bool streamingVertexShader = stream != nullptr && stream->vertexStage;
  if (streamingVertexShader) {
    attach(program.program, program.geometryShader);
  } else {
    attach(program.program, program.vertexShader);
    attach(program.program, program.geometryShader);
  }
  attach(program.program, program.pixelShader, program.geometryShader != nullptr && !streamingVertexShader);
  if (stream != nullptr && stream->streams) {
    std::vector<const GLchar*> names;
    for (const std::string& name : stream->varyings) names.push_back(name.c_str());
    gl(glTransformFeedbackVaryings, program.program, static_cast<GLsizei>(names.size()), names.data(),
       GL_INTERLEAVED_ATTRIBS);
  }
  for (const ShaderInput& input : program.vertexShader->bytecode().inputs) {
    gl(glBindAttribLocation, program.program, input.location, input.glslName.c_str());
  }
  gl(glLinkProgram, program.program);
  GLint linked = GL_FALSE;
  gl(glGetProgramiv, program.program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    GLint length = 0;
    gl(glGetProgramiv, program.program, GL_INFO_LOG_LENGTH, &length);
    std::vector<GLchar> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    gl(glGetProgramInfoLog, program.program, static_cast<GLsizei>(log.size()), static_cast<GLsizei*>(nullptr),
       log.data());
    program.log = log.data();
    if (program.log.empty()) program.log = "the driver refused to link the shaders without a message";
    refuse(program);
    return;
  }
  collectBlocks(program, program.vertexShader);
  collectBlocks(program, program.geometryShader);
  collectBlocks(program, program.pixelShader);
  // An empty slot reads the shared zero buffer, which must back the whole block.
  for (const UniformBlock& block : program.blocks) {
    if (block.bytes <= state.zeroUniformBufferBytes()) continue;
    program.log = "a uniform block of " + std::to_string(block.bytes) +
                  " bytes is larger than a Direct3D 10 constant buffer";
    refuse(program);
    return;
  }
  program.linked = true;
  state.useProgram(program.program);
  program.vertexClip = gl(glGetUniformLocation, program.program, vertexClipUniform);
  program.geometryFlip = gl(glGetUniformLocation, program.program, geometryFlipUniform);
  program.pixelPosition = gl(glGetUniformLocation, program.program, pixelPositionUniform);
  program.clipDistances = program.geometryShader != nullptr ? program.geometryShader->bytecode().clipDistanceMask
                                                            : program.vertexShader->bytecode().clipDistanceMask;
  int nextUnit = 0;
  collectSamplers(program, program.vertexShader, nextUnit);
  collectSamplers(program, program.geometryShader, nextUnit);
  collectSamplers(program, program.pixelShader, nextUnit);
}

void ProgramCache::forget(const ID3D10DeviceChild* shader, GlState& state) {
  auto uses = [&](const std::unique_ptr<Program>& program) {
    return (program->vertexShader != nullptr && static_cast<const ID3D10DeviceChild*>(program->vertexShader) == shader) ||
           (program->geometryShader != nullptr &&
            static_cast<const ID3D10DeviceChild*>(program->geometryShader) == shader) ||
           (program->pixelShader != nullptr && static_cast<const ID3D10DeviceChild*>(program->pixelShader) == shader);
  };
  for (const auto& program : programs_) {
    if (uses(program) && program->program != 0) {
      state.forgetProgram(program->program);
      gl(glDeleteProgram, program->program);
    }
  }
  programs_.erase(std::remove_if(programs_.begin(), programs_.end(), uses), programs_.end());
}

void ProgramCache::clear(GlState& state) {
  for (const auto& program : programs_) {
    if (program->program == 0) continue;
    state.forgetProgram(program->program);
    gl(glDeleteProgram, program->program);
  }
  programs_.clear();
}

}  // namespace platform
