#include "d3d10/backend/StateApplication.h"

#include "d3d10/states/BlendState.h"
#include "d3d10/backend/StateConversions.h"

namespace platform {
namespace {

StencilFace glFace(const D3D10_DEPTH_STENCILOP_DESC& face, UINT reference, UINT8 readMask) {
  StencilFace result;
  result.func = toGlComparison(face.StencilFunc);
  result.reference = static_cast<GLint>(reference & 0xFF);
  result.readMask = readMask;
  result.fail = toGlStencilOp(face.StencilFailOp);
  result.depthFail = toGlStencilOp(face.StencilDepthFailOp);
  result.pass = toGlStencilOp(face.StencilPassOp);
  return result;
}

BlendFunction functionOf(const D3D10_RENDER_TARGET_BLEND_DESC1& target) {
  BlendFunction function;
  function.sourceColour = toGlBlendFactor(target.SrcBlend);
  function.destinationColour = toGlBlendFactor(target.DestBlend);
  function.sourceAlpha = toGlBlendFactor(target.SrcBlendAlpha);
  function.destinationAlpha = toGlBlendFactor(target.DestBlendAlpha);
  function.colourEquation = toGlBlendEquation(target.BlendOp);
  function.alphaEquation = toGlBlendEquation(target.BlendOpAlpha);
  return function;
}

bool holdsDualSource(const GlState& gl) {
  for (int target = 0; target < GlState::maxRenderTargets; ++target) {
    if (gl.holdsDualSource(target)) return true;
  }
  return false;
}

}  // namespace

void applyBlend(const D3D10_BLEND_DESC1& desc, const std::array<float, 4>& factor, GlState& gl) {
  const D3D10_RENDER_TARGET_BLEND_DESC1* firstBlending = nullptr;
  bool shared = true;
  for (int target = 0; target < GlState::maxRenderTargets; ++target) {
    const D3D10_RENDER_TARGET_BLEND_DESC1& blend = BlendState::targetOf(desc, target);
    const UINT8 mask = blend.RenderTargetWriteMask;
    BlendTarget wanted;
    wanted.enabled = blend.BlendEnable != FALSE;
    wanted.writeMask = {(mask & D3D10_COLOR_WRITE_ENABLE_RED) != 0, (mask & D3D10_COLOR_WRITE_ENABLE_GREEN) != 0,
                        (mask & D3D10_COLOR_WRITE_ENABLE_BLUE) != 0, (mask & D3D10_COLOR_WRITE_ENABLE_ALPHA) != 0};
    gl.blendTarget(target, wanted);
    if (!wanted.enabled) continue;
    if (firstBlending == nullptr) firstBlending = &blend;
    shared = shared && functionOf(blend) == functionOf(*firstBlending);
  }
  gl.enable(GL_SAMPLE_ALPHA_TO_COVERAGE, desc.AlphaToCoverageEnable != FALSE);
  // A target that does not blend keeps whatever function GL holds, unless that is a dual-source
  // one, which would make GL refuse draws into several targets.
  if (firstBlending == nullptr) {
    if (holdsDualSource(gl)) gl.blendFunction(BlendFunction{});
    return;
  }
  if (shared) {
    gl.blendFunction(functionOf(*firstBlending));
  } else {
    for (int target = 0; target < GlState::maxRenderTargets; ++target) {
      const D3D10_RENDER_TARGET_BLEND_DESC1& blend = BlendState::targetOf(desc, target);
      if (blend.BlendEnable != FALSE) {
        gl.blendFunction(target, functionOf(blend));
      } else if (gl.holdsDualSource(target)) {
        gl.blendFunction(target, BlendFunction{});
      }
    }
  }
  gl.blendColour(factor);
}

void applyDepthStencil(const D3D10_DEPTH_STENCIL_DESC& desc, UINT reference, GlState& gl) {
  gl.enable(GL_DEPTH_TEST, desc.DepthEnable != FALSE);
  if (desc.DepthEnable) {
    gl.depthFunc(toGlComparison(desc.DepthFunc));
    gl.depthMask(desc.DepthWriteMask == D3D10_DEPTH_WRITE_MASK_ALL);
  }
  gl.enable(GL_STENCIL_TEST, desc.StencilEnable != FALSE);
  if (desc.StencilEnable) {
    gl.stencil(GL_FRONT, glFace(desc.FrontFace, reference, desc.StencilReadMask));
    gl.stencil(GL_BACK, glFace(desc.BackFace, reference, desc.StencilReadMask));
    gl.stencilWriteMask(desc.StencilWriteMask);
  }
}

void applyRasterizer(const D3D10_RASTERIZER_DESC& desc, bool flippedRows, GlState& gl) {
  gl.enable(GL_CULL_FACE, desc.CullMode != D3D10_CULL_NONE);
  if (desc.CullMode != D3D10_CULL_NONE) gl.cullFace(desc.CullMode == D3D10_CULL_FRONT ? GL_FRONT : GL_BACK);
  // On the window the winding seen on screen is the same in both APIs.
  const bool counterClockwise = (desc.FrontCounterClockwise != FALSE) != flippedRows;
  gl.frontFace(counterClockwise ? GL_CCW : GL_CW);
  gl.polygonMode(desc.FillMode == D3D10_FILL_WIREFRAME ? GL_LINE : GL_FILL);
  gl.enable(GL_DEPTH_CLAMP, desc.DepthClipEnable == FALSE);
  gl.enable(GL_SCISSOR_TEST, desc.ScissorEnable != FALSE);
  // Only a multisampled target is changed by it: without, every sample takes the pixel centre's coverage.
  gl.enable(GL_MULTISAMPLE, desc.MultisampleEnable != FALSE);
  const bool offset = desc.DepthBias != 0 || desc.SlopeScaledDepthBias != 0.0f;
  const GLenum offsetCapability = desc.FillMode == D3D10_FILL_WIREFRAME ? GL_POLYGON_OFFSET_LINE : GL_POLYGON_OFFSET_FILL;
  gl.enable(GL_POLYGON_OFFSET_FILL, offset && offsetCapability == GL_POLYGON_OFFSET_FILL);
  gl.enable(GL_POLYGON_OFFSET_LINE, offset && offsetCapability == GL_POLYGON_OFFSET_LINE);
  if (offset) gl.polygonOffset(desc.SlopeScaledDepthBias, static_cast<float>(desc.DepthBias));
}

}  // namespace platform
