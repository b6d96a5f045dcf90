// A shadow of the GL state the layer touches. Each setter calls GL only when the value
// differs from what GL already holds, so a steady frame makes no redundant driver calls.
#pragma once

#include <array>
#include <cstdint>

#include <epoxy/gl.h>

namespace platform {

struct StencilFace {
  GLenum func = GL_ALWAYS;
  GLint reference = 0;
  GLuint readMask = ~0u;
  GLenum fail = GL_KEEP;
  GLenum depthFail = GL_KEEP;
  GLenum pass = GL_KEEP;
  bool operator==(const StencilFace& other) const;
};

struct BlendTarget {
  bool enabled = false;
  std::array<bool, 4> writeMask{true, true, true, true};
  bool operator==(const BlendTarget& other) const;
};

struct BlendFunction {
  GLenum sourceColour = GL_ONE;
  GLenum destinationColour = GL_ZERO;
  GLenum sourceAlpha = GL_ONE;
  GLenum destinationAlpha = GL_ZERO;
  GLenum colourEquation = GL_FUNC_ADD;
  GLenum alphaEquation = GL_FUNC_ADD;
  bool operator==(const BlendFunction& other) const;
  // Whether a factor reads the fragment shader's second output (dual-source blending).
  bool dualSource() const;
};

class GlState {
 public:
  static constexpr int maxTextureUnits = 32;
  static constexpr int maxRenderTargets = 8;
  // Uniform-buffer binding points the device uses: three stages of 14 constant-buffer slots.
  static constexpr int maxUniformBuffers = 42;
  // The largest constant buffer Direct3D 10 has: 4096 registers of 16 bytes.
  static constexpr GLint largestConstantBuffer = 4096 * 16;
  // Uploads and read-backs bind here, a unit no shader is given.
  static constexpr int scratchUnit = maxTextureUnits - 1;

  // `uniformBlockBytes` is the driver's GL_MAX_UNIFORM_BLOCK_SIZE.
  void createDefaults(GLint uniformBlockBytes);
  void destroyDefaults();

  void bindFramebuffer(GLuint framebuffer);
  GLuint framebuffer() const { return framebuffer_; }
  void viewport(GLint x, GLint y, GLsizei width, GLsizei height);
  void depthRange(float nearValue, float farValue);
  void scissorBox(GLint x, GLint y, GLsizei width, GLsizei height);

  void enable(GLenum capability, bool on);

  void cullFace(GLenum face);
  void frontFace(GLenum winding);
  void polygonMode(GLenum mode);
  void polygonOffset(float factor, float units);

  void depthFunc(GLenum function);
  void depthMask(bool write);
  void stencil(GLenum face, const StencilFace& state);
  void stencilWriteMask(GLuint mask);

  void blendTarget(int target, const BlendTarget& state);
  // Clears ignore the blend state's write mask: they open every channel of target 0.
  void writeAllChannels();
  // Every draw buffer's function, or, where the context supportsIndexedBlend, one buffer's.
  void blendFunction(const BlendFunction& function);
  void blendFunction(int target, const BlendFunction& function);
  // Whether draw buffer `target` holds a dual-source function: GL refuses draws into more than
  // one draw buffer while any but the first does, whether or not it blends.
  bool holdsDualSource(int target) const { return blendFunctions_[target].dualSource(); }
  void blendColour(const std::array<float, 4>& colour);
  // The samples of a multisampled target a draw may write, a bit each.
  void sampleMask(GLuint mask);
  // The values glClear writes.
  void clearColour(const std::array<float, 4>& colour);
  void clearDepth(float depth);
  void clearStencil(GLint stencil);

  void useProgram(GLuint program);
  void bindTexture(int unit, GLenum target, GLuint texture);
  void bindSampler(int unit, GLuint sampler);
  void activeTexture(int unit);
  void bindArrayBuffer(GLuint buffer);
  void bindElementBuffer(GLuint buffer);
  void bindCopyBuffer(GLuint buffer);
  // glBindBufferBase at uniform-buffer binding point `index`, which binds GL_UNIFORM_BUFFER too.
  void bindUniformBuffer(int index, GLuint buffer);
  // GL_UNIFORM_BUFFER alone, where uniform buffers are written.
  void bindUniformTarget(GLuint buffer);

  // Objects that disappear must not stay in the shadow: a new object may get the same name.
  void forgetTexture(GLuint texture);
  void forgetBuffer(GLuint buffer);
  void forgetProgram(GLuint program);
  void forgetFramebuffer(GLuint framebuffer);
  void forgetSampler(GLuint sampler);

  // The sampler D3D10 applies when a slot has no sampler state bound.
  GLuint defaultSampler() const { return defaultSampler_; }
  // The texture of `target` (a 1D, 2D or 3D target, an array or a cube map) a shader samples
  // where no view is bound, made on first use: D3D10 reads zero in every channel, GL's texture
  // 0 an alpha of one.
  GLuint emptyTexture(GLenum target);
  // What a shader reads where no constant buffer is bound: zeros, as large as any block it
  // may declare.
  GLuint zeroUniformBuffer() const { return zeroUniformBuffer_; }
  GLsizeiptr zeroUniformBufferBytes() const { return zeroUniformBufferBytes_; }

 private:
  int capabilityIndex(GLenum capability) const;

  GLuint framebuffer_ = 0;
  std::array<GLint, 4> viewport_{-1, -1, -1, -1};
  std::array<float, 2> depthRange_{0.0f, 1.0f};
  std::array<GLint, 4> scissor_{-1, -1, -1, -1};
  std::uint32_t enabled_ = 0;
  GLenum cullFace_ = GL_BACK;
  GLenum frontFace_ = GL_CCW;
  GLenum polygonMode_ = GL_FILL;
  std::array<float, 2> polygonOffset_{0.0f, 0.0f};
  GLenum depthFunc_ = GL_LESS;
  bool depthMask_ = true;
  StencilFace stencilFront_;
  StencilFace stencilBack_;
  GLuint stencilWriteMask_ = ~0u;
  std::array<BlendTarget, maxRenderTargets> blendTargets_{};
  std::array<BlendFunction, maxRenderTargets> blendFunctions_{};
  std::array<float, 4> blendColour_{0.0f, 0.0f, 0.0f, 0.0f};
  GLuint sampleMask_ = ~GLuint{0};
  std::array<float, 4> clearColour_{0.0f, 0.0f, 0.0f, 0.0f};
  float clearDepth_ = 1.0f;
  GLint clearStencil_ = 0;
  GLuint program_ = 0;
  int activeUnit_ = 0;
  std::array<GLuint, maxTextureUnits> textures_{};
  std::array<GLenum, maxTextureUnits> textureTargets_{};
  std::array<GLuint, maxTextureUnits> samplers_{};
  GLuint arrayBuffer_ = 0;
  GLuint elementBuffer_ = 0;
  GLuint copyBuffer_ = 0;
  GLuint uniformTarget_ = 0;
  std::array<GLuint, maxUniformBuffers> uniformBuffers_{};
  GLuint defaultSampler_ = 0;
  std::array<GLuint, 6> emptyTextures_{};
  GLuint zeroUniformBuffer_ = 0;
  GLsizeiptr zeroUniformBufferBytes_ = 0;
};

}  // namespace platform
