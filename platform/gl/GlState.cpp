#include "gl/GlState.h"

#include <algorithm>
#include <vector>

#include "gl/GlCall.h"

namespace platform {
namespace {

const GLenum trackedCapabilities[] = {GL_DEPTH_TEST,   GL_STENCIL_TEST,  GL_CULL_FACE,
                                      GL_SCISSOR_TEST, GL_DEPTH_CLAMP,   GL_POLYGON_OFFSET_FILL,
                                      GL_SAMPLE_ALPHA_TO_COVERAGE, GL_POLYGON_OFFSET_LINE, GL_FRAMEBUFFER_SRGB,
                                      GL_CLIP_DISTANCE0, GL_CLIP_DISTANCE1, GL_CLIP_DISTANCE2, GL_CLIP_DISTANCE3,
                                      GL_CLIP_DISTANCE4, GL_CLIP_DISTANCE5, GL_CLIP_DISTANCE6, GL_CLIP_DISTANCE7,
                                      GL_MULTISAMPLE, GL_SAMPLE_MASK};

// Where emptyTextures_ keeps the texture of each target.
std::size_t emptyTextureIndex(GLenum target) {
  switch (target) {
    case GL_TEXTURE_1D: return 0;
    case GL_TEXTURE_1D_ARRAY: return 1;
    case GL_TEXTURE_2D_ARRAY: return 3;
    case GL_TEXTURE_CUBE_MAP: return 4;
    case GL_TEXTURE_3D: return 5;
    default: return 2;
  }
}

}  // namespace

bool StencilFace::operator==(const StencilFace& other) const {
  return func == other.func && reference == other.reference && readMask == other.readMask && fail == other.fail &&
         depthFail == other.depthFail && pass == other.pass;
}

bool BlendTarget::operator==(const BlendTarget& other) const {
  return enabled == other.enabled && writeMask == other.writeMask;
}

bool BlendFunction::operator==(const BlendFunction& other) const {
  return sourceColour == other.sourceColour && destinationColour == other.destinationColour &&
         sourceAlpha == other.sourceAlpha && destinationAlpha == other.destinationAlpha &&
         colourEquation == other.colourEquation && alphaEquation == other.alphaEquation;
}

bool BlendFunction::dualSource() const {
  for (const GLenum factor : {sourceColour, destinationColour, sourceAlpha, destinationAlpha}) {
    if (factor == GL_SRC1_COLOR || factor == GL_ONE_MINUS_SRC1_COLOR || factor == GL_SRC1_ALPHA ||
        factor == GL_ONE_MINUS_SRC1_ALPHA) {
      return true;
    }
  }
  return false;
}

void GlState::createDefaults(GLint uniformBlockBytes) {
  // GL starts with multisampling on, the shadow with every capability off; D3D10's default
  // rasterizer state has it off too.
  gl(glDisable, GL_MULTISAMPLE);
  // D3D10's default sampler: trilinear, clamped on every axis.
  gl(glGenSamplers, 1, &defaultSampler_);
  gl(glSamplerParameteri, defaultSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl(glSamplerParameteri, defaultSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl(glSamplerParameteri, defaultSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl(glSamplerParameteri, defaultSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl(glSamplerParameteri, defaultSampler_, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  // No block the device lets a program keep is larger than either bound.
  zeroUniformBufferBytes_ = std::min(uniformBlockBytes, largestConstantBuffer);
  const std::vector<GLubyte> zeros(static_cast<std::size_t>(zeroUniformBufferBytes_), 0);
  gl(glGenBuffers, 1, &zeroUniformBuffer_);
  bindCopyBuffer(zeroUniformBuffer_);
  gl(glBufferData, GL_COPY_WRITE_BUFFER, zeroUniformBufferBytes_, static_cast<const void*>(zeros.data()),
     GL_STATIC_DRAW);
}

void GlState::destroyDefaults() {
  if (defaultSampler_ != 0) gl(glDeleteSamplers, 1, &defaultSampler_);
  defaultSampler_ = 0;
  for (GLuint& texture : emptyTextures_) {
    if (texture == 0) continue;
    forgetTexture(texture);
    gl(glDeleteTextures, 1, &texture);
    texture = 0;
  }
  if (zeroUniformBuffer_ != 0) {
    forgetBuffer(zeroUniformBuffer_);
    gl(glDeleteBuffers, 1, &zeroUniformBuffer_);
  }
  zeroUniformBuffer_ = 0;
}

GLuint GlState::emptyTexture(GLenum target) {
  GLuint& texture = emptyTextures_[emptyTextureIndex(target)];
  if (texture != 0) return texture;
  // One texel of zeros, in every face of a cube.
  const GLubyte zero[4] = {0, 0, 0, 0};
  gl(glGenTextures, 1, &texture);
  bindTexture(scratchUnit, target, texture);
  gl(glTexParameteri, target, GL_TEXTURE_MAX_LEVEL, 0);
  switch (target) {
    case GL_TEXTURE_1D:
      gl(glTexImage1D, target, 0, GL_RGBA8, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
      break;
    case GL_TEXTURE_CUBE_MAP:
      for (GLenum face = 0; face < 6; ++face) {
        gl(glTexImage2D, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
      }
      break;
    case GL_TEXTURE_2D_ARRAY:
    case GL_TEXTURE_3D:
      gl(glTexImage3D, target, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
      break;
    default:
      gl(glTexImage2D, target, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
  }
  return texture;
}

void GlState::bindFramebuffer(GLuint framebuffer) {
  if (framebuffer_ == framebuffer) return;
  gl(glBindFramebuffer, GL_FRAMEBUFFER, framebuffer);
  framebuffer_ = framebuffer;
}

void GlState::viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  const std::array<GLint, 4> wanted{x, y, width, height};
  if (viewport_ == wanted) return;
  gl(glViewport, x, y, width, height);
  viewport_ = wanted;
}

void GlState::depthRange(float nearValue, float farValue) {
  const std::array<float, 2> wanted{nearValue, farValue};
  if (depthRange_ == wanted) return;
  gl(glDepthRange, static_cast<double>(nearValue), static_cast<double>(farValue));
  depthRange_ = wanted;
}

void GlState::scissorBox(GLint x, GLint y, GLsizei width, GLsizei height) {
  const std::array<GLint, 4> wanted{x, y, width, height};
  if (scissor_ == wanted) return;
  gl(glScissor, x, y, width, height);
  scissor_ = wanted;
}

int GlState::capabilityIndex(GLenum capability) const {
  for (int index = 0; index < static_cast<int>(sizeof(trackedCapabilities) / sizeof(GLenum)); ++index) {
    if (trackedCapabilities[index] == capability) return index;
  }
  return -1;
}

void GlState::enable(GLenum capability, bool on) {
  const int index = capabilityIndex(capability);
  if (index < 0) {
    // Not shadowed: GL holds the only record of it.
    gl(on ? glEnable : glDisable, capability);
    return;
  }
  const std::uint32_t bit = 1u << index;
  if (((enabled_ & bit) != 0) == on) return;
  if (on) {
    gl(glEnable, capability);
    enabled_ |= bit;
  } else {
    gl(glDisable, capability);
    enabled_ &= ~bit;
  }
}

void GlState::cullFace(GLenum face) {
  if (cullFace_ == face) return;
  gl(glCullFace, face);
  cullFace_ = face;
}

void GlState::frontFace(GLenum winding) {
  if (frontFace_ == winding) return;
  gl(glFrontFace, winding);
  frontFace_ = winding;
}

void GlState::polygonMode(GLenum mode) {
  if (polygonMode_ == mode) return;
  gl(glPolygonMode, GL_FRONT_AND_BACK, mode);
  polygonMode_ = mode;
}

void GlState::polygonOffset(float factor, float units) {
  const std::array<float, 2> wanted{factor, units};
  if (polygonOffset_ == wanted) return;
  gl(glPolygonOffset, factor, units);
  polygonOffset_ = wanted;
}

void GlState::depthFunc(GLenum function) {
  if (depthFunc_ == function) return;
  gl(glDepthFunc, function);
  depthFunc_ = function;
}

void GlState::depthMask(bool write) {
  if (depthMask_ == write) return;
  gl(glDepthMask, write ? GL_TRUE : GL_FALSE);
  depthMask_ = write;
}

void GlState::stencil(GLenum face, const StencilFace& state) {
  StencilFace& current = face == GL_FRONT ? stencilFront_ : stencilBack_;
  if (current == state) return;
  if (current.func != state.func || current.reference != state.reference || current.readMask != state.readMask) {
    gl(glStencilFuncSeparate, face, state.func, state.reference, state.readMask);
  }
  if (current.fail != state.fail || current.depthFail != state.depthFail || current.pass != state.pass) {
    gl(glStencilOpSeparate, face, state.fail, state.depthFail, state.pass);
  }
  current = state;
}

void GlState::stencilWriteMask(GLuint mask) {
  if (stencilWriteMask_ == mask) return;
  gl(glStencilMask, mask);
  stencilWriteMask_ = mask;
}

void GlState::blendTarget(int target, const BlendTarget& state) {
  BlendTarget& current = blendTargets_[target];
  if (current == state) return;
  if (current.enabled != state.enabled) {
    if (state.enabled) {
      gl(glEnablei, GL_BLEND, static_cast<GLuint>(target));
    } else {
      gl(glDisablei, GL_BLEND, static_cast<GLuint>(target));
    }
  }
  if (current.writeMask != state.writeMask) {
    gl(glColorMaski, static_cast<GLuint>(target), GLboolean(state.writeMask[0]), GLboolean(state.writeMask[1]),
       GLboolean(state.writeMask[2]), GLboolean(state.writeMask[3]));
  }
  current = state;
}

void GlState::writeAllChannels() {
  BlendTarget wanted = blendTargets_[0];
  wanted.writeMask = {true, true, true, true};
  blendTarget(0, wanted);
}

void GlState::blendFunction(const BlendFunction& function) {
  bool same = true;
  for (const BlendFunction& current : blendFunctions_) same = same && current == function;
  if (same) return;
  gl(glBlendFuncSeparate, function.sourceColour, function.destinationColour, function.sourceAlpha,
     function.destinationAlpha);
  gl(glBlendEquationSeparate, function.colourEquation, function.alphaEquation);
  blendFunctions_.fill(function);
}

void GlState::blendFunction(int target, const BlendFunction& function) {
  BlendFunction& current = blendFunctions_[target];
  if (current == function) return;
  const auto buffer = static_cast<GLuint>(target);
  gl(glBlendFuncSeparatei, buffer, function.sourceColour, function.destinationColour, function.sourceAlpha,
     function.destinationAlpha);
  gl(glBlendEquationSeparatei, buffer, function.colourEquation, function.alphaEquation);
  current = function;
}

void GlState::blendColour(const std::array<float, 4>& colour) {
  if (blendColour_ == colour) return;
  gl(glBlendColor, colour[0], colour[1], colour[2], colour[3]);
  blendColour_ = colour;
}

void GlState::sampleMask(GLuint mask) {
  // Every bit set writes every sample, as GL does with the mask off.
  enable(GL_SAMPLE_MASK, mask != ~GLuint{0});
  if (mask == ~GLuint{0} || mask == sampleMask_) return;
  gl(glSampleMaski, 0u, mask);
  sampleMask_ = mask;
}

void GlState::clearColour(const std::array<float, 4>& colour) {
  if (clearColour_ == colour) return;
  gl(glClearColor, colour[0], colour[1], colour[2], colour[3]);
  clearColour_ = colour;
}

void GlState::clearDepth(float depth) {
  if (clearDepth_ == depth) return;
  gl(glClearDepth, static_cast<double>(depth));
  clearDepth_ = depth;
}

void GlState::clearStencil(GLint stencil) {
  if (clearStencil_ == stencil) return;
  gl(glClearStencil, stencil);
  clearStencil_ = stencil;
}

void GlState::useProgram(GLuint program) {
  if (program_ == program) return;
  gl(glUseProgram, program);
  program_ = program;
}

void GlState::activeTexture(int unit) {
  if (activeUnit_ == unit) return;
  gl(glActiveTexture, static_cast<GLenum>(GL_TEXTURE0 + unit));
  activeUnit_ = unit;
}

void GlState::bindTexture(int unit, GLenum target, GLuint texture) {
  // Uploads, read-backs and parameters act on the active unit's texture: the scratch unit's
  // binding is of use only while that unit is active, even when it is already in place.
  if (unit == scratchUnit) activeTexture(unit);
  if (textures_[unit] == texture && textureTargets_[unit] == target) return;
  activeTexture(unit);
  if (textureTargets_[unit] != 0 && textureTargets_[unit] != target && textures_[unit] != 0) {
    gl(glBindTexture, textureTargets_[unit], 0u);
  }
  gl(glBindTexture, target, texture);
  textures_[unit] = texture;
  textureTargets_[unit] = target;
}

void GlState::bindSampler(int unit, GLuint sampler) {
  if (samplers_[unit] == sampler) return;
  gl(glBindSampler, static_cast<GLuint>(unit), sampler);
  samplers_[unit] = sampler;
}

void GlState::bindArrayBuffer(GLuint buffer) {
  if (arrayBuffer_ == buffer) return;
  gl(glBindBuffer, GL_ARRAY_BUFFER, buffer);
  arrayBuffer_ = buffer;
}

void GlState::bindElementBuffer(GLuint buffer) {
  if (elementBuffer_ == buffer) return;
  gl(glBindBuffer, GL_ELEMENT_ARRAY_BUFFER, buffer);
  elementBuffer_ = buffer;
}

void GlState::bindCopyBuffer(GLuint buffer) {
  if (copyBuffer_ == buffer) return;
  gl(glBindBuffer, GL_COPY_WRITE_BUFFER, buffer);
  copyBuffer_ = buffer;
}

void GlState::bindUniformBuffer(int index, GLuint buffer) {
  if (uniformBuffers_[index] == buffer) return;
  gl(glBindBufferBase, GL_UNIFORM_BUFFER, static_cast<GLuint>(index), buffer);
  uniformBuffers_[index] = buffer;
  uniformTarget_ = buffer;
}

void GlState::bindUniformTarget(GLuint buffer) {
  if (uniformTarget_ == buffer) return;
  gl(glBindBuffer, GL_UNIFORM_BUFFER, buffer);
  uniformTarget_ = buffer;
}

void GlState::forgetTexture(GLuint texture) {
  for (int unit = 0; unit < maxTextureUnits; ++unit) {
    if (textures_[unit] == texture) textures_[unit] = 0;
  }
}

void GlState::forgetBuffer(GLuint buffer) {
  if (arrayBuffer_ == buffer) arrayBuffer_ = 0;
  if (elementBuffer_ == buffer) elementBuffer_ = 0;
  if (copyBuffer_ == buffer) copyBuffer_ = 0;
  if (uniformTarget_ == buffer) uniformTarget_ = 0;
  for (GLuint& bound : uniformBuffers_) {
    if (bound == buffer) bound = 0;
  }
}

void GlState::forgetProgram(GLuint program) {
  if (program_ == program) program_ = 0;
}

void GlState::forgetFramebuffer(GLuint framebuffer) {
  if (framebuffer_ == framebuffer) framebuffer_ = 0;
}

void GlState::forgetSampler(GLuint sampler) {
  for (GLuint& bound : samplers_) {
    if (bound == sampler) bound = 0;
  }
}

}  // namespace platform
