// What turns the bindings a recorded clear or draw runs with (d3d10/PipelineState.h) into GL
// when the command list runs.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include <d3d10.h>

#include "d3d10/PipelineState.h"
#include "d3d10/backend/ProgramCache.h"
#include "d3d10/backend/SamplerObjects.h"
#include "d3d10/backend/StreamOutput.h"

namespace platform {

class DepthStencilView;
class GlContext;
class RenderTargetView;

class Pipeline {
 public:
  explicit Pipeline(GlContext& context);
  ~Pipeline();
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  const PipelineState& state() const { return state_; }
  // The bindings the next clears and draws run with.
  void load(const PipelineState& state);
  ProgramCache& programs() { return programs_; }
  // The window's drawable changed size (full-screen switch, present).
  void defaultFramebufferResized(int height);

  // Per-instance data starts at element `startInstance` (stepped by each element's rate after).
  void draw(UINT vertexCount, UINT startVertex, UINT instanceCount, UINT startInstance);
  void drawIndexed(UINT indexCount, UINT startIndex, INT baseVertex, UINT instanceCount, UINT startInstance);
  void clearRenderTarget(RenderTargetView& view, const FLOAT colour[4]);
  void clearDepthStencil(DepthStencilView& view, UINT flags, FLOAT depth, UINT8 stencil);
  // A clear of the back buffer and of the depth-stencil beside it, both in one GL call; false,
  // doing nothing, when `depthView` is not the one beside the back buffer.
  bool clearWindow(RenderTargetView& colourView, const FLOAT colour[4], DepthStencilView& depthView, UINT flags,
                   FLOAT depth, UINT8 stencil);

  // Makes the GL sampler object draws bind for `state`.
  void makeSampler(const SamplerState& state);
  // Drops every binding of, and every cached GL object built on, `child`.
  void forget(const ID3D10DeviceChild* child);

 private:
  struct Framebuffer {
    std::array<const RenderTargetView*, D3D10_SIMULTANEOUS_RENDER_TARGET_COUNT> colour{};
    const DepthStencilView* depth = nullptr;
    GLuint framebuffer = 0;
    bool srgb = false;  // writes convert to sRGB, as D3D does for _SRGB targets
    // As GL judges it: a view GL cannot attach (the back buffer beside others) leaves it not.
    bool complete = true;
    UINT drawBuffers = 1;  // as given to glDrawBuffers, empty slots among them
  };

  bool prepareDraw(UINT startInstance);
  void resolveFramebuffer();
  GLuint framebufferFor(RenderTargetView* const* colour, UINT count, DepthStencilView* depth, int& height,
                        bool& srgb);
  void applyViewport();
  void applyClipSpace(Program& program);
  void applyPixelPosition(Program& program);
  void applyClipDistances(const Program& program);
  void bindConstantBuffers(const Program& program);
  void bindTextures(Program& program);
  void applyVertexInput(UINT startInstance);
  // The start instance the draw leaves to the driver: all of it with base-instance draws, none
  // without, where the per-instance attribute pointers start there instead.
  UINT baseInstance(UINT startInstance) const;
  bool besideBackBuffer(const DepthStencilView& view);
  // The framebuffer standing for the window, and whether the bound views draw there.
  GLuint windowFramebuffer() const;
  bool onWindow() const { return framebuffer_ == windowFramebuffer(); }
  void clearWindowDepthStencil(const DepthStencilView& view, UINT flags, FLOAT depth, UINT8 stencil);
  // Clears the bound framebuffer's depth and stencil, as asked, whatever the write masks.
  void clearBoundDepthStencil(bool clearDepth, FLOAT depth, bool clearStencil, GLint stencil);
  // What a clear of the window's stencil writes, keeping track of whether it stays uniform.
  bool windowStencilClear(UINT flags, const DepthStencilView& view, UINT8 stencil, GLint& value);

  GlContext& context_;
  PipelineState state_;
  ProgramCache programs_;
  SamplerObjects samplers_;
  StreamOutput streamOutput_;
  Program* program_ = nullptr;
  std::vector<Framebuffer> framebuffers_;
  bool framebufferDirty_ = true;
  GLuint framebuffer_ = 0;
  int framebufferHeight_ = 0;
  bool framebufferSrgb_ = false;
  bool framebufferComplete_ = true;
  UINT framebufferDrawBuffers_ = 1;
  int defaultHeight_ = 0;
  // The window's own stencil holds this one value everywhere while uniform: no draw has changed
  // it since a clear set it whole. Its first contents are undefined, so any value will do.
  bool windowStencilUniform_ = true;
  UINT8 windowStencil_ = 0;
  bool vertexInputDirty_ = true;
  std::uint32_t enabledAttributes_ = 0;
  // The instance the per-instance attribute pointers were last set to start at.
  UINT pointerStartInstance_ = 0;
  std::array<UINT, 32> divisors_{};
};

}  // namespace platform
