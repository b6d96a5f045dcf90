#include "d3d10/ProgramCache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "d3d10/GeometryShader.h"
#include "gl/GlCall.h"
#include "d3d10/PixelShader.h"
#include "d3d10/VertexShader.h"
#include "gl/GlState.h"

namespace platform {
namespace {

template <typename Shader>
void attach(GLuint program, const Shader* shader) {
  if (shader != nullptr) gl(glAttachShader, program, shader->glShader());
}

template <typename Shader>
void collectBindings(Program& program, const Shader* shader, int& nextUnit) {
  if (shader == nullptr) return;
  const ShaderBytecode& bytecode = shader->bytecode();
  for (const ShaderConstantBuffer& buffer : bytecode.constantBuffers) {
    const GLint location = gl(glGetUniformLocation, program.program, buffer.glslName.c_str());
    if (location < 0) continue;
    auto same = [&](const UniformUpload& upload) { return upload.location == location; };
    if (std::any_of(program.uniforms.begin(), program.uniforms.end(), same)) continue;
    program.uniforms.push_back({bytecode.stage, buffer.slot, location, static_cast<GLsizei>(buffer.registerCount)});
  }
  for (const ShaderSampler& sampler : bytecode.samplers) {
    const GLint location = gl(glGetUniformLocation, program.program, sampler.glslName.c_str());
    if (location < 0 || nextUnit >= GlState::scratchUnit) continue;
    gl(glUniform1i, location, nextUnit);
    program.samplers.push_back({bytecode.stage, sampler.textureSlot, sampler.samplerSlot, nextUnit});
    ++nextUnit;
  }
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
  const StreamOutputLayout* stream = program.geometryShader != nullptr ? &program.geometryShader->streamOutput() : nullptr;
  if (stream != nullptr && stream->vertexStage) {
    attach(program.program, program.geometryShader);
  } else {
    attach(program.program, program.vertexShader);
    attach(program.program, program.geometryShader);
  }
  attach(program.program, program.pixelShader);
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
    // Draws with an unlinked program draw nothing; the log is on standard error for them.
    std::fprintf(stderr, "GLSL program link failed: %s\n", program.log.c_str());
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
  collectBindings(program, program.vertexShader, nextUnit);
  collectBindings(program, program.geometryShader, nextUnit);
  collectBindings(program, program.pixelShader, nextUnit);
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
