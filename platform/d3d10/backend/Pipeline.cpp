#include "d3d10/backend/Pipeline.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "d3d10/states/BlendState.h"
#include "d3d10/Buffer.h"
#include "d3d10/backend/BufferStorage.h"
#include "d3d10/backend/CompiledShader.h"
#include "d3d10/states/DepthStencilState.h"
#include "d3d10/DepthStencilView.h"
#include "d3d10/GeometryShader.h"
#include "gl/GlCall.h"
#include "d3d10/PixelShader.h"
#include "d3d10/VertexShader.h"
#include "gl/GlContext.h"
#include "d3d10/InputLayout.h"
#include "d3d10/states/RasterizerState.h"
#include "d3d10/RenderTargetView.h"
#include "d3d10/states/SamplerState.h"
#include "d3d10/backend/GlFormats.h"
#include "d3d10/backend/GlTextureView.h"
#include "d3d10/backend/StateApplication.h"
#include "d3d10/ShaderResourceView.h"

namespace platform {
namespace {

// Empty for a topology GL cannot draw; GL_POINTS is 0, so no GLenum can stand for "none".
std::optional<GLenum> glTopology(D3D10_PRIMITIVE_TOPOLOGY topology) {
  switch (topology) {
    case D3D10_PRIMITIVE_TOPOLOGY_POINTLIST: return GL_POINTS;
    case D3D10_PRIMITIVE_TOPOLOGY_LINELIST: return GL_LINES;
    case D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP: return GL_LINE_STRIP;
    case D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST: return GL_TRIANGLES;
    case D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case D3D10_PRIMITIVE_TOPOLOGY_LINELIST_ADJ: return GL_LINES_ADJACENCY;
    case D3D10_PRIMITIVE_TOPOLOGY_LINESTRIP_ADJ: return GL_LINE_STRIP_ADJACENCY;
    case D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST_ADJ: return GL_TRIANGLES_ADJACENCY;
    case D3D10_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP_ADJ: return GL_TRIANGLE_STRIP_ADJACENCY;
    default: return std::nullopt;
  }
}

const void* byteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

// The height of the first view bound, colour or depth: every attachment has the same size.
int targetHeight(RenderTargetView* const* colour, UINT count, const DepthStencilView* depth) {
  for (UINT index = 0; index < count; ++index) {
    if (colour[index] != nullptr) return static_cast<int>(colour[index]->texture().levelHeight(colour[index]->mipSlice()));
  }
  return depth != nullptr ? static_cast<int>(depth->texture().levelHeight(depth->mipSlice())) : 0;
}

// GL takes draw counts and the first vertex as signed integers: a draw whose values do not fit
// has no GL form and draws nothing, where GL would refuse it with an error.
bool glCounts(std::initializer_list<UINT> values) {
  for (UINT value : values) {
    if (value > static_cast<UINT>(std::numeric_limits<GLint>::max())) return false;
  }
  return true;
}

// A geometry shader takes primitives of one kind: GL refuses a draw of another, as Direct3D
// does, so such a draw draws nothing.
bool geometryTakes(const GeometryShader* shader, GLenum mode) {
  if (shader == nullptr || !shader->compiled().inputPrimitive()) return true;
  switch (mode) {
    case GL_LINE_STRIP: mode = GL_LINES; break;
    case GL_LINE_STRIP_ADJACENCY: mode = GL_LINES_ADJACENCY; break;
    case GL_TRIANGLE_STRIP: mode = GL_TRIANGLES; break;
    case GL_TRIANGLE_STRIP_ADJACENCY: mode = GL_TRIANGLES_ADJACENCY; break;
    default: break;
  }
  return *shader->compiled().inputPrimitive() == mode;
}

}  // namespace

Pipeline::Pipeline(GlContext& context) : context_(context) {}

void Pipeline::load(const PipelineState& state) {
  if (state.vertexShader != state_.vertexShader || state.geometryShader != state_.geometryShader ||
      state.pixelShader != state_.pixelShader) {
    program_ = nullptr;
  }
  if (state.inputLayout != state_.inputLayout || state.vertexBuffers != state_.vertexBuffers ||
      state.strides != state_.strides || state.offsets != state_.offsets) {
    vertexInputDirty_ = true;
  }
  if (state.renderTargets != state_.renderTargets || state.renderTargetCount != state_.renderTargetCount ||
      state.depthStencilView != state_.depthStencilView) {
    framebufferDirty_ = true;
  }
  state_ = state;
}

Pipeline::~Pipeline() {
  if (!context_.makeCurrent()) return;
  GlState& gl = context_.state();
  programs_.clear(gl);
  samplers_.clear(gl);
  for (Framebuffer& entry : framebuffers_) {
    gl.forgetFramebuffer(entry.framebuffer);
    platform::gl(glDeleteFramebuffers, 1, &entry.framebuffer);
  }
}

GLuint Pipeline::windowFramebuffer() const { return context_.windowSamples().framebuffer(); }

void Pipeline::defaultFramebufferResized(int height) {
  defaultHeight_ = height;
  if (onWindow()) framebufferHeight_ = height;
}

GLuint Pipeline::framebufferFor(RenderTargetView* const* colour, UINT count, DepthStencilView* depth, int& height,
                                bool& srgb) {
  srgb = false;
  if (count > 0 && colour[0] != nullptr && colour[0]->texture().isBackBuffer()) {
    // The back buffer is the window's own framebuffer, and a depth buffer beside it is the
    // window's own depth-stencil.
    height = defaultHeight_;
    return windowFramebuffer();
  }
  height = targetHeight(colour, count, depth);
  for (Framebuffer& entry : framebuffers_) {
    if (entry.depth != depth) continue;
    if (std::equal(colour, colour + count, entry.colour.begin()) &&
        std::all_of(entry.colour.begin() + count, entry.colour.end(), [](auto view) { return view == nullptr; })) {
      srgb = entry.srgb;
      return entry.framebuffer;
    }
  }
  Framebuffer entry;
  gl(glGenFramebuffers, 1, &entry.framebuffer);
  context_.state().bindFramebuffer(entry.framebuffer);
  std::array<GLenum, D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT> drawBuffers{};
  for (UINT index = 0; index < count; ++index) {
    entry.colour[index] = colour[index];
    drawBuffers[index] = GL_NONE;
    if (colour[index] == nullptr) continue;
    drawBuffers[index] = GL_COLOR_ATTACHMENT0 + index;
    colour[index]->image().attach(GL_FRAMEBUFFER, static_cast<GLenum>(GL_COLOR_ATTACHMENT0 + index));
    entry.srgb = entry.srgb || colour[index]->format().srgb;
  }
  gl(glDrawBuffers, static_cast<GLsizei>(count), drawBuffers.data());
  entry.drawBuffers = count;
  if (depth != nullptr) {
    entry.depth = depth;
    const GLenum attachment = depth->format().stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    depth->image().attach(GL_FRAMEBUFFER, attachment);
  }
  entry.complete = gl(glCheckFramebufferStatus, GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  framebuffers_.push_back(entry);
  srgb = entry.srgb;
  return entry.framebuffer;
}

void Pipeline::resolveFramebuffer() {
  if (!framebufferDirty_) return;
  framebuffer_ = framebufferFor(state_.renderTargets.data(), state_.renderTargetCount, state_.depthStencilView,
                                framebufferHeight_, framebufferSrgb_);
  framebufferDirty_ = false;
  const auto entry = std::find_if(framebuffers_.begin(), framebuffers_.end(),
                                  [&](const Framebuffer& made) { return made.framebuffer == framebuffer_; });
  framebufferComplete_ = entry == framebuffers_.end() || entry->complete;
  framebufferDrawBuffers_ = entry == framebuffers_.end() ? 1 : entry->drawBuffers;
  // A depth buffer cleared apart from the back buffer and bound beside it since: the window's
  // depth-stencil, which stands for it there, takes the clear.
  TextureResource::HeldClear held;
  if (onWindow() && state_.depthStencilView != nullptr && state_.depthStencilView->texture().takeHeldClear(held)) {
    clearWindowDepthStencil(*state_.depthStencilView, held.flags, held.depth, held.stencil);
  }
}

void Pipeline::applyViewport() {
  GlState& gl = context_.state();
  if (state_.viewportCount == 0) return;
  // D3D counts rows from the top, GL from the bottom; other targets keep D3D's row order.
  const D3D10_VIEWPORT& viewport = state_.viewports[0];
  const bool window = onWindow();
  // GL takes sizes as signed integers and refuses negative ones: sizes past them are clamped
  // (GL clamps to its own bounds anyway), and the row is worked out without overflowing.
  const GLsizei width = static_cast<GLsizei>(std::min<UINT>(viewport.Width, std::numeric_limits<GLsizei>::max()));
  const GLsizei height = static_cast<GLsizei>(std::min<UINT>(viewport.Height, std::numeric_limits<GLsizei>::max()));
  const std::int64_t bottom = std::int64_t{framebufferHeight_} - (std::int64_t{viewport.TopLeftY} + height);
  const GLint y = window ? static_cast<GLint>(std::clamp<std::int64_t>(bottom, std::numeric_limits<GLint>::min(),
                                                                          std::numeric_limits<GLint>::max()))
                         : viewport.TopLeftY;
  gl.viewport(viewport.TopLeftX, y, width, height);
  gl.depthRange(viewport.MinDepth, viewport.MaxDepth);
  if (RasterizerState::scissorEnabled(state_.rasterizerState) && state_.scissorCount > 0) {
    const D3D10_RECT& rect = state_.scissorRects[0];
    gl.scissorBox(rect.left, window ? framebufferHeight_ - rect.bottom : rect.top, rect.right - rect.left,
                  rect.bottom - rect.top);
  }
}

void Pipeline::applyClipSpace(Program& program) {
  const float flip = onWindow() ? 1.0f : -1.0f;
  if (program.flip == flip) return;
  // The last stage before the rasterizer moves to GL's clip space: the geometry shader when GL
  // runs one (a vertex shader streaming its own outputs stands in for the geometry stage).
  if (program.vertexClip >= 0) {
    const bool vertexLast = program.geometryShader == nullptr || program.geometryShader->compiled().streamOutput().vertexStage;
    if (vertexLast) {
      gl(glUniform3f, program.vertexClip, flip, 2.0f, -1.0f);
    } else {
      gl(glUniform3f, program.vertexClip, 1.0f, 1.0f, 0.0f);
    }
  }
  if (program.geometryFlip >= 0) gl(glUniform1f, program.geometryFlip, flip);
  program.flip = flip;
}

void Pipeline::applyPixelPosition(Program& program) {
  // The window's rows run from the bottom; other targets are drawn upside down, in D3D's rows
  // already, whatever their height.
  const bool window = onWindow();
  const float origin = window ? static_cast<float>(framebufferHeight_) : 0.0f;
  if (program.pixelPosition < 0 || (program.pixelOrigin == origin && program.pixelWindow == window)) return;
  gl(glUniform2f, program.pixelPosition, origin, window ? -1.0f : 1.0f);
  program.pixelOrigin = origin;
  program.pixelWindow = window;
}

void Pipeline::applyClipDistances(const Program& program) {
  GlState& gl = context_.state();
  for (GLenum distance = 0; distance < 8; ++distance) {
    gl.enable(GL_CLIP_DISTANCE0 + distance, (program.clipDistances & (1u << distance)) != 0);
  }
}

void Pipeline::bindConstantBuffers(const Program& program) {
  GlState& gl = context_.state();
  for (const UniformBlock& block : program.blocks) {
    Buffer* buffer = state_.stages[static_cast<int>(block.stage)].constantBuffers[block.slot];
    // An empty slot reads zeros.
    if (buffer == nullptr) {
      gl.bindUniformBuffer(static_cast<int>(block.binding), gl.zeroUniformBuffer());
      continue;
    }
    BufferStorage& storage = buffer->storage();
    storage.backUniformBlock(block.bytes, buffer->constants());
    gl.bindUniformBuffer(static_cast<int>(block.binding), storage.name());
  }
}

void Pipeline::bindTextures(Program& program) {
  GlState& gl = context_.state();
  for (const SamplerUnit& sampler : program.samplers) {
    const StageBindings& stage = state_.stages[static_cast<int>(sampler.stage)];
    ShaderResourceView* view = stage.shaderResources[sampler.textureSlot];
    if (view != nullptr) {
      view->image().bind(gl, sampler.unit);
    } else {
      // An empty slot samples zero from a 1x1 texture of zeros of the shader's dimension.
      gl.bindTexture(sampler.unit, sampler.target, gl.emptyTexture(sampler.target));
    }
    if (sampler.samplerSlot == ShaderSampler::noSampler) {
      gl.bindSampler(sampler.unit, 0);
      continue;
    }
    const SamplerState* state = stage.samplers[sampler.samplerSlot];
    gl.bindSampler(sampler.unit, state != nullptr ? samplers_.of(*state) : gl.defaultSampler());
  }
}

UINT Pipeline::baseInstance(UINT startInstance) const {
  return context_.supportsBaseInstance() ? startInstance : 0;
}

void Pipeline::applyVertexInput(UINT startInstance) {
  GlState& gl = context_.state();
  const Buffer* indexBuffer = state_.indexBuffer;
  gl.bindElementBuffer(indexBuffer != nullptr ? indexBuffer->storage().name() : 0);
  const UINT pointerStart = startInstance - baseInstance(startInstance);
  if (pointerStart != pointerStartInstance_ && state_.inputLayout != nullptr && state_.inputLayout->perInstance()) {
    vertexInputDirty_ = true;
  }
  if (!vertexInputDirty_) return;
  pointerStartInstance_ = pointerStart;
  vertexInputDirty_ = false;
  std::uint32_t wanted = 0;
  if (state_.inputLayout != nullptr) {
    for (const VertexAttribute& attribute : state_.inputLayout->attributes()) {
      const Buffer* buffer = state_.vertexBuffers[attribute.slot];
      if (buffer == nullptr || attribute.location >= divisors_.size()) continue;
      gl.bindArrayBuffer(buffer->storage().name());
      const GLsizei stride = static_cast<GLsizei>(state_.strides[attribute.slot]);
      const std::size_t instanceOffset = attribute.divisor != 0 ? std::size_t{pointerStart} * stride : 0;
      const void* pointer = byteOffset(std::size_t{state_.offsets[attribute.slot]} + attribute.offset + instanceOffset);
      const GlVertexFormat& format = glVertexFormat(*attribute.format);
      if (attribute.format->integer) {
        platform::gl(glVertexAttribIPointer, attribute.location, format.size, format.type, stride, pointer);
      } else {
        platform::gl(glVertexAttribPointer, attribute.location, format.size, format.type, format.normalized, stride,
                     pointer);
      }
      if (divisors_[attribute.location] != attribute.divisor) {
        platform::gl(glVertexAttribDivisor, attribute.location, attribute.divisor);
        divisors_[attribute.location] = attribute.divisor;
      }
      wanted |= 1u << attribute.location;
    }
  }
  for (GLuint location = 0; location < divisors_.size(); ++location) {
    const std::uint32_t bit = 1u << location;
    if ((wanted & bit) != 0 && (enabledAttributes_ & bit) == 0) platform::gl(glEnableVertexAttribArray, location);
    if ((wanted & bit) == 0 && (enabledAttributes_ & bit) != 0) platform::gl(glDisableVertexAttribArray, location);
  }
  enabledAttributes_ = wanted;
}

bool Pipeline::prepareDraw(UINT startInstance) {
  if (!context_.makeCurrent()) return false;
  if (state_.vertexShader == nullptr || !glTopology(state_.topology)) return false;
  if (!geometryTakes(state_.geometryShader, *glTopology(state_.topology))) return false;
  GlState& gl = context_.state();
  if (program_ == nullptr) {
    program_ = &programs_.find(state_.vertexShader, state_.geometryShader, state_.pixelShader, gl);
  }
  // With no view bound there is nothing to write, and GL cannot draw into an empty framebuffer;
  // only a draw that streams out still has work, done on the window's framebuffer with
  // rasterization discarded.
  const bool targets = bindsTarget(state_);
  const bool streamsOut = state_.geometryShader != nullptr && state_.geometryShader->compiled().streamOutput().streams;
  if (!program_->linked || (!targets && !streamsOut)) return false;
  if (targets) resolveFramebuffer();
  // Targets GL cannot draw into together draw nothing, where GL would refuse the draw.
  if (targets && !framebufferComplete_) return false;
  gl.bindFramebuffer(targets ? framebuffer_ : 0);
  gl.enable(GL_FRAMEBUFFER_SRGB, framebufferSrgb_);
  applyRasterizer(RasterizerState::descOf(state_.rasterizerState), !onWindow(), gl);
  applyViewport();
  applyDepthStencil(DepthStencilState::descOf(state_.depthStencilState), state_.stencilReference, gl);
  if (onWindow() && state_.depthStencilView != nullptr &&
      DepthStencilState::writesStencil(state_.depthStencilState)) {
    windowStencilUniform_ = false;
  }
  if (state_.depthStencilView == nullptr) {
    // Without a depth-stencil view nothing is tested, even where the window has a depth buffer.
    gl.enable(GL_DEPTH_TEST, false);
    gl.enable(GL_STENCIL_TEST, false);
  }
  applyBlend(BlendState::descOf(state_.blendState), state_.blendFactor, gl);
  // Only target 0 takes dual-source blending: with more draw buffers GL refuses the draw, and
  // Direct3D leaves it undefined, so it draws nothing.
  const UINT drawBuffers = targets ? framebufferDrawBuffers_ : 1;
  for (UINT buffer = 1; buffer < drawBuffers; ++buffer) {
    if (gl.holdsDualSource(static_cast<int>(buffer))) return false;
  }
  gl.sampleMask(state_.sampleMask);
  gl.useProgram(program_->program);
  applyPixelPosition(*program_);
  applyClipSpace(*program_);
  applyClipDistances(*program_);
  bindConstantBuffers(*program_);
  bindTextures(*program_);
  applyVertexInput(startInstance);
  return true;
}

void Pipeline::draw(UINT vertexCount, UINT startVertex, UINT instanceCount, UINT startInstance) {
  if (vertexCount == 0 || instanceCount == 0 || !glCounts({vertexCount, startVertex, instanceCount})) return;
  if (!prepareDraw(startInstance)) return;
  const GLenum mode = *glTopology(state_.topology);
  const bool streaming = streamOutput_.begin(state_, mode);
  const UINT base = baseInstance(startInstance);
  if (instanceCount == 1 && base == 0) {
    gl(glDrawArrays, mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertexCount));
  } else if (base == 0) {
    gl(glDrawArraysInstanced, mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertexCount),
       static_cast<GLsizei>(instanceCount));
  } else {
    gl(glDrawArraysInstancedBaseInstance, mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertexCount),
       static_cast<GLsizei>(instanceCount), base);
  }
  if (streaming) streamOutput_.end(state_);
}

void Pipeline::drawIndexed(UINT indexCount, UINT startIndex, INT baseVertex, UINT instanceCount,
                           UINT startInstance) {
  if (indexCount == 0 || instanceCount == 0 || !glCounts({indexCount, instanceCount})) return;
  if (state_.indexBuffer == nullptr || !prepareDraw(startInstance)) return;
  const bool wide = state_.indexFormat == DXGI_FORMAT_R32_UINT;
  const GLenum type = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
  const std::size_t first = state_.indexOffset + std::size_t{startIndex} * (wide ? 4 : 2);
  const GLenum mode = *glTopology(state_.topology);
  const bool streaming = streamOutput_.begin(state_, mode);
  const UINT base = baseInstance(startInstance);
  if (instanceCount == 1 && base == 0) {
    gl(glDrawElementsBaseVertex, mode, static_cast<GLsizei>(indexCount), type, byteOffset(first), baseVertex);
  } else if (base == 0) {
    gl(glDrawElementsInstancedBaseVertex, mode, static_cast<GLsizei>(indexCount), type, byteOffset(first),
       static_cast<GLsizei>(instanceCount), baseVertex);
  } else {
    gl(glDrawElementsInstancedBaseVertexBaseInstance, mode, static_cast<GLsizei>(indexCount), type,
       byteOffset(first), static_cast<GLsizei>(instanceCount), baseVertex, base);
  }
  if (streaming) streamOutput_.end(state_);
}

void Pipeline::clearRenderTarget(RenderTargetView& view, const FLOAT colour[4]) {
  if (!context_.makeCurrent()) return;
  GlState& gl = context_.state();
  RenderTargetView* targets[1] = {&view};
  int height = 0;
  bool srgb = false;
  gl.bindFramebuffer(framebufferFor(targets, 1, nullptr, height, srgb));
  gl.enable(GL_FRAMEBUFFER_SRGB, srgb);
  // Clears ignore the scissor and the write mask.
  gl.enable(GL_SCISSOR_TEST, false);
  gl.writeAllChannels();
  platform::gl(glClearBufferfv, GL_COLOR, 0, colour);
}

bool Pipeline::besideBackBuffer(const DepthStencilView& view) {
  resolveFramebuffer();
  return state_.depthStencilView == &view && onWindow();
}

bool Pipeline::windowStencilClear(UINT flags, const DepthStencilView& view, UINT8 stencil, GLint& value) {
  const bool clearDepth = (flags & D3D10_CLEAR_DEPTH) != 0;
  bool clearStencil = (flags & D3D10_CLEAR_STENCIL) != 0 && view.texture().format().stencil;
  value = stencil;
  if (clearDepth && !clearStencil && windowStencilUniform_) {
    // Keeping the stencil through a depth clear costs the driver a read of every texel; writing
    // back the one value it holds keeps it just the same, in a plain fill.
    clearStencil = true;
    value = windowStencil_;
  }
  if (clearStencil) {
    windowStencilUniform_ = true;
    windowStencil_ = static_cast<UINT8>(value);
  }
  return clearStencil;
}

void Pipeline::clearDepthStencil(DepthStencilView& view, UINT flags, FLOAT depth, UINT8 stencil) {
  if (!context_.makeCurrent()) return;
  // Beside the back buffer, the depth buffer is the window's own.
  if (besideBackBuffer(view)) {
    clearWindowDepthStencil(view, flags, depth, stencil);
    return;
  }
  int height = 0;
  bool srgb = false;
  context_.state().bindFramebuffer(framebufferFor(nullptr, 0, &view, height, srgb));
  const bool clearStencil = (flags & D3D10_CLEAR_STENCIL) != 0 && view.texture().format().stencil;
  clearBoundDepthStencil((flags & D3D10_CLEAR_DEPTH) != 0, depth, clearStencil, stencil);
  view.texture().holdClear(flags, depth, stencil);
}

void Pipeline::clearWindowDepthStencil(const DepthStencilView& view, UINT flags, FLOAT depth, UINT8 stencil) {
  context_.state().bindFramebuffer(windowFramebuffer());
  GLint stencilValue = stencil;
  const bool clearStencil = windowStencilClear(flags, view, stencil, stencilValue);
  clearBoundDepthStencil((flags & D3D10_CLEAR_DEPTH) != 0, depth, clearStencil, stencilValue);
}

void Pipeline::clearBoundDepthStencil(bool clearDepth, FLOAT depth, bool clearStencil, GLint stencil) {
  GlState& gl = context_.state();
  gl.enable(GL_SCISSOR_TEST, false);
  if (clearDepth) gl.depthMask(true);
  if (clearStencil) gl.stencilWriteMask(0xFF);
  if (clearDepth && clearStencil) {
    platform::gl(glClearBufferfi, GL_DEPTH_STENCIL, 0, depth, stencil);
  } else if (clearDepth) {
    platform::gl(glClearBufferfv, GL_DEPTH, 0, &depth);
  } else if (clearStencil) {
    platform::gl(glClearBufferiv, GL_STENCIL, 0, &stencil);
  }
}

bool Pipeline::clearWindow(RenderTargetView& colourView, const FLOAT colour[4], DepthStencilView& depthView,
                           UINT flags, FLOAT depth, UINT8 stencil) {
  if (!colourView.texture().isBackBuffer() || !context_.makeCurrent() || !besideBackBuffer(depthView)) return false;
  GlState& gl = context_.state();
  gl.bindFramebuffer(windowFramebuffer());
  gl.enable(GL_FRAMEBUFFER_SRGB, false);
  gl.enable(GL_SCISSOR_TEST, false);
  gl.writeAllChannels();
  gl.clearColour({colour[0], colour[1], colour[2], colour[3]});
  GLbitfield mask = GL_COLOR_BUFFER_BIT;
  if ((flags & D3D10_CLEAR_DEPTH) != 0) {
    gl.depthMask(true);
    gl.clearDepth(depth);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  GLint stencilValue = stencil;
  if (windowStencilClear(flags, depthView, stencil, stencilValue)) {
    gl.stencilWriteMask(0xFF);
    gl.clearStencil(stencilValue);
    mask |= GL_STENCIL_BUFFER_BIT;
  }
  platform::gl(glClear, mask);
  return true;
}

void Pipeline::makeSampler(const SamplerState& state) {
  if (context_.makeCurrent()) samplers_.make(state);
}

void Pipeline::forget(const ID3D10DeviceChild* child) {
  unbindChild(state_, child);
  vertexInputDirty_ = true;
  framebufferDirty_ = true;
  program_ = nullptr;
  if (!context_.makeCurrent()) return;
  GlState& gl = context_.state();
  programs_.forget(child, gl);
  samplers_.forget(child, gl);
  auto uses = [&](const Framebuffer& entry) {
    return same(entry.depth, child) ||
           std::any_of(entry.colour.begin(), entry.colour.end(), [&](auto view) { return same(view, child); });
  };
  for (Framebuffer& entry : framebuffers_) {
    if (!uses(entry)) continue;
    gl.forgetFramebuffer(entry.framebuffer);
    platform::gl(glDeleteFramebuffers, 1, &entry.framebuffer);
  }
  framebuffers_.erase(std::remove_if(framebuffers_.begin(), framebuffers_.end(), uses), framebuffers_.end());
}

}  // namespace platform
